// Every power of ten that physics and chemistry write, in questions and in
// answers, has its mantissa in [1, 10): "1.2×10⁻² N", never "12×10⁻³ N".
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "generators/physics/physics_format.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

TEST(PowersOfTen, SciNormalMovesTheMantissaIntoOneToTen) {
  struct Case {
    double value;
    long long exponent;
    const char* text;
  };
  const Case cases[] = {
      {12, -3, "1.2×10⁻²"}, {20, -3, "2×10⁻²"},   {2.25, 8, "2.25×10⁸"}, {0.5, 8, "5×10⁷"},
      {4, 3, "4×10³"},      {9.9996, 2, "1×10³"}, {15, -1, "1.5"},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(physics::sciNormal(one.value, one.exponent), one.text)
        << one.value << "×10^" << one.exponent;
  }
}

TEST(PowersOfTen, EveryDrawnMantissaIsFromOneToTen) {
  // A mantissa directly before "×10": digits, perhaps a decimal part.
  static const std::regex power("(^|[^0-9.])([0-9]+(\\.[0-9]+)?)×10");
  for (const char* key : {"physics", "chemistry"}) {
    const Subject* subject = subjectOf(key);
    ASSERT_NE(subject, nullptr) << key;
    for (const auto& grade : subject->engine->grades) {
      for (const auto& type : grade.types) {
        for (int seed = 0; seed < 200; ++seed) {
          Random random(static_cast<std::uint64_t>(seed));
          RawProblem problem = type.gen(random);
          for (const std::string& text : {problem.question, problem.answer}) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), power);
                 it != std::sregex_iterator(); ++it) {
              double mantissa = std::stod((*it)[2].str());
              EXPECT_TRUE(mantissa >= 1.0 && mantissa < 10.0)
                  << key << " " << grade.value << " " << type.key << " seed " << seed << ": "
                  << text;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillo
