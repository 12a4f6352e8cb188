// The asset lookup with any request path.
#include <string_view>

#include "assets/asset_handler.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillo::assets::serveAsset(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
