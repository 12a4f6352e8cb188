// Generators of grades 1 to 6: vocabulary, letters, spelling, be, pronouns,
// time prepositions and the word forms of the shared rules.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "generators/english/english_generators.h"
#include "generators/english/english_tables.h"
#include "generators/shared/english_tables.h"
#include "generators/shared/english_word_forms.h"

namespace quillo::english {

namespace {

// Expects an index from 0 to 25 and does not check it: 0 gives "A" and 25 gives "Z". Callers keep
// the range themselves, as lettersAround does before each call.
std::string letterAt(long long index) {
  return std::string(1, static_cast<char>('A' + index));
}

// Each name is compared with the last one kept only, so the rows of a category must stand together
// in CATEGORIES. A category split into two runs would be listed twice, and g1Category could then
// draw it both as the main group and as the odd one.
std::vector<std::string> categoryNames() {
  std::vector<std::string> names;
  for (const auto& row : CATEGORIES()) {
    if (names.empty() || names.back() != row.category) names.emplace_back(row.category);
  }
  return names;
}

std::vector<std::string> wordsOf(const std::string& category) {
  std::vector<std::string> words;
  for (const auto& row : CATEGORIES()) {
    if (category == row.category) words.emplace_back(row.word);
  }
  return words;
}

// The adjectives of the comparison list, the long ones only when asked, then
// the irregular ones drilled in primary school.
std::vector<std::string> comparisonDraw(bool withLong) {
  std::vector<std::string> words;
  // Grade 5 passes false and gets only words compared with -er, while grade 6 passes true and also
  // gets those that take more or most.
  for (const auto& row : COMPARE_WORDS()) {
    if (withLong || !row.takesMore) words.emplace_back(row.word);
  }
  // "far" is left out: farther and further are both right.
  for (const char* word : {"good", "bad", "well", "many", "much", "little"})
    words.emplace_back(word);
  return words;
}

// The other words of the drawn word's topic, or their meanings, three at
// most in a random order.
std::vector<std::string> topicSlips(Random& random, std::span<const VocabRow> vocabulary,
                                    const VocabRow& row, bool meanings) {
  std::vector<std::string> slips;
  for (const auto& other : vocabulary) {
    // Comparing through string_view compares the text; two plain char pointers would compare
    // addresses. Rows without a topic share the empty one, so they serve as wrong answers for each
    // other.
    if (std::string_view(other.topic) == row.topic && std::string_view(other.word) != row.word)
      slips.emplace_back(meanings ? other.meaning : other.word);
  }
  // Shuffling before the cut lets every word of a large topic turn up; cutting first would offer
  // the same three each time.
  slips = shuffle(random, slips);
  if (slips.size() > 3) slips.resize(3);
  return slips;
}

// The letters of the alphabet `steps` away from `index`, kept inside it.
std::vector<std::string> lettersAround(long long index, std::initializer_list<long long> steps) {
  std::vector<std::string> letters;
  for (long long step : steps) {
    // Steps that leave the alphabet are dropped, not wrapped, so letters near its ends get fewer
    // slips: index 0 with steps -1, 1 and 2 gives only B and C.
    if (index + step >= 0 && index + step <= 25) letters.push_back(letterAt(index + step));
  }
  return letters;
}

// The match is exact in case, so "b" and "B" need rows of their own. A letter without a row gets
// no slips.
std::vector<std::string> lookalikesOf(const std::string& letter) {
  for (const auto& row : LETTER_LOOKALIKES()) {
    if (letter == row.letter) return {row.lookalikes.begin(), row.lookalikes.end()};
  }
  return {};
}

// The forms of be a sentence does not take.
std::vector<std::string> otherBeForms(const std::string& be) {
  std::vector<std::string> others;
  for (const char* form : {"am", "is", "are"}) {
    if (be != form) others.emplace_back(form);
  }
  return others;
}

// The other forms of the pronoun, then the forms of the other gender (his
// for him, her for his); never the form the question names.
std::vector<std::string> pronounSlips(const PronounRow& row, const std::string& form,
                                      bool objectAsked) {
  // Candidates go in by priority, since the cut at the end keeps the first three. For "he" with
  // the object asked, the answer is him: his goes in once though it fills two columns, then her
  // and hers follow from the row of "she".
  std::vector<std::string> slips;
  auto add = [&](const std::string& candidate) {
    // Some pronouns repeat a form, and this test keeps the right answer out of the slips. For "it"
    // with its asked, the object "it" equals the subject and the possessive pronoun equals the
    // answer, so only it’s remains.
    if (candidate == form || candidate == row.subject) return;
    for (const auto& kept : slips) {
      if (kept == candidate) return;
    }
    slips.push_back(candidate);
  };
  add(objectAsked ? row.possessiveAdjective : row.object);
  add(row.possessivePronoun);
  std::string subject = row.subject;
  // For subjects other than he and she this stays empty and matches no row of the loop below.
  std::string otherGender = subject == "he" ? "she" : subject == "she" ? "he" : "";
  for (const auto& other : PRONOUNS()) {
    if (otherGender != other.subject) continue;
    add(objectAsked ? other.object : other.possessiveAdjective);
    add(other.possessivePronoun);
  }
  // The short form that sounds like the possessive (it’s for its).
  if (!objectAsked) {
    if (subject == "it") add("it’s");
    if (subject == "you") add("you’re");
    if (subject == "they") add("they’re");
  }
  if (slips.size() > 3) slips.resize(3);
  return slips;
}

// Letters pupils confuse in each gap: a vowel for a vowel of like sound, a
// mirrored consonant (b/d, p/q), m for n.
std::string_view confusedLetters(char letter) {
  // Each character of the result is one separate replacement, so "eo" means e or o. The pairs need
  // not run both ways: p may become b or q, while d becomes only b. Separators such as ';' and ' '
  // fall to the default and are left alone.
  switch (letter) {
    case 'a':
      return "eo";
    case 'e':
      return "ai";
    case 'i':
      return "ey";
    case 'o':
      return "ua";
    case 'u':
      return "oa";
    case 'y':
      return "i";
    case 'b':
      return "dp";
    case 'd':
      return "b";
    case 'p':
      return "qb";
    case 'q':
      return "p";
    case 'm':
      return "n";
    case 'n':
      return "m";
    case 'c':
      return "ks";
    case 'k':
      return "c";
    case 's':
      return "c";
    case 'r':
      return "l";
    case 'l':
      return "r";
    default:
      return {};
  }
}

// The missing letters with one letter confused, or two neighbours swapped.
std::vector<std::string> spellingSlips(Random& random, const std::string& missing) {
  std::vector<std::string> candidates;
  auto add = [&](const std::string& candidate) {
    // Swapping two equal letters, as in "ee", gives back the right answer, which must not be
    // offered as a wrong one.
    if (candidate == missing) return;
    for (const auto& kept : candidates) {
      if (kept == candidate) return;
    }
    candidates.push_back(candidate);
  };
  // Every slip changes a single letter: "ai" gives "ei", "oi", "ae" and "ay", and the swap below
  // adds "ia".
  for (std::size_t i = 0; i < missing.size(); ++i) {
    for (char confused : confusedLetters(missing[i])) {
      std::string slip = missing;
      slip[i] = confused;
      add(slip);
    }
  }
  // Writing the bound as i + 1 < size keeps the loop from running on empty or one-letter text,
  // where size() - 1 could wrap around.
  for (std::size_t i = 0; i + 1 < missing.size(); ++i) {
    // Letters are swapped only inside one gap. In "a; e" each neighbouring pair touches a
    // separator, so nothing is swapped and the "; " between the gaps stays whole.
    if (missing[i] == ';' || missing[i] == ' ' || missing[i + 1] == ';' || missing[i + 1] == ' ')
      continue;
    std::string slip = missing;
    std::swap(slip[i], slip[i + 1]);
    add(slip);
  }
  candidates = shuffle(random, candidates);
  if (candidates.size() > 3) candidates.resize(3);
  return candidates;
}

// The word asked, its antonym the answer.
RawProblem antonymAsked(const AntonymRow& row) {
  // Shared by g4Antonym and g56Antonym. It pairs the forward question with slips; backSlips belong
  // to the reversed question, which g4Antonym builds itself.
  RawProblem problem{"写出反义词：" + std::string(row.word), row.antonym};
  problem.slips = {row.slips.begin(), row.slips.end()};
  return problem;
}

}  // namespace

std::vector<std::string> sensesOf(std::string_view meaning) {
  std::vector<std::string> senses;
  std::string sense;
  // The full-width separators take several bytes in UTF-8, so the text is split by code points; a
  // byte-wise comparison could not find them.
  for (char32_t c : toCodePoints(meaning)) {
    if (c == U'/' || c == U'，' || c == U'；') {
      senses.push_back(std::move(sense));
      // A moved-from string has an unspecified value, so it is cleared before the next sense is
      // gathered.
      sense.clear();
    } else {
      sense += toUtf8(std::u32string(1, c));
    }
  }
  senses.push_back(std::move(sense));
  // A meaning with one sense is already the whole answer, so no alternatives are returned. With
  // several, translate passes them on as further accepted answers beside the full text.
  if (senses.size() == 1) return {};
  return senses;
}

RawProblem translate(Random& random, std::span<const VocabRow> vocabulary) {
  const auto& row = pick(random, vocabulary);
  if (coin(random)) {
    RawProblem problem{"“" + std::string(row.meaning) + "”的英语单词是", row.word};
    problem.slips = topicSlips(random, vocabulary, row, false);
    // Both directions record the word as the fact, so asking for a word and asking for its meaning
    // count as the same item.
    problem.fact = row.word;
    return problem;
  }
  RawProblem problem{"“" + std::string(row.word) + "”的中文意思是", row.meaning,
                     sensesOf(row.meaning)};
  // The kind is set only in this direction, because the answer here is a Chinese meaning and not
  // an English word.
  problem.answerKind = "term";
  problem.slips = topicSlips(random, vocabulary, row, true);
  problem.fact = row.word;
  return problem;
}

// A word with several gaps is answered gap by gap, in order.
RawProblem spell(Random& random, std::span<const SpellRow> rows) {
  const auto& row = pick(random, rows);
  std::string missing = row.missing;
  // A semicolon in the missing letters is what marks several gaps. "a; e" is two gaps and becomes
  // an ordered list, while "pp" is one gap of two letters and keeps the default kind.
  bool severalGaps = missing.find(';') != std::string::npos;
  RawProblem problem{"补全单词（" + std::string(row.meaning) + "）：" + row.mask +
                         (severalGaps ? "（按顺序写出所缺字母）" : ""),
                     missing,
                     {row.word}};
  if (severalGaps) problem.answerKind = "list:ordered";
  problem.slips = spellingSlips(random, missing);
  problem.fact = row.word;
  return problem;
}

// Three words come from one category and the answer from another. The tables must hold at least
// two categories, and each needs three words or more, since words[0] to words[2] are read without
// a check.
RawProblem g1Category(Random& random) {
  static const std::vector<std::string> names = categoryNames();
  auto chosen =
      static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(names.size()) - 1));
  // The chosen category is taken out before the second draw, so the odd word cannot come from the
  // same group as the other three.
  std::vector<std::string> others;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != chosen) others.push_back(names[i]);
  }
  const auto& other = pick(random, others);
  auto words = shuffle(random, wordsOf(names[chosen]));
  std::string odd = pick(random, wordsOf(other));
  std::vector<std::string> four{words[0], words[1], words[2], odd};
  four = shuffle(random, four);
  RawProblem problem{
      "选出不同类的单词：" + four[0] + ", " + four[1] + ", " + four[2] + ", " + four[3], odd};
  for (const auto& word : four) {
    if (word != odd) problem.slips.push_back(word);
  }
  return problem;
}

// The letter is asked, not its case: the small letter is right too.
RawProblem g1Letter(Random& random) {
  long long i = randInt(random, 0, 25);
  long long answer = i;
  // This question by position is also the fallback. When the step of two below would leave the
  // alphabet, as with Y and "after", question, answer and slips all stay as set here.
  std::string question = "字母表中第 " + std::to_string(i + 1) + " 个字母是";
  // Counted one too few or too many, or the other way along the alphabet.
  std::vector<std::string> slips = lettersAround(i, {-1, 1, coin(random) ? 2 : -2});
  if (!coin(random)) {
    bool after = coin(random);
    // The limit 23 keeps i + 2 within 25, and the limit 2 in the other branch keeps i - 2 at 0 or
    // above.
    if (after && i <= 23) {
      question = "字母 " + letterAt(i) + " 后面第二个字母是";
      answer = i + 2;
      // Steps count from the letter named, not from the answer. For C the answer is E, and the
      // slips are its neighbours D and F, and A from counting backwards.
      slips = lettersAround(i, {1, 3, -2});
    } else if (!after && i >= 2) {
      question = "字母 " + letterAt(i) + " 前面第二个字母是";
      answer = i - 2;
      // For C the answer is A, and the slips are B and E; the step of -3 falls outside the
      // alphabet and is dropped.
      slips = lettersAround(i, {-1, -3, 2});
    }
  }
  RawProblem problem{question, letterAt(answer), {std::string(1, static_cast<char>('a' + answer))}};
  problem.slips = std::move(slips);
  return problem;
}

RawProblem g1Case(Random& random) {
  long long i = randInt(random, 0, 25);
  std::string upper = letterAt(i);
  std::string lower(1, static_cast<char>('a' + i));
  RawProblem problem = coin(random) ? RawProblem{"写出字母 " + upper + " 的小写形式", lower}
                                    : RawProblem{"写出字母 " + lower + " 的大写形式", upper};
  // The lookup uses the answer, so the lookalikes are in the case the pupil has to write.
  problem.slips = lookalikesOf(problem.answer);
  return problem;
}

RawProblem g2Be(Random& random) {
  // Only the first seven rows are drawn, so the table needs at least that many, and the subjects
  // that have a grade-2 sentence must come first. Inserting a row among them pushes the seventh
  // out of this type.
  const auto& row = pick(random, BE_SUBJECTS().first(7));
  RawProblem problem{"用 am/is/are 填空：" + std::string(row.subject) + " ____ " + row.grade2,
                     row.be};
  problem.slips = otherBeForms(row.be);
  return problem;
}

RawProblem g3Be(Random& random) {
  const auto& row = pick(random, BE_SUBJECTS());
  std::string be = row.be;
  // The hint follows from the form itself, and whatever is neither am nor is gets the plural hint.
  // "you" therefore falls there even when it means one person.
  std::string hint = be == "am"   ? "是（主语 I）"
                     : be == "is" ? "是（第三人称单数）"
                                  : "是（复数/you）";
  RawProblem problem{"用 be 动词填空（" + hint + "）：" + row.subject + " ____ " + row.grade3, be};
  problem.slips = otherBeForms(be);
  return problem;
}

RawProblem g3Plural(Random& random) {
  std::string word = pick(random, PLURAL_WORDS()).word;
  RawProblem problem{"写出复数形式：" + word, pluralOf(word)};
  // Answer and slips both come from the shared rules for the same word, so a new table word needs
  // no answer of its own but must be one that pluralOf forms correctly.
  problem.slips = pluralSlipsOf(word);
  return problem;
}

RawProblem g4Plural(Random& random) {
  // The list is built once, on the first call. The added words are mostly irregular and rely on
  // pluralOf knowing them; one that also stood in PLURAL_WORDS would be in the list twice.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const auto& row : PLURAL_WORDS()) all.emplace_back(row.word);
    for (const char* word : {"child", "man", "woman", "foot", "tooth", "mouse", "sheep", "box"})
      all.emplace_back(word);
    return all;
  }();
  const auto& word = pick(random, words);
  RawProblem problem{"写出复数形式：" + word, pluralOf(word)};
  problem.slips = pluralSlipsOf(word);
  return problem;
}

RawProblem g4Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM_EN());
  // The coin is tossed before the row is tested, so each question uses up the same random draws
  // whichever row it has. A reversible row is asked backwards half the time, and then needs
  // backSlips, as the expected word has changed sides.
  if (coin(random) && row.reversible) {
    RawProblem problem{"写出反义词：" + std::string(row.antonym), row.word};
    problem.slips = {row.backSlips.begin(), row.backSlips.end()};
    return problem;
  }
  return antonymAsked(row);
}

RawProblem g5Compare(Random& random) {
  // The draw list is fixed at the first call, and false leaves out the adjectives that compare
  // with more.
  static const std::vector<std::string> words = comparisonDraw(false);
  const auto& word = pick(random, words);
  RawProblem problem{"写出比较级：" + word, compareOf(word)};
  problem.slips = compareSlipsOf(word);
  return problem;
}

RawProblem g5Ing(Random& random) {
  std::string word = pick(random, ING_WORDS()).word;
  RawProblem problem{"写出 -ing 形式：" + word, ingOf(word)};
  problem.slips = ingSlipsOf(word);
  return problem;
}

RawProblem g5Pronoun(Random& random) {
  const auto& row = pick(random, PRONOUNS());
  std::string subject = row.subject;
  bool objectAsked = coin(random);
  RawProblem problem =
      objectAsked ? RawProblem{"写出 " + subject + " 的宾格形式", row.object}
                  : RawProblem{"写出 " + subject + " 的形容词性物主代词", row.possessiveAdjective};
  // The answer just built is passed along, so pronounSlips can exclude it in either direction.
  problem.slips = pronounSlips(row, problem.answer, objectAsked);
  return problem;
}

RawProblem g5Prep(Random& random) {
  const auto& row = pick(random, PREP_G5());
  RawProblem problem{"填介词（in/on/at）：" + std::string(row.phrase), row.preposition};
  for (const char* preposition : {"in", "on", "at"}) {
    // The answer is a std::string, so this compares text and leaves the two prepositions that do
    // not fit.
    if (problem.answer != preposition) problem.slips.emplace_back(preposition);
  }
  return problem;
}

RawProblem g6Super(Random& random) {
  // Passing true brings in the long adjectives as well, so superOf has to handle both the -est and
  // the most pattern.
  static const std::vector<std::string> words = comparisonDraw(true);
  const auto& word = pick(random, words);
  RawProblem problem{"写出最高级：" + word, superOf(word)};
  problem.slips = superSlipsOf(word);
  return problem;
}

RawProblem g6Past(Random& random) {
  std::string word = pick(random, PAST_REGULAR()).word;
  RawProblem problem{"写出过去式：" + word, pastOf(word)};
  problem.slips = pastSlipsOf(word);
  return problem;
}

RawProblem g6Irregular(Random& random) {
  const auto& row = pick(random, IRREGULAR_PAST());
  // The past form is read from the table, since no spelling rule yields it; only the slips are
  // derived from the base form.
  RawProblem problem{"写出过去式：" + std::string(row.base), row.past};
  problem.slips = pastSlipsOf(row.base);
  problem.fact = row.base;
  return problem;
}

// Asks in the forward direction only, so the reversible flag and backSlips of a row play no part
// here.
RawProblem g56Antonym(Random& random) {
  return antonymAsked(pick(random, ANTONYM_EN()));
}

}  // namespace quillo::english
