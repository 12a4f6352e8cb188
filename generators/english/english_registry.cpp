// The English subject engine: the grade registry and its editions.
#include "generators/english/english_generators.h"
#include "generators/english/english_problems.h"
#include "generators/english/english_tables.h"
#include "generators/shared/table_draw.h"

namespace quillo::english {

namespace {

std::vector<GradeEntry> englishGrades() {
  return {
      gradeOf("g1",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G1(), translate)},
                  {"category", "单词归类", g1Category},
                  {"letter", "字母表", g1Letter},
                  {"case", "大小写转换", g1Case},
                  {"spell", "补全单词", drawFrom(SPELL_G1(), spell)},
              }),
      gradeOf("g2",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G2(), translate)},
                  {"category", "单词归类", g1Category},
                  {"spell", "补全单词", drawFrom(SPELL_G2(), spell)},
                  {"be", "be 动词", g2Be},
              }),
      gradeOf("g3",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G34(), translate)},
                  {"be", "be 动词", g3Be},
                  {"plural", "名词复数", g3Plural},
                  {"letter", "字母表", g1Letter},
              }),
      gradeOf("g4",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G34(), translate)},
                  {"plural", "名词复数", g4Plural},
                  {"antonym", "反义词", g4Antonym},
                  {"be", "be 动词", g3Be},
              }),
      gradeOf("g5",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G56(), translate)},
                  {"compare", "比较级", g5Compare},
                  {"ing", "现在分词 -ing", g5Ing},
                  {"pronoun", "代词形式", g5Pronoun, 2},
                  {"prep", "时间介词", g5Prep, 2},
              }),
      gradeOf("g6",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G56(), translate)},
                  {"super", "最高级", g6Super},
                  {"past", "规则过去式", g6Past},
                  {"irregular", "不规则过去式", g6Irregular, 2},
                  {"antonym", "反义词", g56Antonym},
              }),
      gradeOf("g7",
              {
                  {"past", "不规则过去式", g7Past, 2},
                  {"third", "三单形式", g7Third},
                  {"article", "冠词 a/an", g7Article, 2},
                  {"pastRegular", "规则过去式", g7PastRegular},
              }),
      gradeOf("g8",
              {
                  {"pp", "过去分词", g8PP, 2},
                  {"super", "最高级", g8Super},
                  {"dialog", "情景交际", drawFrom(DIALOG8(), dialog), 2},
                  {"past", "不规则过去式", g7Past, 2},
                  {"verbPrep", "动词介词搭配", g8VerbPrep, 2},
              }),
      gradeOf("g9",
              {
                  {"tense", "时态填空", g9Tense, 2},
                  {"phrase", "短语互译", drawFrom(PHRASE9(), phrase), 2},
                  {"object", "宾语从句", g9Object, 3},
                  {"verbPrep", "动词介词搭配", g8VerbPrep, 2},
              }),
      gradeOf("g10",
              {
                  {"relative", "定语从句", g10Relative, 3},
                  {"wordFamily", "词性转换", g10WordFamily, 2},
                  {"phrase", "短语互译", drawFrom(PHRASE9(), phrase)},
              }),
      gradeOf("g11",
              {
                  {"subjunctive", "虚拟语气", g11Subjunctive, 3},
                  {"nonfinite", "非谓语动词", g11Nonfinite, 3},
                  {"inversion", "倒装句", g11Inversion, 3},
              }),
      gradeOf("g12",
              {
                  {"phrase", "高频短语", drawFrom(PHRASE12(), phrase), 2},
                  {"dialog", "情景交际", drawFrom(DIALOG12(), dialog), 2},
                  {"wordFamily", "词性转换", g12WordFamily, 2},
                  {"tense", "时态填空", g12Tense, 2},
              }),
  };
}

}  // namespace

const SubjectEngine& englishProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(englishGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::english
