// The English subject engine: the grade registry and its editions.
#include "generators/english/english_problems.h"

#include <string>
#include <utility>
#include <vector>

#include "generators/english/english_generators.h"

namespace quillo::english {

namespace {

// Starts from the shell that gradeShell makes for this value and overwrites only its types, so
// whatever else the shell holds for the grade stays as it was. The list is taken by value and
// moved in, and keeps the order it was written in.
GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

// The table binds each type key to a generator within one grade, so a key may mean different
// things in different grades: "past" is g6Past in g6 but g7Past in g7 and g8. Some generators
// serve two grades, such as g3Be in g3 and g4 or g8VerbPrep in g8 and g9, and a change to one of
// them reaches both. Rows with no number after the generator take the default of TypeEntry.
std::vector<GradeEntry> englishGrades() {
  return {
      grade("g1",
            {
                {"translate", "中英互译", g1Translate},
                {"category", "单词归类", g1Category},
                {"letter", "字母表", g1Letter},
                {"case", "大小写转换", g1Case},
                {"spell", "补全单词", g1Spell},
            }),
      grade("g2",
            {
                {"translate", "中英互译", g2Translate},
                {"category", "单词归类", g1Category},
                {"spell", "补全单词", g2Spell},
                {"be", "be 动词", g2Be},
            }),
      grade("g3",
            {
                {"translate", "中英互译", g34Translate},
                {"be", "be 动词", g3Be},
                {"plural", "名词复数", g3Plural},
                {"letter", "字母表", g1Letter},
            }),
      grade("g4",
            {
                {"translate", "中英互译", g34Translate},
                {"plural", "名词复数", g4Plural},
                {"antonym", "反义词", g4Antonym},
                {"be", "be 动词", g3Be},
            }),
      grade("g5",
            {
                {"translate", "中英互译", g56Translate},
                {"compare", "比较级", g5Compare},
                {"ing", "现在分词 -ing", g5Ing},
                {"pronoun", "代词形式", g5Pronoun, 2},
                {"prep", "时间介词", g5Prep, 2},
            }),
      grade("g6",
            {
                {"translate", "中英互译", g6Translate},
                {"super", "最高级", g6Super},
                {"past", "规则过去式", g6Past},
                {"irregular", "不规则过去式", g6Irregular, 2},
                {"antonym", "反义词", g56Antonym},
            }),
      grade("g7",
            {
                {"past", "不规则过去式", g7Past, 2},
                {"third", "三单形式", g7Third},
                {"article", "冠词 a/an", g7Article, 2},
                {"pastRegular", "规则过去式", g7PastRegular},
            }),
      grade("g8",
            {
                {"pp", "过去分词", g8PP, 2},
                {"super", "最高级", g8Super},
                {"dialog", "情景交际", g8Dialog, 2},
                {"past", "不规则过去式", g7Past, 2},
                {"verbPrep", "动词介词搭配", g8VerbPrep, 2},
            }),
      grade("g9",
            {
                {"tense", "时态填空", g9Tense, 2},
                {"phrase", "短语互译", g9Phrase, 2},
                {"object", "宾语从句", g9Object, 3},
                {"verbPrep", "动词介词搭配", g8VerbPrep, 2},
            }),
      grade("g10",
            {
                {"relative", "定语从句", g10Relative, 3},
                {"wordFamily", "词性转换", g10WordFamily, 2},
                {"phrase", "短语互译", g10Phrase},
            }),
      grade("g11",
            {
                {"subjunctive", "虚拟语气", g11Subjunctive, 3},
                {"nonfinite", "非谓语动词", g11Nonfinite, 3},
                {"inversion", "倒装句", g11Inversion, 3},
            }),
      grade("g12",
            {
                {"phrase", "高频短语", g12Phrase, 2},
                {"dialog", "情景交际", g12Dialog, 2},
                {"wordFamily", "词性转换", g12WordFamily, 2},
                {"tense", "时态填空", g12Tense, 2},
            }),
  };
}

// 外研版 and 译林版 start English in grade 3; 北师大版 keeps every grade.
std::vector<EditionPlan> englishEditionPlans() {
  // The values built here have to be spelled exactly like those given to grade(): "g3", "g4" and
  // so on up to "g12", ten in all.
  std::vector<std::string> fromGrade3;
  for (int number = 3; number <= 12; ++number) fromGrade3.push_back("g" + std::to_string(number));
  // The list is copied into both plans that use it. The empty list of bsd stands for no
  // restriction, not for an edition without grades.
  return {
      {"wgy", "外研版", fromGrade3, {}},
      {"yl", "译林版", fromGrade3, {}},
      {"bsd", "北师大版", {}, {}},
  };
}

}  // namespace

// The engine is built on the first call and kept for the rest of the program, so the reference
// stays valid and later calls cost nothing more. The language makes this first initialisation run
// once even when several threads call together.
const SubjectEngine& englishProblems() {
  static const SubjectEngine engine = makeSubjectEngine(englishGrades(), englishEditionPlans());
  return engine;
}

}  // namespace quillo::english
