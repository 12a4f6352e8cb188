/*
 * Checks which quiz items the bank hands out for a subject and a grade, and what an entry looks
 * like once it has become an item. The first half calls bankFor and bankItem directly; the second
 * half sends the same requests through the dispatcher's "bank_for" command and looks at the
 * resulting JSON. Whole selections are measured against EXAM_BANK() itself, while a few known
 * entries are pinned by their literal text, so rewording one of those questions breaks its lookup
 * here. The command tests take their expected sizes from bankFor, which makes the first half the
 * basis of the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "api/dispatcher.h"
#include "bank/exam_bank.h"
#include "tests/support/commands.h"

namespace quillo::bank {
namespace {

// The split test adds up its counts over this list, so an entry with a grade outside it would
// leave the total short of the bank size.
const std::vector<std::string> GRADES = {"g1", "g2", "g3", "g4",  "g5",  "g6",
                                         "g7", "g8", "g9", "g10", "g11", "g12"};

// Finds an item by its exact question text and returns a copy, so callers can pass the temporary
// result of bankFor. When nothing matches it throws, which fails the test with the question in the
// message instead of reading past the end.
QuizItem itemWithQuestion(const std::vector<QuizItem>& items, const std::string& question) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const QuizItem& item) { return item.question == question; });
  if (found == items.end()) throw std::runtime_error("no item: " + question);
  return *found;
}

TEST(BankFor, MixedGradeEightTakesEverySubjectInBankOrder) {
  const auto items = bankFor(std::nullopt, "g8");
  // The expected list is filtered from the bank in its stored order, so added grade 8 rows need no
  // change here.
  std::vector<std::string> expected;
  std::set<std::string> subjects;
  for (const auto& entry : EXAM_BANK()) {
    if (entry.grade != "g8") continue;
    expected.push_back(entry.question);
    subjects.insert(entry.subject);
  }
  // The mixed challenge draws on more than one subject's rows of a grade.
  ASSERT_GT(subjects.size(), 1u);
  std::vector<std::string> actual;
  for (const auto& item : items) {
    actual.push_back(item.question);
    EXPECT_EQ(item.grade, "g8");
    EXPECT_TRUE(item.bank);
  }
  // Comparing the two lists as a whole catches missing, extra, repeated and reordered questions at
  // once.
  EXPECT_EQ(actual, expected);
}

TEST(BankFor, SubjectsAndGradesWithoutEntriesGiveNothing) {
  // Absent subjects and grades are ordinary requests with an empty result, not errors. Matching is
  // exact, so "Math" and "G8" find nothing, and the word "mixed" is just an unknown subject: only
  // a null subject asks for all of them.
  const std::vector<std::pair<std::optional<std::string>, std::string>> empty = {
      {"chemistry", "g8"},   {"math", "g1"},       {std::nullopt, "g1"}, {std::nullopt, "g10"},
      {std::nullopt, "g12"}, {"mixed", "g8"},      {"math", "g13"},      {"math", ""},
      {"Math", "g3"},        {std::nullopt, "G8"},
  };
  for (const auto& [subject, grade] : empty) {
    EXPECT_TRUE(bankFor(subject, grade).empty()) << subject.value_or("null") << " " << grade;
  }
}

TEST(BankFor, EachGradeSplitsIntoItsSubjects) {
  const std::vector<std::string> subjects = {"math",    "chinese",   "english",
                                             "physics", "chemistry", "biology",
                                             "history", "geography", "politics"};
  std::size_t total = 0;
  for (const auto& grade : GRADES) {
    std::size_t bySubject = 0;
    for (const auto& subject : subjects) {
      for (const auto& item : bankFor(subject, grade)) {
        EXPECT_EQ(item.subject, subject);
        ++bySubject;
      }
    }
    // The mixed selection must be exactly as large as the subject selections together; an entry
    // with a subject missing from the list above would show up as a difference here.
    EXPECT_EQ(bankFor(std::nullopt, grade).size(), bySubject) << grade;
    total += bySubject;
  }
  // Closes the count over all grades, so that no entry is out of reach of every request.
  EXPECT_EQ(total, EXAM_BANK().size());
}

TEST(BankFor, MixedGradeSevenHasNoSubjectNotYetTaught) {
  for (const auto& item : bankFor(std::nullopt, "g7")) {
    EXPECT_NE(item.subject, "physics");
    EXPECT_NE(item.subject, "chemistry");
  }
}

// In a true/false item the answer is only the verdict, while truth carries the fact that explains
// it. The two options are supplied on conversion, as judge entries are stored without options.
TEST(BankFor, TrueFalseEntryComesOutTypedWithItsFact) {
  const auto item = itemWithQuestion(bankFor("chinese", "g6"),
                                     "“通过这次学习，使我的成绩提高了。”这句话没有语病。");
  EXPECT_EQ(item.type, "judge");
  EXPECT_EQ(item.answer, "错");
  EXPECT_EQ(item.truth, "“通过……使……”导致句子缺少主语");
  EXPECT_EQ(item.options, (std::vector<std::string>{"对", "错"}));
  EXPECT_EQ(item.source, "期末常考·病句辨析");
  EXPECT_EQ(item.subject, "chinese");
  EXPECT_EQ(item.grade, "g6");
  EXPECT_EQ(item.difficulty, 2);
  EXPECT_TRUE(item.bank);
}

// The right answer stands second in the stored list, so moving it to the front or sorting the
// options would fail. Choice entries store no truth of their own, and the item repeats the answer
// there.
TEST(BankFor, ChoiceEntryKeepsItsOptionOrder) {
  const auto item = itemWithQuestion(bankFor("english", "g9"), "Could you tell me ______?");
  EXPECT_EQ(item.type, "choice");
  EXPECT_EQ(item.answer, "where he lives");
  EXPECT_EQ(item.truth, "where he lives");
  EXPECT_EQ(item.options, (std::vector<std::string>{"where does he live", "where he lives",
                                                    "where he live", "where did he live"}));
  EXPECT_EQ(item.difficulty, 2);
}

// An empty type together with empty options is what marks a fill-in item, and truth again falls
// back to the answer.
TEST(BankFor, FillInEntryComesOutWithoutTypeOrOptions) {
  const auto item =
      itemWithQuestion(bankFor("math", "g3"), "笼子里有鸡和兔共 8 个头，22 只脚。兔有多少只？");
  EXPECT_EQ(item.type, "");
  EXPECT_TRUE(item.options.empty());
  EXPECT_EQ(item.answer, "3 只");
  EXPECT_EQ(item.truth, "3 只");
  EXPECT_EQ(item.source, "应用题经典·鸡兔同笼");
  EXPECT_EQ(item.difficulty, 3);
  EXPECT_TRUE(item.bank);
}

// Imported batches may carry stray white space or leave the difficulty unset.
TEST(BankItem, TrimsAnswersAndDefaultsTheDifficulty) {
  // The answer is wrapped in an ideographic space, a plain space and a tab. All of these must go,
  // while the space between number and unit stays. A difficulty of 0 counts as unset and becomes
  // 2.
  const auto fill = bankItem(blank("math", "g4", "期末常考·平均数", "q", "\u3000 92 分\t", 0));
  EXPECT_EQ(fill.answer, "92 分");
  EXPECT_EQ(fill.truth, "92 分");
  EXPECT_EQ(fill.difficulty, 2);

  // Without trimming, the answer " 朱自清 " would equal none of the options.
  const auto picked =
      bankItem(choice("chinese", "g8", "文学常识·背影", "q", {"朱自清", "鲁迅"}, " 朱自清 ", 1));
  EXPECT_EQ(picked.answer, "朱自清");
  EXPECT_EQ(picked.truth, "朱自清");
  EXPECT_EQ(picked.difficulty, 1);

  // Here truth is given, so it is kept instead of being replaced by the answer. A judge entry made
  // without a difficulty ends up at 1, unlike the explicit 0 above, which becomes 2.
  const auto stated = bankItem(judge("history", "g8", "中考高频·鸦片战争", "q", "对 ", "fact"));
  EXPECT_EQ(stated.answer, "对");
  EXPECT_EQ(stated.truth, "fact");
  EXPECT_EQ(stated.difficulty, 1);
}

}  // namespace
}  // namespace quillo::bank

namespace quillo::api {
namespace {

using quillo::testing::callOk;

// Returns the member names in the order the object iterates them. The expected lists are not
// alphabetical, so these checks depend on a JSON type that keeps insertion order.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(BankForCommand, ItemsInBankOrderWithMembersInDisplayOrder) {
  const Json items = callOk("bank_for", {{"subject", nullptr}, {"grade", "g8"}});
  ASSERT_TRUE(items.is_array());
  ASSERT_EQ(items.size(), bank::bankFor(std::nullopt, "g8").size());

  // Relies on the first grade 8 entry being a mathematics fill-in. Such an item has answerKind but
  // leaves out type, options, grade and difficulty, whereas the judge item below has those four
  // and no answerKind.
  const Json& fill = items[0];
  EXPECT_EQ(keysOf(fill), (std::vector<std::string>{"subject", "question", "answer", "truth",
                                                    "answerKind", "source", "bank"}));
  EXPECT_EQ(fill["subject"], "math");
  EXPECT_EQ(fill["answer"], fill["truth"]);

  // Fill-in items have no type member, so the lookup needs a default instead of plain indexing.
  const auto judged = std::find_if(items.begin(), items.end(), [](const Json& item) {
    return item.value("type", "") == "judge";
  });
  ASSERT_NE(judged, items.end());
  EXPECT_EQ(keysOf(*judged),
            (std::vector<std::string>{"subject", "type", "question", "answer", "truth", "options",
                                      "source", "bank", "grade", "difficulty"}));
  EXPECT_EQ((*judged)["options"], Json::parse(R"(["对", "错"])"));
  EXPECT_EQ((*judged)["grade"], "g8");
  EXPECT_TRUE((*judged)["bank"].get<bool>());
}

TEST(BankForCommand, OneSubjectOrNone) {
  const Json chinese = callOk("bank_for", {{"subject", "chinese"}, {"grade", "g6"}});
  ASSERT_EQ(chinese.size(), bank::bankFor("chinese", "g6").size());
  const auto stated = std::find_if(chinese.begin(), chinese.end(), [](const Json& item) {
    return item["question"] == "“通过这次学习，使我的成绩提高了。”这句话没有语病。";
  });
  ASSERT_NE(stated, chinese.end());
  EXPECT_EQ(*stated, Json::parse(R"({"subject": "chinese", "type": "judge",
                            "question": "“通过这次学习，使我的成绩提高了。”这句话没有语病。",
                            "answer": "错", "truth": "“通过……使……”导致句子缺少主语",
                            "options": ["对", "错"], "source": "期末常考·病句辨析", "bank": true,
                            "grade": "g6", "difficulty": 2})"));
  // A selection without entries comes back as an empty array, and a left-out subject means the
  // same as a null one.
  EXPECT_EQ(callOk("bank_for", {{"subject", "chemistry"}, {"grade", "g8"}}), Json::array());
  EXPECT_EQ(callOk("bank_for", {{"grade", "g9"}}).size(), bank::bankFor(std::nullopt, "g9").size());
}

TEST(BankForCommand, MissingOrMistypedArgumentsAreRejected) {
  // The subject may be null or absent but not a number; the grade is required and must be a
  // string. Each row names the argument that the error text has to mention.
  const std::vector<std::pair<Json, std::string>> cases = {
      {{{"subject", "math"}}, "grade"},
      {{{"subject", "math"}, {"grade", nullptr}}, "grade"},
      {{{"subject", "math"}, {"grade", 8}}, "grade"},
      {{{"subject", 3}, {"grade", "g8"}}, "subject"},
  };
  for (const auto& [arguments, culprit] : cases) {
    // Goes to the dispatcher directly because these calls are meant to fail, and the status and
    // error text are needed.
    const auto outcome = engineDispatcher().call("bank_for", arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments) << arguments.dump();
    EXPECT_NE(outcome.error.find(culprit), std::string::npos) << outcome.error;
  }
}

}  // namespace
}  // namespace quillo::api
