/*
 * Checks that UsedFacts recognises a question whose fact was already asked in another form,
 * language or letter case, without merging unrelated questions that merely share an answer. Most
 * checks record one item with add and look a second one up with has. The last test uses takeNew,
 * which does both in one call.
 */
#include "quiz/used_facts.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

// Kind and fact default to empty, so most rows rest on question and answer text alone.
QuizItem asked(std::string question, std::string answer, std::string kind = "",
               std::string fact = "") {
  QuizItem item;
  item.question = std::move(question);
  item.answer = std::move(answer);
  item.kind = std::move(kind);
  item.fact = std::move(fact);
  return item;
}

// The answer is the verdict, 对 or 错, while truth carries what the sentence is about, such as 瓦特.
// Where truth is itself just 对, two statements must not count as one fact.
QuizItem stated(std::string statement, std::string answer, std::string truth) {
  QuizItem item = asked(std::move(statement), std::move(answer));
  item.type = "judge";
  item.truth = std::move(truth);
  return item;
}

struct FactCase {
  const char* name;
  QuizItem first;
  QuizItem second;
  bool oneFact;
};

// The first two rows are one pair in both orders, so the lookup has to work whichever side was
// recorded first.
TEST(UsedFacts, TellsOneFactAcrossFormsAndLanguages) {
  const FactCase cases[] = {
      {"a word asked both ways", asked("dog 的中文意思是______", "狗"),
       asked("“狗”的英语单词是______", "dog"), true},
      {"a word asked both ways, the other first", asked("“狗”的英语单词是______", "dog"),
       asked("dog 的中文意思是______", "狗"), true},
      {"a formula and its name", asked("水的化学式是______", "H₂O"),
       asked("H₂O 的名称是______", "水"), true},
      {"one named fact", asked("写出 dog 的复数形式", "dogs", "", "dog"),
       asked("dog 的中文意思是______", "狗", "", "dog"), true},
      {"a fact in letter case of its own", asked("写出 Dog 的复数形式", "dogs", "", "Dog"),
       asked("dog 的中文意思是______", "狗", "", "dog"), true},
      {"a fact that is the other's answer", asked("“狗”的英语单词是______", "dog"),
       asked("写出复数形式：dog", "dogs", "", "dog"), true},
      {"a fact answered later", asked("写出复数形式：dog", "dogs", "", "dog"),
       asked("“狗”的英语单词是______", "dog"), true},
      {"a person by a generator and by the bank",
       asked("改良蒸汽机、推动人类进入“蒸汽时代”的发明家", "瓦特", "person"),
       asked("第一次工业革命中，改良蒸汽机的英国人是谁？", "瓦特"), true},
      {"a person as a sentence to fill", asked("英国人______改良了蒸汽机。", "瓦特", "外国人物"),
       asked("第一次工业革命中，改良蒸汽机的英国人是谁？", "瓦特"), true},
      {"a three-character name", asked("收复新疆的清朝将领是______", "左宗棠"),
       asked("“抬棺出征”的是哪一位将领？", "左宗棠"), true},
      {"a title", asked("“床前明月光”出自李白的______", "《静夜思》"),
       asked("李白写思乡的五言绝句是______", "《静夜思》"), true},
      {"a statement of a fact asked as a sentence",
       stated("英国人瓦特改良了蒸汽机。", "对", "瓦特"),
       asked("第一次工业革命中，改良蒸汽机的英国人是谁？", "瓦特"), true},
      {"the same change answers many facts", asked("电压不变，电阻减小时电流______", "增大"),
       asked("物体被举高，重力势能______", "增大"), false},
      {"true statements answer many facts", stated("地球绕太阳公转。", "对", "对"),
       stated("月球绕地球公转。", "对", "对"), false},
      {"one number answers many sums", asked("3 + 4 = ______", "7"), asked("10 - 3 = ______", "7"),
       false},
      {"numbers are never one fact", asked("300 厘米 = ______ 米", "3"),
       asked("3 米 = ______ 厘米", "300"), false},
      {"articles offered in both questions", asked("______ apple (a/an)", "an"),
       asked("______ banana (a/an)", "a"), false},
      {"a word inside a longer word", asked("hotdog 的中文意思是______", "热狗"),
       asked("“狗”的英语单词是______", "dog"), false},
      {"two short names of no person", asked("植物进行光合作用的主要器官是______", "叶子"),
       asked("“一叶知秋”中的“叶”指的是______", "叶子"), false},
  };
  // Each row needs its own UsedFacts: dog and 瓦特 recur across rows, and a shared object would find
  // them recorded by an earlier row.
  for (const auto& c : cases) {
    UsedFacts used;
    used.add(c.first);
    EXPECT_EQ(used.has(c.second), c.oneFact) << c.name;
  }
}

TEST(UsedFacts, AskedOnceMeansThreeTimesIsTwiceTooMany) {
  const QuizItem watt[] = {
      asked("改良蒸汽机、推动人类进入“蒸汽时代”的发明家", "瓦特", "person"),
      asked("英国人______改良了蒸汽机。", "瓦特", "外国人物"),
      asked("第一次工业革命中，改良蒸汽机的英国人是谁？", "瓦特"),
  };
  UsedFacts used;
  int taken = 0;
  // No add is called here, so the later wordings can only be refused because takeNew recorded the
  // one it accepted.
  for (const auto& item : watt) taken += used.takeNew(item) ? 1 : 0;
  EXPECT_EQ(taken, 1);
}

}  // namespace
}  // namespace quillo
