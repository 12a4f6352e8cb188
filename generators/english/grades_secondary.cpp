// Generators of grades 7 to 12: verb forms, articles, dialogues, tenses,
// phrases, clauses, word families, the subjunctive, non-finite verbs and
// inversion.
#include <span>
#include <string>
#include <vector>

#include "generators/english/english_generators.h"
#include "generators/english/english_tables.h"
#include "generators/shared/english_tables.h"
#include "generators/shared/english_word_forms.h"

namespace quillo::english {

namespace {

// Copies a table row's C strings into owned strings, the form in which the generators here hand
// over their slips.
std::vector<std::string> listed(std::span<const char* const> items) {
  return {items.begin(), items.end()};
}

// A verb-form row asked with its lead, its slips and the pattern it drills.
RawProblem verbForm(const VerbFormRow& row, const std::string& lead) {
  // The lead goes straight in front of the sentence, so a caller's lead must bring its own closing
  // colon.
  RawProblem problem{lead + row.sentence, row.form};
  problem.slips = listed(row.slips);
  problem.fact = row.fact;
  return problem;
}

// Shared by g9Tense and g12Tense, so both grades draw from the same rows.
RawProblem tense(Random& random) {
  return verbForm(pick(random, TENSE9()), "用所给动词的适当形式填空：");
}

// Shared by g10WordFamily and g12WordFamily. The derived word is the key, and the slips come from
// the same row.
RawProblem wordFamily(Random& random) {
  const auto& row = pick(random, WORD_FAMILY10());
  RawProblem problem{"写出 " + std::string(row.word) + " 的" + row.partOfSpeech + "形式",
                     row.derived};
  problem.slips = listed(row.slips);
  return problem;
}

// The given texts of the other rows that never mean what this row's answer
// means, three at most in a random order.
template <typename Row, typename Text, typename Fits>
std::vector<std::string> otherRows(Random& random, std::span<const Row> rows, const Row& asked,
                                   Text text, Fits fits) {
  // The caller supplies two functions: text reads the candidate from a row, and fits says whether
  // that candidate would also be right for the asked row. What fits accepts is dropped, because a
  // slip has to be wrong.
  std::vector<std::string> slips;
  for (const auto& row : rows) {
    std::string candidate = text(row);
    // The asked row is recognised by its address, so asked must refer into rows. A copy would pass
    // this test, and then fits alone could reject it.
    if (&row == &asked || fits(candidate)) continue;
    bool seen = false;
    // Two rows may carry the same text. Keeping it once makes the cut to three count different
    // slips.
    for (const auto& kept : slips) seen = seen || kept == candidate;
    if (!seen) slips.push_back(candidate);
  }
  // The shuffle has to come before the cut. The other way round, the first three candidates in
  // table order would be the slips whenever this row is asked.
  slips = shuffle(random, slips);
  // With three candidates or fewer nothing is cut, so the list may be short or even empty.
  if (slips.size() > 3) slips.resize(3);
  return slips;
}

}  // namespace

RawProblem dialog(Random& random, std::span<const DialogRow> rows) {
  const auto& row = pick(random, rows);
  RawProblem problem{
      "情景交际，补全应答（" + std::string(row.meaning) + "）：" + row.prompt + "  —____",
      row.reply, listed(row.accepted)};
  // Another prompt's reply that this prompt also takes would be a second key.
  problem.slips = otherRows(
      random, rows, row, [](const DialogRow& other) { return std::string(other.reply); },
      [&](const std::string& reply) {
        // The comparison is between a std::string and the row's text, so equal wording counts even
        // when it comes from another row.
        if (reply == row.reply) return true;
        for (const char* accepted : row.accepted) {
          if (reply == accepted) return true;
        }
        return false;
      });
  return problem;
}

// The whole meaning is the key and its separate senses are accepted too. The slips are meanings of
// other phrases that share no sense with it.
RawProblem phrase(Random& random, std::span<const PhraseRow> rows) {
  const auto& row = pick(random, rows);
  RawProblem problem{"写出短语的意思：" + std::string(row.phrase), row.meaning,
                     sensesOf(row.meaning)};
  std::vector<std::string> senses = sensesOf(row.meaning);
  // When sensesOf yields nothing, the whole meaning stands as the single sense. Without this the
  // loops below would have nothing to compare, and another row with the same meaning could become
  // a slip.
  if (senses.empty()) senses.emplace_back(row.meaning);
  problem.slips = otherRows(
      random, rows, row, [](const PhraseRow& other) { return std::string(other.meaning); },
      [&](const std::string& meaning) {
        std::vector<std::string> others = sensesOf(meaning);
        if (others.empty()) others.push_back(meaning);
        // One common sense is enough to reject a candidate: with senses A and B asked, a meaning
        // with B and C is dropped because of B.
        for (const auto& sense : senses) {
          for (const auto& other : others) {
            if (sense == other) return true;
          }
        }
        return false;
      });
  problem.fact = row.phrase;
  return problem;
}

RawProblem g7Past(Random& random) {
  const auto& row = pick(random, IRREGULAR_PAST());
  RawProblem problem{"写出过去式：" + std::string(row.base), row.past};
  // The key comes from the table, while the slips are worked out from the base form.
  problem.slips = pastSlipsOf(row.base);
  // The past and the participle of one irregular verb are learnt together;
  // the one asked gives the other away.
  problem.fact = row.base;
  return problem;
}

// The table supplies just the word. The key and the slips are both derived from it, so thirdOf and
// thirdSlipsOf must handle whatever word is added there.
RawProblem g7Third(Random& random) {
  std::string word = pick(random, THIRD_WORDS()).word;
  RawProblem problem{"写出第三人称单数形式：" + word, thirdOf(word)};
  problem.slips = thirdSlipsOf(word);
  return problem;
}

RawProblem g7Article(Random& random) {
  // The table is split by article once, on the first call, and the two lists are kept for later
  // calls.
  static const std::vector<ArticleRow> an = [] {
    std::vector<ArticleRow> rows;
    for (const auto& row : ARTICLES())
      if (std::string(row.article) == "an") rows.push_back(row);
    return rows;
  }();
  static const std::vector<ArticleRow> a = [] {
    std::vector<ArticleRow> rows;
    for (const auto& row : ARTICLES())
      if (std::string(row.article) == "a") rows.push_back(row);
    return rows;
  }();
  // The article is settled before the row, so "an" comes up in about 40% of the questions however
  // many rows each article has.
  const auto& row = random.next() < 0.4 ? pick(random, an) : pick(random, a);
  RawProblem problem{"填 a 或 an（" + std::string(row.meaning) + "）：____ " + row.phrase,
                     row.article};
  // The question offers two articles, so the other one is the single possible slip.
  problem.slips = {std::string(row.article) == "an" ? "a" : "an"};
  return problem;
}

// Unlike g7Past, the key is formed by pastOf and not read from a table. Both take their slips from
// pastSlipsOf.
RawProblem g7PastRegular(Random& random) {
  std::string word = pick(random, PAST_REGULAR()).word;
  RawProblem problem{"写出过去式：" + word, pastOf(word)};
  problem.slips = pastSlipsOf(word);
  return problem;
}

RawProblem g8PP(Random& random) {
  // "get" is left out: its participle is "got" in British and "gotten" in
  // American English, and a fill-in admits one answer.
  static const std::vector<IrregularPast> rows = [] {
    std::vector<IrregularPast> kept;
    for (const auto& row : IRREGULAR_PAST())
      if (std::string(row.base) != "get") kept.push_back(row);
    return kept;
  }();
  // The reference points into the static list, which outlives the call.
  const auto& row = pick(random, rows);
  RawProblem problem{"写出过去分词：" + std::string(row.base), row.participle};
  problem.slips = pastParticipleSlipsOf(row.base);
  // The same fact as in g7Past, which ties the two questions on one verb together.
  problem.fact = row.base;
  return problem;
}

RawProblem g8Super(Random& random) {
  // The words are copied out of the comparison table once. Key and slips are then derived from the
  // word alone.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const auto& row : COMPARE_WORDS()) all.emplace_back(row.word);
    return all;
  }();
  const auto& word = pick(random, words);
  RawProblem problem{"写出最高级：" + word, superOf(word)};
  problem.slips = superSlipsOf(word);
  return problem;
}

RawProblem g8VerbPrep(Random& random) {
  const auto& row = pick(random, VERB_PREP());
  RawProblem problem{"填入恰当的介词：" + std::string(row.verb) + " ____ " + row.object + "（" +
                         row.meaning + "）",
                     row.preposition};
  problem.slips = listed(row.slips);
  return problem;
}

RawProblem g9Tense(Random& random) {
  return tense(random);
}

// The key is the complete rewritten clause, so the slips are whole clauses as well.
RawProblem g9Object(Random& random) {
  const auto& row = pick(random, OBJECT9());
  RawProblem problem{"改为宾语从句（注意语序）：" + std::string(row.text), row.clause};
  problem.slips = listed(row.slips);
  return problem;
}

RawProblem g10Relative(Random& random) {
  const auto& row = pick(random, RELATIVE10());
  RawProblem problem{"填关系词：" + std::string(row.sentence), row.word};
  problem.slips = listed(row.slips);
  return problem;
}

RawProblem g10WordFamily(Random& random) {
  return wordFamily(random);
}

RawProblem g11Subjunctive(Random& random) {
  return verbForm(pick(random, SUBJUNCTIVE11()), "用所给动词的适当形式填空（虚拟语气）：");
}

// A form that opens the sentence is keyed with its capital, which is
// position, not meaning: the small letter is right too.
RawProblem g11Nonfinite(Random& random) {
  const auto& row = pick(random, NONFINITE11());
  RawProblem problem = verbForm(row, "用所给动词的适当形式填空（非谓语）：");
  std::string form = row.form;
  // The test covers plain A to Z, and the check for an empty form comes before the first character
  // is read.
  if (!form.empty() && form[0] >= 'A' && form[0] <= 'Z') {
    // The letter keeps its place in the alphabet: H is 7 after A, and 7 after a gives h.
    form[0] = static_cast<char>(form[0] - 'A' + 'a');
    // The capitalised form stays the key, and the small-letter one is added beside it as an
    // accepted answer.
    problem.accepted.push_back(form);
  }
  return problem;
}

RawProblem g11Inversion(Random& random) {
  const auto& row = pick(random, INVERSION11());
  RawProblem problem{"完成句子（倒装）：" + std::string(row.text), row.auxiliary};
  problem.slips = listed(row.slips);
  return problem;
}

RawProblem g12WordFamily(Random& random) {
  return wordFamily(random);
}

RawProblem g12Tense(Random& random) {
  return tense(random);
}

}  // namespace quillo::english
