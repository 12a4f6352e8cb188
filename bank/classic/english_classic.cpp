// Classic English grammar choices. Word forms come from the shared word-form
// rules, the other wrong options from fixed lists; each generator returns a
// typed choice item.
#include <string>
#include <vector>

#include "bank/classic/classic_data.h"
#include "bank/classic/classic_generators.h"
#include "bank/classic/draw.h"
#include "generators/shared/english_word_forms.h"

namespace quillo::bank::classic {

namespace {

// Up to three wrong options, in order, without repeats or the answer itself;
// the options are the answer and those, shuffled.
QuizItem choiceItem(Random& random, std::string question, std::string answer,
                    const std::vector<std::string>& wrongOptions) {
  // Starting the list with the answer lets the loop below compare each wrong option with it as
  // well, so callers may pass a list that contains the answer. With answer "is" and the list is,
  // are, am, be, the first entry is dropped and the other three are kept.
  std::vector<std::string> options{answer};
  for (const auto& wrong : wrongOptions) {
    // The cap counts the answer too, so three wrong options fit and any later ones are ignored. A
    // shorter list simply yields fewer options.
    if (options.size() == 4) break;
    bool seen = false;
    for (const auto& kept : options) seen = seen || kept == wrong;
    if (!seen) options.push_back(wrong);
  }
  QuizItem item;
  item.type = "choice";
  item.question = std::move(question);
  // The answer is copied here and moved on the next line, so these two lines must keep their
  // order.
  item.truth = answer;
  item.answer = std::move(answer);
  item.options = shuffle(random, std::move(options));
  return item;
}

// The table's objects of one sex, in table order.
std::vector<std::string> compareObjectsOf(bool female) {
  std::vector<std::string> objects;
  for (const auto& row : COMPARE_OBJECTS_ROWS()) {
    if (row.female == female) objects.emplace_back(row.object);
  }
  return objects;
}

QuizItem storedChoice(Random& random, const StoredChoiceRow& row) {
  return choiceItem(random, row.text, row.answer, {row.wrong.begin(), row.wrong.end()});
}

// Only a leading ASCII lower-case letter changes: "my sister" becomes "My sister", while "Lily"
// and an empty text pass through as they are.
std::string capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Without a space, find returns npos and substr then yields the whole phrase, so a one-word phrase
// comes back unchanged.
std::string firstWord(const std::string& phrase) {
  return phrase.substr(0, phrase.find(' '));
}

}  // namespace

std::span<const std::string> COMPARE_OBJECTS(bool female) {
  // Both lists are built on the first call and live until the program ends, which keeps the
  // returned spans valid.
  static const std::vector<std::string> girls = compareObjectsOf(true);
  static const std::vector<std::string> boys = compareObjectsOf(false);
  return female ? girls : boys;
}

QuizItem enCompare(Random& random) {
  const auto& pair = pick(random, COMPARATIVE_ROWS());
  const auto& person = pick(random, COMPARE_SUBJECTS());
  std::string who = person.name;
  // The object is drawn from the list that matches the person's sex, so the possessive in it
  // agrees with the subject.
  std::string other = pick(random, COMPARE_OBJECTS(person.female));
  std::string base = pair.base;
  return choiceItem(random, capitalized(who) + " is ______ than " + other + ".", compareOf(base),
                    {base, superOf(base), "the " + superOf(base)});
}

// Only two wrong options are built, so the item has three choices. For "The boys" the answer is
// "are playing football", against "play football" and "are play".
QuizItem enProgressive(Random& random) {
  const auto& row = pick(random, PROGRESSIVE_ROWS());
  std::string be = row.be;
  std::string basePhrase = row.basePhrase;
  return choiceItem(random,
                    "Look! " + std::string(row.subject) + " ______ (" + basePhrase + ") now.",
                    be + " " + row.ingPhrase, {basePhrase, be + " " + firstWord(basePhrase)});
}

QuizItem enThird(Random& random) {
  const auto& row = pick(random, THIRD_PERSON_ROWS());
  std::string base = row.base;
  return choiceItem(random, std::string(row.subject) + " ______ " + row.rest + " every day.",
                    thirdOf(base), {base, ingOf(base), "did " + base});
}

// The fixed list names the answer as well; choiceItem removes it, which leaves three wrong forms.
// An answer outside the list would push out "be".
QuizItem enThereBe(Random& random) {
  const auto& row = pick(random, THERE_BE_ROWS());
  return choiceItem(random, "There ______ " + std::string(row.context) + " on the desk.",
                    row.answer, {"is", "are", "am", "be"});
}

QuizItem enWh(Random& random) {
  return storedChoice(random, pick(random, WH_WORD_ROWS()));
}

// While the answer is in, on or at, "since" always remains among the choices.
QuizItem enPrep(Random& random) {
  const auto& row = pick(random, TIME_PREPOSITION_ROWS());
  return choiceItem(random, "We have an English test ______ " + std::string(row.context) + ".",
                    row.answer, {"in", "on", "at", "since"});
}

QuizItem enSinceFor(Random& random) {
  const auto& row = pick(random, SINCE_FOR_ROWS());
  return choiceItem(random, "He has lived in Beijing ______ " + std::string(row.context) + ".",
                    row.answer, {"since", "for", "in", "at"});
}

QuizItem enPassive(Random& random) {
  return storedChoice(random, pick(random, PASSIVE_ROWS()));
}

// Lead and clause are drawn independently, so every clause must fit every lead. One result is
// "Could you tell me ______? (He lives in Beijing.)", where the end mark comes from the lead.
QuizItem enObjectClause(Random& random) {
  const auto& lead = pick(random, OBJECT_CLAUSE_LEADS());
  const auto& row = pick(random, OBJECT_CLAUSE_ROWS());
  return choiceItem(random,
                    std::string(lead.lead) + " ______" + lead.endMark + " (" + row.text + ")",
                    row.answer, {row.wrong.begin(), row.wrong.end()});
}

QuizItem enModal(Random& random) {
  return storedChoice(random, pick(random, MODAL_ROWS()));
}

}  // namespace quillo::bank::classic
