// The generators of the mathematics grade registry. Each draws from the given
// source and returns one problem; the answer is computed, never looked up.
#pragma once

#include "engine/random.h"
#include "engine/subject_engine.h"

namespace quillo::math {

// The three chain forms (add2, sub2, mix) that grades 1 and 2 share; only the
// ranges differ. Draws: add2 a, b, then c ∈ [addCMin, addTotal − a − b];
// sub2 a, then b ∈ [subBMin, a − subBGap], c ∈ [1, a − b]; mix a, b, then c ∈ [1, a + b].
struct ChainRanges {
  long long addAMin, addAMax, addBMin, addBMax, addCMin, addTotal;
  long long subAMin, subAMax, subBMin, subBGap;
  long long mixAMin, mixAMax, mixBMin, mixBMax;
};
RawProblem chainProblem(Random& random, const ChainRanges& ranges);

// Grade 1
RawProblem g1AddSub10(Random& random);
RawProblem g1CarryAdd(Random& random);
RawProblem g1BorrowSub(Random& random);
RawProblem g1NoCarry20(Random& random);
RawProblem g1Chain(Random& random);
RawProblem g1Compare(Random& random);
RawProblem g1AddSubStory(Random& random);

// Grade 2
RawProblem g2AddSub100(Random& random);
RawProblem g2Chain100(Random& random);
RawProblem g2TableMul(Random& random);
RawProblem g2TableDiv(Random& random);
RawProblem g2MulAddSub(Random& random);
RawProblem g2Times(Random& random);
RawProblem g2Unit(Random& random);
RawProblem g2MulDivStory(Random& random);

// Grade 3
RawProblem g3AddSub(Random& random);
RawProblem g3Mul1Digit(Random& random);
RawProblem g3Mul2by2(Random& random);
RawProblem g3Div1Digit(Random& random);
RawProblem g3DivRemainder(Random& random);
RawProblem g3SameDenFraction(Random& random);
RawProblem g3PerimeterArea(Random& random);
RawProblem g3Unit3(Random& random);
RawProblem g3StepStory(Random& random);

}  // namespace quillo::math
