/*
 * Checks how displayParts splits a question into plain text parts and TeX formula parts, and when
 * it asks for an answer blank. Table cases run the question through displayParts and then flatten,
 * which joins the parts into one line that can be compared with the expected string. That line
 * hides where one text part ends and the next begins, so a separate test looks at the part list
 * itself.
 */
#include "generators/math/display_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo::math {
namespace {

// A display as one line: text parts as they are, TeX parts in $…$.
std::string flatten(const DisplayParts& display) {
  std::string out;
  for (const auto& part : display.parts)
    out += part.isTex ? "$" + part.content + "$" : part.content;
  return out;
}

// shown is the flattened form, with formulas between dollar signs; blank is the expected flag.
struct DisplayCase {
  std::string question;
  std::string shown;
  bool blank;
};

// "52 ÷ 8" holds no relation, so it gains " = " and an underlined gap. A question that already has
// "=" or "○" stays as written, with blank false.
TEST(DisplayPartsTest, ExpressionsAreOneFormulaWithTheBlankWhenTheyLackOne) {
  const std::vector<DisplayCase> cases = {
      {"52 ÷ 8", "$52  \\div  8 = \\underline{\\hspace{2.5em}}$", true},
      {"计算：1/5 + 2/5",
       "$\\text{计算}：\\dfrac{1}{5} + \\dfrac{2}{5} = \\underline{\\hspace{2.5em}}$", true},
      {"解方程：2x + 3 = 7", "$\\text{解方程}：2x + 3 = 7$", false},
      {"3/4 ○ 2/3", "$\\dfrac{3}{4} \\bigcirc  \\dfrac{2}{3}$", false},
      {"2 + 2 = 4", "$2 + 2 = 4$", false},
  };
  for (const auto& c : cases) {
    DisplayParts display = displayParts(c.question);
    EXPECT_EQ(flatten(display), c.shown) << c.question;
    EXPECT_EQ(display.blank, c.blank) << c.question;
  }
}

// Numbers beside Chinese words stay text, while fractions, equations, lone variables and units
// with a power turn into TeX. None of these sentences gets a blank.
TEST(DisplayPartsTest, SentencesKeepTheirWordsAndNumbersAsText) {
  const std::vector<DisplayCase> cases = {
      {"小朋友排成一队，从前往后数，小明排第6个；从后往前数，他排第4个。这一队一共有多少人？",
       "小朋友排成一队，从前往后数，小明排第6个；从后往前数，他排第4个。这一队一共有多少人？",
       false},
      {"一根绳子长 20 米，用去它的 2/5，还剩多少米？",
       "一根绳子长 20 米，用去它的 $\\dfrac{2}{5}$，还剩多少米？", false},
      {"某厂今年产值 100 万元，计划每年增长 10%，两年后产值约多少万元？",
       "某厂今年产值 100 万元，计划每年增长 10%，两年后产值约多少万元？", false},
      {"求曲线 f(x) = x² 在点 (1, 1) 处的切线方程",
       "求曲线 $f(x) = x^{2}$ 在点 $(1, 1)$ 处的切线方程", false},
      {"设 X ~ B(6, 0.4)（n 次独立重复试验），求 E(X)",
       "设 $X \\sim  B(6, 0.4)$（$n$ 次独立重复试验），求 $E(X)$", false},
      {"一个圆柱底面半径 3 cm、高 5 cm，体积（π 取 3.14）",
       "一个圆柱底面半径 3 cm、高 5 cm，体积（$π$ 取 3.14）", false},
      {"正方形的面积是 16 cm²，边长是多少？",
       "正方形的面积是 $16\\ \\mathrm{cm}^{2}$，边长是多少？", false},
      {"铁的密度是 7.9 g/cm³。", "铁的密度是 $7.9\\ \\mathrm{g}/\\mathrm{cm}^{3}$。", false},
      {"x + 5 = 12，x 是多少？", "$x + 5 = 12$，$x$ 是多少？", false},
  };
  for (const auto& c : cases) {
    DisplayParts display = displayParts(c.question);
    EXPECT_EQ(flatten(display), c.shown) << c.question;
    EXPECT_EQ(display.blank, c.blank) << c.question;
  }
}

TEST(DisplayPartsTest, TextPartsAreMergedAndFormulasTrimmed) {
  DisplayParts display = displayParts("树上有 8 只小鸟，又飞来 5 只，现在一共有几只？");
  ASSERT_EQ(display.parts.size(), 1u);
  EXPECT_FALSE(display.parts[0].isTex);

  display = displayParts("已知 a = 3，求 2a + 1 的值");
  // The parts are "已知 ", "a = 3", "，求 ", "2a + 1" and " 的值": spaces around a formula belong to the
  // text beside it.
  ASSERT_EQ(display.parts.size(), 5u);
  EXPECT_EQ(display.parts[1].content, "a = 3");
  EXPECT_EQ(display.parts[2].content, "，求 ");
  EXPECT_EQ(display.parts[3].content, "2a + 1");
  EXPECT_TRUE(display.parts[3].isTex);
  EXPECT_EQ(display.parts[4].content, " 的值");
}

TEST(DisplayPartsTest, EmptyQuestionIsAnExpression) {
  DisplayParts display = displayParts("");
  ASSERT_EQ(display.parts.size(), 1u);
  EXPECT_TRUE(display.blank);
}

}  // namespace
}  // namespace quillo::math
