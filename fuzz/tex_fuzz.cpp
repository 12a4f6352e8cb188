// The TeX form of a mathematics text.
#include <string>

#include "fuzz/fuzz_target.h"
#include "generators/math/tex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillo::math::toTex(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
