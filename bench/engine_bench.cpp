// Engine hot paths: drawing a grade's problems and grading an answer.
#include <benchmark/benchmark.h>

#include "engine/grading.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

// 54 problems (a 30-item quiz's request) of one grade of one subject engine.
void GenerateGradeProblems(benchmark::State& state, const SubjectEngine* engine,
                           const std::string& grade) {
  Random random(42);
  for (auto _ : state) {
    benchmark::DoNotOptimize(generateGradeProblems(*engine, "pep", grade, {}, 54, random));
  }
  state.SetItemsProcessed(state.iterations() * 54);
}

// One benchmark per subject and grade, named "GenerateGradeProblems/math/g7".
const bool GRADES_REGISTERED = [] {
  for (const auto& subject : SUBJECTS()) {
    for (const auto& grade : subject.engine->grades) {
      std::string name = "GenerateGradeProblems/" + subject.key + "/" + grade.value;
      benchmark::RegisterBenchmark(name.c_str(), GenerateGradeProblems, subject.engine,
                                   grade.value);
    }
  }
  return true;
}();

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
