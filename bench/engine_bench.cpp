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

// One answer of each kind, read and compared by meaning: the algebra of the
// numeric kinds is the costly part.
void CheckAnswerByKind(benchmark::State& state) {
  struct Case {
    const char* kind;
    const char* answer;
    const char* user;
  };
  const Case cases[] = {
      {"quantity", "1.26×10⁵ J", "126000"},
      {"percent", "12%", "12.0%"},
      {"number", "2√6", "2sqrt6"},
      {"expression:factored", "(x − 3)²", "(x-3)^2"},
      {"solutions", "x₁ = 0，x₂ = 6", "x=6或x=0"},
      {"interval", "(−∞, −1) ∪ (1, +∞)", "x<-1或x>1"},
      {"labelled", "鸡 3 只，兔 11 只", "兔11只，鸡3只"},
      {"formula", "H₂SO₄", "H2SO4"},
      {"pinyin:toned", "hào", "hao4"},
      {"english", "don't", "do not"},
      {"term", "倒像（上下左右颠倒）", "倒像"},
      {"list", "广州、厦门、福州、宁波、上海", "上海、宁波、福州、厦门、广州"},
  };
  QuizItem item;
  item.type = "blank";
  for (auto _ : state) {
    for (const auto& c : cases) {
      item.answerKind = c.kind;
      item.answer = c.answer;
      benchmark::DoNotOptimize(checkAnswer(item, c.user));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(cases)));
}
BENCHMARK(CheckAnswerByKind);

}  // namespace
}  // namespace quillo
