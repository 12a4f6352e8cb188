#include "engine/forms.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/engine_tables.h"
#include "engine/grading.h"
#include "engine/text.h"

namespace quillo {

namespace {

bool onlyComparisonSigns(std::string_view text) {
  if (text.empty()) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c != U'>' && c != U'<' && c != U'=' && c != U'≤' && c != U'≥' && c != U'≈') return false;
  }
  return true;
}

// A wrong option quoted in the question (a poem line asked about, a name in
// the stem) is plainly not the answer; digits alone are left to chance.
bool quotedInQuestion(std::string_view question, std::string_view option) {
  bool wordy = std::any_of(option.begin(), option.end(), [](char c) {
    return (c & 0x80) != 0 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
  return wordy && question.find(option) != std::string_view::npos;
}

std::string withoutDigits(std::string text) {
  std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
  return text;
}

// A fraction is offered among fractions and a number among numbers of its
// unit ("24 对（46 条）" among counts of pairs and strands), whatever a pool holds.
bool sameShape(std::string_view truth, std::string_view option) {
  if (parseFraction(truth)) return parseFraction(option).has_value();
  if (auto number = parseNumeric(truth)) {
    auto other = parseNumeric(option);
    return other && withoutDigits(other->unit) == withoutDigits(number->unit);
  }
  return true;
}

// The texts inside brackets of an answer: "24 对（46 条）" → "46 条".
std::vector<std::string> bracketedParts(std::string_view text) {
  std::vector<std::string> out;
  auto points = toCodePoints(text);
  std::size_t open = std::u32string::npos;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i] == U'（' || points[i] == U'(') open = i;
    bool closing = points[i] == U'）' || points[i] == U')';
    if (closing && open != std::u32string::npos) {
      auto inside = trim(std::u32string_view(points).substr(open + 1, i - open - 1));
      if (!inside.empty()) out.push_back(toUtf8(inside));
      open = std::u32string::npos;
    }
  }
  return out;
}

// A wrong option holding a bracketed part of the answer, or a worded one
// holding the answer or held in it, is a copy that points at the answer.
bool copiesPartOf(std::string_view truth, std::string_view option, bool worded) {
  for (const auto& part : bracketedParts(truth)) {
    if (option.find(part) != std::string_view::npos) return true;
  }
  if (!worded) return false;
  std::string truthKey = norm(truth);
  std::string optionKey = norm(option);
  if (truthKey.empty() || optionKey.empty()) return false;
  return truthKey.find(optionKey) != std::string::npos ||
         optionKey.find(truthKey) != std::string::npos;
}

// A number or a fraction with its unit, for a comparison by value
// ("0.5" = "1/2" = "2/4").
std::optional<std::pair<double, std::string>> valueOf(std::string_view text) {
  if (auto number = parseNumeric(text)) return std::pair{number->value, number->unit};
  std::string trimmed = trim(text);
  std::size_t space = trimmed.find(' ');
  std::string head = trimmed.substr(0, space);
  auto fraction = parseFraction(head);
  if (!fraction) return std::nullopt;
  std::string unit = space == std::string::npos ? "" : trim(trimmed.substr(space));
  return std::pair{static_cast<double>(fraction->first) / static_cast<double>(fraction->second),
                   unit};
}

bool sameValue(std::string_view key, std::string_view option) {
  auto left = valueOf(key);
  auto right = valueOf(option);
  if (!left || !right || left->second != right->second) return false;
  return std::fabs(left->first - right->first) <= 1e-9 * std::max(1.0, std::fabs(left->first));
}

// Whether a pupil typing the option into the fill-in form would be graded
// right, or would have written the answer's value in another form.
bool gradesRight(const QuizItem& problem, std::string_view option) {
  QuizItem fillIn = problem;
  fillIn.type = "blank";
  if (gradeAnswer(fillIn, option).correct) return true;
  if (sameValue(problem.answer, option)) return true;
  return std::any_of(problem.accepted.begin(), problem.accepted.end(),
                     [&](const std::string& key) { return sameValue(key, option); });
}

// Kept options: trimmed, distinct from the answer and each other, at most three.
class OptionSieve {
 public:
  explicit OptionSieve(const QuizItem& problem)
      : problem_(problem), truth_(trim(problem.answer)), truthKey_(norm(truth_)) {}

  // `own` options are the problem's slips: a slip may name what the question
  // quotes (the other word of a pair) and may differ in shape on purpose.
  void offer(const std::vector<std::string>& candidates, bool own) {
    bool numeric = parseNumeric(truth_) || parseFraction(truth_);
    for (const auto& raw : candidates) {
      if (kept_.size() == 3) return;
      std::string candidate = trim(raw);
      std::string key = norm(candidate);
      if (key.empty() || key == truthKey_) continue;
      if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) continue;
      if (!own) {
        if (quotedInQuestion(problem_.question, candidate)) continue;
        if (!sameShape(truth_, candidate)) continue;
        if (copiesPartOf(truth_, candidate, !numeric)) continue;
      }
      if (gradesRight(problem_, candidate)) continue;
      keys_.push_back(std::move(key));
      kept_.push_back(std::move(candidate));
    }
  }

  std::vector<std::string> take() { return std::move(kept_); }

 private:
  const QuizItem& problem_;
  std::string truth_;
  std::string truthKey_;
  std::vector<std::string> keys_;
  std::vector<std::string> kept_;
};

bool isBlankSpace(char32_t c) {
  return c == U' ' || c == U'\u3000';
}

// Where each blank of a question stands: a bracket pair holding only spaces,
// a run of two or more "_", and a "○" where a comparison sign goes.
std::vector<std::pair<std::size_t, std::size_t>> blanksIn(const std::u32string& text,
                                                          bool comparison) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = text[i];
    if (c == U'（' || c == U'(') {
      char32_t closing = c == U'（' ? U'）' : U')';
      std::size_t j = i + 1;
      while (j < text.size() && isBlankSpace(text[j])) ++j;
      if (j < text.size() && text[j] == closing) {
        out.emplace_back(i, j + 1);
        i = j + 1;
        continue;
      }
    } else if (c == U'_') {
      std::size_t j = i;
      while (j < text.size() && text[j] == U'_') ++j;
      if (j - i >= 2) out.emplace_back(i, j);
      i = j;
      continue;
    } else if (c == U'○' && comparison) {
      out.emplace_back(i, i + 1);
    }
    ++i;
  }
  return out;
}

// The parts of a paired answer, one per blank: "只有…才" → "只有", "才".
std::vector<std::u32string> partsOf(std::string_view value) {
  std::u32string text = toCodePoints(value);
  for (const std::u32string joiner : {U"……", U"…", U"..."}) {
    std::vector<std::u32string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(joiner); at != std::u32string::npos;
         at = text.find(joiner, start)) {
      parts.push_back(trim(std::u32string_view(text).substr(start, at - start)));
      start = at + joiner.size();
    }
    if (parts.empty()) continue;
    parts.push_back(trim(std::u32string_view(text).substr(start)));
    return parts;
  }
  return {text};
}

bool startsLatinOrDigit(std::string_view text) {
  return !text.empty() && (text.front() & 0x80) == 0;
}

std::string proposed(std::string_view question, std::string_view value) {
  // A question that ends asking "是什么" or "是" reads as a claim once the
  // value takes the place of what it asks: "《稻草人》的作者是叶圣陶。"
  std::string bare = trim(question);
  for (std::string_view mark : {"？", "?", "。"}) {
    if (bare.ends_with(mark)) bare = trim(bare.substr(0, bare.size() - mark.size()));
  }
  for (const auto& row : STATEMENT_WORDINGS()) {
    std::string_view ending = row.text;
    if (std::string_view(row.key) != "asks" || !bare.ends_with(ending)) continue;
    std::string head = bare.substr(0, bare.size() - ending.size()) + "是";
    if (startsLatinOrDigit(value)) head += " ";
    return head + std::string(value) + "。";
  }
  for (const auto& row : STATEMENT_WORDINGS()) {
    if (std::string_view(row.key) != "answered") continue;
    std::string wording = row.text;
    for (auto [field, text] : {std::pair{std::string_view("{question}"), question},
                               std::pair{std::string_view("{value}"), value}}) {
      std::size_t at = wording.find(field);
      if (at != std::string::npos) wording.replace(at, field.size(), text);
    }
    return wording;
  }
  return std::string(question) + " " + std::string(value);
}

}  // namespace

QuizItem fromRawProblem(const RawProblem& problem) {
  QuizItem item;
  item.question = problem.question;
  item.answer = problem.answer;
  item.accepted = problem.accepted;
  item.orderFree = problem.orderFree;
  item.kind = problem.kind;
  item.answerKind = problem.answerKind;
  item.typeKey = problem.typeKey;
  item.slips = problem.slips;
  item.fact = problem.fact;
  return item;
}

QuizItem blankItem(const QuizItem& problem) {
  QuizItem item = problem;
  item.type = "blank";
  item.answer = trim(problem.answer);
  item.truth = item.answer;
  return item;
}

std::vector<std::string> honestWrongOptions(const QuizItem& problem,
                                            const std::vector<RawProblem>* pool, Random& random) {
  OptionSieve sieve(problem);
  if (!problem.slips.empty()) {
    sieve.offer(problem.slips, true);
    auto kept = sieve.take();
    // Slips that all turn out right are a fault of their table; the kind's
    // own wrong answers stand in for them.
    if (!kept.empty()) return kept;
  }
  sieve.offer(wrongOptionsByKind(problem, pool, random), false);
  return sieve.take();
}

std::optional<QuizItem> makeChoice(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                   Random& random) {
  std::string truth = trim(problem.answer);
  if (onlyComparisonSigns(truth)) return std::nullopt;
  std::vector<std::string> options = honestWrongOptions(problem, pool, random);
  // A pair named in the question has one wrong answer; a kind needs two to
  // make a choice of it.
  std::size_t fewest = problem.slips.empty() ? 2 : 1;
  if (options.size() < fewest) return std::nullopt;

  options.insert(options.begin(), truth);
  std::optional<QuizItem> item = problem;
  item->type = "choice";
  item->options = shuffle(random, std::move(options));
  item->answer = truth;
  item->truth = std::move(truth);
  return item;
}

std::string statementOf(std::string_view question, std::string_view value) {
  std::u32string text = toCodePoints(trim(question));
  auto blanks = blanksIn(text, onlyComparisonSigns(trim(value)));
  std::vector<std::u32string> parts =
      blanks.size() > 1 ? partsOf(value) : std::vector<std::u32string>{toCodePoints(value)};
  if (!blanks.empty() && parts.size() == blanks.size()) {
    for (std::size_t i = blanks.size(); i-- > 0;) {
      auto [from, to] = blanks[i];
      text.replace(from, to - from, parts[i]);
    }
    return toUtf8(text);
  }
  if (blanks.empty()) {
    // A calculation ends at its "=", a question mark, or its last number.
    std::u32string bare = text;
    while (!bare.empty() &&
           (bare.back() == U'?' || bare.back() == U'？' || isBlankSpace(bare.back()))) {
      bare.pop_back();
    }
    bool endsInEquals = !bare.empty() && (bare.back() == U'=' || bare.back() == U'＝');
    if (endsInEquals) bare.pop_back();
    std::string head = toUtf8(trim(std::u32string_view(bare)));
    bool calculation = !containsCjkIdeograph(head) && head.find('=') == std::string::npos;
    if (endsInEquals || calculation) return head + " = " + std::string(value);
  }
  return proposed(trim(question), value);
}

std::optional<QuizItem> makeJudge(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                  Random& random, std::optional<bool> truthful) {
  std::vector<std::string> wrongs = honestWrongOptions(problem, pool, random);
  if (wrongs.empty()) return std::nullopt;
  std::string truth = trim(problem.answer);
  bool stateTruth = truthful ? *truthful : coin(random);
  std::optional<QuizItem> item = problem;
  item->type = "judge";
  item->question = statementOf(problem.question, stateTruth ? truth : pick(random, wrongs));
  item->answer = stateTruth ? "对" : "错";
  item->truth = std::move(truth);
  return item;
}

std::optional<QuizItem> makeJudge(const QuizItem& problem, Random& random) {
  return makeJudge(problem, nullptr, random);
}

std::optional<QuizItem> buildItem(const QuizItem& problem, std::string_view want,
                                  const std::vector<RawProblem>* pool, Random& random) {
  if (want == "choice") return makeChoice(problem, pool, random);
  if (want == "judge") return makeJudge(problem, pool, random);
  return blankItem(problem);
}

}  // namespace quillo
