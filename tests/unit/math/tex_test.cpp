/*
 * Checks toTex, which turns question text into TeX, in two ways. Tables of input and expected
 * output pin the exact string for the notations, for text that must stay unchanged and for very
 * long input. The last test then feeds generated questions through toTex and displayParts, writes
 * the distinct results to a temporary directory and has a Node process parse them with the
 * vendored KaTeX. That test is skipped without Node or KaTeX.
 */
#include "generators/math/tex.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "generators/math/display_parts.h"
#include "generators/math/math_problems.h"

namespace quillo::math {
namespace {

struct TexCase {
  std::string text;
  std::string tex;
};

TEST(ToTexTest, RewritesEachNotation) {
  // A symbol command brings its own trailing space, which ends the control word in TeX, and a
  // space already in the text stays too. So "A ∪ B" gets two spaces after \cup, while "±3" gets
  // one.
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
  // A run of three underscores stays literal even after "=", whereas the runs of four and seven in
  // the table above become one blank of fixed width.
  for (const std::string text : {"", "3 + 4", "x = 7", "a - b", "(-5) + 2", "x = ___"}) {
    EXPECT_EQ(toTex(text), text);
  }
}

TEST(ToTexTest, FunctionNamesOnlyAtTheStartOfAWord) {
  // A digit or Latin letter before the name blocks the rewrite, as in "2sin x" and "asin"; an
  // opening bracket or a Chinese character does not.
  const std::vector<TexCase> cases = {
      {"asin", "asin"},         {"2sin x", "2sin x"},
      {"(sin x)", "(\\sin x)"}, {"求sin x", "\\text{求}\\sin x"},
      {"arcsin", "arcsin"},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

TEST(ToTexTest, IncompletePatternsStayAsTheyAre) {
  // A root or fraction needs digits here, and an exponent bracket must close without another
  // bracket inside it.
  const std::vector<TexCase> cases = {
      {"√x", "√x"}, {"∛x", "∛x"}, {"3/x", "3/x"}, {"^(a(b))", "^(a(b))"}, {"x^(", "x^("},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

// Megabyte runs of digits, alone, as a numerator and as a coefficient, convert
// in linear time: a quadratic scan would hold the engine for minutes here.
TEST(ToTexTest, LongDigitRunsConvertWhole) {
  const std::string digits(1 << 20, '7');
  EXPECT_EQ(toTex(digits), digits);
  EXPECT_EQ(toTex(digits + "/3"), "\\dfrac{" + digits + "}{3}");
  EXPECT_EQ(toTex("2" + digits + "√5"), "2" + digits + "\\sqrt{5}");
}

TEST(ToTexTest, RewritesTheSecondaryNotation) {
  // A slash becomes \dfrac between plain numbers, but "x²/25" and "(√3)/2" keep theirs because the
  // numerator is not a bare digit run or root.
  const std::vector<TexCase> cases = {
      {"X ~ B(6, 0.4)", "X \\sim  B(6, 0.4)"},
      {"(-∞, -2) 和 (2, +∞)", "(-\\infty , -2) \\text{和} (2, +\\infty )"},
      {"{aₙ} 中 a₁ = 2", "\\{a_{n}\\} \\text{中} a_{1} = 2"},
      {"f(x) = √(x - 3) 的定义域", "f(x) = \\sqrt{x - 3} \\text{的定义域}"},
      {"√(x - 3) + √12", "\\sqrt{x - 3} + \\sqrt{12}"},
      {"|-3 + 4i|", "|-3 + 4i|"},
      {"log₂3 × log₃8", "\\log_{2}3  \\times  \\log_{3}8"},
      {"C₆² + A₉³", "C_{6}^{2} + A_{9}^{3}"},
      {"(1/2)⁻²", "(\\dfrac{1}{2})^{-2}"},
      {"x²/25 + y²/9 = 1", "x^{2}/25 + y^{2}/9 = 1"},
      {"ln e³", "\\ln e^{3}"},
      {"±6", "\\pm 6"},
      {"4.5 × 10⁴", "4.5  \\times  10^{4}"},
      {"(√3)/2", "(\\sqrt{3})/2"},
  };
  for (const auto& c : cases) EXPECT_EQ(toTex(c.text), c.tex) << c.text;
}

// The text the page typesets for a question: an answer blank is appended
// unless the question has its own "=" or comparison circle.
std::string displayText(const std::string& question) {
  bool hasSlot = question.find('=') != std::string::npos || question.find("○") != std::string::npos;
  return hasSlot ? question : question + " = ____";
}

// Every question of every type, drawn under many seeds, converts to TeX that
// the page's own KaTeX parses with errors thrown and strict mode off: whole,
// as before, and as the formula parts of its display.
TEST(ToTexTest, KatexParsesEveryGeneratedQuestion) {
  const auto root = std::filesystem::path(__FILE__).parent_path() / "../../..";
  const auto katex = root / "page/vendor/katex/katex.min.js";
  // std::system returns nonzero when the shell cannot run node, so a machine without it skips
  // instead of failing.
  if (!std::filesystem::exists(katex) || std::system("node --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "node or the vendored KaTeX is missing";
  }
  // The set drops repeated texts, so KaTeX parses a formula once however many seeds produce it.
  std::set<std::string> texts;
  for (const auto& grade : mathProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 0; seed < 300; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        std::string question = type.gen(random).question;
        texts.insert(toTex(displayText(question)));
        for (const auto& part : displayParts(question).parts) {
          if (part.isTex) texts.insert(part.content);
        }
      }
    }
  }
  // mkdtemp overwrites the six X characters in place, so it needs this writable string, and the
  // path can be read from it only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillo_tex_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  {
    // The enclosing block closes both streams, which flushes them before Node reads the files.
    std::ofstream list(dir / "texts.txt");
    for (const auto& text : texts) list << text << "\n";
    std::ofstream script(dir / "parse.js");
    script
        << "const katex = require(process.argv[2]);\n"
           "const fs = require('fs');\n"
           "const lines = fs.readFileSync(process.argv[3], 'utf8').split('\\n').filter(Boolean);\n"
           "let bad = 0;\n"
           "for (const line of lines) {\n"
           "  try { katex.renderToString(line, { throwOnError: true, strict: false }); }\n"
           "  catch (e) { if (bad++ < 20) console.log(line + ' :: ' + e.message); }\n"
           "}\n"
           "console.log('parsed ' + lines.length + ', failed ' + bad);\n";
  }
  // canonical gives an absolute path: require would resolve a relative one against the script's
  // temporary directory. Joining stderr to stdout puts a Node crash into the failure message.
  const std::string command = "node " + (dir / "parse.js").string() + " " +
                              std::filesystem::canonical(katex).string() + " " +
                              (dir / "texts.txt").string() + " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  std::filesystem::remove_all(dir);
  // If popen fails or the script dies early, the summary line is absent and this check fails too.
  EXPECT_NE(output.find("failed 0\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace quillo::math
