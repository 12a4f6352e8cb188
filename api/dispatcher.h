// The one command layer: a snake_case command name plus a JSON object of
// camelCase arguments in, a JSON result or an error text out. The CLI, the
// HTTP server and the desktop bridge all call through a Dispatcher.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace quillo::api {

using Json = nlohmann::ordered_json;

// Thrown by command handlers (through Args) for missing or mistyped arguments.
struct ArgumentError {
  std::string message;
  // A fixed text that callers match exactly goes out without the command's name.
  bool verbatim = false;
};

// Typed access to a command's argument object; every getter names the
// argument in its error text.
class Args {
 public:
  explicit Args(const Json& object) : object_(object) {}

  bool has(const std::string& name) const;  // present and not null
  const Json& raw(const std::string& name) const;

  std::string string(const std::string& name) const;
  std::string string(const std::string& name, const std::string& fallback) const;
  std::optional<std::string> nullableString(const std::string& name) const;
  long long integer(const std::string& name, long long min, long long max) const;
  long long integer(const std::string& name, long long min, long long max,
                    long long fallback) const;
  double number(const std::string& name) const;
  std::vector<std::string> stringList(const std::string& name) const;
  std::optional<std::vector<std::string>> optionalStringList(const std::string& name) const;
  const Json& object(const std::string& name) const;
  // The random source of the call: seeded by the optional "seed", else fresh.
  Random random() const;

 private:
  const Json& object_;
};

// The deepest nesting of arrays and objects accepted in JSON text from outside.
// Deeper text is refused before any value is built: copying or destroying a
// value recurses once per level, so a very deep one would overflow the stack.
inline constexpr std::size_t MAX_JSON_DEPTH = 64;

// JSON text parsed under the depth bound: the value, or why there is none
// ("is not valid JSON", "nests deeper than 64 levels").
struct ParsedJson {
  std::optional<Json> value;
  std::string error;
};
ParsedJson parseJsonText(std::string_view text);

// The largest count a command accepts.
inline constexpr long long MAX_COUNT = 1000;

struct Outcome {
  enum class Status { ok, badArguments, unknownCommand };
  Status status = Status::ok;
  Json value;         // when ok
  std::string error;  // otherwise
};

class Dispatcher {
 public:
  using Handler = std::function<Json(const Args&)>;

  void add(const std::string& name, const std::string& summary, Handler handler);
  Outcome call(const std::string& name, const Json& arguments) const;
  // (name, summary) pairs in name order.
  std::vector<std::pair<std::string, std::string>> commands() const;

 private:
  struct Command {
    std::string summary;
    Handler handler;
  };
  std::map<std::string, Command> commands_;
};

// A dispatcher holding every engine command.
Dispatcher engineDispatcher();

}  // namespace quillo::api
