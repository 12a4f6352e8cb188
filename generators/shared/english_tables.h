// The exception tables of the English word-form rules, compiled from
// generators/shared/tables/.
#pragma once

#include <span>

namespace quillo {

// A noun whose plural the spelling rules do not give (child → children,
// knife → knives, potato → potatoes).
struct IrregularPlural {
  const char* singular;
  const char* plural;
};

// A verb with its past tense and past participle.
struct IrregularPast {
  const char* base;
  const char* past;
  const char* participle;
};

// An adjective or adverb with its comparative and superlative.
struct IrregularCompare {
  const char* base;
  const char* comparative;
  const char* superlative;
};

// A word of more than one syllable stressed on its last syllable, so its final
// consonant doubles like that of a one-syllable word (begin → beginning).
struct FinalStressWord {
  const char* word;
};

// A form the rules and tables do not give that a textbook still accepts
// (fish → fishes, little → littler), so it is never offered as a wrong one.
struct AlsoRightForm {
  const char* base;
  const char* form;
};

std::span<const IrregularPlural> IRREGULAR_PLURAL();
std::span<const IrregularPast> IRREGULAR_PAST();
std::span<const IrregularCompare> IRREGULAR_COMPARE();
std::span<const FinalStressWord> FINAL_STRESS_WORDS();
std::span<const AlsoRightForm> ALSO_RIGHT_FORMS();

}  // namespace quillo
