/*
 * Runs the worksheet command from arguments to printed page and checks the result as text. Most
 * tests build arguments with setup, change what they need, and search the returned body, css and
 * items. The first test also asks for the quiz of the same seed and brings quiz and page together
 * by position: numberedOrder gives the items in page order and keyEntries the key in number order.
 * The refusal test calls the dispatcher itself to see status and error, and the last test passes a
 * hand-made sheet straight to worksheetDocument.
 */
#include "api/worksheet.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "api/dispatcher.h"
#include "tests/support/commands.h"

namespace quillo::api {
namespace {

using quillo::testing::callOk;

// The date is fixed so that two sheets can be compared as whole strings whatever day the tests
// run. Tests that need another value overwrite or erase a field of the returned object.
Json setup(const std::string& subject, const std::string& grade, int seed) {
  return Json{{"subject", subject},
              {"grade", grade},
              {"count", 20},
              {"seed", seed},
              {"date", "2026-03-05"}};
}

// The search resumes one byte after the last hit, not after its end, so overlapping matches count
// too: "aa" occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The items in the order the sheet numbers them: fill-ins, choices, then
// true/false statements, each group in quiz order.
std::vector<Json> numberedOrder(const Json& items) {
  std::vector<Json> ordered;
  // The outer loop runs over the forms, so quiz order survives within each group. An item of
  // another type is dropped, which the caller notices by comparing sizes.
  for (const char* type : {"blank", "choice", "judge"}) {
    for (const auto& item : items) {
      if (item["type"] == type) ordered.push_back(item);
    }
  }
  return ordered;
}

// Key entries by number, as the sheet prints them.
std::vector<std::string> keyEntries(const std::string& body) {
  // Captures the number and the text up to the closing tag. The text may hold no "<", so an entry
  // with nested markup would not match and the list would come out short.
  static const std::regex ENTRY(
      R"re(<span class="ws-k[^"]*" data-n="(\d+)"><b>\d+\.</b> ([^<]*)</span>)re");
  std::vector<std::string> entries;
  for (std::sregex_iterator it(body.begin(), body.end(), ENTRY), end; it != end; ++it) {
    // Entries are collected in page order, so the first must carry number 1, the second 2 and so
    // on. That is what lets the caller index the result by position.
    EXPECT_EQ(std::stoul((*it)[1]), entries.size() + 1) << "key entries out of order";
    entries.push_back((*it)[2]);
  }
  return entries;
}

TEST(Worksheet, HoldsTheQuizOfItsSeedWithEveryQuestionAndKey) {
  for (const auto& [subject, grade] : {std::pair{"math", "g3"}, std::pair{"chinese", "g5"},
                                       std::pair{"physics", "g8"}, std::pair{"mixed", "g4"}}) {
    SCOPED_TRACE(std::string(subject) + " " + grade);
    Json sheet = callOk("worksheet", setup(subject, grade, 11));
    Json quiz = callOk("build_quiz",
                       Json{{"subject", subject}, {"grade", grade}, {"count", 20}, {"seed", 11}});
    // The items field keeps quiz order; only the printed page regroups them, hence the reordering
    // below.
    EXPECT_EQ(sheet["items"], quiz);
    ASSERT_EQ(quiz.size(), 20u);

    const std::string body = sheet["body"];
    std::vector<Json> ordered = numberedOrder(quiz);
    ASSERT_EQ(ordered.size(), quiz.size()) << "every item has a form";
    // Numbers appear both at the questions and in the key, so the body is cut here: questions are
    // counted before this point and key entries are read after it.
    std::size_t keyStart = body.find("class=\"ws-key\"");
    ASSERT_NE(keyStart, std::string::npos);
    std::vector<std::string> keys = keyEntries(body.substr(keyStart));
    ASSERT_EQ(keys.size(), ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      const Json& item = ordered[i];
      const std::string number = std::to_string(i + 1);
      // The closing quote belongs to the search text; without it number 1 would also match 10 to
      // 19.
      EXPECT_EQ(occurrences(body.substr(0, keyStart), "data-n=\"" + number + "\""), 1u) << number;
      if (item["subject"] != "math") {
        // Blanks are widened on paper, so compare the text before the first one.
        std::string question = item["question"];
        // When a question has neither kind of blank, both finds give npos and the whole question
        // is compared.
        std::string lead = question.substr(0, std::min(question.find("_"), question.find("（")));
        EXPECT_NE(body.find(escapeHtml(lead)), std::string::npos) << question;
      }
      std::string answer = item["answer"];
      std::string expected = escapeHtml(answer);
      if (item["type"] == "choice") {
        auto options = item["options"].get<std::vector<std::string>>();
        auto at = std::find(options.begin(), options.end(), answer) - options.begin();
        // The position among the options becomes the letter: an answer at index 2 is expected as
        // "C．" and the answer in the key. The option in the question part has the bold letter with
        // an ASCII full stop instead.
        expected = std::string(1, static_cast<char>('A' + at)) + "．" + expected;
        EXPECT_NE(body.find("<b>" + expected.substr(0, 1) + ".</b> " + escapeHtml(answer)),
                  std::string::npos);
      } else if (item["type"] == "judge" && answer == "错") {
        // A false statement's key entry also gives the correct fact in brackets; a true one needs
        // just the answer.
        expected = "错（" + escapeHtml(item["truth"].get<std::string>()) + "）";
      }
      // Only the start is compared, so an entry may go on after the answer.
      EXPECT_EQ(keys[i].substr(0, expected.size()), expected) << "key " << number;
    }
  }
}

TEST(Worksheet, SameSeedGivesTheSameSheetApartFromTheDate) {
  Json first = callOk("worksheet", setup("math", "g3", 42));
  Json again = callOk("worksheet", setup("math", "g3", 42));
  EXPECT_EQ(first["body"], again["body"]);

  Json later = setup("math", "g3", 42);
  later["date"] = "2027-11-20";
  std::string moved = callOk("worksheet", later)["body"];
  const std::string firstBody = first["body"];
  // Both dates must be found before the replace, which would throw on npos. The month and day are
  // printed without leading zeros.
  ASSERT_NE(firstBody.find("2026年3月5日"), std::string::npos);
  ASSERT_NE(moved.find("2027年11月20日"), std::string::npos);
  // Swaps the first occurrence of the later date, so the bodies match only if nothing else on the
  // page depends on the date.
  moved.replace(moved.find("2027年11月20日"), std::string("2027年11月20日").size(), "2026年3月5日");
  EXPECT_EQ(moved, firstBody);

  EXPECT_NE(callOk("worksheet", setup("math", "g3", 43))["body"], first["body"]);
}

TEST(Worksheet, DrawsAndReturnsASeedThatReproducesTheSheet) {
  Json arguments = setup("chinese", "g5", 0);
  // With no seed given the command has to choose one, report it and print it on the sheet.
  arguments.erase("seed");
  Json drawn = callOk("worksheet", arguments);
  std::uint64_t seed = drawn["seed"];
  EXPECT_GE(seed, 100'000u);
  EXPECT_LE(seed, 999'999u);
  EXPECT_NE(drawn["body"].get<std::string>().find("种子 " + std::to_string(seed)),
            std::string::npos);
  arguments["seed"] = seed;
  // Feeding the reported seed back with otherwise equal arguments must give the identical body.
  EXPECT_EQ(callOk("worksheet", arguments)["body"], drawn["body"]);
}

TEST(Worksheet, LaysOutFormsForPaper) {
  Json sheet = callOk("worksheet", Json{{"subject", "math"},
                                        {"grade", "g3"},
                                        {"count", 40},
                                        {"seed", 5},
                                        {"date", "2026-03-05"}});
  const std::string body = sheet["body"];
  std::size_t marks = 0;
  // The comparison adds 1 for a choice or a statement and 0 for a fill-in.
  for (const auto& item : sheet["items"]) marks += item["type"] != "blank";
  // Each choice and each statement gets a bracket for the mark.
  EXPECT_GE(occurrences(body, "class=\"ws-mark\""), marks);
  // Formulas are left for KaTeX, with a blank wide enough to write in.
  EXPECT_GT(occurrences(body, "class=\"ws-tex\""), 0u);
  EXPECT_NE(body.find("\\underline{\\hspace{4em}}"), std::string::npos);
  // One blank left at the narrow width is enough to fail.
  EXPECT_EQ(body.find("\\underline{\\hspace{2.5em}}"), std::string::npos);
  // Headings, name lines and the key on its own page.
  for (const char* part :
       {"数学练习卷", "人教版 · 三年级", "姓名", "班级", "得分", "参考答案", "种子 5"}) {
    EXPECT_NE(body.find(part), std::string::npos) << part;
  }
  const std::string css = sheet["css"];
  for (const char* rule : {"size: A4 portrait", "break-before: page", "break-inside: avoid"}) {
    EXPECT_NE(css.find(rule), std::string::npos) << rule;
  }
}

TEST(Worksheet, ShowsTheUnitAndTheTier) {
  Json arguments = setup("math", "g3", 3);
  // The unit goes in as an id and the tier as a number, but the page must show their names.
  arguments["unit"] = "m3a2";
  arguments["tier"] = 2;
  const std::string body = callOk("worksheet", arguments)["body"];
  EXPECT_NE(body.find("单元：多位数乘一位数"), std::string::npos);
  EXPECT_NE(body.find("难度：进阶"), std::string::npos);
}

TEST(Worksheet, RefusesABadSetupByName) {
  struct Case {
    const char* change;  // JSON merged into a good setup
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"count":9})", "count"},
      {R"({"count":101})", "count"},
      {R"({"subject":"art"})", "art"},
      {R"({"edition":"rjb"})", "rjb"},
      {R"({"subject":"physics","grade":"g3"})", "g3"},
      {R"({"grade":"g13"})", "g13"},
      {R"({"unit":"m4a1"})", "m4a1"},
      {R"({"quizType":"essay"})", "quizType"},
      {R"({"tier":4})", "tier"},
      {R"({"seed":-1})", "seed"},
      {R"({"seed":1000000000})", "seed"},
      {R"({"date":"2026-02-30"})", "date"},
      {R"({"date":"5.3.2026"})", "date"},
      {R"({"subject":"mixed","edition":"wgy"})", "pep"},
  };
  const Dispatcher dispatcher = engineDispatcher();
  for (const auto& c : cases) {
    Json arguments = setup("math", "g3", 1);
    // The patch replaces just the keys it lists, so the rest of the setup stays valid and the
    // refusal must come from the change. Physics needs both keys, since g3 is fine for the math
    // setup.
    arguments.merge_patch(Json::parse(c.change));
    Outcome outcome = dispatcher.call("worksheet", arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments) << c.change;
    // The message must name the culprit. That is usually the field or the value passed, but for
    // the mixed subject it is "pep", which the arguments don't contain.
    EXPECT_NE(outcome.error.find(c.mentions), std::string::npos)
        << c.change << ": " << outcome.error;
  }
}

TEST(Worksheet, DocumentCarriesTheGivenKatexAndTypesetsIt) {
  Worksheet sheet;
  sheet.title = "数学<练习>卷";
  sheet.css = ".ws-sheet{}";
  sheet.body = "<div class=\"ws-sheet\"></div>";
  std::string document =
      worksheetDocument(sheet, "<style>KATEX-CSS</style>", "<script>KATEX</script>");
  EXPECT_NE(document.find("<title>数学&lt;练习&gt;卷</title>"), std::string::npos);
  std::size_t css = document.find("KATEX-CSS");
  std::size_t body = document.find(sheet.body);
  std::size_t katex = document.find("<script>KATEX</script>");
  std::size_t typeset = document.find("katex.render");
  // A missing call would give npos, and the last order check below would then pass for any
  // position, so this has to stop the test first.
  ASSERT_NE(typeset, std::string::npos);
  EXPECT_LT(css, document.find("</head>"));
  // The script must come after the sheet and before the render call, which needs both the elements
  // and the library to exist.
  EXPECT_LT(body, katex);
  EXPECT_LT(katex, typeset);
}

}  // namespace
}  // namespace quillo::api
