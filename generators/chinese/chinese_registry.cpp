// The Chinese subject engine: the grade registry and its editions.
#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_problems.h"
#include "generators/chinese/chinese_tables.h"
#include "generators/shared/table_draw.h"

namespace quillo::chinese {

namespace {

std::vector<GradeEntry> chineseGrades() {
  return {
      gradeOf("g1",
              {
                  {"pinyin", "汉字注音", g1Pinyin},
                  {"liangci", "量词填空", g1Liangci},
                  {"antonym", "反义词", g1Antonym},
                  {"strokes", "数笔画", g1Strokes},
                  {"radical", "找部首", g1Radical},
              }),
      gradeOf("g2",
              {
                  {"polyphone", "多音字", drawFrom(POLYPHONE2(), polyphone)},
                  {"synonym", "近义词", g2Synonym},
                  {"antonym", "反义词", g2Antonym},
                  {"similar", "形近字选字", g2Similar},
                  {"liangci", "量词填空", g1Liangci},
              }),
      gradeOf("g3",
              {
                  {"polyphone", "多音字", drawFrom(POLYPHONE3(), polyphone)},
                  {"typo", "改正错别字", g3Typo},
                  {"antonym", "反义词", g3Antonym},
                  {"liangci", "量词填空", g1Liangci},
                  {"radical", "找部首", g1Radical},
              }),
      gradeOf("g4",
              {
                  {"idiom", "成语填空", g4Idiom},
                  {"rhetoric", "修辞手法", g4Rhetoric, 2},
                  {"pinyinWord", "看拼音写词语", g4PinyinWord},
                  {"conj", "关联词填空", g4Conj, 2},
                  {"punct", "标点符号", g4Punct},
              }),
      gradeOf("g5",
              {
                  {"poem", "古诗词填空", poemsOf(POEMS5(), "诗句")},
                  {"book", "作者作品", drawFrom(BOOKS5(), author)},
                  {"sentence", "句式转换", g5Sentence, 2},
                  {"idiomMean", "成语释义", drawFrom(IDIOM_MEAN5(), idiomMeaning), 2},
                  {"synonym", "近义词", g5Synonym},
              }),
      gradeOf("g6",
              {
                  {"poem", "古诗词填空", poemsOf(POEMS6(), "诗句")},
                  {"xiehouyu", "歇后语", g6Xiehouyu},
                  {"idiomPerson", "成语典故人物", drawFrom(IDIOM_PERSON6(), idiomPerson)},
                  {"polyphone", "多音字", g6Polyphone},
                  {"idiomMean", "成语释义", drawFrom(IDIOM_MEAN5(), idiomMeaning), 2},
                  {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
              }),
      gradeOf("g7",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS7(), "诗句")},
                  {"pos", "词性判断", g7Pos, 2},
                  {"wenyan", "文言词义", glossesOf(WENYAN7(), "词义"), 2},
                  {"idiomMean", "成语释义", g7IdiomMean, 2},
              }),
      gradeOf("g8",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS8B(), "诗文句子")},
                  {"lit", "文学常识", drawFrom(LIT8(), author)},
                  {"bingju", "修改病句", g8Bingju, 2},
              }),
      gradeOf("g9",
              {
                  {"poem", "古诗文默写", poemsOf(POEMS9(), "诗句")},
                  {"xuci", "文言虚词", g9Xuci, 3},
                  {"lit", "文学常识", drawFrom(LIT9(), author)},
                  {"wenyan", "文言词义", glossesOf(WENYAN7(), "词义"), 2},
                  {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
              }),
      gradeOf("g10",
              {
                  {"wenyan", "文言实词", glossesOf(WENYAN10(), "实词"), 2},
                  {"poem", "名句默写", poemsOf(POEMS10(), "名句")},
                  {"culture", "文化常识", gCulture, 2},
                  {"idiomPerson", "成语典故人物", drawFrom(IDIOM_PERSON6(), idiomPerson)},
              }),
      gradeOf("g11",
              {
                  {"tongjia", "通假字", g11Tongjia, 3},
                  {"idiom", "成语辨析", drawFrom(IDIOM11(), idiomMeaning), 2},
                  {"poem", "名句默写", poemsOf(POEMS11(), "名句")},
                  {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
              }),
      gradeOf("g12",
              {
                  {"poem", "名句默写", poemsOf(POEMS12(), "名句")},
                  {"wenyan", "文言实词", glossesOf(WENYAN10(), "实词"), 2},
                  {"culture", "文化常识", gCulture, 2},
                  {"idiom", "成语释义", g12Idiom, 2},
              }),
  };
}

}  // namespace

const SubjectEngine& chineseProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(chineseGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::chinese
