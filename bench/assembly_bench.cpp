// Quiz assembly beside the bare generation it is built on: a 30-item quiz asks
// the engine for 30 + 24 problems, so assembly's own share is the difference.
#include <benchmark/benchmark.h>

#include "bank/exam_bank.h"
#include "bank/patterns/patterns.h"
#include "quiz/assembly.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

void BuildQuiz(benchmark::State& state, const char* subject, const char* grade) {
  Random random(7);
  QuizSetup setup{subject, "pep", grade, 0, 30, "mix", ""};
  for (auto _ : state) benchmark::DoNotOptimize(buildQuiz(setup, random));
}
BENCHMARK_CAPTURE(BuildQuiz, math_g3, "math", "g3");
BENCHMARK_CAPTURE(BuildQuiz, math_g9, "math", "g9");
BENCHMARK_CAPTURE(BuildQuiz, chinese_g5, "chinese", "g5");
BENCHMARK_CAPTURE(BuildQuiz, english_g11, "english", "g11");
BENCHMARK_CAPTURE(BuildQuiz, physics_g9, "physics", "g9");
BENCHMARK_CAPTURE(BuildQuiz, history_g8, "history", "g8");
BENCHMARK_CAPTURE(BuildQuiz, mixed_g2, "mixed", "g2");
BENCHMARK_CAPTURE(BuildQuiz, mixed_g9, "mixed", "g9");

void BareGeneration(benchmark::State& state) {
  Random random(7);
  const SubjectEngine& engine = *subjectOf("math")->engine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(genOne(engine, "pep", "g3", 0, 30 + 24, nullptr, random));
  }
}
BENCHMARK(BareGeneration);

// Everything assembly draws on before it builds a single item.
void BareSources(benchmark::State& state) {
  Random random(7);
  const SubjectEngine& engine = *subjectOf("math")->engine;
  const std::optional<std::string> subject = "math";
  for (auto _ : state) {
    benchmark::DoNotOptimize(genOne(engine, "pep", "g3", 0, 30 + 24, nullptr, random));
    benchmark::DoNotOptimize(bank::bankFor(subject, "g3"));
    benchmark::DoNotOptimize(bank::patternProblems(subject, "g3", 45, nullptr, random));
  }
}
BENCHMARK(BareSources);

}  // namespace
}  // namespace quillo
