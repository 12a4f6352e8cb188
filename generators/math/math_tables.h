// The mathematics engine's content tables, compiled from generators/math/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"

namespace quillo::math {

// A word-problem sentence; "{}" marks each inserted value. `kind` names the
// list it belongs to (see story_wordings.h); `unit` is the unit its question
// counts the answer in, empty where it asks a bare number.
struct StoryWording {
  const char* kind;
  const char* wording;
  const char* unit;
};

std::span<const StoryWording> STORY_WORDINGS();
// The sentences of the grade 4 to 6 story types (see upper_primary_stories.h).
std::span<const StoryWording> UPPER_PRIMARY_STORIES();

// The words a question uses to say which form its answer takes ("分解因式：",
// "（用分数表示）"); `form` names the row for the code (see answer_forms.h).
struct AnswerFormWording {
  const char* form;
  const char* wording;
};

std::span<const AnswerFormWording> ANSWER_FORMS();

// The editions besides "pep" and the grades they teach otherwise.
std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::math

namespace quillo::math {

// Grades 7 to 12. A trigonometric value of a special angle, written as the
// answer form ("√3/2", "-1").
struct TrigValue {
  const char* function;
  int degrees;
  const char* value;
};

std::span<const TrigValue> SECONDARY_TRIG_BASIC();
std::span<const TrigValue> SECONDARY_TRIG_INDUCED();

// The two legs of a right triangle with a whole hypotenuse.
struct LegPair {
  int a;
  int b;
};

std::span<const LegPair> SECONDARY_PYTHAGOREAN();

// A complex number re + im·i with a whole modulus.
struct GaussianPair {
  int re;
  int im;
};

std::span<const GaussianPair> SECONDARY_PYTHAGOREAN_COMPLEX();

// base^(numerator/denominator), where base is a perfect denominator-th power.
struct FractionalPower {
  int base;
  int numerator;
  int denominator;
};

std::span<const FractionalPower> SECONDARY_FRACTIONAL_POWERS();

struct SquareFree {
  int radicand;
};

std::span<const SquareFree> SECONDARY_SQUAREFREE();

// An event of one fair die ("die", count 1) or of fair coins ("coins", count
// of coins). Die events: equal, greater, less (than value), even, odd,
// multiple (of value); coin events: heads (exactly value), headsAtLeast.
struct ChanceEvent {
  const char* experiment;
  int count;
  const char* event;
  int value;
  const char* wording;
};

std::span<const ChanceEvent> SECONDARY_CHANCE_EVENTS();

// Word-problem sentences of grades 7 to 12, in the shape of StoryWording;
// see secondary_content.h for the values each kind takes.
std::span<const StoryWording> SECONDARY_STORY_WORDINGS();

// The editions besides "pep" and the grades they teach otherwise.
std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::math
