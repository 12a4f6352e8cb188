// Every classic generator over many seeded draws: the answer is recomputed
// from the numbers the question shows, with exact integer arithmetic.
#include "bank/classic/classic_generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace quillo::bank::classic {
namespace {

// Checks question generators by reading their questions back as text and working each answer out a
// second way. The first test draws from the generators in cases(), hands the question and its
// numbers to that row's solver, and compares the returned string, unit included, with the
// generator's answer. Integer arithmetic keeps rounding from hiding a wrong digit. Later tests
// look up particular questions through allQuestions and answerFor, and check English choice items
// by wording and options. Fixed seeds make a failing draw repeatable.
constexpr int DRAWS = 1500;

using Numbers = std::vector<std::string>;

// The numbers of a text in order; a "-" glued to the digits is a sign.
Numbers numbersIn(const std::string& text) {
  // Only plain digits match, so the superscript in x² gives no number, while the 10 of 10³ does.
  // The sign in "x - 4" stands apart from its digit and is lost, so solvers that need such a sign
  // parse the question with match() instead.
  static const std::regex number(R"(-?\d+(?:\.\d+)?)");
  Numbers found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// Throws when no number leads the text. A marker such as "not whole" fed back in here by a solver
// therefore fails the test with an exception.
long long whole(const std::string& text) {
  return std::stoll(text);
}

// A decimal text as a whole count of 1/scale ("0.03", 100 → 3).
long long scaled(const std::string& text, long long scale) {
  auto point = text.find('.');
  long long value = std::stoll(text.substr(0, point)) * scale;
  if (point == std::string::npos) return value;
  long long place = scale;
  // The place falls tenfold per digit: "3.14" at scale 100 runs through 300, 310 and 314. Digits
  // finer than the scale meet a place of zero and are dropped, so the scale must cover the
  // decimals printed.
  for (char digit : text.substr(point + 1)) {
    place /= 10;
    value += (digit - '0') * place;
  }
  return value;
}

// numerator / denominator written as a terminating decimal, or "inexact".
std::string exactDecimal(long long numerator, long long denominator) {
  // Long division: 113 / 10 gives "11" with remainder 3, then a point and 30 / 10 = 3, so "11.3".
  // Stopping at remainder zero leaves no trailing zeros, which matters because answers are
  // compared as text.
  std::string text = std::to_string(numerator / denominator);
  long long remainder = numerator % denominator;
  if (remainder != 0) text += ".";
  for (int digits = 0; remainder != 0; ++digits) {
    // Reached only with a remainder still left after six decimals, as with 1/3.
    if (digits == 6) return "inexact";
    remainder *= 10;
    text += static_cast<char>('0' + remainder / denominator);
    remainder %= denominator;
  }
  return text;
}

// a / b when it divides exactly, else a marker that never equals an answer.
std::string quotient(long long a, long long b) {
  // The zero test has to come first, because % by zero is undefined. It also covers solvers that
  // divide by a difference, such as chase with two equal speeds.
  if (b == 0 || a % b != 0) return "not whole";
  return std::to_string(a / b);
}

std::string perfectRoot(long long square) {
  // Counting up avoids a floating-point root. A negative argument never enters the loop and also
  // ends as "irrational".
  for (long long root = 0; root * root <= square; ++root) {
    if (root * root == square) return std::to_string(root);
  }
  return "irrational";
}

// The result holds iterators into text, not copies, so text has to outlive it. With no match it is
// empty, and a group read from it converts to an empty string.
std::smatch match(const std::string& text, const std::string& pattern) {
  std::smatch found;
  std::regex_search(text, found, std::regex(pattern));
  return found;
}

long long signedValue(const std::string& sign, const std::string& digits) {
  return sign == "-" ? -whole(digits) : whole(digits);
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The expected answer, worked out from the question alone.
using Solver = std::function<std::string(const std::string& question, const Numbers& n)>;

// The key names the row in failure messages and picks out the two generators that may reject
// draws. When a question breaks a limit, solve returns a phrase such as "equal speeds" that
// matches no answer, so the failure shows the reason.
struct Case {
  std::string key;
  ClassicGenerator generate;
  Solver solve;
};

// Built on first use, then shared. Solvers index n by the order of the numbers in the question, so
// a rewording that swaps numbers or adds one can break its solver.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"lineup", lineup,
       [](auto&, const Numbers& n) {
         return std::to_string(whole(n[0]) + whole(n[1]) - 1) + " 人";
       }},
      {"ropeLeft", ropeLeft,
       [](auto&, const Numbers& n) { return std::to_string(whole(n[0]) - whole(n[1])) + " 米"; }},
      {"chickRabbit", chickRabbit,
       [](const std::string& q, const Numbers& n) {
         long long heads = whole(n[0]), feet = whole(n[1]);
         // Two feet per head are taken off and each rabbit accounts for two more. For 10 heads and
         // 28 feet that is (28 - 20) / 2 = 4 rabbits, and the other formula gives (40 - 28) / 2 =
         // 6 chickens.
         std::string rabbits = quotient(feet - 2 * heads, 2);
         if (has(q, "兔有")) return rabbits + " 只";
         return quotient(4 * heads - feet, 2) + " 只";
       }},
      {"meet", meet,
       [](auto&, const Numbers& n) {
         if (n[1] == n[2]) return std::string("equal speeds");
         return quotient(whole(n[0]), whole(n[1]) + whole(n[2])) + " 小时";
       }},
      {"chase", chase,
       [](auto&, const Numbers& n) {
         return quotient(whole(n[2]), whole(n[0]) - whole(n[1])) + " 分钟";
       }},
      {"workTogether", workTogether,
       [](auto&, const Numbers& n) {
         long long a = whole(n[0]), b = whole(n[1]);
         return quotient(a * b, a + b) + " 天";
       }},
      {"treeBoth", treeBoth,
       [](auto&, const Numbers& n) {
         return std::to_string(whole(quotient(whole(n[0]), whole(n[1]))) + 1) + " 棵";
       }},
      {"treeRound", treeRound,
       [](auto&, const Numbers& n) { return quotient(whole(n[0]), whole(n[1])) + " 棵"; }},
      {"sumDiff", sumDiff,
       [](auto&, const Numbers& n) {
         long long sum = whole(n[0]), difference = whole(n[1]);
         // sum - difference is twice the smaller number, so this demands a smaller number of at
         // least 6 and a difference of at least 3.
         if (difference < 3 || sum - difference < 12) return std::string("out of range");
         return quotient(sum + difference, 2);
       }},
      {"sumMulti", sumMulti,
       [](auto&, const Numbers& n) { return quotient(whole(n[1]), whole(n[0]) + 1); }},
      {"diffMulti", diffMulti,
       [](auto&, const Numbers& n) { return quotient(whole(n[1]), whole(n[0]) - 1); }},
      {"profitLoss", profitLoss,
       [](auto&, const Numbers& n) {
         if (whole(n[3]) <= 0) return std::string("no shortage");
         // With p people, n[0] * p + n[1] equals n[2] * p - n[3]. Three each with 5 over and four
         // each with 2 short give (5 + 2) / (4 - 3) = 7.
         return quotient(whole(n[1]) + whole(n[3]), whole(n[2]) - whole(n[0])) + " 人";
       }},
      {"restore1", restore1,
       [](auto&, const Numbers& n) {
         // Solves (x + n[0]) * n[1] = n[2] from the outside in: 5, 3 and 24 give 24 / 3 - 5 = 3.
         return std::to_string(whole(quotient(whole(n[2]), whole(n[1]))) - whole(n[0]));
       }},
      {"restore2", restore2,
       [](auto&, const Numbers& n) {
         if (whole(n[2]) < 1) return std::string("not positive");
         return quotient(whole(n[2]) + whole(n[1]), whole(n[0]));
       }},
      {"age", age,
       [](auto&, const Numbers& n) {
         long long father = whole(n[0]), son = whole(n[1]), times = whole(n[2]);
         if (father > 48) return std::string("father too old");
         // Comes from father + t = times * (son + t). Ages 40 and 10 with times 3 give (40 - 30) /
         // 2 = 5, and 45 is 3 * 15.
         return quotient(father - times * son, times - 1) + " 年";
       }},
      {"normalize1", normalize1,
       [](auto&, const Numbers& n) {
         return quotient(whole(n[2]), whole(n[0]) * whole(n[1])) + " 米";
       }},
      {"average", average,
       [](auto&, const Numbers& n) {
         long long count = whole(n[0]);
         // The scores follow their count n[0], so a missing score or a stray number in the wording
         // is caught before the sum.
         if (static_cast<long long>(n.size()) != count + 1) return std::string("score count");
         long long sum = 0;
         for (std::size_t i = 1; i < n.size(); ++i) sum += whole(n[i]);
         return quotient(sum, count) + " 分";
       }},
      {"avgSpeed", avgSpeed,
       [](auto&, const Numbers& n) {
         long long a = whole(n[0]), b = whole(n[1]);
         // Equal distances at two speeds don't average to the mean of the speeds: 40 and 60 give
         // 4800 / 100 = 48, not 50.
         return quotient(2 * a * b, a + b) + " 千米";
       }},
      {"area", area,
       [](auto&, const Numbers& n) {
         return std::to_string(whole(n[0]) * whole(n[1])) + " 平方米";
       }},
      {"cubeVol", cubeVol,
       [](auto&, const Numbers& n) {
         long long edge = whole(n[0]);
         return std::to_string(edge * edge * edge) + " 立方厘米";
       }},
      {"circleArea", circleArea,
       [](auto&, const Numbers& n) {
         long long r = whole(n[0]);
         return exactDecimal(scaled(n[1], 100) * r * r, 100) + " 平方厘米";
       }},
      {"cylinderVol", cylinderVol,
       [](auto&, const Numbers& n) {
         long long r = whole(n[0]), h = whole(n[1]);
         return exactDecimal(scaled(n[2], 100) * r * r * h, 100) + " 立方厘米";
       }},
      {"concentration", concentration,
       [](auto&, const Numbers& n) {
         long long salt = whole(n[0]), water = whole(n[1]);
         return quotient(100 * salt, salt + water) + "%";
       }},
      {"discount", discount,
       [](auto&, const Numbers& n) { return quotient(whole(n[0]) * whole(n[1]), 10) + " 元"; }},
      {"discountBack", discountBack,
       [](auto&, const Numbers& n) { return quotient(whole(n[1]) * 10, whole(n[0])) + " 元"; }},
      {"attendance", attendance,
       [](auto&, const Numbers& n) {
         return quotient(whole(n[0]) * (100 - whole(n[1])), 100) + " 人";
       }},
      {"ratio", ratio,
       [](auto&, const Numbers& n) {
         long long a = whole(n[0]), b = whole(n[1]);
         return std::to_string(whole(quotient(whole(n[2]), a + b)) * a);
       }},
      {"scale", scale,
       [](auto&, const Numbers& n) { return "1:" + quotient(whole(n[1]) * 100000, whole(n[0])); }},
      {"fractionApp", fractionApp,
       [](const std::string& q, const Numbers& n) {
         std::string unit = match(q, "多少(.+)？$")[1];
         if (n[1] != "1") return std::string("not a unit fraction");
         return quotient(whole(n[0]), whole(n[2])) + " " + unit;
       }},
      {"fractionDiv", fractionDiv,
       [](auto&, const Numbers& n) {
         // The amount n[2] is n[0]/n[1] of the whole, so 2/5 and 8 give 8 * 5 / 2 = 20.
         return quotient(whole(n[2]) * whole(n[1]), whole(n[0])) + " 吨";
       }},
      {"rationalMix", rationalMix,
       [](auto&, const Numbers& n) {
         long long base = whole(n[0]), inner = whole(n[1]);
         return std::to_string(base * base + std::llabs(inner));
       }},
      {"consecutive", consecutive,
       [](auto&, const Numbers& n) { return quotient(whole(n[0]) - 3, 3); }},
      {"supplement", supplement,
       [](const std::string& q, const Numbers& n) {
         long long straightOrRight = has(q, "补角") ? 180 : 90;
         return std::to_string(straightOrRight - whole(n[0])) + "°";
       }},
      {"linearEq", linearEq,
       [](const std::string& q, const Numbers&) {
         // Anchored at both ends, so a change in wording gives "unparsed". The constant's sign is
         // its own group, while the right side may carry a glued minus. 3x - 6 = 9 becomes (9 + 6)
         // / 3 = 5.
         auto m = match(q, R"(^解方程：(\d+)x ([+-]) (\d+) = (-?\d+)，x = \?$)");
         if (m.empty()) return std::string("unparsed");
         return quotient(whole(m[4]) - signedValue(m[2], m[3]), whole(m[1]));
       }},
      {"eqSystem", eqSystem,
       [](auto&, const Numbers& n) {
         if (n[1] == "0") return std::string("equal unknowns");
         // Adding x + y and x - y leaves 2x. A difference printed as -3 keeps its sign in
         // numbersIn, so 5 and -3 give x = 1.
         return quotient(whole(n[0]) + whole(n[1]), 2);
       }},
      {"linearFn", linearFn,
       [](const std::string& q, const Numbers&) {
         auto m = match(q, R"(^已知 y = (\d+)x ([+-]) (\d+)，当 x = (\d+) 时，y 的值是多少？$)");
         if (m.empty()) return std::string("unparsed");
         return std::to_string(whole(m[1]) * whole(m[4]) + signedValue(m[2], m[3]));
       }},
      {"pythagoras", pythagoras,
       [](const std::string& q, const Numbers& n) {
         long long a = whole(n[0]), b = whole(n[1]);
         // When the hypotenuse is given, it has to be n[1], the larger number: 3 and 4 give 5,
         // while 5 and 13 give 12.
         return has(q, "斜边长") ? perfectRoot(a * a + b * b) : perfectRoot(b * b - a * a);
       }},
      {"quadRoot", quadRoot,
       [](const std::string& q, const Numbers& n) {
         long long sum = whole(n[0]), product = whole(n[1]);
         // The roots differ by the square root of sum² - 4 * product. For 5 and 6 that is 1, so
         // they are 3 and 2. whole() throws unless the discriminant is a perfect square.
         long long root = whole(perfectRoot(sum * sum - 4 * product));
         return has(q, "较大") ? quotient(sum + root, 2) : quotient(sum - root, 2);
       }},
      {"diceProb", diceProb,
       [](const std::string& q, const Numbers&) {
         // Keys must equal the printed event exactly, spaces included, and fractions are in lowest
         // terms: greater than 4 covers two faces of six, so 1/3.
         static const std::map<std::string, std::string> expected = {
             {"大于 4", "1/3"},      {"小于 3", "1/3"}, {"是偶数", "1/2"},
             {"是 3 的倍数", "1/3"}, {"大于 2", "2/3"}, {"是奇数", "1/2"},
         };
         std::string event = match(q, "朝上点数(.+)的概率")[1];
         auto it = expected.find(event);
         return it == expected.end() ? "unknown event" : it->second;
       }},
      {"similar", similar,
       [](auto&, const Numbers& n) {
         long long a = whole(n[0]), b = whole(n[1]);
         // Neighbouring numbers share no common factor, so the squared ratio needs no reducing: 2
         // and 3 give 4:9.
         if (b != a + 1) return std::string("ratio");
         return std::to_string(a * a) + ":" + std::to_string(b * b);
       }},
      {"sector", sector,
       [](auto&, const Numbers& n) {
         long long angle = whole(n[0]), r = whole(n[1]);
         // The divisor 100 undoes π in hundredths and 360 takes the share of the circle: 314 * 16
         // * 45 / 36000 = 6.28 for 45° and radius 4.
         return exactDecimal(scaled(n[2], 100) * r * r * angle, 360 * 100);
       }},
      {"quadraticVertex", quadraticVertex,
       [](const std::string& q, const Numbers&) {
         auto m =
             match(q, R"(^二次函数 y = x² ([+-]) (\d+)x ([+-]) (\d+) 的图象顶点横坐标是多少？$)");
         if (m.empty()) return std::string("unparsed");
         // The vertex of x² + bx + c lies at -b / 2, so a middle term of - 4x gives 2; the
         // constant plays no part.
         return quotient(-signedValue(m[1], m[2]), 2);
       }},
      {"phSpeed", phSpeed,
       [](auto&, const Numbers& n) { return quotient(whole(n[1]), whole(n[0])) + " 千米/小时"; }},
      {"phDensity", phDensity,
       [](auto&, const Numbers& n) { return exactDecimal(whole(n[0]), whole(n[1])) + " g/cm³"; }},
      {"phGravity", phGravity,
       [](auto&, const Numbers& n) { return std::to_string(whole(n[0]) * whole(n[1])) + " N"; }},
      {"phPressure", phPressure,
       [](auto&, const Numbers& n) {
         // Both sides are multiplied by 100 to make the area whole: 300 over 0.03 becomes 30000 /
         // 3 = 10000.
         return exactDecimal(whole(n[0]) * 100, scaled(n[1], 100)) + " Pa";
       }},
      // ρ·g·V with ρ = 1.0×10³ kg/m³, g = 10 N/kg and V in cm³ (10⁻⁶ m³).
      {"phBuoyancy", phBuoyancy,
       [](auto&, const Numbers& n) {
         // n[2] is passed over, being the 10 of 10³. A volume of 100 gives 1000 * 10 * 100 /
         // 1000000 = 1 N.
         long long rho = scaled(n[1], 10) * 100;  // 1.0 × 10³
         return exactDecimal(rho * whole(n[3]) * whole(n[0]), 1000000) + " N";
       }},
      {"phWork", phWork,
       [](auto&, const Numbers& n) { return std::to_string(whole(n[0]) * whole(n[1])) + " J"; }},
      {"phPower", phPower,
       [](auto&, const Numbers& n) { return quotient(whole(n[1]), whole(n[0])) + " W"; }},
      {"phOhm", phOhm,
       [](auto&, const Numbers& n) {
         return exactDecimal(whole(n[0]) * 10, scaled(n[1], 10)) + " Ω";
       }},
      {"phElecPower", phElecPower,
       [](auto&, const Numbers& n) {
         return exactDecimal(whole(n[0]) * scaled(n[1], 10), 10) + " W";
       }},
      {"phEnergy", phEnergy,
       [](auto&, const Numbers& n) {
         return exactDecimal(whole(n[0]) * whole(n[1]), 1000) + " 度";
       }},
      {"chMassFraction", chMassFraction,
       [](auto&, const Numbers& n) {
         long long solute = whole(n[0]), water = whole(n[1]);
         return quotient(100 * solute, solute + water) + "%";
       }},
  };
  return all;
}

TEST(ClassicGenerators, AnswersFollowFromTheQuestion) {
  for (const auto& c : cases()) {
    Random random(20240601);
    int produced = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
      auto problem = c.generate(random);
      // An empty result is a rejected draw, not an error. The count after the loop keeps a
      // generator that rejects nearly everything from passing.
      if (!problem) continue;
      ++produced;
      const auto& q = problem->question;
      ASSERT_FALSE(q.empty()) << c.key;
      ASSERT_EQ(c.solve(q, numbersIn(q)), problem->answer) << c.key << ": " << q;
    }
    EXPECT_GT(produced, DRAWS / 3) << c.key;  // age keeps about half its draws
  }
}

// The only rejecting generators reject some draws, and only those.
TEST(ClassicGenerators, OnlyProfitLossAndAgeRejectDraws) {
  for (const auto& c : cases()) {
    Random random(7);
    int rejected = 0;
    for (int draw = 0; draw < 20000; ++draw) rejected += c.generate(random) ? 0 : 1;
    bool mayReject = c.key == "profitLoss" || c.key == "age";
    // Checked both ways: the two named generators must reject at least once in 20000 draws, and
    // the others not once.
    EXPECT_EQ(rejected > 0, mayReject) << c.key << " rejected " << rejected;
  }
}

TEST(ClassicGenerators, SignedTermsAndEdgeDrawsAreWrittenAsExpected) {
  std::set<std::string> linearShapes, vertexShapes;
  Random random(99);
  for (int draw = 0; draw < 4000; ++draw) {
    auto eq = linearEq(random)->question;
    if (has(eq, "x + 0 = ")) linearShapes.insert("plus zero");
    auto vertex = quadraticVertex(random)->question;
    if (has(vertex, "x² - 4x ")) vertexShapes.insert("minus four");
    if (has(vertex, "x + 0 的")) vertexShapes.insert("plus zero");
    auto system = eqSystem(random)->question;
    if (has(system, "x - y = -")) linearShapes.insert("negative difference");
  }
  // Each spelling has to turn up at least once, so this fails when the wording changes and also
  // when zero or negative terms stop being drawn. The eqSystem finding shares linearShapes.
  EXPECT_EQ(linearShapes, (std::set<std::string>{"plus zero", "negative difference"}));
  EXPECT_EQ(vertexShapes, (std::set<std::string>{"minus four", "plus zero"}));
}

// Collects each distinct question once, so rare rows can be looked up.
std::map<std::string, std::string> allQuestions(ClassicGenerator generate) {
  // Keyed by question, so a repeat overwrites its earlier entry and iteration runs in text order,
  // not draw order. Rejected draws are skipped.
  std::map<std::string, std::string> seen;
  Random random(5);
  for (int draw = 0; draw < 3000; ++draw) {
    if (auto problem = generate(random)) seen[problem->question] = problem->answer;
  }
  return seen;
}

// Returns the first match in text order, so a fragment has to be specific enough to single out one
// answer. "never drawn" shows that the row didn't come up in the sample.
std::string answerFor(ClassicGenerator generate, const std::string& fragment) {
  for (const auto& [question, answer] : allQuestions(generate)) {
    if (has(question, fragment)) return answer;
  }
  return "never drawn";
}

// Table salt dissolves about 36 g in 100 g of water at 20 ℃; a solution
// holding more salt than that cannot be made.
TEST(ClassicGenerators, SaltSolutionsCanExist) {
  // Group 2 is the optional 食, which puts the grams of water in group 3.
  const std::regex amounts("([0-9]+) 克(食)?盐.*?([0-9]+) 克水");
  for (ClassicGenerator generate : {chMassFraction, concentration}) {
    for (const auto& [question, answer] : allQuestions(generate)) {
      std::smatch match;
      ASSERT_TRUE(std::regex_search(question, match, amounts)) << question;
      // Cross-multiplied to stay in integers: 20 g in 80 g of water compares 2000 with 2880 and
      // passes.
      EXPECT_LE(100 * std::stoi(match[1]), 36 * std::stoi(match[3])) << question;
    }
  }
}

TEST(ClassicGenerators, KnownAnswersOfTableRows) {
  struct Known {
    ClassicGenerator generate;
    std::string fragment;
    std::string answer;
  };
  // Fragments carry enough text to fix their numbers: the space after the radius 4 keeps it from
  // matching the start of a longer number.
  const std::vector<Known> known = {
      {phPressure, "压力为 300 牛，受力面积为 0.03 平方米", "10000 Pa"},
      {phPressure, "压力为 200 牛，受力面积为 0.05 平方米", "4000 Pa"},
      {phBuoyancy, "体积为 100 立方厘米", "1 N"},
      {phEnergy, "功率为 40 W 的用电器正常工作 5 小时", "0.2 度"},
      {phOhm, "电压为 6 V，通过的电流为 0.5 A", "12 Ω"},
      {phElecPower, "电压为 110 V，通过的电流为 0.5 A", "55 W"},
      {phDensity, "一块铅的质量是 113 克，体积是 10 立方厘米", "11.3 g/cm³"},
      {circleArea, "半径是 5 厘米", "78.5 平方厘米"},
      {circleArea, "半径是 10 厘米", "314 平方厘米"},
      {cylinderVol, "半径 3 厘米、高 5 厘米", "141.3 立方厘米"},
      {sector, "圆心角为 45°、半径为 4 ", "6.28"},
      {sector, "圆心角为 90°、半径为 12 ", "113.04"},
      {scale, "5 厘米表示实际距离 50 千米", "1:1000000"},
      {workTogether, "甲单独做 6 天完成，乙单独做 3 天", "2 天"},
  };
  for (const auto& k : known) EXPECT_EQ(answerFor(k.generate, k.fragment), k.answer) << k.fragment;
}

// Relative molecular masses as every textbook lists them, the formulas
// printed with subscripts.
TEST(ClassicGenerators, RelativeMolecularMasses) {
  const std::map<std::string, std::string> expected = {
      {"H₂O", "18"},     {"CO₂", "44"},    {"O₂", "32"},     {"N₂", "28"},   {"CH₄", "16"},
      {"NH₃", "17"},     {"NaCl", "58.5"}, {"CaCO₃", "100"}, {"NaOH", "40"}, {"H₂SO₄", "98"},
      {"Na₂CO₃", "106"}, {"KNO₃", "101"},  {"CO", "28"},     {"SO₂", "64"},  {"Fe₂O₃", "160"},
      {"Al₂O₃", "102"},  {"HNO₃", "63"},   {"KMnO₄", "158"}, {"H₂O₂", "34"}, {"CaO", "56"},
      {"MgO", "40"},
  };
  std::map<std::string, std::string> drawn;
  for (const auto& [question, answer] : allQuestions(chMr)) {
    // The formula is everything before the first space, so each question has to open with it.
    drawn[question.substr(0, question.find(' '))] = answer;
    EXPECT_TRUE(has(question,
                    "（H=1，C=12，O=16，N=14，Na=23，Cl=35.5，Ca=40，S=32，K=39，Fe=56，"
                    "Al=27，Mg=24，Mn=55）"))
        << question;
  }
  // Map equality works both ways: a formula never drawn, an extra one or a wrong mass each fail
  // it.
  EXPECT_EQ(drawn, expected);
}

struct EnglishCase {
  std::string key;
  ChoiceGenerator generate;
  std::size_t optionCount;
};

TEST(ClassicGenerators, EnglishItemsAreWellFormedChoices) {
  const std::vector<EnglishCase> english = {
      {"enCompare", enCompare, 4},
      {"enProgressive", enProgressive, 3},
      {"enThird", enThird, 4},
      {"enThereBe", enThereBe, 4},
      {"enWh", enWh, 4},
      {"enPrep", enPrep, 4},
      {"enSinceFor", enSinceFor, 4},
      {"enPassive", enPassive, 4},
      {"enObjectClause", enObjectClause, 4},
      {"enModal", enModal, 4},
  };
  // Catches an e left in before -ing, as in makeing. It also matches seeing, so verbs of that kind
  // can't be among the options.
  const std::regex silentEIng("[a-z]eing$");
  for (const auto& c : english) {
    Random random(11);
    std::set<std::size_t> answerPositions;
    for (int draw = 0; draw < 400; ++draw) {
      QuizItem item = c.generate(random);
      EXPECT_EQ(item.type, "choice") << c.key;
      EXPECT_EQ(item.truth, item.answer) << c.key;
      EXPECT_TRUE(has(item.question, "______")) << c.key << ": " << item.question;
      ASSERT_EQ(item.options.size(), c.optionCount) << c.key << ": " << item.question;
      std::set<std::string> distinct(item.options.begin(), item.options.end());
      EXPECT_EQ(distinct.size(), item.options.size()) << c.key << ": " << item.question;
      for (std::size_t i = 0; i < item.options.size(); ++i) {
        if (item.options[i] == item.answer) answerPositions.insert(i);
        EXPECT_FALSE(std::regex_search(item.options[i], silentEIng))
            << c.key << " misspelt option " << item.options[i];
      }
      char first = item.question[0];
      EXPECT_FALSE(first >= 'a' && first <= 'z') << c.key << ": " << item.question;
    }
    // Over 400 draws the answer must have stood in every slot, so an order that leaves one slot
    // out fails.
    EXPECT_EQ(answerPositions.size(), c.optionCount) << c.key << " answer never moves";
  }
}

TEST(ClassicGenerators, EnglishRuleBasedAnswers) {
  // The generators below take turns on one Random, so adding or moving a call changes what the
  // later ones draw.
  Random random(3);
  for (int draw = 0; draw < 300; ++draw) {
    QuizItem there = enThereBe(random);
    bool plural = has(there.question, "two books") || has(there.question, "three cats") ||
                  has(there.question, "a few eggs");
    EXPECT_EQ(there.answer, plural ? "are" : "is") << there.question;

    QuizItem clause = enObjectClause(random);
    // This opening makes the sentence a statement that ends in a full stop; any other opening
    // counts as a question.
    bool statement = clause.question.rfind("I want to know", 0) == 0;
    EXPECT_TRUE(has(clause.question, statement ? "______. (" : "______? (")) << clause.question;

    QuizItem sinceFor = enSinceFor(random);
    // A length of time takes "for" and a starting point "since". Only years and months are
    // recognised as lengths here.
    bool span = has(sinceFor.question, "years") || has(sinceFor.question, "months");
    EXPECT_EQ(sinceFor.answer, span ? "for" : "since") << sinceFor.question;

    QuizItem compare = enCompare(random);
    // Every other subject counts as female, so a new male one has to be added here. The spaces in
    // " her " keep it from matching inside words like there.
    bool boy =
        compare.question.rfind("Tom ", 0) == 0 || compare.question.rfind("My brother ", 0) == 0;
    for (const char* clash : boy ? std::vector<const char*>{" her ", "girl"}
                                 : std::vector<const char*>{" his ", "boy"}) {
      EXPECT_FALSE(has(compare.question, clash)) << compare.question;
    }

    QuizItem progressive = enProgressive(random);
    auto base = match(progressive.question, R"(\((.+)\) now\.$)")[1].str();
    EXPECT_TRUE(progressive.answer.rfind("is ", 0) == 0 ||
                progressive.answer.rfind("are ", 0) == 0);
    // The base verb from the brackets must be offered exactly once. As the answer starts with is
    // or are, it serves as a wrong option.
    EXPECT_EQ(std::count(progressive.options.begin(), progressive.options.end(), base), 1);
  }
}

}  // namespace
}  // namespace quillo::bank::classic
