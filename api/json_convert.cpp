/*
 * Converts items and raw problems to JSON and back. Writing leaves out empty optional members, and
 * reading turns an absent member into the empty or default value, so an item that was written and
 * read again keeps its contents. Reading is lenient about text but throws ArgumentError with the
 * path of the member when a list, object or flag has the wrong type.
 */
#include "api/json_convert.h"

namespace quillo::api {

namespace {

// Texts arrive as strings; a number or a boolean is taken in its text form.
std::string textOf(const std::string& name, const Json& value) {
  // Examples: 12 becomes "12", 7.0 becomes "7.0", true becomes "true" and null becomes an empty
  // text. A list or an object is refused.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  if (value.is_null()) return "";
  throw ArgumentError{"argument \"" + name + "\" must be a text"};
}

// An absent member and a null one both give an empty string, so no text member is required, not
// even question or answer. The key is added to the name for errors, as in "item.answer".
std::string member(const std::string& name, const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? std::string() : textOf(name + "." + key, *it);
}

}  // namespace

// The JSON type keeps insertion order, so the order of these statements is the order of members in
// the output. Question and answer are written even when empty; the false flags and other empty
// members are left out.
Json itemToJson(const QuizItem& item) {
  Json json = Json::object();
  if (!item.subject.empty()) json["subject"] = item.subject;
  if (!item.type.empty()) json["type"] = item.type;
  json["question"] = item.question;
  json["answer"] = item.answer;
  if (!item.truth.empty()) json["truth"] = item.truth;
  if (!item.options.empty()) json["options"] = item.options;
  if (!item.accepted.empty()) json["accepted"] = item.accepted;
  if (item.orderFree) json["orderFree"] = true;
  if (!item.kind.empty()) json["kind"] = item.kind;
  if (!item.answerKind.empty()) json["answerKind"] = item.answerKind;
  if (!item.typeKey.empty()) json["typeKey"] = item.typeKey;
  if (!item.source.empty()) json["source"] = item.source;
  if (item.bank) json["bank"] = true;
  if (!item.grade.empty()) json["grade"] = item.grade;
  if (item.difficulty) json["difficulty"] = *item.difficulty;
  return json;
}

Json itemsToJson(const std::vector<QuizItem>& items) {
  Json json = Json::array();
  for (const auto& item : items) json.push_back(itemToJson(item));
  return json;
}

// Follows the same rules as itemToJson for the smaller set of members that a raw problem has.
Json rawProblemsToJson(const std::vector<RawProblem>& problems) {
  Json json = Json::array();
  for (const auto& problem : problems) {
    Json entry{{"question", problem.question}, {"answer", problem.answer}};
    if (!problem.accepted.empty()) entry["accepted"] = problem.accepted;
    if (problem.orderFree) entry["orderFree"] = true;
    if (!problem.kind.empty()) entry["kind"] = problem.kind;
    if (!problem.answerKind.empty()) entry["answerKind"] = problem.answerKind;
    if (!problem.typeKey.empty()) entry["typeKey"] = problem.typeKey;
    json.push_back(std::move(entry));
  }
  return json;
}

// Member names here must match those in itemToJson, or a value would be dropped without an error
// when an item is sent back.
QuizItem itemFromJson(const std::string& name, const Json& value) {
  if (!value.is_object()) throw ArgumentError{"argument \"" + name + "\" must be an object"};
  QuizItem item;
  item.subject = member(name, value, "subject");
  item.type = member(name, value, "type");
  item.question = member(name, value, "question");
  item.answer = member(name, value, "answer");
  item.truth = member(name, value, "truth");
  item.source = member(name, value, "source");
  item.grade = member(name, value, "grade");
  if (auto it = value.find("options"); it != value.end() && !it->is_null()) {
    if (!it->is_array()) throw ArgumentError{"argument \"" + name + ".options\" must be a list"};
    // A null element becomes an empty option and is not skipped, so the positions in the list stay
    // as they were sent.
    for (const auto& option : *it) item.options.push_back(textOf(name + ".options", option));
  }
  if (auto it = value.find("accepted"); it != value.end() && !it->is_null()) {
    if (!it->is_array()) throw ArgumentError{"argument \"" + name + ".accepted\" must be a list"};
    for (const auto& text : *it) item.accepted.push_back(textOf(name + ".accepted", text));
  }
  // Flags are not converted: 1 or "true" is an error, unlike in the text members. An absent or
  // null flag keeps the default of the record.
  if (auto it = value.find("orderFree"); it != value.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      throw ArgumentError{"argument \"" + name + ".orderFree\" must be a boolean"};
    }
    item.orderFree = it->get<bool>();
  }
  if (auto it = value.find("kind"); it != value.end() && !it->is_null()) {
    item.kind = textOf(name + ".kind", *it);
  }
  if (auto it = value.find("answerKind"); it != value.end() && !it->is_null()) {
    item.answerKind = textOf(name + ".answerKind", *it);
  }
  if (auto it = value.find("typeKey"); it != value.end() && !it->is_null()) {
    item.typeKey = textOf(name + ".typeKey", *it);
  }
  if (auto it = value.find("bank"); it != value.end() && !it->is_null()) {
    if (!it->is_boolean()) throw ArgumentError{"argument \"" + name + ".bank\" must be a boolean"};
    item.bank = it->get<bool>();
  }
  // Only an integer is taken; null, a fraction or a string leaves difficulty unset without an
  // error. The range is not checked at this point.
  if (auto it = value.find("difficulty"); it != value.end() && it->is_number_integer()) {
    item.difficulty = it->get<int>();
  }
  return item;
}

std::vector<RawProblem> rawProblemsFromJson(const std::string& name, const Json& value) {
  if (!value.is_array()) throw ArgumentError{"argument \"" + name + "\" must be a list"};
  std::vector<RawProblem> problems;
  for (const auto& element : value) {
    // Errors name the list but not the position, for example "pool[].options" for a bad options
    // member in any element.
    QuizItem item = itemFromJson(name + "[]", element);
    // The values are matched to the members of RawProblem by position, so this order must follow
    // its declaration. Other item members, such as options, truth and difficulty, are read and
    // then dropped.
    problems.push_back(RawProblem{item.question, item.answer, item.accepted, item.orderFree,
                                  item.kind, item.answerKind, item.typeKey});
  }
  return problems;
}

}  // namespace quillo::api
