// The English subject engine: the grade registry and its editions.
#include "generators/english/english_generators.h"
#include "generators/english/english_problems.h"
#include "generators/english/english_tables.h"
#include "generators/shared/table_draw.h"

namespace quillo::english {

namespace {

// Four rules, translate, spell, dialog and phrase, take a table as well as the random source, so
// drawFrom first binds them to one and yields a generator of the same shape as g1Category and the
// others. Tables are shared between grades: VOCAB_G34 feeds g3 and g4, VOCAB_G56 feeds g5 and g6,
// and PHRASE9 feeds g9 and g10, so an edit to a shared table changes both grades.
std::vector<GradeEntry> englishGrades() {
  // Each row holds a key, a label, a generator, a number from 1 to 3 and a kind string. The same
  // generator may carry another number elsewhere: phrases from PHRASE9 have 2 in g9 and 1 in g10.
  // The kind is "term" for the phrase rows, whose answers are Chinese meanings, and "english:case"
  // for g1Case alone, where question and answer differ in nothing but case; the other rows have
  // "english".
  return {
      gradeOf("g1",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G1(), translate), 1, "english"},
                  {"category", "单词归类", g1Category, 1, "english"},
                  {"letter", "字母表", g1Letter, 1, "english"},
                  {"case", "大小写转换", g1Case, 1, "english:case"},
                  {"spell", "补全单词", drawFrom(SPELL_G1(), spell), 1, "english"},
              }),
      gradeOf("g2",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G2(), translate), 1, "english"},
                  {"category", "单词归类", g1Category, 1, "english"},
                  {"spell", "补全单词", drawFrom(SPELL_G2(), spell), 1, "english"},
                  {"be", "be 动词", g2Be, 1, "english"},
              }),
      gradeOf("g3",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G34(), translate), 1, "english"},
                  {"be", "be 动词", g3Be, 1, "english"},
                  {"plural", "名词复数", g3Plural, 1, "english"},
                  {"letter", "字母表", g1Letter, 1, "english"},
              }),
      gradeOf("g4",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G34(), translate), 1, "english"},
                  {"plural", "名词复数", g4Plural, 1, "english"},
                  {"antonym", "反义词", g4Antonym, 1, "english"},
                  {"be", "be 动词", g3Be, 1, "english"},
              }),
      gradeOf("g5",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G56(), translate), 1, "english"},
                  {"compare", "比较级", g5Compare, 1, "english"},
                  {"ing", "现在分词 -ing", g5Ing, 1, "english"},
                  {"pronoun", "代词形式", g5Pronoun, 2, "english"},
                  {"prep", "时间介词", g5Prep, 2, "english"},
              }),
      gradeOf("g6",
              {
                  {"translate", "中英互译", drawFrom(VOCAB_G56(), translate), 1, "english"},
                  {"super", "最高级", g6Super, 1, "english"},
                  {"past", "规则过去式", g6Past, 1, "english"},
                  {"irregular", "不规则过去式", g6Irregular, 2, "english"},
                  {"antonym", "反义词", g56Antonym, 1, "english"},
              }),
      gradeOf("g7",
              {
                  {"past", "不规则过去式", g7Past, 2, "english"},
                  {"third", "三单形式", g7Third, 1, "english"},
                  {"article", "冠词 a/an", g7Article, 2, "english"},
                  {"pastRegular", "规则过去式", g7PastRegular, 1, "english"},
              }),
      gradeOf("g8",
              {
                  {"pp", "过去分词", g8PP, 2, "english"},
                  {"super", "最高级", g8Super, 1, "english"},
                  {"dialog", "情景交际", drawFrom(DIALOG8(), dialog), 2, "english"},
                  {"past", "不规则过去式", g7Past, 2, "english"},
                  {"verbPrep", "动词介词搭配", g8VerbPrep, 2, "english"},
              }),
      gradeOf("g9",
              {
                  {"tense", "时态填空", g9Tense, 2, "english"},
                  {"phrase", "短语互译", drawFrom(PHRASE9(), phrase), 2, "term"},
                  {"object", "宾语从句", g9Object, 3, "english"},
                  {"verbPrep", "动词介词搭配", g8VerbPrep, 2, "english"},
              }),
      gradeOf("g10",
              {
                  {"relative", "定语从句", g10Relative, 3, "english"},
                  {"wordFamily", "词性转换", g10WordFamily, 2, "english"},
                  {"phrase", "短语互译", drawFrom(PHRASE9(), phrase), 1, "term"},
              }),
      gradeOf("g11",
              {
                  {"subjunctive", "虚拟语气", g11Subjunctive, 3, "english"},
                  {"nonfinite", "非谓语动词", g11Nonfinite, 3, "english"},
                  {"inversion", "倒装句", g11Inversion, 3, "english"},
              }),
      gradeOf("g12",
              {
                  {"phrase", "高频短语", drawFrom(PHRASE12(), phrase), 2, "term"},
                  {"dialog", "情景交际", drawFrom(DIALOG12(), dialog), 2, "english"},
                  {"wordFamily", "词性转换", g12WordFamily, 2, "english"},
                  {"tense", "时态填空", g12Tense, 2, "english"},
              }),
  };
}

}  // namespace

// The grades come from the table above, while the editions are data: editionPlans combines the
// edition rows with the rows of their grades, so an edition is changed in those tables and not
// here.
const SubjectEngine& englishProblems() {
  // A local static is filled on the first call, and the table functions and drawFrom run then
  // instead of at program start. This keeps the engine independent of the order in which globals
  // of other source files are initialised.
  static const SubjectEngine engine =
      makeSubjectEngine(englishGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  // The reference points at the static, so callers may keep it while the program runs.
  return engine;
}

}  // namespace quillo::english
