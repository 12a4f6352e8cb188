// Generators of grades 7 to 12: verb forms, articles, dialogues, tenses,
// phrases, clauses, word families, the subjunctive, non-finite verbs and
// inversion.
#include <string>
#include <vector>

#include "generators/english/english_generators.h"
#include "generators/english/english_tables.h"
#include "generators/shared/english_tables.h"
#include "generators/shared/english_word_forms.h"

namespace quillo::english {

namespace {

RawProblem tense(Random& random) {
  const auto& row = pick(random, TENSE9());
  return {"用所给动词的适当形式填空：" + std::string(row.sentence), row.form};
}

RawProblem wordFamily(Random& random) {
  const auto& row = pick(random, WORD_FAMILY10());
  return {"写出 " + std::string(row.word) + " 的" + row.partOfSpeech + "形式", row.derived};
}

}  // namespace

RawProblem dialog(Random& random, std::span<const DialogRow> rows) {
  const auto& row = pick(random, rows);
  return {"情景交际，补全应答（" + std::string(row.meaning) + "）：" + row.prompt + "  —____",
          row.reply,
          {row.accepted.begin(), row.accepted.end()}};
}

RawProblem phrase(Random& random, std::span<const PhraseRow> rows) {
  const auto& row = pick(random, rows);
  return {"写出短语的意思：" + std::string(row.phrase), row.meaning, sensesOf(row.meaning)};
}

RawProblem g7Past(Random& random) {
  const auto& row = pick(random, IRREGULAR_PAST());
  return {"写出过去式：" + std::string(row.base), row.past};
}

RawProblem g7Third(Random& random) {
  std::string word = pick(random, THIRD_WORDS()).word;
  return {"写出第三人称单数形式：" + word, thirdOf(word)};
}

RawProblem g7Article(Random& random) {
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
  const auto& row = random.next() < 0.4 ? pick(random, an) : pick(random, a);
  return {"填 a 或 an（" + std::string(row.meaning) + "）：____ " + row.phrase, row.article};
}

RawProblem g7PastRegular(Random& random) {
  std::string word = pick(random, PAST_REGULAR()).word;
  return {"写出过去式：" + word, pastOf(word)};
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
  const auto& row = pick(random, rows);
  return {"写出过去分词：" + std::string(row.base), row.participle};
}

RawProblem g8Super(Random& random) {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const auto& row : COMPARE_WORDS()) all.emplace_back(row.word);
    return all;
  }();
  const auto& word = pick(random, words);
  return {"写出最高级：" + word, superOf(word)};
}

RawProblem g8VerbPrep(Random& random) {
  const auto& row = pick(random, VERB_PREP());
  return {"填入恰当的介词：" + std::string(row.verb) + " ____ " + row.object + "（" + row.meaning +
              "）",
          row.preposition};
}

RawProblem g9Tense(Random& random) {
  return tense(random);
}

RawProblem g9Object(Random& random) {
  const auto& row = pick(random, OBJECT9());
  return {"改为宾语从句（注意语序）：" + std::string(row.text), row.clause};
}

RawProblem g10Relative(Random& random) {
  const auto& row = pick(random, RELATIVE10());
  return {"填关系词：" + std::string(row.sentence), row.word};
}

RawProblem g10WordFamily(Random& random) {
  return wordFamily(random);
}

RawProblem g11Subjunctive(Random& random) {
  const auto& row = pick(random, SUBJUNCTIVE11());
  return {"用所给动词的适当形式填空（虚拟语气）：" + std::string(row.sentence), row.form};
}

// A form that opens the sentence is keyed with its capital, which is
// position, not meaning: the small letter is right too.
RawProblem g11Nonfinite(Random& random) {
  const auto& row = pick(random, NONFINITE11());
  RawProblem problem{"用所给动词的适当形式填空（非谓语）：" + std::string(row.sentence), row.form};
  std::string form = row.form;
  if (!form.empty() && form[0] >= 'A' && form[0] <= 'Z') {
    form[0] = static_cast<char>(form[0] - 'A' + 'a');
    problem.accepted.push_back(form);
  }
  return problem;
}

RawProblem g11Inversion(Random& random) {
  const auto& row = pick(random, INVERSION11());
  return {"完成句子（倒装）：" + std::string(row.text), row.auxiliary};
}

RawProblem g12WordFamily(Random& random) {
  return wordFamily(random);
}

RawProblem g12Tense(Random& random) {
  return tense(random);
}

}  // namespace quillo::english
