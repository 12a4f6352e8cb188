// Choice options come only from answers of one kind, so within a kind the
// answers must be alike; and the further answers a fill-in lists are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

constexpr int SEEDS = 200;

struct Drawn {
  std::string where;
  RawProblem problem;
};

// Every answer of every registered subject, grade and type, grouped by the
// kind the driver gives it (the type key when the generator names none).
const std::map<std::string, std::vector<Drawn>>& answersByKind() {
  static const auto byKind = [] {
    std::map<std::string, std::vector<Drawn>> kinds;
    for (const auto& subject : SUBJECTS()) {
      for (const auto& grade : subject.engine->grades) {
        for (const auto& type : grade.types) {
          for (int seed = 0; seed < SEEDS; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            RawProblem problem = type.gen(random);
            std::string kind = problem.kind.empty() ? type.key : problem.kind;
            kinds[subject.key + " " + grade.value + " " + kind].push_back(
                {type.key + " seed " + std::to_string(seed) + ": " + problem.question, problem});
          }
        }
      }
    }
    return kinds;
  }();
  return byKind;
}

struct Shape {
  const char* name;
  bool factsOnly;
  std::function<bool(const std::string&)> has;
};

bool matches(const std::string& text, const std::regex& pattern) {
  return std::regex_match(text, pattern);
}

// Shapes an answer either has or lacks; a kind whose answers differ in one of
// them mixes things a pupil tells apart at a glance. Computed answers (a
// number, or a word where the sum has none) may differ in digits; the kinds a
// fact generator names ("history:person") may not.
const std::vector<Shape>& shapes() {
  static const std::regex year("(公元前 ?)?[0-9]+ ?年");
  static const std::regex date("[0-9]+ ?年 ?[0-9]+ ?月 ?[0-9]+ ?日");
  static const std::vector<Shape> list = {
      {"a year", false, [](const std::string& text) { return matches(text, year); }},
      {"a date", false, [](const std::string& text) { return matches(text, date); }},
      {"a title in 《》", false,
       [](const std::string& text) { return text.starts_with("《") && text.ends_with("》"); }},
      {"a list joined by 、", true,
       [](const std::string& text) { return text.find("、") != std::string::npos; }},
      {"digits", true,
       [](const std::string& text) {
         return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
       }},
  };
  return list;
}

TEST(Kinds, AnswersOfOneKindShareTheirShape) {
  for (const auto& [kind, drawn] : answersByKind()) {
    bool namedByGenerator = kind.find(':') != std::string::npos;
    for (const auto& shape : shapes()) {
      if (shape.factsOnly && !namedByGenerator) continue;
      const Drawn* with = nullptr;
      const Drawn* without = nullptr;
      for (const auto& one : drawn) {
        (shape.has(one.problem.answer) ? with : without) = &one;
      }
      if (with == nullptr || without == nullptr) continue;
      ADD_FAILURE() << kind << " mixes answers with " << shape.name << " (" << with->problem.answer
                    << " from " << with->where << ") and without (" << without->problem.answer
                    << " from " << without->where << ")";
    }
  }
}

// A number with a unit: every answer of the kind carries the same unit.
TEST(Kinds, QuantitiesOfOneKindShareTheirUnit) {
  static const std::regex quantity(
      "(约 ?)?-?[0-9]+(\\.[0-9]+)?(×10[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)? ?(万|亿)?([^0-9]+)");
  for (const auto& [kind, drawn] : answersByKind()) {
    if (kind.find(':') == std::string::npos) continue;
    std::map<std::string, std::string> units;
    for (const auto& one : drawn) {
      std::smatch match;
      const std::string& answer = one.problem.answer;
      units[std::regex_match(answer, match, quantity) ? match[5].str() : "(none)"] = answer;
    }
    if (units.size() > 1) {
      std::string seen;
      for (const auto& [unit, answer] : units) seen += " [" + unit + "] " + answer;
      ADD_FAILURE() << kind << " mixes units:" << seen;
    }
  }
}

// The first problem of a subject whose answer is `answer`, searched over the draws.
const RawProblem* problemAnswered(const std::string& subject, const std::string& answer) {
  for (const auto& [kind, drawn] : answersByKind()) {
    if (kind.rfind(subject + " ", 0) != 0) continue;
    for (const auto& one : drawn) {
      if (one.problem.answer == answer) return &one.problem;
    }
  }
  return nullptr;
}

TEST(Kinds, FurtherAnswersATeacherAcceptsAreTaken) {
  struct Case {
    const char* subject;
    const char* answer;
    const char* typed;
    bool right;
  };
  const std::vector<Case> cases = {
      {"history", "秦朝", "秦", true},
      {"history", "夏朝", "夏", true},
      {"history", "孝文帝", "北魏孝文帝", true},
      {"history", "行省", "行中书省", true},
      {"history", "达·伽马", "达伽马", true},
      {"history", "魏、蜀、吴", "蜀、魏、吴", false},
      {"history", "秦朝", "汉", false},
      {"history", "1840 年", "1840", true},
      {"politics", "中华人民共和国主席", "国家主席", true},
      {"politics", "国家宪法日", "宪法日", true},
      {"politics", "创新、协调、绿色、开放、共享", "协调、创新、绿色、共享、开放", true},
      {"politics", "严重社会危害性、刑事违法性、应受刑罚处罚性",
       "刑事违法性、严重社会危害性、应受刑罚处罚性", true},
      {"politics", "创新、协调、绿色、开放、共享", "创新、协调、绿色、开放", false},
      {"politics", "和平统一、一国两制", "一国两制、和平统一", false},
      {"geography", "比例尺、方向、图例", "图例、方向、比例尺", true},
      {"geography", "基督教、伊斯兰教、佛教", "佛教、基督教、伊斯兰教", true},
      {"geography", "海陆间循环、陆地内循环、海上内循环", "海上内循环、海陆间循环、陆地内循环",
       true},
      {"geography", "岩浆岩、沉积岩、变质岩", "沉积岩、岩浆岩、变质岩", true},
      {"geography", "新疆维吾尔自治区", "新疆", true},
      {"chinese", "只", "群", true},
      {"chinese", "架", "群", false},
      {"chemistry", "羟基（—OH）", "羟基", true},
      {"chemistry", "羟基（—OH）", "—OH", true},
      {"chemistry", "羟基（—OH）", "羧基", false},
      {"chemistry", "共价键（极性共价键）", "极性共价键", true},
      {"chemistry", "共价键（极性共价键）", "共价键", false},
  };
  for (const auto& one : cases) {
    const RawProblem* problem = problemAnswered(one.subject, one.answer);
    ASSERT_NE(problem, nullptr) << one.subject << " draws no " << one.answer;
    QuizItem item;
    item.subject = one.subject;
    item.type = "blank";
    item.question = problem->question;
    item.answer = problem->answer;
    item.truth = problem->answer;
    item.accepted = problem->accepted;
    item.orderFree = problem->orderFree;
    EXPECT_EQ(checkAnswer(item, one.typed), one.right)
        << one.subject << " " << one.answer << " typed as " << one.typed;
  }
}

}  // namespace
}  // namespace quillo
