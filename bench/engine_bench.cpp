// Engine hot paths: drawing a grade's problems and grading an answer.
#include <benchmark/benchmark.h>

#include "engine/grading.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

void GenerateGradeProblems(benchmark::State& state) {
  const std::string grade = "g" + std::to_string(state.range(0));
  const SubjectEngine& engine = *subjectOf("math")->engine;
  Random random(42);
  for (auto _ : state) {
    benchmark::DoNotOptimize(generateGradeProblems(engine, "pep", grade, {}, 54, random));
  }
  state.SetItemsProcessed(state.iterations() * 54);
}
BENCHMARK(GenerateGradeProblems)->DenseRange(1, 3);

void CheckAnswer(benchmark::State& state) {
  struct Case {
    const char* answer;
    const char* user;
  };
  const Case cases[] = {{"16 平方厘米", "16"}, {"nǐ hǎo", "ni hao"}, {"5 余 2", "5"},
                        {"Apple", "apple."},   {"2/3", "2/3"},       {"tiān", "tián"}};
  QuizItem item;
  item.type = "blank";
  for (auto _ : state) {
    for (const auto& c : cases) {
      item.answer = c.answer;
      benchmark::DoNotOptimize(checkAnswer(item, c.user));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(cases)));
}
BENCHMARK(CheckAnswer);

}  // namespace
}  // namespace quillo
