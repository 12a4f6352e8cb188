// The Chinese subject engine: the grade registry and its editions.
#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_problems.h"
#include "generators/chinese/chinese_tables.h"
#include "generators/shared/table_draw.h"

namespace quillo::chinese {

namespace {

// Generators come in three forms. A named function such as g1Pinyin fetches its table on each
// draw. drawFrom pairs a table with a rule that takes any rows of the right type, so g11's "idiom"
// asks in the same way as g5's "idiomMean", from other rows. poemsOf and glossesOf pair a table
// with wording: "名句" makes g10's poem questions open with "补全名句：". In the last two forms the table
// function is called here, while the registry is built, and not at each draw.
std::vector<GradeEntry> chineseGrades() {
  // The string that ends each entry goes by the answer, not the question: "pinyin:toned" where a
  // reading is asked for, "quantity" for the stroke count, "term" for the rest. That is why g4's
  // pinyinWord, which shows the pinyin and asks for the word, is a "term". Several tables serve
  // two grades, such as WENYAN7 in g7 and g9 or WENYAN10 in g10 and g12, so a new row reaches
  // both. For polyphone, g2 and g3 look for a character's other readings in their own table alone,
  // while g6Polyphone searches both.
  return {
      gradeOf("g1",
              {
                  {"pinyin", "汉字注音", g1Pinyin, 1, "pinyin:toned"},
                  {"liangci", "量词填空", g1Liangci, 1, "term"},
                  {"antonym", "反义词", g1Antonym, 1, "term"},
                  {"strokes", "数笔画", g1Strokes, 1, "quantity"},
                  {"radical", "找部首", g1Radical, 1, "term"},
              }),
      gradeOf("g2",
              {
                  {"polyphone", "多音字", drawFrom(POLYPHONE2(), polyphone), 1, "pinyin:toned"},
                  {"synonym", "近义词", g2Synonym, 1, "term"},
                  {"antonym", "反义词", g2Antonym, 1, "term"},
                  {"similar", "形近字选字", g2Similar, 1, "term"},
                  {"liangci", "量词填空", g1Liangci, 1, "term"},
              }),
      gradeOf("g3",
              {
                  {"polyphone", "多音字", drawFrom(POLYPHONE3(), polyphone), 1, "pinyin:toned"},
                  {"typo", "改正错别字", g3Typo, 1, "term"},
                  {"antonym", "反义词", g3Antonym, 1, "term"},
                  {"liangci", "量词填空", g1Liangci, 1, "term"},
                  {"radical", "找部首", g1Radical, 1, "term"},
              }),
      gradeOf("g4",
              {
                  {"idiom", "成语填空", g4Idiom, 1, "term"},
                  {"rhetoric", "修辞手法", g4Rhetoric, 2, "term"},
                  {"pinyinWord", "看拼音写词语", g4PinyinWord, 1, "term"},
                  {"conj", "关联词填空", g4Conj, 2, "term"},
                  {"punct", "标点符号", g4Punct, 1, "term"},
              }),
      gradeOf("g5",
              {
                  {"poem", "古诗词填空", poemsOf(POEMS5(), "诗句"), 1, "term"},
                  {"book", "作者作品", drawFrom(BOOKS5(), author), 1, "term"},
                  {"sentence", "句式转换", g5Sentence, 2, "term"},
                  {"idiomMean", "成语释义", drawFrom(IDIOM_MEAN5(), idiomMeaning), 2, "term"},
                  {"synonym", "近义词", g5Synonym, 1, "term"},
              }),
      gradeOf(
          "g6",
          {
              {"poem", "古诗词填空", poemsOf(POEMS6(), "诗句"), 1, "term"},
              {"xiehouyu", "歇后语", g6Xiehouyu, 1, "term"},
              {"idiomPerson", "成语典故人物", drawFrom(IDIOM_PERSON6(), idiomPerson), 1, "term"},
              {"polyphone", "多音字", g6Polyphone, 1, "pinyin:toned"},
              {"idiomMean", "成语释义", drawFrom(IDIOM_MEAN5(), idiomMeaning), 2, "term"},
              {"poetAuthor", "古诗与作者", gPoetAuthor, 2, "term"},
          }),
      gradeOf("g7",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS7(), "诗句"), 1, "term"},
                  {"pos", "词性判断", g7Pos, 2, "term"},
                  {"wenyan", "文言词义", glossesOf(WENYAN7(), "词义"), 2, "term"},
                  {"idiomMean", "成语释义", g7IdiomMean, 2, "term"},
              }),
      gradeOf("g8",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS8B(), "诗文句子"), 1, "term"},
                  {"lit", "文学常识", drawFrom(LIT8(), author), 1, "term"},
                  {"bingju", "修改病句", g8Bingju, 2, "term"},
              }),
      gradeOf("g9",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS9(), "诗句"), 1, "term"},
                  {"xuci", "文言虚词", g9Xuci, 3, "term"},
                  {"lit", "文学常识", drawFrom(LIT9(), author), 1, "term"},
                  {"wenyan", "文言词义", glossesOf(WENYAN7(), "词义"), 2, "term"},
                  {"poetAuthor", "古诗与作者", gPoetAuthor, 2, "term"},
              }),
      gradeOf(
          "g10",
          {
              {"wenyan", "文言实词", glossesOf(WENYAN10(), "实词"), 2, "term"},
              {"poem", "名句默写", poemsOf(POEMS10(), "名句"), 1, "term"},
              {"culture", "文化常识", gCulture, 2, "term"},
              {"idiomPerson", "成语典故人物", drawFrom(IDIOM_PERSON6(), idiomPerson), 1, "term"},
          }),
      gradeOf("g11",
              {
                  {"tongjia", "通假字", g11Tongjia, 3, "term"},
                  {"idiom", "成语辨析", drawFrom(IDIOM11(), idiomMeaning), 2, "term"},
                  {"poem", "名句默写", poemsOf(POEMS11(), "名句"), 1, "term"},
                  {"poetAuthor", "古诗与作者", gPoetAuthor, 2, "term"},
              }),
      gradeOf("g12",
              {
                  {"poem", "名句默写", poemsOf(POEMS12(), "名句"), 1, "term"},
                  {"wenyan", "文言实词", glossesOf(WENYAN10(), "实词"), 2, "term"},
                  {"culture", "文化常识", gCulture, 2, "term"},
                  {"idiom", "成语释义", g12Idiom, 2, "term"},
              }),
  };
}

}  // namespace

// The edition plans are derived from the rows of EDITIONS and EDITION_GRADES, so editions change
// with those tables and not with code here.
const SubjectEngine& chineseProblems() {
  // A local static delays this work until the first call, so the table functions are not run at
  // program start on its account. Nothing called while it is being built may call
  // chineseProblems() again, since re-entering the initialization is undefined behaviour.
  static const SubjectEngine engine =
      makeSubjectEngine(chineseGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::chinese
