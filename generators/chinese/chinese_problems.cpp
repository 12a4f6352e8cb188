// The Chinese subject engine: the grade registry and its editions.
#include "generators/chinese/chinese_problems.h"

#include <string>
#include <utility>
#include <vector>

#include "generators/chinese/chinese_generators.h"

namespace quillo::chinese {

namespace {

// Puts a grade's types into the entry that gradeShell makes for its key, replacing any list
// already there. Taking the list by value lets it be moved on, so this step copies no type
// entries.
GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

// Each type entry gives a key, a label, a generator and, for some, a number that is otherwise left
// to TypeEntry. A key is unique within its grade but not across grades: "poem" runs from g5 to g12
// with a different generator each time, and "idiom" is 成语填空 in g4 but 成语辨析 in g11. It takes grade
// and key together to identify a type. Some generators serve several grades, such as gPoetAuthor
// in g6, g9 and g11, so a change to one reaches all of them.
std::vector<GradeEntry> chineseGrades() {
  return {
      grade("g1",
            {
                {"pinyin", "汉字注音", g1Pinyin},
                {"liangci", "量词填空", g1Liangci},
                {"antonym", "反义词", g1Antonym},
                {"strokes", "数笔画", g1Strokes},
                {"radical", "找部首", g1Radical},
            }),
      grade("g2",
            {
                {"polyphone", "多音字", g2Polyphone},
                {"synonym", "近义词", g2Synonym},
                {"antonym", "反义词", g2Antonym},
                {"similar", "形近字选字", g2Similar},
                {"liangci", "量词填空", g2Liangci},
            }),
      grade("g3",
            {
                {"polyphone", "多音字", g3Polyphone},
                {"typo", "改正错别字", g3Typo},
                {"antonym", "反义词", g3Antonym},
                {"liangci", "量词填空", g1Liangci},
                {"radical", "找部首", g1Radical},
            }),
      grade("g4",
            {
                {"idiom", "成语填空", g4Idiom},
                {"rhetoric", "修辞手法", g4Rhetoric, 2},
                {"pinyinWord", "看拼音写词语", g4PinyinWord},
                {"conj", "关联词填空", g4Conj, 2},
                {"punct", "标点符号", g4Punct},
            }),
      grade("g5",
            {
                {"poem", "古诗词填空", g5Poem},
                {"book", "作者作品", g5Book},
                {"sentence", "句式转换", g5Sentence, 2},
                {"idiomMean", "成语释义", g5IdiomMean, 2},
                {"synonym", "近义词", g5Synonym},
            }),
      grade("g6",
            {
                {"poem", "古诗词填空", g6Poem},
                {"xiehouyu", "歇后语", g6Xiehouyu},
                {"idiomPerson", "成语典故人物", g6IdiomPerson},
                {"polyphone", "多音字", g6Polyphone},
                {"idiomMean", "成语释义", g5IdiomMean, 2},
                {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
            }),
      grade("g7",
            {
                {"poem", "古诗文默写", g7Poem},
                {"pos", "词性判断", g7Pos, 2},
                {"wenyan", "文言词义", g7Wenyan, 2},
                {"idiomMean", "成语释义", g7IdiomMean, 2},
            }),
      grade("g8",
            {
                {"poem", "古诗文默写", g8Poem},
                {"lit", "文学常识", g8Lit},
                {"bingju", "修改病句", g8Bingju, 2},
            }),
      grade("g9",
            {
                {"poem", "古诗文默写", g9Poem},
                {"xuci", "文言虚词", g9Xuci, 3},
                {"lit", "文学常识", g9Lit},
                {"wenyan", "文言词义", g7Wenyan, 2},
                {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
            }),
      grade("g10",
            {
                {"wenyan", "文言实词", g10Wenyan, 2},
                {"poem", "名句默写", g10Poem},
                {"culture", "文化常识", g10Culture, 2},
                {"idiomPerson", "成语典故人物", g10IdiomPerson},
            }),
      grade("g11",
            {
                {"tongjia", "通假字", g11Tongjia, 3},
                {"idiom", "成语辨析", g11Idiom, 2},
                {"poem", "名句默写", g11Poem},
                {"poetAuthor", "古诗与作者", gPoetAuthor, 2},
            }),
      grade("g12",
            {
                {"poem", "名句默写", g12Poem},
                {"wenyan", "文言实词", g12Wenyan, 2},
                {"culture", "文化常识", g12Culture, 2},
                {"idiom", "成语释义", g12Idiom, 2},
            }),
  };
}

// Each plan holds an edition's key and name, an empty third member, and type keys for the grades
// it names. The lists refer to chineseGrades by string, so a key renamed there must be renamed
// here too, and the compiler will not notice a mismatch. A list can also move or add a type: sj
// puts "similar" under g1 and leaves it out of g2, and bsd gives g8 "poetAuthor", which that grade
// lacks above.
std::vector<EditionPlan> chineseEditionPlans() {
  return {
      {"sj",
       "苏教版",
       {},
       {
           {"g1", {"pinyin", "liangci", "antonym", "strokes", "radical", "similar"}},
           {"g2", {"polyphone", "synonym", "antonym", "liangci"}},
           {"g5", {"poem", "poetAuthor", "book", "sentence", "idiomMean", "synonym"}},
       }},
      {"bsd",
       "北师大版",
       {},
       {
           {"g2", {"polyphone", "synonym", "antonym", "similar", "liangci", "strokes", "radical"}},
           {"g8", {"poem", "poetAuthor", "lit", "bingju"}},
       }},
  };
}

}  // namespace

const SubjectEngine& chineseProblems() {
  // Built on the first call and kept, so later calls return the same engine; concurrent first
  // calls wait for the one that is building it.
  static const SubjectEngine engine = makeSubjectEngine(chineseGrades(), chineseEditionPlans());
  return engine;
}

}  // namespace quillo::chinese
