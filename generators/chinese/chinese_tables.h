// The Chinese engine's content tables, compiled from generators/chinese/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::chinese {

struct CharacterReading {
  const char* character;
  const char* pinyin;  // tone-marked
};

// A phrase with a "（ ）" blank for its measure word.
struct MeasureWordBlank {
  const char* phrase;
  const char* measure;
  // A second measure word as common for the noun (一群鸟 beside 一只鸟).
  std::span<const char* const> accepted;
  // Measure words a pupil puts in that do not go with the noun; never one
  // that also does (一只大象, 一张椅子).
  std::span<const char* const> slips;
};

struct AntonymPair {
  const char* word;
  const char* antonym;
};

struct StrokeCount {
  const char* character;
  int strokes;
};

struct CharacterRadical {
  const char* character;
  const char* radical;
  // What the radical is called where it stands in this character (扌 提手旁,
  // 心 under 想 心字底); a pupil may write the name instead of the radical.
  std::span<const char* const> names;
};

// The reading of a polyphonic character in one word ("de" for a neutral tone).
struct PolyphoneReading {
  const char* character;
  const char* word;
  const char* reading;
};

// Two near-synonyms with their tone-marked readings. A question shows the
// reading of the word it asks for, so its slips are that word miswritten with
// characters of the same reading (漂亮 as 票亮).
struct SynonymPair {
  const char* word;
  const char* wordPinyin;
  const char* synonym;
  const char* synonymPinyin;
  std::span<const char* const> wordSlips;
  std::span<const char* const> synonymSlips;
};

// Two look-alike characters and a word that uses `answer`, one of them.
struct LookAlikeChoice {
  const char* first;
  const char* second;
  const char* word;
  const char* answer;
};

// A word miswritten as pupils miswrite it; the slips are other miswritings,
// one character swapped for a look-alike or sound-alike.
struct MiswrittenWord {
  const char* wrong;
  const char* right;
  std::span<const char* const> slips;
};

struct Idiom {
  const char* idiom;
};

// A sentence and its figure of speech: 比喻, 拟人 or 夸张.
struct FigureOfSpeech {
  const char* sentence;
  const char* figure;
};

// The slips share the reading and miswrite one character (清澈 as 清彻).
struct PinyinWord {
  const char* pinyin;  // syllables separated by one space
  const char* word;
  std::span<const char* const> slips;
};

// A sentence with two "（ ）" blanks, the pair that fits ("虽然……但是……") and
// the pairs offered, only that one fitting.
struct ConjunctionBlank {
  const char* sentence;
  const char* pair;
  std::span<const char* const> options;
};

struct PunctuationBlank {
  const char* sentence;
  const char* mark;                    // full-width
  std::span<const char* const> slips;  // marks that do not fit there
};

// Two consecutive lines joined by a comma in the source, without punctuation
// at either end, and where they come from.
struct Couplet {
  const char* first;
  const char* second;
  const char* title;
  const char* author;
  const char* dynasty;
};

// A work and its author; the slips are writers pupils take for the author,
// of the same time and kind, written the way the author's name is.
struct TitleAuthor {
  const char* title;  // in 《》
  const char* author;
  std::span<const char* const> slips;
};

struct RhetoricalQuestion {
  const char* statement;
  const char* question;  // begins with 难道, ends with 吗？
};

struct IdiomMeaning {
  const char* idiom;
  const char* meaning;
};

// A two-part allegorical saying, and other common wordings of its second
// part (没安好心 and 不安好心).
struct TwoPartSaying {
  const char* first;
  const char* second;
  std::span<const char* const> accepted;
};

// An idiom and the person of its story; the slips are people of the same
// story or time whom pupils name instead (班固 for 班超).
struct IdiomPerson {
  const char* idiom;
  const char* person;
  std::span<const char* const> slips;
};

// "first，second" of a well-known poem, its poet and the poem's title.
struct CoupletPoet {
  const char* couplet;
  const char* poet;
  const char* title;
};

struct PartOfSpeech {
  const char* word;
  const char* pos;  // 名词, 动词 or 形容词
};

// A classical word, the passage it stands in (in “”), its meaning there, and
// the other glosses the textbooks give it there (靠近 and 接近).
struct WordGloss {
  const char* word;
  const char* quote;
  const char* meaning;
  std::span<const char* const> accepted;
};

// A classical function word in a passage, its use there, the uses offered,
// and the core of a long use that a pupil may write alone (取消句子独立性).
struct FunctionWordUse {
  const char* word;
  const char* quote;
  const char* meaning;
  std::span<const char* const> options;
  std::span<const char* const> accepted;
};

// A faulty sentence, its kind of fault, and the kinds offered.
struct FaultySentence {
  const char* sentence;
  const char* fault;
  std::span<const char* const> options;
};

// A character borrowed for `standard` in a classical sentence.
struct BorrowedCharacter {
  const char* borrowed;
  const char* standard;
  const char* meaning;
  const char* sentence;
};

std::span<const CharacterReading> PINYIN1();
std::span<const MeasureWordBlank> LIANGCI();
std::span<const AntonymPair> ANTONYM1();
std::span<const AntonymPair> ANTONYM3();
std::span<const StrokeCount> STROKES1();
std::span<const CharacterRadical> RADICAL1();
std::span<const PolyphoneReading> POLYPHONE2();
std::span<const PolyphoneReading> POLYPHONE3();
std::span<const SynonymPair> SYNONYM2();
std::span<const LookAlikeChoice> SIMILAR2();
std::span<const MiswrittenWord> TYPOS3();
std::span<const Idiom> IDIOMS4();
std::span<const FigureOfSpeech> RHETORIC4();
std::span<const PinyinWord> PINYIN_WORDS4();
std::span<const ConjunctionBlank> CONJ4();
std::span<const PunctuationBlank> PUNCT4();
std::span<const Couplet> POEMS5();
std::span<const Couplet> POEMS6();
std::span<const TitleAuthor> BOOKS5();
std::span<const RhetoricalQuestion> SENT5();
std::span<const IdiomMeaning> IDIOM_MEAN5();
std::span<const IdiomMeaning> IDIOM_MEAN7();
std::span<const TwoPartSaying> XIEHOUYU6();
std::span<const IdiomPerson> IDIOM_PERSON6();
std::span<const CoupletPoet> POET_AUTHOR();
std::span<const Couplet> POEMS7();
std::span<const Couplet> POEMS8B();
std::span<const Couplet> POEMS9();
std::span<const Couplet> POEMS10();
std::span<const Couplet> POEMS11();
std::span<const Couplet> POEMS12();
std::span<const PartOfSpeech> POS7();
std::span<const WordGloss> WENYAN7();
std::span<const WordGloss> WENYAN10();
std::span<const TitleAuthor> LIT8();
std::span<const TitleAuthor> LIT9();
std::span<const FaultySentence> BINGJU8();
std::span<const FunctionWordUse> XUCI9();
// Cultural knowledge (FactRow): a statement cut before its answer; its kind
// (rank, age, book, person …) keeps a choice to answers of that kind.
std::span<const FactRow> CULTURE10();
std::span<const BorrowedCharacter> TONGJIA11();
std::span<const IdiomMeaning> IDIOM11();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::chinese
