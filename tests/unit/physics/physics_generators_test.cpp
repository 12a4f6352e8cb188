// Physics problems checked the way a teacher would: every calculated answer is
// worked out again from the numbers the question states.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "generators/physics/physics_problems.h"
#include "generators/physics/physics_tables.h"

namespace quillo::physics {
namespace {

constexpr int SEEDS = 80;

// Holds both the recomputed and the parsed answer. The unit is compared as text, exactly as it is
// written, and is empty for a pure number such as a refractive index.
struct Quantity {
  double value;
  std::string unit;
};

Generator generatorOf(const std::string& key) {
  for (const auto& grade : physicsProblems().grades) {
    for (const auto& type : grade.types) {
      if (type.key == key) return type.gen;
    }
  }
  // An unknown key gives an empty generator; calling it would throw, so the tests check for
  // nullptr first.
  return nullptr;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The size is compared first, because the subtraction is unsigned and would wrap around for a
  // tail longer than the text.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The text without its full-width parenthesised notes (the constants given).
std::string withoutNotes(const std::string& text) {
  static const std::regex notes("（[^）]*）");
  return std::regex_replace(text, notes, "");
}

std::string escaped(const std::string& text) {
  // Units and lead texts are pasted into patterns, where characters such as "." or "(" would act
  // as operators. The replacement puts a backslash before the matched character, so "m/s" becomes
  // "m\/s".
  static const std::regex special(R"([.^$|()\[\]{}*+?\\/])");
  return std::regex_replace(text, special, R"(\$&)");
}

// The numbers written just before `unit`, in order of appearance.
std::vector<double> valuesBefore(const std::string& question, const std::string& unit) {
  std::string text = withoutNotes(question);
  // The lookahead keeps a short unit from matching the start of a longer one. In a question with
  // "15 m/s" and "5 m/s²", the unit "m/s" finds 15 alone, and "m" finds neither.
  std::regex pattern(R"((\d+(?:\.\d+)?) ?)" + escaped(unit) + "(?![A-Za-z/·]|²|³)");
  std::vector<double> values;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    values.push_back(std::stod((*it)[1]));
  }
  return values;
}

double only(const std::string& question, const std::string& unit) {
  auto values = valuesBefore(question, unit);
  EXPECT_EQ(values.size(), 1u) << question << " [" << unit << "]";
  // NAN fails a later EXPECT_NEAR, so a missing number cannot end in an accidental match, and
  // front() is never called on an empty vector.
  return values.empty() ? NAN : values.front();
}

int superscriptDigit(const std::string& glyph) {
  static const std::map<std::string, int> digits = {{"⁰", 0}, {"¹", 1}, {"²", 2}, {"³", 3},
                                                    {"⁴", 4}, {"⁵", 5}, {"⁶", 6}, {"⁷", 7},
                                                    {"⁸", 8}, {"⁹", 9}};
  auto found = digits.find(glyph);
  // Gives -1 for a glyph that is not a digit. parseAnswer does not meet that case, since its
  // pattern lets only superscript digits through after the sign.
  return found == digits.end() ? -1 : found->second;
}

// "12.96 km/h", "2.1×10⁴ J", "4/3", "3×10³ N/C" as a value and a unit; the
// number must be written in shortest form (no trailing zeros).
std::optional<Quantity> parseAnswer(const std::string& answer) {
  // The groups are the whole part, the decimals, a denominator, the power of ten with its
  // exponent, and the unit after one space. The whole part has no leading zero and the decimals
  // end in a non-zero digit, so "1.5 J" is read, while "1.50 J", "01.5 J" and a negative number
  // give nullopt.
  static const std::regex shape(
      R"(^(0|[1-9]\d*)(\.\d*[1-9])?(/[1-9]\d*)?(×10((?:⁻)?(?:⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)+))?( (.+))?$)");
  std::smatch match;
  if (!std::regex_match(answer, match, shape)) return std::nullopt;
  double value = std::stod(match[1].str() + match[2].str());
  // Drops the slash and divides, so "4/3" becomes 1.333... in double precision.
  if (match[3].matched) value /= std::stod(match[3].str().substr(1));
  if (match[4].matched) {
    std::string exponentText = match[5];
    bool negative = exponentText.rfind("⁻", 0) == 0;
    if (negative) exponentText = exponentText.substr(std::string("⁻").size());
    int exponent = 0;
    for (std::size_t i = 0; i < exponentText.size();) {
      // The superscripts ¹, ² and ³ take two bytes in UTF-8 and the other digits three; the lead
      // byte tells which. "¹²" is read as 1 and then 1 × 10 + 2 = 12.
      std::size_t width = static_cast<unsigned char>(exponentText[i]) < 0xE0 ? 2 : 3;
      exponent = exponent * 10 + superscriptDigit(exponentText.substr(i, width));
      i += width;
    }
    value *= std::pow(10.0, negative ? -exponent : exponent);
  }
  return Quantity{value, match[7].matched ? match[7].str() : ""};
}

// The value of the quantity written right after `lead`, powers of ten included.
double writtenAfter(const std::string& question, const std::string& lead) {
  // Needed where a power of ten stands between the number and the unit, which valuesBefore cannot
  // read. It takes one word, a space and the unit, and passes them to parseAnswer: "2.25×10⁸ m/s"
  // gives 225000000.
  std::smatch match;
  std::regex pattern(escaped(lead) + R"(([^ ]+ [^ ，（]+))");
  if (!std::regex_search(question, match, pattern)) {
    ADD_FAILURE() << "no quantity after " << lead << ": " << question;
    return NAN;
  }
  auto quantity = parseAnswer(match[1]);
  EXPECT_TRUE(quantity.has_value()) << match[1] << " in " << question;
  return quantity ? quantity->value : NAN;
}

using Recompute = std::function<std::optional<Quantity>(const std::string&)>;

// What each type's answer must be, worked out from its question alone; an
// empty result marks a knowledge question that has no arithmetic to redo.
const std::map<std::string, Recompute>& recomputations() {
  // Each function reads the question and never the generated answer, so generator and test reach
  // the result separately. A type that asks for different quantities is told apart by the wording
  // of its question, and the returned unit must fit the quantity asked for.
  static const std::map<std::string, Recompute> table = {
      {"unitConv",
       [](const std::string& q) -> std::optional<Quantity> {
         static const std::map<std::pair<std::string, std::string>, double> factors = {
             {{"km/h", "m/s"}, 1 / 3.6}, {{"m/s", "km/h"}, 3.6}, {{"m", "km"}, 0.001},
             {{"kg", "g"}, 1000},        {{"g", "kg"}, 0.001},   {{"Pa", "kPa"}, 0.001},
             {{"L", "mL"}, 1000}};
         std::smatch m;
         EXPECT_TRUE(std::regex_match(q, m, std::regex(R"(^([\d.]+) (\S+) 换算成 (\S+)$)"))) << q;
         // For "36 km/h 换算成 m/s" this is 36 / 3.6 = 10. A pair of units missing from the factors
         // makes at() throw, which fails the test, so a new conversion needs its factor here.
         return Quantity{std::stod(m[1]) * factors.at({m[2], m[3]}), m[3]};
       }},
      {"speed",
       [](const std::string& q) -> std::optional<Quantity> {
         // The quantity asked for stands at the end of the question, so the ending picks the
         // formula. A reworded ending falls through to the last return and shows up as a missing
         // number or a wrong unit.
         if (endsWith(q, "时间")) return Quantity{only(q, "m") / only(q, "m/s"), "s"};
         if (endsWith(q, "速度")) return Quantity{only(q, "m") / only(q, "s"), "m/s"};
         return Quantity{only(q, "m/s") * only(q, "s"), "m"};
       }},
      {"density",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "密度")) return Quantity{only(q, "g") / only(q, "cm³"), "g/cm³"};
         return Quantity{only(q, "g/cm³") * only(q, "cm³"), "g"};
       }},
      {"pressure",
       [](const std::string& q) -> std::optional<Quantity> {
         return Quantity{only(q, "N") / only(q, "m²"), "Pa"};
       }},
      {"liquidPressure",
       [](const std::string& q) -> std::optional<Quantity> {
         // Water's density of 1000 kg/m³ times g = 10 times the depth: 0.5 m gives 5000 Pa.
         return Quantity{1000 * 10 * only(q, "m"), "Pa"};
       }},
      {"densityApp",
       [](const std::string& q) -> std::optional<Quantity> {
         auto masses = valuesBefore(q, "g");
         EXPECT_EQ(masses.size(), 2u) << q;
         // The difference of the two masses is divided by water's 1 g/cm³. The second mass must be
         // the larger one. A wrong count above does not stop the function, so at() is used to
         // throw instead of reading past the end.
         return Quantity{(masses.at(1) - masses.at(0)) / 1.0, "cm³"};
       }},
      {"ohm",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "电压")) return Quantity{only(q, "A") * only(q, "Ω"), "V"};
         if (endsWith(q, "电流")) return Quantity{only(q, "V") / only(q, "Ω"), "A"};
         return Quantity{only(q, "V") / only(q, "A"), "Ω"};
       }},
      {"power",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "电功率")) return Quantity{only(q, "V") * only(q, "A"), "W"};
         if (endsWith(q, "电流")) return Quantity{only(q, "W") / only(q, "V"), "A"};
         // Dividing by 1000 turns watt-hours into kilowatt-hours: 25 W for 2 h gives 0.05 kW·h.
         return Quantity{only(q, "W") * only(q, "h") / 1000, "kW·h"};
       }},
      {"thermal",
       [](const std::string& q) -> std::optional<Quantity> {
         auto temperatures = valuesBefore(q, "℃");
         EXPECT_EQ(temperatures.size(), 2u) << q;
         EXPECT_LE(temperatures.at(1), 100) << "water boils at 100 ℃: " << q;
         return Quantity{4200 * only(q, "kg") * (temperatures.at(1) - temperatures.at(0)), "J"};
       }},
      {"buoyancy",
       [](const std::string& q) -> std::optional<Quantity> {
         // A volume in the question means the buoyancy comes from the displaced water: 0.002 m³
         // gives 1000 × 10 × 0.002 = 20 N. Otherwise two forces are stated, the weight first and
         // the reading in the liquid second, and their difference is the answer.
         if (q.find("m³") != std::string::npos) return Quantity{1000 * 10 * only(q, "m³"), "N"};
         auto forces = valuesBefore(q, "N");
         EXPECT_EQ(forces.size(), 2u) << q;
         EXPECT_GT(forces.at(1), 0) << "a sinking body pulls on the balance: " << q;
         return Quantity{forces.at(0) - forces.at(1), "N"};
       }},
      {"electricWork",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "电能")) return Quantity{only(q, "V") * only(q, "A") * only(q, "s"), "J"};
         return Quantity{only(q, "J") / only(q, "V") / only(q, "s"), "A"};
       }},
      {"buoyancyFloat",
       [](const std::string& q) -> std::optional<Quantity> {
         // A floating or suspended body is in balance, so the buoyancy equals the one force
         // stated.
         return Quantity{only(q, "N"), "N"};
       }},
      {"heatMix",
       [](const std::string& q) -> std::optional<Quantity> {
         auto temperatures = valuesBefore(q, "℃");
         EXPECT_EQ(temperatures.size(), 2u) << q;
         // The plain mean holds for equal masses with the same specific heat; unequal masses would
         // need a weighted mean here.
         return Quantity{(temperatures.at(0) + temperatures.at(1)) / 2, "℃"};
       }},
      {"elecRange",
       [](const std::string& q) -> std::optional<Quantity> {
         // Voltage over current is the resistance of the whole series circuit, and the known
         // resistor is taken off: 6 V at 0.5 A with 5 Ω leaves 12 - 5 = 7 Ω.
         return Quantity{only(q, "V") / only(q, "A") - only(q, "Ω"), "Ω"};
       }},
      {"kinematics",
       [](const std::string& q) -> std::optional<Quantity> {
         auto start = valuesBefore(q, "m/s");
         // A question that states no speed starts from rest. The acceleration in m/s² is not taken
         // for a speed, thanks to the lookahead in valuesBefore.
         double v0 = start.empty() ? 0 : start.front();
         return Quantity{v0 + only(q, "m/s²") * only(q, "s"), "m/s"};
       }},
      {"newton",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "加速度")) return Quantity{only(q, "N") / only(q, "kg"), "m/s²"};
         return Quantity{only(q, "kg") * only(q, "m/s²"), "N"};
       }},
      {"work",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "功率")) return Quantity{only(q, "J") / only(q, "s"), "W"};
         return Quantity{only(q, "N") * only(q, "m"), "J"};
       }},
      {"freefall",
       [](const std::string& q) -> std::optional<Quantity> {
         double t = only(q, "s");
         // With g = 10, a fall of 3 s gives a height of 10 × 9 / 2 = 45 m and a speed of 30 m/s.
         if (endsWith(q, "高度")) return Quantity{10 * t * t / 2, "m"};
         return Quantity{10 * t, "m/s"};
       }},
      {"forceSum",
       [](const std::string& q) -> std::optional<Quantity> {
         auto forces = valuesBefore(q, "N");
         EXPECT_EQ(forces.size(), 2u) << q;
         // The root of the squares is the resultant of two forces at a right angle: 3 N and 4 N
         // give 5 N.
         return Quantity{std::hypot(forces.at(0), forces.at(1)), "N"};
       }},
      {"brake",
       [](const std::string& q) -> std::optional<Quantity> {
         double v0 = only(q, "m/s");
         double a = only(q, "m/s²");
         // The braking distance v0² / 2a is right only if the car has stopped within the time
         // stated. At 15 m/s and 5 m/s² it stops after 3 s and 22.5 m, so a stated time must be
         // longer than 3 s. A question without a time skips the loop.
         double stop = v0 / a;
         for (double window : valuesBefore(q, "s")) {
           EXPECT_GT(window, stop) << "the window outlasts the stop: " << q;
         }
         return Quantity{v0 * v0 / (2 * a), "m"};
       }},
      {"avgSpeed",
       [](const std::string& q) -> std::optional<Quantity> {
         auto speeds = valuesBefore(q, "km/h");
         EXPECT_EQ(speeds.size(), 2u) << q;
         // Each half is the same distance d: time d/v₁ + d/v₂ for 2d.
         return Quantity{2 / (1 / speeds.at(0) + 1 / speeds.at(1)), "km/h"};
       }},
      {"field",
       [](const std::string& q) -> std::optional<Quantity> {
         // The power of ten is treated as part of the unit, so the number before it is read alone
         // and then scaled: 2 becomes 0.000002 C. The force or field strength may have its own
         // power of ten and is read with writtenAfter.
         double charge = only(q, "×10⁻⁶ C") * 1e-6;
         if (endsWith(q, "场强")) return Quantity{writtenAfter(q, "受力 ") / charge, "N/C"};
         return Quantity{writtenAfter(q, "场强为 ") * charge, "N"};
       }},
      {"circuit",
       [](const std::string& q) -> std::optional<Quantity> {
         auto r = valuesBefore(q, "Ω");
         EXPECT_EQ(r.size(), 2u) << q;
         if (q.find("并联") != std::string::npos) {
           // In parallel the reciprocals add: 3 Ω and 6 Ω give 1 / (1/3 + 1/6) = 2 Ω.
           return Quantity{1 / (1 / r.at(0) + 1 / r.at(1)), "Ω"};
         }
         return Quantity{r.at(0) + r.at(1), "Ω"};
       }},
      {"energy",
       [](const std::string& q) -> std::optional<Quantity> {
         double m = only(q, "kg");
         if (endsWith(q, "动能")) {
           double v = only(q, "m/s");
           return Quantity{m * v * v / 2, "J"};
         }
         return Quantity{m * 10 * only(q, "m"), "J"};
       }},
      {"emf",
       [](const std::string& q) -> std::optional<Quantity> {
         return Quantity{only(q, "匝") * only(q, "Wb") / only(q, "s"), "V"};
       }},
      {"conservation",
       [](const std::string& q) -> std::optional<Quantity> {
         return Quantity{only(q, "kg") * 10 * only(q, "m"), "J"};
       }},
      {"momentum",
       [](const std::string& q) -> std::optional<Quantity> {
         auto masses = valuesBefore(q, "kg");
         EXPECT_EQ(masses.size(), 2u) << q;
         // The first mass carries the whole momentum and both move on together: 2 kg at 6 m/s
         // joined to 1 kg gives 12 / 3 = 4 m/s. Swapping the masses in the question would change
         // the result.
         return Quantity{masses.at(0) * only(q, "m/s") / (masses.at(0) + masses.at(1)), "m/s"};
       }},
      {"optics",
       [](const std::string& q) -> std::optional<Quantity> {
         if (endsWith(q, "折射率")) return Quantity{3e8 / writtenAfter(q, "传播速度为 "), ""};
         std::smatch m;
         if (!std::regex_search(q, m, std::regex(R"(折射率为 (\d+(?:\.\d+)?)(?:/(\d+))?)"))) {
           // No number follows the words for the index, so there is nothing to recompute and the
           // caller skips this draw.
           return std::nullopt;
         }
         // The index may be a decimal or a fraction. "4/3" fills both groups and gives 3×10⁸ /
         // (4/3) = 2.25×10⁸ m/s; with a decimal such as 1.25 the divisor is 1.
         double n = std::stod(m[1]) / (m[2].matched ? std::stod(m[2]) : 1.0);
         return Quantity{3e8 / n, "m/s"};
       }},
      {"recoil",
       [](const std::string& q) -> std::optional<Quantity> {
         auto masses = valuesBefore(q, "kg");
         EXPECT_EQ(masses.size(), 2u) << q;
         // The first mass is the total and the second the part thrown off, so the rest recoils: 1
         // kg thrown at 8 m/s from a total of 5 kg gives 8 / 4 = 2 m/s.
         return Quantity{masses.at(1) * only(q, "m/s") / (masses.at(0) - masses.at(1)), "m/s"};
       }},
  };
  return table;
}

TEST(PhysicsGeneratorsTest, CalculatedAnswersFollowFromTheQuestionsNumbers) {
  for (const auto& [key, recompute] : recomputations()) {
    Generator gen = generatorOf(key);
    ASSERT_NE(gen, nullptr) << key;
    for (int seed = 0; seed < SEEDS; ++seed) {
      Random random(static_cast<std::uint64_t>(seed));
      RawProblem problem = gen(random);
      auto expected = recompute(problem.question);
      if (!expected) continue;
      auto actual = parseAnswer(problem.answer);
      ASSERT_TRUE(actual.has_value()) << key << ": " << problem.question << " → " << problem.answer;
      EXPECT_EQ(actual->unit, expected->unit) << problem.question << " → " << problem.answer;
      // The tolerance is relative above 1 and absolute below it. For 126000 J it is about 0.0001,
      // which absorbs floating-point noise but not an answer rounded to a few digits.
      EXPECT_NEAR(actual->value, expected->value, 1e-9 * std::max(1.0, std::fabs(expected->value)))
          << problem.question << " → " << problem.answer;
    }
  }
}

TEST(PhysicsGeneratorsTest, RadiusRatiosAreInLowestTerms) {
  Generator gen = generatorOf("radiusRatio");
  ASSERT_NE(gen, nullptr);
  std::regex shape(R"(动量之比 (\d+) : (\d+)，电荷量之比 (\d+) : (\d+)，)");
  for (int seed = 0; seed < SEEDS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = gen(random);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(problem.question, m, shape)) << problem.question;
    // In the same magnetic field the radius is proportional to momentum over charge, so the
    // charges are multiplied crosswise. Momenta 3 : 2 with charges 1 : 3 give 3 × 3 = 9 to 2 × 1 =
    // 2.
    long long left = std::stoll(m[1]) * std::stoll(m[4]);
    long long right = std::stoll(m[2]) * std::stoll(m[3]);
    // Dividing both sides by the common divisor makes the expected text unique: 6 to 4 must be
    // written "3 : 2".
    long long common = std::gcd(left, right);
    EXPECT_EQ(problem.answer,
              std::to_string(left / common) + " : " + std::to_string(right / common))
        << problem.question;
  }
}

// Known draws: the first seed whose question holds `question` must answer `answer`.
TEST(PhysicsGeneratorsTest, KnownDrawsGiveTheirTextbookAnswers) {
  struct Case {
    std::string key;
    std::string question;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"unitConv", "3.6 m/s 换算成 km/h", "12.96 km/h"},
      {"unitConv", "200000 Pa 换算成 kPa", "200 kPa"},
      {"unitConv", "0.5 L 换算成 mL", "500 mL"},
      {"unitConv", "36 km/h 换算成 m/s", "10 m/s"},
      {"unitConv", "4200 m 换算成 km", "4.2 km"},
      {"thermal", "把 5 kg 水从 20 ℃ 加热到 70 ℃", "1.05×10⁶ J"},
      {"thermal", "把 2 kg 水从 10 ℃ 加热到 20 ℃", "8.4×10⁴ J"},
      {"thermal", "把 0.5 kg 水从 10 ℃ 加热到 20 ℃", "2.1×10⁴ J"},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26×10⁵ J"},
      {"power", "功率 25 W 的用电器正常工作 2 h", "0.05 kW·h"},
      {"power", "用电器两端电压 220 V、电流 5 A，电功率", "1100 W"},
      {"brake", "汽车以 15 m/s 行驶，刹车后以 5 m/s² 匀减速", "22.5 m"},
      {"optics", "折射率为 1.25 的介质中光速", "2.4×10⁸ m/s"},
      {"optics", "光在介质中的传播速度为 2.4×10⁸ m/s", "1.25"},
      {"optics", "光在水中的传播速度为 2.25×10⁸ m/s", "4/3"},
      {"optics", "折射率为 4/3 的水中光速", "2.25×10⁸ m/s"},
      {"radiusRatio", "动量之比 3 : 2，电荷量之比 1 : 3", "9 : 2"},
      {"radiusRatio", "动量之比 2 : 1，电荷量之比 1 : 2", "4 : 1"},
  };
  for (const auto& c : cases) {
    Generator gen = generatorOf(c.key);
    ASSERT_NE(gen, nullptr) << c.key;
    bool found = false;
    for (int seed = 0; seed < 20000 && !found; ++seed) {
      Random random(static_cast<std::uint64_t>(seed));
      RawProblem problem = gen(random);
      if (problem.question.find(c.question) == std::string::npos) continue;
      found = true;
      EXPECT_EQ(problem.answer, c.answer) << problem.question;
    }
    // Without this check, a question that is no longer drawn would drop out and its answer would
    // go untested.
    EXPECT_TRUE(found) << "never drawn: " << c.question;
  }
}

// Every type of every grade: filled templates, the question phrase form, and
// one answer per question.
TEST(PhysicsGeneratorsTest, QuestionsAreFilledChinesePhrases) {
  for (const auto& grade : physicsProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 0; seed < SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        // A brace left in the text means that a placeholder of the template was not filled.
        EXPECT_EQ(problem.question.find('{'), std::string::npos) << problem.question;
        // The recomputations choose their formula by the last words of a question, so a closing
        // mark would send them to the wrong branch.
        EXPECT_FALSE(endsWith(problem.question, "？")) << problem.question;
        EXPECT_FALSE(endsWith(problem.question, "。")) << problem.question;
        EXPECT_EQ(problem.answer.find('{'), std::string::npos) << problem.answer;
      }
    }
  }
}

TEST(PhysicsTablesTest, DensitiesFitTheObjectsTheyAreGivenTo) {
  // Ranges in g/cm³ of the materials the object names stand for.
  const std::map<std::string, std::pair<double, double>> ranges = {
      {"木块", {0.3, 0.9}},    {"冰块", {0.9, 0.9}},     {"蜡块", {0.85, 0.95}},
      {"石块", {2.2, 3.0}},    {"玻璃块", {2.4, 2.8}},   {"矿石样品", {2.5, 8.0}},
      {"金属块", {2.7, 21.5}}, {"金属螺母", {2.7, 21.5}}};
  for (const auto& row : DENSITY8()) {
    // A new object in the table needs a range first; stopping here also keeps at() from throwing
    // on the next line. Ice has equal bounds, so its density must be exactly 0.9.
    ASSERT_TRUE(ranges.contains(row.object)) << row.object;
    auto [low, high] = ranges.at(row.object);
    EXPECT_GE(row.density, low) << row.object;
    EXPECT_LE(row.density, high) << row.object;
  }
}

TEST(PhysicsTablesTest, BodiesLighterThanTheLiquidOnlyFloat) {
  for (const auto& row : FLOAT9()) {
    std::string state = row.state;
    EXPECT_TRUE(state == "漂浮" || state == "悬浮") << row.object;
    for (std::string light : {"木块", "冰块", "蜡块", "乒乓球", "轮船", "塑料小船"}) {
      // Objects outside this list may be in either state; a listed one is lighter than the liquid
      // and cannot hang suspended in it.
      if (light == row.object) {
        EXPECT_EQ(state, "漂浮") << row.object << " in " << row.liquid;
      }
    }
  }
}

TEST(PhysicsTablesTest, RowsAreConsistentAndGiveExactAnswers) {
  // Speeds are held in units of 10⁸ m/s. For an index of 4/3 the speed is 2.25, and 2.25 × 4 / 3 =
  // 3.
  for (const auto& row : REFRACT12()) {
    // n = c/v with c = 3 (×10⁸ m/s)
    EXPECT_DOUBLE_EQ(row.speed * row.indexNumerator / row.indexDenominator, 3.0) << row.medium;
    EXPECT_GT(row.indexNumerator, row.indexDenominator) << "n > 1 in matter: " << row.medium;
  }
  for (const auto& row : PYTH10()) {
    int squared = row.f1 * row.f1 + row.f2 * row.f2;
    // Rounds before squaring back in whole numbers, so a root that comes out slightly off still
    // counts: 6 and 8 give 100, the root 10, and 10 × 10 is 100 again. A pair without a whole root
    // fails.
    int root = static_cast<int>(std::lround(std::sqrt(squared)));
    EXPECT_EQ(root * root, squared) << row.f1 << ", " << row.f2;
  }
  for (const auto& row : BRAKE10()) {
    double stop = row.speed / row.deceleration;
    // The stopping time must be a whole number of seconds, as with 15 m/s at 5 m/s², which takes 3
    // s.
    EXPECT_EQ(stop, std::floor(stop)) << row.speed << " m/s at " << row.deceleration << " m/s²";
  }
  for (const auto& row : ELEC_RANGE9()) {
    // The same difference as in the elecRange recomputation; the resistance left over must be
    // above zero.
    EXPECT_GT(row.voltage / row.current - row.r1, 0) << row.voltage << " V " << row.current << " A";
  }
  // The mass that remains divides the momentum in the recoil formula, so it must be above zero.
  for (const auto& row : RECOIL12()) EXPECT_GT(row.total, row.ejected);
  for (const auto& row : PRESSURE8()) EXPECT_FALSE(row.objects.empty());
}

TEST(PhysicsTablesTest, FactQuestionsArePhrasesWithOneAnswer) {
  for (auto table :
       {SOUND_LIGHT8(), PHASE8(), ELEC9(), THERMAL9(), ASTRO11(), ATOMIC12(), OPTICS12()}) {
    // Started anew for each table, so a question may stand in two tables but not twice in one.
    std::set<std::string> questions;
    for (const auto& fact : table) {
      EXPECT_TRUE(questions.insert(fact.question).second) << "repeated: " << fact.question;
      EXPECT_FALSE(endsWith(fact.question, "？")) << fact.question;
    }
  }
}

}  // namespace
}  // namespace quillo::physics
