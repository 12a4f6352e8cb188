#include "generators/math/tex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::math {
namespace {

struct TexCase {
  std::string text;
  std::string tex;
};

TEST(ToTexTest, RewritesEachNotation) {
  const std::vector<TexCase> cases = {
      {"{1, 3} ∩ {3, 5}", "\\{1, 3\\} \\cap  \\{3, 5\\}"},
      {"A ∪ B", "A \\cup  B"},
      {"3 + 4 = ____", "3 + 4 = \\underline{\\hspace{2.5em}}"},
      {"3 + 4 = _______", "3 + 4 = \\underline{\\hspace{2.5em}}"},
      {"a___b", "a___b"},
      {"7 ○ 9", "7 \\bigcirc  9"},
      {"x ≥ 1, y ≤ 2, z ≠ 0, ±3", "x \\ge  1, y \\le  2, z \\ne  0, \\pm 3"},
      {"50%", "50\\%"},
      {"5 余 2", "5 \\cdots\\cdots 2"},
      {"余数", "\\text{余数}"},
      {"3 × 4 ÷ 2", "3  \\times  4  \\div  2"},
      {"x² - 5x + 6", "x^{2} - 5x + 6"},
      {"10¹²", "10^{12}"},
      {"2⁻¹", "2^{-1}"},
      {"x₁ = 2, x₂ = 3", "x_{1} = 2, x_{2} = 3"},
      {"a₋₁", "a_{-1}"},
      {"∛27", "\\sqrt[3]{27}"},
      {"2√3", "2\\sqrt{3}"},
      {"√2/2", "\\dfrac{\\sqrt{2}}{2}"},
      {"1/√2", "\\dfrac{1}{\\sqrt{2}}"},
      {"√12", "\\sqrt{12}"},
      {"3/4 + 1/4", "\\dfrac{3}{4} + \\dfrac{1}{4}"},
      {"sin 30°", "\\sin 30^{\\circ}"},
      {"cos 60° + tan 45°", "\\cos 60^{\\circ} + \\tan 45^{\\circ}"},
      {"log₂ 8", "\\log_{2} 8"},
      {"lg 100 + ln e", "\\lg 100 + \\ln e"},
      {"8^(2/3)", "8^{2/3}"},
      {"2^(x+1)", "2^{x+1}"},
      {"计算：3/5 + 1/5", "\\text{计算}：\\dfrac{3}{5} + \\dfrac{1}{5}"},
      {"正方形边长 5 厘米，周长 = ____",
       "\\text{正方形边长} 5 \\text{厘米},\\ \\text{周长} = \\underline{\\hspace{2.5em}}"},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

TEST(ToTexTest, LeavesPlainTextAlone) {
  for (const std::string text : {"", "3 + 4", "x = 7", "a - b", "(-5) + 2", "x = ___"}) {
    EXPECT_EQ(toTex(text), text);
  }
}

TEST(ToTexTest, FunctionNamesOnlyAtTheStartOfAWord) {
  const std::vector<TexCase> cases = {
      {"asin", "asin"},         {"2sin x", "2sin x"},
      {"(sin x)", "(\\sin x)"}, {"求sin x", "\\text{求}\\sin x"},
      {"arcsin", "arcsin"},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

TEST(ToTexTest, IncompletePatternsStayAsTheyAre) {
  const std::vector<TexCase> cases = {
      {"√x", "√x"}, {"∛x", "∛x"}, {"3/x", "3/x"}, {"^(a(b))", "^(a(b))"}, {"x^(", "x^("},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

}  // namespace
}  // namespace quillo::math
