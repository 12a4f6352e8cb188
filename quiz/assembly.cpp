#include "quiz/assembly.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "bank/exam_bank.h"
#include "bank/patterns/patterns.h"
#include "engine/forms.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"
#include "quiz/used_facts.h"

namespace quillo {

namespace {

int ceilDiv(int numerator, int denominator) {
  return (numerator + denominator - 1) / denominator;
}
int ceilTimes(int count, int tenths) {
  return ceilDiv(count * tenths, 10);
}

// True/false items spread evenly among the others, each kind in its order.
std::vector<QuizItem> spreadJudges(std::vector<QuizItem> items) {
  std::vector<QuizItem> others;
  std::vector<QuizItem> judges;
  for (auto& item : items) (item.type == "judge" ? judges : others).push_back(std::move(item));
  return spreadInto(std::move(others), judges);
}

struct Sources {
  std::vector<QuizItem> fluid;  // problems that still need a form
  std::vector<QuizItem> fixed;  // bank items that bring their own form
  std::map<std::string, std::vector<RawProblem>> pools;
};

// Grows a list at most once per batch; doubling keeps a run of batches (one per
// subject in the mixed challenge) from moving every collected item each time.
template <typename T>
void reserveFor(std::vector<T>& list, std::size_t extra) {
  std::size_t wanted = list.size() + extra;
  if (wanted > list.capacity()) list.reserve(std::max(wanted, 2 * list.capacity()));
}

void addGenerated(Sources& sources, const std::string& subject, std::vector<RawProblem> problems) {
  auto& pool = sources.pools[subject];
  reserveFor(pool, problems.size());
  reserveFor(sources.fluid, problems.size());
  for (auto& problem : problems) {
    QuizItem item = fromRawProblem(problem);
    item.subject = subject;
    sources.fluid.push_back(std::move(item));
    pool.push_back(std::move(problem));
  }
}

void addBankItems(Sources& sources, std::vector<QuizItem> items) {
  for (auto& item : items) {
    // A bank item that names no kind is of its source's kind: answers under
    // one tag ("期末常考·排队问题") are alike.
    if (item.kind.empty()) item.kind = item.source;
    // True/false answers never serve as distractors.
    if (!isJudgeAnswer(item.answer)) {
      RawProblem pooled{item.question, item.answer};
      pooled.kind = item.kind;
      sources.pools[item.subject].push_back(std::move(pooled));
    }
    if (!item.type.empty()) {
      sources.fixed.push_back(std::move(item));
    } else {
      QuizItem problem;
      problem.subject = std::move(item.subject);
      problem.question = std::move(item.question);
      problem.answer = std::move(item.answer);
      problem.source = std::move(item.source);
      problem.kind = std::move(item.kind);
      problem.answerKind = std::move(item.answerKind);
      problem.accepted = std::move(item.accepted);
      problem.orderFree = item.orderFree;
      problem.bank = true;
      sources.fluid.push_back(std::move(problem));
    }
  }
}

// Shuffling pointers keeps the draw order of shuffling the problems themselves.
std::vector<const QuizItem*> pointersTo(const std::vector<QuizItem>& problems) {
  std::vector<const QuizItem*> order;
  order.reserve(problems.size());
  for (const auto& problem : problems) order.push_back(&problem);
  return order;
}

// The generator an item comes from: its engine type, or a bank item's source.
// Subjects name their types alone, so the mixed challenge keys them by subject.
std::string generatorOf(const QuizItem& item) {
  const std::string& name = item.typeKey.empty() ? item.source : item.typeKey;
  return item.subject + "/" + name;
}

// How many items of one generator a quiz holds: two in ten, a fifth of a
// longer quiz. Raised only when the setup's generators cannot fill it.
std::size_t perGenerator(std::size_t count) {
  return std::max<std::size_t>(2, (count + 4) / 5);
}

class Builder {
 public:
  // `order` is the shuffled walking order of the fluid problems, used by every pass.
  // `used` holds the items placed already (the fixed ones), so none repeats,
  // and `taken` how many of them each generator gave.
  Builder(Sources& sources, std::vector<const QuizItem*> order, std::size_t need, std::size_t limit,
          UsedFacts used, std::map<std::string, std::size_t> taken, Random& random)
      : sources_(sources),
        order_(std::move(order)),
        need_(need),
        limit_(limit),
        random_(random),
        used_(std::move(used)),
        taken_(std::move(taken)),
        nextTrue_(coin(random)) {
    built_.reserve(need_);
  }

  std::vector<QuizItem> build(const std::string& quizType) {
    if (quizType == "mix") {
      fill(need_ / 5, [&](const QuizItem& problem) { return judge(problem); });
      int counter = 0;
      fill(need_, [&](const QuizItem& problem) -> std::optional<QuizItem> {
        const char* want = counter % 2 == 0 ? "blank" : "choice";
        ++counter;
        if (auto item = buildItem(problem, want, poolOf(problem), random_)) return item;
        return blankItem(problem);
      });
    } else if (quizType == "judge") {
      fill(need_, [&](const QuizItem& problem) { return judge(problem); });
    } else {
      // Only the asked type: a shorter quiz is honest, and the setup screen
      // says beforehand how many items it holds.
      fill(need_, [&](const QuizItem& problem) -> std::optional<QuizItem> {
        auto item = buildItem(problem, quizType, poolOf(problem), random_);
        if (item && item->type == quizType) return item;
        return std::nullopt;
      });
    }
    return std::move(built_);
  }

 private:
  // Walks the problems until `target` items are built, each generator held to
  // the limit; the limit rises one at a time only while problems wait on it.
  template <typename Make>
  void fill(std::size_t target, Make make) {
    std::vector<const QuizItem*> waiting = order_;
    for (std::size_t limit = limit_; built_.size() < target && !waiting.empty(); ++limit) {
      std::vector<const QuizItem*> held;
      for (const QuizItem* problem : waiting) {
        if (built_.size() >= target) break;
        if (used_.has(*problem)) continue;
        if (taken_[generatorOf(*problem)] >= limit) {
          held.push_back(problem);
          continue;
        }
        auto item = make(*problem);
        // A false statement may propose another item's answer.
        if (!item || (item->question != problem->question && used_.quotesAnswer(item->question))) {
          continue;
        }
        add(*problem, std::move(*item));
      }
      waiting = std::move(held);
    }
  }

  // True and false statements take turns, so a pupil who always answers one
  // way scores about half. A problem that states only one of them still
  // serves, and the turn waits for the next.
  std::optional<QuizItem> judge(const QuizItem& problem) {
    if (auto item = makeJudge(problem, poolOf(problem), random_, nextTrue_)) {
      nextTrue_ = !nextTrue_;
      return item;
    }
    return makeJudge(problem, poolOf(problem), random_, !nextTrue_);
  }

  const std::vector<RawProblem>* poolOf(const QuizItem& problem) {
    return &sources_.pools[problem.subject];
  }

  // Keyed by the problem itself: a true/false item rewrites its text.
  void add(const QuizItem& problem, QuizItem item) {
    used_.add(problem);
    if (item.question != problem.question) used_.addShown(item.question);
    ++taken_[generatorOf(problem)];
    built_.push_back(std::move(item));
  }

  Sources& sources_;
  std::vector<const QuizItem*> order_;
  std::size_t need_;
  std::size_t limit_;
  Random& random_;
  UsedFacts used_;
  std::map<std::string, std::size_t> taken_;
  bool nextTrue_;
  std::vector<QuizItem> built_;
};

}  // namespace

std::vector<QuizItem> buildQuiz(const QuizSetup& setup, Random& random) {
  int count = std::max(0, setup.count);
  std::string quizType = setup.quizType.empty() ? "mix" : setup.quizType;
  bool mixed = setup.subject == MIXED_KEY;
  // Types belong to one subject engine; the mixed challenge has none.
  if (mixed && !setup.types.empty()) return {};
  std::optional<std::string> subjectKey;
  if (!mixed) subjectKey = setup.subject;

  const Unit* unit = nullptr;
  if (!mixed && !setup.unit.empty()) unit = findUnit(setup.subject, setup.grade, setup.unit);

  Sources sources;
  if (mixed) {
    auto subjects = mixedSubjects(setup.grade);
    if (subjects.empty()) return {};
    int per = ceilDiv(count + 8, static_cast<int>(subjects.size()));
    for (const auto* subject : subjects) {
      addGenerated(sources, subject->key,
                   genOne(*subject->engine, "pep", setup.grade, setup.tier, per, nullptr, random));
    }
  } else if (const Subject* subject = subjectOf(setup.subject)) {
    std::vector<std::string> unitTypes;
    if (unit != nullptr && unit->types) unitTypes = *unit->types;
    std::vector<std::string> onlyKeys;
    bool restricted = unit != nullptr || !setup.types.empty();
    if (setup.types.empty()) {
      onlyKeys = std::move(unitTypes);
    } else {
      for (const auto& key : setup.types) {
        if (unit == nullptr ||
            std::find(unitTypes.begin(), unitTypes.end(), key) != unitTypes.end())
          onlyKeys.push_back(key);
      }
    }
    addGenerated(sources, subject->key,
                 genOne(*subject->engine, setup.edition, setup.grade, setup.tier, count + 24,
                        restricted ? &onlyKeys : nullptr, random));
  }
  std::size_t limit = perGenerator(static_cast<std::size_t>(count));
  if (!setup.types.empty()) {
    Builder builder(sources, shuffle(random, pointersTo(sources.fluid)),
                    static_cast<std::size_t>(count), limit, UsedFacts{}, {}, random);
    auto items = builder.build(quizType);
    return quizType == "mix" ? spreadJudges(std::move(items)) : items;
  }

  int patternCount = ceilTimes(count, 15);
  std::vector<QuizItem> bankItems;
  std::vector<QuizItem> patternItems;
  if (unit == nullptr) {
    bankItems = bank::bankFor(subjectKey, setup.grade);
    patternItems = bank::patternProblems(subjectKey, setup.grade, patternCount, nullptr, random);
  } else {
    patternItems = bank::patternProblems(subjectKey, setup.grade, patternCount, unit, random);
  }
  // Both batches are known before they are added, so the lists grow once.
  reserveFor(sources.fluid, bankItems.size() + patternItems.size());
  reserveFor(sources.fixed, bankItems.size() + patternItems.size());
  addBankItems(sources, std::move(bankItems));
  addBankItems(sources, std::move(patternItems));

  std::vector<QuizItem> fitting;
  fitting.reserve(sources.fixed.size());
  for (auto& item : sources.fixed) {
    if (quizType == "mix" || item.type == quizType) fitting.push_back(std::move(item));
  }
  fitting = shuffle(random, std::move(fitting));
  std::size_t cap = static_cast<std::size_t>(ceilTimes(count, 4));
  UsedFacts used;
  std::map<std::string, std::size_t> taken;
  std::vector<QuizItem> wanted;
  for (auto& item : fitting) {
    if (wanted.size() >= cap) break;
    std::string generator = generatorOf(item);
    if (taken[generator] >= limit) continue;
    if (!used.takeNew(item)) continue;
    ++taken[generator];
    wanted.push_back(std::move(item));
  }

  std::size_t need = static_cast<std::size_t>(count) - wanted.size();
  Builder builder(sources, shuffle(random, pointersTo(sources.fluid)), need, limit, std::move(used),
                  std::move(taken), random);
  auto built = builder.build(quizType);

  // The spreading rule runs on indices, so each item is moved once into its
  // place instead of being shifted by every insertion before it.
  std::vector<std::size_t> builtIndices(built.size());
  std::vector<std::size_t> wantedIndices(wanted.size());
  for (std::size_t i = 0; i < built.size(); ++i) builtIndices[i] = i;
  for (std::size_t i = 0; i < wanted.size(); ++i) wantedIndices[i] = built.size() + i;
  auto placed = spreadInto(std::move(builtIndices), wantedIndices);
  if (placed.size() > static_cast<std::size_t>(count))
    placed.resize(static_cast<std::size_t>(count));
  std::vector<QuizItem> items;
  items.reserve(placed.size());
  for (std::size_t index : placed) {
    items.push_back(index < built.size() ? std::move(built[index])
                                         : std::move(wanted[index - built.size()]));
  }
  if (quizType == "mix") items = spreadJudges(std::move(items));
  return items;
}

int quizCapacity(QuizSetup setup, int ceiling) {
  setup.count = std::max(0, ceiling);
  int fewest = setup.count;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Random random(seed);
    fewest = std::min(fewest, static_cast<int>(buildQuiz(setup, random).size()));
    if (fewest == 0) break;
  }
  return fewest;
}

std::vector<std::string> typeKeysOf(const std::string& subjectKey, const std::string& edition,
                                    const std::string& grade) {
  std::vector<std::string> keys;
  const Subject* subject = subjectOf(subjectKey);
  if (subject == nullptr) return keys;
  const GradeLookup found = findGrade(*subject->engine, edition, grade);
  if (found.grade == nullptr) return keys;
  for (const auto& type : found.grade->types) keys.push_back(type.key);
  return keys;
}

int bankCapacity(const std::optional<std::string>& subject, const std::string& grade,
                 const std::optional<std::string>& unitKey) {
  if (unitKey && !unitKey->empty()) {
    const Unit* unit = subject ? findUnit(*subject, grade, *unitKey) : nullptr;
    if (unit == nullptr) return 0;
    int types = unit->types ? static_cast<int>(unit->types->size()) : 0;
    return 25 * types + bank::patternCapacity(subject, grade, unit);
  }
  return static_cast<int>(bank::bankFor(subject, grade).size()) +
         bank::patternCapacity(subject, grade, nullptr);
}

}  // namespace quillo
