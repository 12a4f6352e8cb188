// The content-table reader with any table text.
#include <sstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "tools/table_compiler/table_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  quillo::tables::compileTable(in);
  return 0;
}
