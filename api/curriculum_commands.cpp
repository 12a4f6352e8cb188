// Commands over the curriculum unit catalogue: the units of a grade by
// semester, and one unit by key.
#include "api/commands.h"
#include "quiz/curriculum.h"

namespace quillo::api {

namespace {

// Absent lists are left out, so a unit without engine types shows no "types".
Json unitJson(const Unit& unit) {
  Json json = {{"k", unit.k}, {"name", unit.name}};
  if (unit.types) json["types"] = *unit.types;
  if (unit.gens) json["gens"] = *unit.gens;
  return json;
}

}  // namespace

void addCurriculumCommands(Dispatcher& dispatcher) {
  dispatcher.add("units", "The curriculum units of a subject and grade, by semester",
                 [](const Args& args) {
                   const auto subject = args.string("subject");
                   const auto grade = args.string("grade");
                   Json semesters = Json::array();
                   for (const auto& semester : unitSemestersFor(subject, grade)) {
                     Json units = Json::array();
                     for (const auto& unit : semester.units) units.push_back(unitJson(unit));
                     semesters.push_back(Json{{"s", semester.s}, {"units", std::move(units)}});
                   }
                   return semesters;
                 });
  dispatcher.add("find_unit", "One curriculum unit of a subject and grade by key, or null",
                 [](const Args& args) {
                   const auto subject = args.string("subject");
                   const auto grade = args.string("grade");
                   const auto key = args.string("key");
                   const Unit* unit = findUnit(subject, grade, key);
                   return unit == nullptr ? Json(nullptr) : unitJson(*unit);
                 });
}

}  // namespace quillo::api
