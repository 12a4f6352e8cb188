/*
 * Parses JSON text under a depth bound, checks arguments and runs commands by name.
 * Dispatcher::call finds the handler in a map, wraps the argument object in Args and runs it. The
 * Args getters throw ArgumentError on a missing or mistyped value, and call turns that into a
 * badArguments outcome, so handlers need no error paths of their own. engineDispatcher fills one
 * dispatcher by passing it through each area's add function.
 */
#include "api/dispatcher.h"

#include <cmath>
#include <utility>

#include "api/commands.h"

namespace quillo::api {

namespace {

// Order matters: is_number also holds for integers, so the integer test has to come first or 3
// would be reported as "a number".
std::string typeName(const Json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number_integer() || value.is_number_unsigned()) return "an integer";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "a list";
  return "an object";
}

// Never returns, so a getter can call it in a branch and go on as if the value had the right type.
// Only a number is echoed, as in "must be an integer from 0 to 1000, not an integer (1001)"; other
// values are named by type alone.
[[noreturn]] void mistyped(const std::string& name, const std::string& expected,
                           const Json& value) {
  throw ArgumentError{"argument \"" + name + "\" must be " + expected + ", not " + typeName(value) +
                      (value.is_number() ? " (" + value.dump() + ")" : "")};
}

// Walks the text without building anything and stops at the first level past
// the bound.
class DepthCheck : public nlohmann::json_sax<Json> {
 public:
  // Tells the two failures apart: sax_parse returns false both for broken text and when a callback
  // stops it.
  bool tooDeep = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  std::size_t depth_ = 0;

  bool enter() {
    // The 64th nested level still passes; the 65th sets the flag, and the false result ends the
    // walk there.
    tooDeep = ++depth_ > MAX_JSON_DEPTH;
    return !tooDeep;
  }
  bool leave() {
    --depth_;
    return true;
  }
};

}  // namespace

ParsedJson parseJsonText(std::string_view text) {
  DepthCheck check;
  // This first pass builds no value, so its cost in memory does not grow with a tree. The building
  // parse below runs only on text that has passed the bound.
  if (!Json::sax_parse(text, &check)) {
    return {std::nullopt, check.tooDeep
                              ? "nests deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"
                              : "is not valid JSON"};
  }
  // The false argument turns exceptions off; a failed parse then yields a discarded value, which
  // is tested next.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return {std::nullopt, "is not valid JSON"};
  return {std::move(value), {}};
}

// An explicit null counts as absent, so the optional getters treat {"seed": null} and {} alike.
bool Args::has(const std::string& name) const {
  auto it = object_.find(name);
  return it != object_.end() && !it->is_null();
}

// Unlike has, this accepts a null that is present. A required getter therefore reports "missing
// argument" for an absent name but "must be a string, not null" for a null.
const Json& Args::raw(const std::string& name) const {
  auto it = object_.find(name);
  if (it == object_.end()) throw ArgumentError{"missing argument \"" + name + "\""};
  return *it;
}

std::string Args::string(const std::string& name) const {
  const Json& value = raw(name);
  if (!value.is_string()) mistyped(name, "a string", value);
  return value.get<std::string>();
}

// The fallback covers absence and null only; a value of the wrong type still throws.
std::string Args::string(const std::string& name, const std::string& fallback) const {
  return has(name) ? string(name) : fallback;
}

std::optional<std::string> Args::nullableString(const std::string& name) const {
  if (!has(name)) return std::nullopt;
  return string(name);
}

// Accepts whole numbers in any of the three forms the JSON library stores, so 3 and 3.0 both give
// 3, while 3.5 and "3" are refused. Both bounds are inclusive.
long long Args::integer(const std::string& name, long long min, long long max) const {
  const Json& value = raw(name);
  std::string expected = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
  long long result = 0;
  // is_number_integer is true for unsigned values too, so this branch must come first.
  if (value.is_number_unsigned()) {
    auto unsignedValue = value.get<unsigned long long>();
    // Compared while still unsigned, since a value above the signed range, such as 2^63, would
    // turn negative in the cast. The cast of max relies on max not being negative.
    if (unsignedValue > static_cast<unsigned long long>(max)) mistyped(name, expected, value);
    result = static_cast<long long>(unsignedValue);
  } else if (value.is_number_integer()) {
    result = value.get<long long>();
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    // The 9e15 limit lies just under 2^53, about 9.007e15, so below it a double holds whole
    // numbers exactly and the cast loses nothing.
    if (!std::isfinite(number) || number != std::floor(number) || number < -9e15 || number > 9e15) {
      mistyped(name, expected, value);
    }
    result = static_cast<long long>(number);
  } else {
    mistyped(name, expected, value);
  }
  if (result < min || result > max) mistyped(name, expected, value);
  return result;
}

long long Args::integer(const std::string& name, long long min, long long max,
                        long long fallback) const {
  // The fallback is returned as given, without a check against min and max.
  return has(name) ? integer(name, min, max) : fallback;
}

double Args::number(const std::string& name) const {
  const Json& value = raw(name);
  if (!value.is_number()) mistyped(name, "a number", value);
  double number = value.get<double>();
  if (!std::isfinite(number)) mistyped(name, "a finite number", value);
  return number;
}

std::vector<std::string> Args::stringList(const std::string& name) const {
  const Json& value = raw(name);
  if (!value.is_array()) mistyped(name, "a list of strings", value);
  std::vector<std::string> list;
  for (const auto& element : value) {
    // One element of another type refuses the whole list; the error names the type of the list,
    // not of the element.
    if (!element.is_string()) mistyped(name, "a list of strings", value);
    list.push_back(element.get<std::string>());
  }
  return list;
}

// Keeps absent and empty apart: no value for an absent or null list, an empty vector for [].
std::optional<std::vector<std::string>> Args::optionalStringList(const std::string& name) const {
  if (!has(name)) return std::nullopt;
  return stringList(name);
}

const Json& Args::object(const std::string& name) const {
  const Json& value = raw(name);
  if (!value.is_object()) mistyped(name, "an object", value);
  return value;
}

Random Args::random() const {
  if (!has("seed")) return Random::fresh();
  const Json& value = raw("seed");
  if (value.is_number_unsigned()) return Random(value.get<std::uint64_t>());
  // Parsed text stores non-negative integers as unsigned; this branch serves values built in code
  // from signed integers.
  if (value.is_number_integer() && value.get<long long>() >= 0) {
    return Random(static_cast<std::uint64_t>(value.get<long long>()));
  }
  mistyped("seed", "a non-negative integer", value);
}

void Dispatcher::add(const std::string& name, const std::string& summary, Handler handler) {
  // Adding a name a second time replaces the earlier command.
  commands_[name] = Command{summary, std::move(handler)};
}

// Args keeps a reference to arguments, so the object must outlive the handler's run, which it does
// here. Only ArgumentError becomes an outcome; any other exception from a handler passes on to the
// caller.
Outcome Dispatcher::call(const std::string& name, const Json& arguments) const {
  auto it = commands_.find(name);
  if (it == commands_.end()) {
    return Outcome{Outcome::Status::unknownCommand, nullptr, "unknown command \"" + name + "\""};
  }
  if (!arguments.is_object()) {
    return Outcome{Outcome::Status::badArguments, nullptr,
                   "arguments must be a JSON object, not " + typeName(arguments)};
  }
  try {
    return Outcome{Outcome::Status::ok, it->second.handler(Args(arguments)), {}};
  } catch (const ArgumentError& error) {
    // The command name is put in front, as in: quiz_capacity: missing argument "grade". Verbatim
    // messages skip it.
    return Outcome{Outcome::Status::badArguments, nullptr,
                   error.verbatim ? error.message : name + ": " + error.message};
  }
}

std::vector<std::pair<std::string, std::string>> Dispatcher::commands() const {
  std::vector<std::pair<std::string, std::string>> list;
  for (const auto& [name, command] : commands_) list.emplace_back(name, command.summary);
  return list;
}

Dispatcher engineDispatcher() {
  Dispatcher dispatcher;
  addEngineCommands(dispatcher);
  addCurriculumCommands(dispatcher);
  addBankCommands(dispatcher);
  addPatternCommands(dispatcher);
  addAssemblyCommands(dispatcher);
  addWorksheetCommands(dispatcher);
  addReviewCommands(dispatcher);
  return dispatcher;
}

}  // namespace quillo::api
