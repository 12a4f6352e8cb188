// The command layer's input as every front end receives it: the first line
// names the command, the rest is its JSON argument text.
#include <string_view>

#include "api/dispatcher.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quillo::api::Dispatcher dispatcher = quillo::api::engineDispatcher();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  if (split == std::string_view::npos) return 0;
  quillo::api::ParsedJson arguments = quillo::api::parseJsonText(input.substr(split + 1));
  if (!arguments.value) return 0;
  quillo::api::Outcome outcome =
      dispatcher.call(std::string(input.substr(0, split)), *arguments.value);
  if (outcome.status == quillo::api::Outcome::Status::ok) {
    outcome.value.dump(-1, ' ', false, quillo::api::Json::error_handler_t::replace);
  }
  return 0;
}
