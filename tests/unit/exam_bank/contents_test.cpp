/*
 * Checks the stored rows of the exam bank against the rules that they have to keep: coverage,
 * labels, order, field combinations and the shape of numeric answers. The tests walk EXAM_BANK()
 * and are independent of each other, sharing only the small helpers that take apart a grade, a
 * source label or a form. Rows added within the rules pass unchanged, but a new source label must
 * also be entered in the label table, and a change to one of the verbatim entries must be repeated
 * at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "bank/exam_bank.h"
#include "engine/text.h"

namespace quillo::bank {
namespace {

// The position in this list is the first sort key of the bank, and the same names serve as the
// complete set of allowed subjects.
const std::vector<std::string> REGISTRY_ORDER = {"math",    "chinese",   "english",
                                                 "physics", "chemistry", "biology",
                                                 "history", "geography", "politics"};

// Grades are compared as numbers because as text "g10" would sort before "g2". The function drops
// the first character and throws if no number follows, so the order test checks the pattern before
// calling it.
int gradeNumber(const std::string& grade) {
  return std::stoi(grade.substr(1));
}

// Without a separator, find returns npos and the whole label comes back, so a caller that needs a
// real category has to check for the separator first.
std::string categoryOf(const std::string& source) {
  return source.substr(0, source.find("·"));
}

// The judge test must come first: judge entries have no options either and would otherwise count
// as fill-ins.
std::string formOf(const BankEntry& entry) {
  if (entry.form == "judge") return "judge";
  return entry.options.empty() ? "fill" : "choice";
}

// Whatever rows a teacher adds: every subject keeps questions of its own, and
// the bank as a whole offers every form and every difficulty, so each quiz
// type and tier can draw on it.
TEST(ExamBankContents, EverySubjectFormAndDifficultyIsPresent) {
  std::set<std::string> subjects, forms;
  std::set<int> difficulties;
  for (const auto& entry : EXAM_BANK()) {
    subjects.insert(entry.subject);
    forms.insert(formOf(entry));
    difficulties.insert(entry.difficulty);
  }
  // Set equality works both ways: a subject without entries fails, and so does an entry with an
  // unlisted subject.
  EXPECT_EQ(subjects, std::set<std::string>(REGISTRY_ORDER.begin(), REGISTRY_ORDER.end()));
  EXPECT_EQ(forms, (std::set<std::string>{"fill", "choice", "judge"}));
  EXPECT_EQ(difficulties, (std::set<int>{1, 2, 3}));
}

// A label is a category and a topic ("中考高频·勾股定理"); the entrance-exam
// categories belong to the junior middle-school grades that exam follows.
TEST(ExamBankContents, SourceIsCategoryAndTopicWithEntranceExamOnlyInGradesSevenToNine) {
  for (const auto& entry : EXAM_BANK()) {
    SCOPED_TRACE(entry.question);
    const std::size_t dot = entry.source.find("·");
    ASSERT_NE(dot, std::string::npos) << entry.source;
    const std::string category = categoryOf(entry.source);
    // The separator takes two bytes in UTF-8, so its size is added rather than 1; otherwise the
    // topic would begin with half a character.
    const std::string topic = entry.source.substr(dot + std::string("·").size());
    EXPECT_FALSE(category.empty()) << entry.source;
    EXPECT_FALSE(topic.empty()) << entry.source;
    EXPECT_EQ(trim(category), category) << entry.source;
    EXPECT_EQ(trim(topic), topic) << entry.source;
    // The prefix covers every category that begins with these two characters, such as 中考高频 and
    // 中考必背.
    if (category.starts_with("中考")) {
      EXPECT_GE(gradeNumber(entry.grade), 7) << entry.source;
      EXPECT_LE(gradeNumber(entry.grade), 9) << entry.source;
    }
  }
}

// Judge entries stop at difficulty 2. A choice entry may reach 3 only under the one English label
// named here, so another hard choice question needs either that label or a change to this rule.
TEST(ExamBankContents, TierThreeIsFillInExceptOneObjectClauseTenseChoice) {
  for (const auto& entry : EXAM_BANK()) {
    if (entry.form == "judge") {
      EXPECT_LE(entry.difficulty, 2) << entry.question;
    }
    if (entry.difficulty == 3 && !entry.options.empty()) {
      EXPECT_EQ(entry.subject, "english");
      EXPECT_EQ(entry.source, "中考高频·宾语从句时态");
    }
  }
}

TEST(ExamBankContents, SourceLabelsPerSubject) {
  // Keyed by subject, so the same label under the wrong subject also fails.
  const std::map<std::string, std::set<std::string>> labels = {
      {"math", {"期末常考·排队问题",       "期末常考·加减应用",       "应用题经典·鸡兔同笼",
                "应用题经典·植树问题",     "应用题经典·和差问题",     "应用题经典·还原问题",
                "期末常考·正方形周长",     "期末常考·平均数",         "应用题经典·行程问题",
                "应用题经典·封闭植树",     "应用题经典·差倍问题",     "期末常考·长方形面积",
                "期末常考·购物付找",       "应用题经典·归一问题",     "应用题经典·年龄问题",
                "应用题经典·相遇问题",     "应用题经典·工程问题",     "应用题经典·盈亏问题",
                "应用题经典·平均速度",     "期末常考·正方体体积",     "期末常考·简易方程",
                "期末常考·分数应用",       "应用题经典·追及问题",     "期末常考·分数比较",
                "期末常考·折扣",           "期末常考·百分数",         "期末常考·比例尺",
                "期末常考·圆的面积",       "期末常考·圆柱体积",       "应用题经典·浓度问题",
                "期末常考·分数除法应用",   "期末常考·比的应用",       "期末常考·折扣逆推",
                "应用题经典·龟鹤问题",     "期末常考·有理数混合运算", "期末常考·一元一次方程应用",
                "期末常考·余角补角",       "期末常考·绝对值方程",     "期末常考·一次函数求值",
                "中考高频·勾股定理",       "中考高频·二元一次方程组", "中考高频·整式乘法",
                "期末常考·平行四边形面积", "中考高频·一元二次方程",   "中考高频·概率",
                "中考高频·相似三角形",     "中考高频·扇形面积",       "中考高频·二次函数"}},
      {"chinese",
       {"期末常考·古诗积累", "期末常考·古诗常识", "期末常考·成语正字", "期末常考·古诗文学常识",
        "期末常考·病句辨析", "期末常考·修辞手法", "名著常考·朝花夕拾", "文言常考·重点实词",
        "中考必背·古诗名句", "中考高频·病句辨析", "文学常识·背影", "古诗鉴赏·赤壁",
        "名著常考·水浒传", "文言高频·古今异义", "中考必背·岳阳楼记", "中考必背·水调歌头",
        "名著常考·儒林外史"}},
      {"english",
       {"期末常考·现在进行时", "期末常考·there be 句型", "期末常考·比较级", "期末常考·词汇",
        "期末常考·疑问词", "期末常考·非谓语动词", "期末常考·一般现在时", "中考高频·结果状语从句",
        "中考高频·宾语从句时态", "中考高频·现在完成时", "中考高频·被动语态", "中考高频·固定搭配",
        "中考高频·宾语从句语序"}},
      {"physics",
       {"期末常考·声现象", "期末常考·平面镜成像", "期末常考·平均速度", "期末常考·物态变化",
        "中考高频·改变内能", "中考高频·电能计算", "中考高频·欧姆定律", "中考高频·发电机原理",
        "中考高频·浮力计算"}},
      {"chemistry",
       {"中考高频·物质变化", "中考高频·化学式", "实验基本操作·加热", "中考高频·相对分子质量",
        "中考高频·地壳元素", "中考高频·纯净物与混合物"}},
      {"biology",
       {"期末常考·细胞结构", "期末常考·光合作用", "期末常考·显微镜", "期末常考·结构层次",
        "期末常考·关节结构", "期末常考·血液"}},
      {"history",
       {"中考高频·秦朝统一", "中考高频·丝绸之路", "中考高频·北魏孝文帝改革", "中考高频·鸦片战争",
        "中考高频·不平等条约", "中考高频·新文化运动", "中考高频·工业革命", "中考高频·新航路开辟"}},
      {"geography",
       {"期末常考·地球自转", "期末常考·四大洋", "期末常考·疆域四至", "中考高频·秦岭淮河线",
        "中考高频·冬季南北温差"}},
      {"politics",
       {"期末常考·交往礼仪", "期末常考·依法维权", "中考高频·根本法", "中考高频·国家性质",
        "中考高频·根本政治制度"}},
  };
  // Labels are gathered into sets, so several entries may share one. Because the maps must be
  // equal, a new label has to be added to the table and a label has to be removed from it when its
  // last entry goes.
  std::map<std::string, std::set<std::string>> used;
  for (const auto& entry : EXAM_BANK()) used[entry.subject].insert(entry.source);
  EXPECT_EQ(used, labels);
}

TEST(ExamBankContents, OrderedBySubjectThenGradeWithinSubjectRanges) {
  // First grade each subject is taught in; every subject runs to g12.
  const std::map<std::string, int> firstGrade = {{"math", 1},    {"chinese", 1},   {"english", 1},
                                                 {"physics", 8}, {"chemistry", 9}, {"biology", 7},
                                                 {"history", 7}, {"geography", 7}, {"politics", 7}};
  // Starts below every real position, since grades begin at 1, so the first entry needs no special
  // case.
  std::pair<long, int> previous = {0, 0};
  for (const auto& entry : EXAM_BANK()) {
    const auto subject = std::find(REGISTRY_ORDER.begin(), REGISTRY_ORDER.end(), entry.subject);
    // Stops the test on an unknown subject, for which the lookup in firstGrade below would throw.
    ASSERT_NE(subject, REGISTRY_ORDER.end()) << entry.subject;
    ASSERT_TRUE(std::regex_match(entry.grade, std::regex("g([1-9]|1[0-2])"))) << entry.grade;
    const int grade = gradeNumber(entry.grade);
    EXPECT_GE(grade, firstGrade.at(entry.subject)) << entry.subject << " " << entry.question;
    // Pairs compare by subject first and by grade only on a tie: mathematics in g9 is (0, 9) and
    // comes before Chinese in g1, which is (1, 1).
    const std::pair<long, int> position = {subject - REGISTRY_ORDER.begin(), grade};
    // Equal positions are allowed, as several entries may share a subject and a grade; their order
    // among themselves is free.
    EXPECT_LE(previous, position) << entry.question;
    previous = position;
  }
}

TEST(ExamBankContents, EntriesAreWellFormed) {
  std::set<std::string> questions;
  for (const auto& entry : EXAM_BANK()) {
    SCOPED_TRACE(entry.question);
    // The insert reports false for a text already seen. Other tests find entries by question
    // alone, so a repeated text would make those lookups ambiguous.
    EXPECT_TRUE(questions.insert(entry.question).second) << "duplicate question";
    EXPECT_GE(entry.difficulty, 1);
    EXPECT_LE(entry.difficulty, 3);
    EXPECT_FALSE(entry.answer.empty());
    EXPECT_EQ(trim(entry.answer), entry.answer) << "answer stored with surrounding white space";
    EXPECT_NE(entry.source.find("·"), std::string::npos);
    // The three branches are the three forms, and each fixes which fields may be filled. Only a
    // judge entry has a truth and a form name, and only a choice entry has options.
    if (entry.form == "judge") {
      EXPECT_TRUE(entry.answer == "对" || entry.answer == "错");
      EXPECT_FALSE(entry.truth.empty());
      EXPECT_TRUE(entry.options.empty());
    } else if (!entry.options.empty()) {
      EXPECT_EQ(entry.form, "");
      EXPECT_EQ(entry.options.size(), 4u);
      EXPECT_EQ(std::set<std::string>(entry.options.begin(), entry.options.end()).size(), 4u);
      // The answer must equal one option character for character, so a stray space or a different
      // punctuation mark in either of them fails here.
      EXPECT_EQ(std::count(entry.options.begin(), entry.options.end(), entry.answer), 1);
      // A choice question shows its gap either as full-width brackets at the very end or as a run
      // of six underscores anywhere in the text.
      const bool endsWithBlank = entry.question.ends_with("（ ）");
      const bool hasUnderscoreBlank = entry.question.find("______") != std::string::npos;
      EXPECT_TRUE(endsWithBlank || hasUnderscoreBlank);
      EXPECT_TRUE(entry.truth.empty());
    } else {
      EXPECT_EQ(entry.form, "");
      EXPECT_TRUE(entry.truth.empty());
    }
  }
}

// The tag shown beside a question names its topic, never its answer.
TEST(ExamBankContents, SourceTagNeverNamesTheAnswer) {
  for (const auto& entry : EXAM_BANK()) {
    // Verdicts and answers of a single character are left out, as one character can easily occur
    // in a topic by chance. Length is counted in code points because a single Chinese character
    // already takes three bytes in UTF-8.
    if (entry.form == "judge" || codePointLength(entry.answer) < 2) continue;
    // The search begins at the separator, so a match inside the category does not count.
    const std::string topic = entry.source.substr(entry.source.find("·"));
    EXPECT_EQ(topic.find(entry.answer), std::string::npos)
        << entry.question << " / " << entry.source;
  }
}

// A numeric fill-in answer is a number, then one space and a unit, or a glued
// "%", "°" or "℃"; fractions in lowest terms. A glued unit ("16平方厘米") would
// make the pupil's correct bare number or full answer grade wrong.
TEST(ExamBankContents, NumericAnswersHaveTheGradableShape) {
  // Selects the answers to check: anything starting with a digit or with a minus and a digit. Word
  // answers and expressions such as "x² - x - 6" are passed over.
  const std::regex numeric(R"(-?[0-9][0-9.:/]*.*)");
  // "3 只" passes as number, space and unit, and "1:500000" as a ratio. "16平方厘米" fails because only
  // the three listed signs may follow a number without a space.
  const std::regex shaped(R"((-?[0-9]+(\.[0-9]+)?(/[0-9]+)?|[0-9]+:[0-9]+)( \S.*|%|°|℃)?)");
  const std::regex fraction(R"(-?([0-9]+)/([0-9]+))");
  for (const auto& entry : EXAM_BANK()) {
    if (!entry.options.empty() || entry.form == "judge") continue;
    if (!std::regex_match(entry.answer, numeric)) continue;
    EXPECT_TRUE(std::regex_match(entry.answer, shaped)) << entry.answer;
    std::smatch parts;
    // The whole answer has to be a fraction, so the lowest-terms check applies to "13/20", where
    // the greatest common divisor is 1, but not to a fraction followed by a unit.
    if (std::regex_match(entry.answer, parts, fraction)) {
      EXPECT_EQ(std::gcd(std::stol(parts[1]), std::stol(parts[2])), 1) << entry.answer;
    }
  }
}

TEST(ExamBankContents, TellingEntriesVerbatim) {
  // Covers all three forms. In the map scale entry, 25 kilometres are 2500000 centimetres, which
  // divided by 5 gives 1:500000.
  const std::vector<BankEntry> telling = {
      blank("math", "g3", "应用题经典·鸡兔同笼", "笼子里有鸡和兔共 8 个头，22 只脚。兔有多少只？",
            "3 只", 3),
      blank("math", "g6", "期末常考·比例尺",
            "一幅地图上 5 厘米表示实际距离 25 千米，这幅地图的比例尺是多少？（写成 1:n 形式）",
            "1:500000", 2),
      choice("chinese", "g8", "文学常识·背影", "散文《背影》的作者是谁？（ ）",
             {"朱自清", "鲁迅", "郁达夫", "沈从文"}, "朱自清", 1),
      judge("chinese", "g6", "期末常考·病句辨析",
            "“通过这次学习，使我的成绩提高了。”这句话没有语病。", "错",
            "“通过……使……”导致句子缺少主语", 2),
      choice("english", "g9", "中考高频·宾语从句语序", "Could you tell me ______?",
             {"where does he live", "where he lives", "where he live", "where did he live"},
             "where he lives", 2),
  };
  // The question serves as the key and the remaining fields are compared one by one, so a failure
  // names the field that changed.
  for (const auto& expected : telling) {
    const auto found =
        std::find_if(EXAM_BANK().begin(), EXAM_BANK().end(),
                     [&](const BankEntry& entry) { return entry.question == expected.question; });
    ASSERT_NE(found, EXAM_BANK().end()) << expected.question;
    EXPECT_EQ(found->subject, expected.subject);
    EXPECT_EQ(found->grade, expected.grade);
    EXPECT_EQ(found->source, expected.source);
    EXPECT_EQ(found->answer, expected.answer);
    EXPECT_EQ(found->options, expected.options);
    EXPECT_EQ(found->form, expected.form);
    EXPECT_EQ(found->truth, expected.truth);
    EXPECT_EQ(found->difficulty, expected.difficulty);
  }
}

}  // namespace
}  // namespace quillo::bank
