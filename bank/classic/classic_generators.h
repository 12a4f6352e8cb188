// Classic exam problems made by construction: each generator draws the answer
// and the hidden quantities first and derives the numbers shown from them, so
// every problem is consistent and its answer is exact.
#pragma once

#include <optional>

#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/subject_engine.h"

namespace quillo::bank::classic {

// Mathematics, physics and chemistry generators return a raw problem, or
// nothing when the drawn parameters are rejected (only profitLoss and age do).
using ClassicGenerator = std::optional<RawProblem> (*)(Random&);
// English generators return a typed choice item: type, question, answer,
// truth (= answer) and shuffled options.
using ChoiceGenerator = QuizItem (*)(Random&);

// Mathematics word problems, grades 2 to 6.
std::optional<RawProblem> lineup(Random& random);
std::optional<RawProblem> ropeLeft(Random& random);
std::optional<RawProblem> chickRabbit(Random& random);
std::optional<RawProblem> meet(Random& random);
std::optional<RawProblem> chase(Random& random);
std::optional<RawProblem> workTogether(Random& random);
std::optional<RawProblem> treeBoth(Random& random);
std::optional<RawProblem> treeRound(Random& random);
std::optional<RawProblem> sumDiff(Random& random);
std::optional<RawProblem> sumMulti(Random& random);
std::optional<RawProblem> diffMulti(Random& random);
std::optional<RawProblem> profitLoss(Random& random);
std::optional<RawProblem> restore1(Random& random);
std::optional<RawProblem> restore2(Random& random);
std::optional<RawProblem> age(Random& random);
std::optional<RawProblem> normalize1(Random& random);
std::optional<RawProblem> average(Random& random);
std::optional<RawProblem> avgSpeed(Random& random);
std::optional<RawProblem> area(Random& random);
std::optional<RawProblem> cubeVol(Random& random);
std::optional<RawProblem> circleArea(Random& random);
std::optional<RawProblem> cylinderVol(Random& random);
std::optional<RawProblem> concentration(Random& random);
std::optional<RawProblem> discount(Random& random);
std::optional<RawProblem> discountBack(Random& random);
std::optional<RawProblem> attendance(Random& random);
std::optional<RawProblem> ratio(Random& random);
std::optional<RawProblem> scale(Random& random);
std::optional<RawProblem> fractionApp(Random& random);
std::optional<RawProblem> fractionDiv(Random& random);

// Mathematics, grades 7 to 9.
std::optional<RawProblem> rationalMix(Random& random);
std::optional<RawProblem> consecutive(Random& random);
std::optional<RawProblem> supplement(Random& random);
std::optional<RawProblem> linearEq(Random& random);
std::optional<RawProblem> eqSystem(Random& random);
std::optional<RawProblem> linearFn(Random& random);
std::optional<RawProblem> pythagoras(Random& random);
std::optional<RawProblem> quadRoot(Random& random);
std::optional<RawProblem> diceProb(Random& random);
std::optional<RawProblem> similar(Random& random);
std::optional<RawProblem> sector(Random& random);
std::optional<RawProblem> quadraticVertex(Random& random);

// Physics.
std::optional<RawProblem> phSpeed(Random& random);
std::optional<RawProblem> phDensity(Random& random);
std::optional<RawProblem> phGravity(Random& random);
std::optional<RawProblem> phPressure(Random& random);
std::optional<RawProblem> phBuoyancy(Random& random);
std::optional<RawProblem> phWork(Random& random);
std::optional<RawProblem> phPower(Random& random);
std::optional<RawProblem> phOhm(Random& random);
std::optional<RawProblem> phElecPower(Random& random);
std::optional<RawProblem> phEnergy(Random& random);

// Chemistry.
std::optional<RawProblem> chMr(Random& random);
std::optional<RawProblem> chMassFraction(Random& random);

// English grammar choices.
QuizItem enCompare(Random& random);
QuizItem enProgressive(Random& random);
QuizItem enThird(Random& random);
QuizItem enThereBe(Random& random);
QuizItem enWh(Random& random);
QuizItem enPrep(Random& random);
QuizItem enSinceFor(Random& random);
QuizItem enPassive(Random& random);
QuizItem enObjectClause(Random& random);
QuizItem enModal(Random& random);

}  // namespace quillo::bank::classic
