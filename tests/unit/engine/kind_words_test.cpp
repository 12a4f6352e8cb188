// The worded answer kinds, asked as the page asks: an item that states its
// kind, through check_answer.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/engine_tables.h"
#include "engine/kind_grading.h"
#include "tests/support/commands.h"

namespace quillo {
namespace {

// Rows put the key first and the pupil's text second, while the grading functions called directly
// further down take them the other way round.
struct KindCase {
  const char* key;
  const char* input;
  bool right;
  const char* reason = "";  // the reason key a near miss gives
};

// Goes through the command, so the JSON field names answerKind and orderFree are tested together
// with the grading. The flag is written only when true, so the other rows also cover an item that
// lacks the field.
api::Json checked(const char* kind, const KindCase& c, bool orderFree = false) {
  api::Json item{{"type", "blank"}, {"answer", c.key}, {"answerKind", kind}};
  if (orderFree) item["orderFree"] = true;
  return testing::callOk("check_answer", {{"item", item}, {"user", c.input}});
}

// The flag holds for the whole table, so rows that need another order setting go in a call of
// their own. The list refers to an array that lives only until the call ends and must not be kept.
void expectVerdicts(const char* kind, std::initializer_list<KindCase> cases,
                    bool orderFree = false) {
  for (const auto& c : cases) {
    api::Json verdict = checked(kind, c, orderFree);
    EXPECT_EQ(verdict.at("correct").get<bool>(), c.right)
        << kind << " key " << c.key << ", answer " << c.input;
    // A verdict may come without a reason field; value() then gives an empty string, where at()
    // would throw. A row with no reason therefore passes only if the text for the empty key is
    // empty too.
    std::string reason = verdict.value("reason", std::string());
    EXPECT_EQ(reason, std::string(reasonText(c.reason)))
        << kind << " key " << c.key << ", answer " << c.input;
  }
}

// Letter case carries meaning in a formula, so an answer that differs from the key in case alone
// is wrong but gets the "formulaCase" reason. Ways of typing do not count: subscripts, full-width
// letters, a ^ before the charge, or a full stop for the dot in CuSO₄·5H₂O.
TEST(FormulaKind, CaseIsChemistryAndTypingIsFolded) {
  // Written flat, SO₄²⁻ is SO42-, so that form must pass although its digits run together. The
  // charge still counts (SO4 fails), and so does the leading bond of —NH₂. Group and period
  // numbers match across ⅡA, IIA and 2A, and across 四 and 4, but the letter decides: 2B is not ⅡA.
  expectVerdicts("formula", {
                                {"CuO", "CuO", true},
                                {"CuO", "cuo", false, "formulaCase"},
                                {"CuO", "CUO", false, "formulaCase"},
                                {"CuO", "Cuo", false, "formulaCase"},
                                {"CuO", "CuO2", false},
                                {"He", "He", true},
                                {"He", "he", false, "formulaCase"},
                                {"He", "HE", false, "formulaCase"},
                                {"H₂SO₄", "H2SO4", true},
                                {"H₂SO₄", "H₂SO₄", true},
                                {"H₂SO₄", "Ｈ２ＳＯ４", true},
                                {"H₂SO₄", "H2SO3", false},
                                {"H₂SO₄", "h2so4", false, "formulaCase"},
                                {"H2SO4", "H₂SO₄", true},
                                {"—NH₂", "-NH2", true},
                                {"—NH₂", "—NH2", true},
                                {"—NH₂", "NH2", false},
                                {"Fe³⁺", "Fe^3+", true},
                                {"Fe³⁺", "Fe3+", true},
                                {"Fe³⁺", "Fe2+", false},
                                {"SO₄²⁻", "SO4^2-", true},
                                {"SO₄²⁻", "SO4 2-", true},
                                {"SO₄²⁻", "SO42-", true},
                                {"SO₄²⁻", "SO4", false},
                                {"Na⁺", "Na+", true},
                                {"CuSO₄·5H₂O", "CuSO4·5H2O", true},
                                {"CuSO₄·5H₂O", "CuSO4.5H2O", true},
                                {"第四周期ⅡA族", "第四周期ⅡA族", true},
                                {"第四周期ⅡA族", "第四周期IIA族", true},
                                {"第四周期ⅡA族", "第4周期2A族", true},
                                {"第四周期ⅡA族", "第四周期ⅢA族", false},
                                {"第四周期ⅡA族", "第三周期ⅡA族", false},
                                {"第四周期ⅡA族", "第4周期2B族", false},
                                {"第三周期ⅦA族", "第3周期7A族", true},
                                {"第三周期ⅦA族", "第三周期VIIA族", true},
                                {"ⅡA", "IIA", true},
                                {"ⅡA", "2A", true},
                                {"ⅡA", "ⅡB", false},
                                {"ⅡA", "iia", false, "formulaCase"},
                                {"ⅡA族", "2A族", true},
                            });
}

// Marks and numbers are two spellings of one tone, so hao4 answers hào and ni3hao3 answers nǐ hǎo.
// Leaving out all tones passes here, but marking only some of them, as in "nǐ hao", is wrong with
// the "tone" reason. A different tone is plainly wrong.
TEST(PinyinKind, TonesAsMarksOrNumbers) {
  // The forms v, u: and ü all stand for ü, so lv4, lu:4 and lü4 answer lǜ, while lu4 is another
  // syllable. A number stands at the end of the syllable but the mark sits on one vowel, on o in
  // zǒu and on i in guì, so the two cannot be matched by position.
  expectVerdicts("pinyin", {
                               {"hào", "hào", true},
                               {"hào", "hao4", true},
                               {"hào", "HAO4", true},
                               {"hào", "Hào", true},
                               {"hào", "hao3", false},
                               {"hào", "hǎo", false},
                               {"hào", "hao", true},
                               {"lǜ", "lv4", true},
                               {"lǜ", "lu:4", true},
                               {"lǜ", "lü4", true},
                               {"lǜ", "lǜ", true},
                               {"lǜ", "lu4", false},
                               {"lǜ", "lv2", false},
                               {"lǜ", "lv", true},
                               {"nǐ hǎo", "ni3hao3", true},
                               {"nǐ hǎo", "ni3 hao3", true},
                               {"nǐ hǎo", "nǐhǎo", true},
                               {"nǐ hǎo", "nǐ'hǎo", true},
                               {"nǐ hǎo", "ni hao", true},
                               {"nǐ hǎo", "nǐ hao", false, "tone"},
                               {"nǐ hǎo", "ni2 hao3", false},
                               {"xī ān", "xi1'an1", true},
                               {"zǒu", "zou3", true},
                               {"guì", "gui4", true},
                               {"huā", "hua1", true},
                               {"hào", "好", false},
                           });
}

// With this form the toneless answer that passes above is wrong with "tone". A key that has no
// tone itself is the exception: de is answered by de and by de5. The dots of ü are part of the
// vowel and not a tone, so lü gets the same reason as lv.
TEST(PinyinKind, ToneAskedMakesAToneLessAnswerWrong) {
  expectVerdicts("pinyin:toned", {
                                     {"hào", "hao4", true},
                                     {"hào", "hào", true},
                                     {"hào", "hao", false, "tone"},
                                     {"de", "de", true},
                                     {"de", "de5", true},
                                     {"hào", "hao3", false},
                                     {"lǜ", "lv", false, "tone"},
                                     {"lǜ", "lü", false, "tone"},
                                     {"lǜ", "lü4", true},
                                 });
}

// Short and full forms answer each other in both directions, with a straight or a curly
// apostrophe. The apostrophe itself cannot be dropped, since its and it's are different words.
// Punctuation between sentences counts as little as the final mark: "Sure, here you are" answers
// "Sure. Here you are."
TEST(EnglishKind, FinalMarkContractionsAndCase) {
  // A capital at the start is forgiven, as in Apple for apple or "how are you" for "How are you?".
  // One that belongs to the word is not: monday, "i am" and o get "letterCase", and so does a
  // stray capital inside, aPple. Each short form opens to its own words, so won't takes "will not"
  // and refuses "would not". An empty reason written out in a row equals the default.
  expectVerdicts("english", {
                                {"the tallest", "the tallest", true},
                                {"the tallest", "The tallest.", true},
                                {"the tallest", "the  tallest", true},
                                {"the tallest", "the taller", false},
                                {"Monday", "Monday", true},
                                {"Monday", "monday", false, "letterCase"},
                                {"Monday", "MONDAY", false, "letterCase"},
                                {"don't", "don't", true},
                                {"don't", "do not", true},
                                {"don't", "don’t", true},
                                {"don't", "Do not.", true},
                                {"don't", "dont", false},
                                {"do not", "don't", true},
                                {"do not", "don‘t", true},
                                {"it's", "it is", true},
                                {"it's", "it’s", true},
                                {"it's", "its", false},
                                {"its", "it's", false},
                                {"I'm", "I am", true},
                                {"I'm", "i am", false, "letterCase"},
                                {"can't", "cannot", true},
                                {"can't", "can not", true},
                                {"cannot", "can't", true},
                                {"won't", "will not", true},
                                {"won't", "would not", false},
                                {"I don't like it.", "I do not like it", true},
                                {"I don't like it.", "I don't like it!", true},
                                {"How are you?", "how are you", true, ""},
                                {"You’re welcome.", "you're welcome", true, ""},
                                {"Nice to meet you, too.", "Nice to meet you too", true, ""},
                                {"Thanks. The same to you.", "thanks, the same to you", true, ""},
                                {"Sure. Here you are.", "Sure, here you are", true, ""},
                                {"Sure. Here you are.", "Sure, here are you", false, ""},
                                {"O", "O", true},
                                {"O", "o", false, "letterCase"},
                                {"apple", "Apple", true},
                                {"apple", "aPple", false, "letterCase"},
                                {"Let's go", "Let us go", true},
                            });
}

// This form takes away the tolerance for a first capital, and in both directions: O for o fails
// just as o for O does, although the plain kind accepts Apple for apple.
TEST(EnglishKind, CaseAskedMustMatchExactly) {
  expectVerdicts("english:case", {
                                     {"O", "O", true},
                                     {"O", "o", false, "letterCase"},
                                     {"o", "O", false, "letterCase"},
                                     {"o", "o", true},
                                     {"Bb", "Bb", true},
                                     {"Bb", "bb", false, "letterCase"},
                                 });
}

// A gloss in brackets may be left out, but it does not answer alone: 倒像 passes and 上下左右颠倒 fails,
// as does 46条 for 23 对（46 条）. The Latin abbreviation is treated differently, and HIV alone answers
// its term, in full-width letters too.
TEST(TermKind, GlossBracketsTitleMarksAndConnectives) {
  // The gap in 只有……才…… may be typed with dots of several kinds, a comma or a space, but both
  // connectives must be the key's own, so 只要……就…… fails. Title marks may be missing or added on
  // either side. Half of a fixed phrase is wrong, and gets no "count" reason as a short list
  // would.
  expectVerdicts("term", {
                             {"罢黜百家，尊崇儒术", "罢黜百家，尊崇儒术", true},
                             {"罢黜百家，尊崇儒术", "罢黜百家 尊崇儒术", true},
                             {"罢黜百家，尊崇儒术", "罢黜百家尊崇儒术", true},
                             {"罢黜百家，尊崇儒术", "罢黜百家", false},
                             {"莱克星顿的枪声", "《莱克星顿的枪声》", true},
                             {"《莱克星顿的枪声》", "莱克星顿的枪声", true},
                             {"倒像（上下左右颠倒）", "倒像", true},
                             {"倒像（上下左右颠倒）", "倒像(上下左右颠倒)", true},
                             {"倒像（上下左右颠倒）", "上下左右颠倒", false},
                             {"倒像（上下左右颠倒）", "正像", false},
                             {"23 对（46 条）", "23对", true},
                             {"23 对（46 条）", "23 对（46 条）", true},
                             {"23 对（46 条）", "46条", false},
                             {"23 对（46 条）", "22对", false},
                             {"人类免疫缺陷病毒（HIV）", "人类免疫缺陷病毒", true},
                             {"人类免疫缺陷病毒（HIV）", "HIV", true},
                             {"人类免疫缺陷病毒（HIV）", "ＨＩＶ", true},
                             {"人类免疫缺陷病毒（HIV）", "人类免疫缺陷病毒(HIV)", true},
                             {"人类免疫缺陷病毒（HIV）", "HPV", false},
                             {"只有……才……", "只有……才……", true},
                             {"只有……才……", "只有...才...", true},
                             {"只有……才……", "只有…才…", true},
                             {"只有……才……", "只有，才", true},
                             {"只有……才……", "只有 才", true},
                             {"只有……才……", "只要……就……", false},
                             {"只有...才...", "只有……才……", true},
                             {"3 个", "3", true},
                             {"3 个", "4", false},
                         });
}

// These items do not set orderFree; the list kind accepts any order by itself. The "count" reason
// is for too few or too many items. 公平和公平 gets none, so a repeat counts as an item of its own and
// neither merges with the first nor stands in for the missing one.
TEST(ListKind, ItemsInAnyOrderUnlessTheOrderIsAsked) {
  // 和 is a separator and also part of a word. Cutting at each 和 would break 和平 in 和平与发展, and 发展和和平
  // must be cut at the first 和 only. 公平效率 has no separator at all, yet it still has to match the
  // key's two items.
  expectVerdicts("list",
                 {
                     {"公平和效率", "公平和效率", true},
                     {"{1, 3, 7}", "{7,1,3}", true},
                     {"{1, 3, 7}", "1, 3, 7", true},
                     {"{1, 3, 7}", "{1, 3}", false, "count"},
                     {"公平和效率", "效率和公平", true},
                     {"公平和效率", "效率、公平", true},
                     {"公平和效率", "效率 公平", true},
                     {"公平和效率", "效率与公平", true},
                     {"公平和效率", "效率,公平", true},
                     {"公平和效率", "公平效率", true},
                     {"公平和效率", "公平", false, "count"},
                     {"公平和效率", "公平和效率和正义", false, "count"},
                     {"公平和效率", "公平和正义", false},
                     {"公平和效率", "公平和公平", false},
                     {"和平与发展", "发展和和平", true},
                     {"和平与发展", "和平", false, "count"},
                     {"广州、厦门、福州、宁波、上海", "上海、宁波、福州、厦门、广州", true},
                     {"广州、厦门、福州、宁波、上海", "广州，厦门，福州，宁波，上海", true},
                     {"广州、厦门、福州、宁波、上海", "广州 厦门 福州 宁波 上海", true},
                     {"广州、厦门、福州、宁波、上海", "广州、厦门、福州、宁波", false, "count"},
                     {"广州、厦门、福州、宁波、上海", "广州、厦门、福州、宁波、天津", false},
                     {"《论语》、《孟子》", "孟子和论语", true},
                     {"艾滋病（AIDS）、乙肝", "AIDS、乙肝", true},
                 });
}

// The right items in another order get "order" and a missing item gets "count". This holds without
// separators as well: 蜀魏吴 must be recognised as the three items of the key to earn the "order"
// reason.
TEST(ListKind, OrderedFormRefusesAnotherOrder) {
  expectVerdicts("list:ordered", {
                                     {"魏、蜀、吴", "魏、蜀、吴", true},
                                     {"魏、蜀、吴", "魏蜀吴", true},
                                     {"魏、蜀、吴", "蜀魏吴", false, "order"},
                                     {"魏、蜀、吴", "魏 蜀 吴", true},
                                     {"魏、蜀、吴", "蜀、魏、吴", false, "order"},
                                     {"魏、蜀、吴", "魏、蜀", false, "count"},
                                 });
  // The item's flag wins over the form: the answer refused with "order" above is right once
  // orderFree is set.
  expectVerdicts("list:ordered", {{"魏、蜀、吴", "蜀、魏、吴", true}}, true);
}

// A label ties its value down, so labelled parts may come in any order. Bare values have only
// their position: 3,11 follows the key and passes, 11,3 does not. With the labels swapped,
// 鸡11只，兔3只 is wrong although both numbers occur in the key.
TEST(LabelledKind, LabelsInAnyOrderBareValuesInTheKeysOrder) {
  // A pair of coordinates has no labels, so position decides: (0, 1/2) is not (1/2, 0). Its
  // brackets may be full-width or left out. One value where the key has two gets the "count"
  // reason.
  expectVerdicts("labelled", {
                                 {"鸡 3 只，兔 11 只", "鸡 3 只，兔 11 只", true},
                                 {"鸡 3 只，兔 11 只", "兔11只，鸡3只", true},
                                 {"鸡 3 只，兔 11 只", "鸡3只,兔11只", true},
                                 {"鸡 3 只，兔 11 只", "3,11", true},
                                 {"鸡 3 只，兔 11 只", "3和11", true},
                                 {"鸡 3 只，兔 11 只", "11,3", false},
                                 {"鸡 3 只，兔 11 只", "鸡11只，兔3只", false},
                                 {"鸡 3 只，兔 11 只", "3", false, "count"},
                                 {"(1/2, 0)", "(1/2, 0)", true},
                                 {"(1/2, 0)", "（1/2，0）", true},
                                 {"(1/2, 0)", "1/2,0", true},
                                 {"(1/2, 0)", "(0, 1/2)", false},
                                 {"(1/2, 0)", "(1/3, 0)", false},
                                 {"x = 2，y = -1", "y=-1,x=2", true},
                                 {"x = 2，y = -1", "2,-1", true},
                                 {"x = 2，y = -1", "x=-1,y=2", false},
                             });
}

// Keys that do not read as their kind leave the item to the text rules, so
// nothing is graded worse than before.
TEST(WordedKinds, KeysThatDoNotReadAsTheKindAreReported) {
  // The empty braces state no form, so this is plain pinyin and not the toned one.
  const StatedKind pinyin{AnswerKind::pinyin, {}};
  const StatedKind english{AnswerKind::english, {}};
  // The pupil's text comes first and the key second. CuO reads as a formula, but with a key in
  // Chinese characters there is nothing to compare it with. The same pair swapped, further down,
  // is only wrong.
  EXPECT_EQ(gradeFormula("CuO", "氧化铜").outcome, KindOutcome::keyUnreadable);
  // Tone numbers are read in the pupil's text but not in a key, so the pair is unreadable even
  // though both texts are the same.
  EXPECT_EQ(gradePinyin("hao4", "hao4", pinyin).outcome, KindOutcome::keyUnreadable);
  EXPECT_EQ(gradePinyin("hao", "好", pinyin).outcome, KindOutcome::keyUnreadable);
  EXPECT_EQ(gradeEnglish("apple", "苹果", english).outcome, KindOutcome::keyUnreadable);
  // An empty key is reported as unreadable; it neither matches the text nor makes it wrong.
  EXPECT_EQ(gradeTerm("x", "").outcome, KindOutcome::keyUnreadable);
  // The key names two labels but gives neither a value, so a bare 3 has nothing to stand for.
  EXPECT_EQ(gradeLabelled("3", "鸡，兔", false).outcome, KindOutcome::keyUnreadable);
  // An answer that does not read is only wrong.
  EXPECT_EQ(gradeFormula("氧化铜", "CuO").outcome, KindOutcome::wrong);
  // The side decides the outcome: as a key, 好 was unreadable above; as the pupil's text it is a
  // wrong answer to a readable key.
  EXPECT_EQ(gradePinyin("好", "hǎo", pinyin).outcome, KindOutcome::wrong);
}

// These keys all read as their kind, so the outcome has to be wrong and not keyUnreadable. The
// direct calls matter here, because a verdict from the command would not tell the two apart.
TEST(WordedKinds, LongPastesAreWrongAndQuick) {
  std::string paste;
  // Even steps add the letter, giving a和a和… with 2000 letters and 2000 separators. For the list
  // kind that is about 2000 items against a key of two.
  for (int i = 0; i < 4000; ++i) paste += i % 2 ? "和" : "a";
  std::string pinyin;
  // Each hao4 by itself answers hào, so only the number of syllables makes this paste wrong. A
  // grader that stopped at its first match would accept it.
  for (int i = 0; i < 4000; ++i) pinyin += "hao4 ";
  const StatedKind list{AnswerKind::list, {}};
  const StatedKind pinyinKind{AnswerKind::pinyin, {}};
  const StatedKind english{AnswerKind::english, {}};
  EXPECT_EQ(gradeList(paste, "公平和效率", list, false).outcome, KindOutcome::wrong);
  EXPECT_EQ(gradeTerm(paste, "倒像").outcome, KindOutcome::wrong);
  EXPECT_EQ(gradeFormula(paste, "CuO").outcome, KindOutcome::wrong);
  EXPECT_EQ(gradePinyin(pinyin, "hào", pinyinKind).outcome, KindOutcome::wrong);
  EXPECT_EQ(gradeEnglish(paste, "don't", english).outcome, KindOutcome::wrong);
  EXPECT_EQ(gradeLabelled(paste, "鸡 3 只，兔 11 只", false).outcome, KindOutcome::wrong);
}

// Each short form of the table is an English word as a word list from a
// Debian package spells it, and written out it has no apostrophe left.
TEST(Contractions, ShortFormsAreWordsAndFullFormsAreWritten) {
  // Where the word list is not installed, the stream does not open, getline fails at once and the
  // set stays empty.
  std::ifstream words("/usr/share/dict/american-english");
  std::set<std::string> dictionary;
  for (std::string word; std::getline(words, word);) dictionary.insert(word);
  for (const auto& row : CONTRACTIONS()) {
    // An empty set means there was no list to read, so the spelling check is left out and the test
    // can pass on such a machine. The apostrophe check below needs no list and runs for every row.
    if (!dictionary.empty()) {
      // The lookup is exact, so a short form must have the letter case and the kind of apostrophe
      // that the list uses.
      EXPECT_TRUE(dictionary.contains(row.shortForm)) << row.shortForm;
    }
    EXPECT_EQ(std::string(row.fullForm).find('\''), std::string::npos) << row.fullForm;
  }
}

}  // namespace
}  // namespace quillo
