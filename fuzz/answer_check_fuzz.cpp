// Answer normalising and checking: the first line is the expected answer,
// the rest the pupil's text, graded by text and as each numeric kind.
#include <string_view>

#include "engine/forms.h"
#include "engine/grading.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  quillo::QuizItem item;
  item.type = "blank";
  item.answer = std::string(input.substr(0, split));
  const std::string_view user = split == std::string_view::npos ? "" : input.substr(split + 1);
  quillo::norm(user);
  quillo::checkAnswer(item, user);
  // The same pair read as each kind that parses maths.
  for (const char* kind : {"quantity", "percent", "number:fraction", "expression:factored",
                           "expression:expanded", "solutions", "interval"}) {
    item.answerKind = kind;
    quillo::gradeAnswer(item, user);
  }
  item.answerKind.clear();
  // The pupil's text stands in for a question the slips and statements read.
  quillo::Random random(1);
  quillo::numericSlips(item.answer, user, random);
  quillo::fractionSlips(item.answer, user);
  quillo::statementOf(user, item.answer);
  quillo::pinyinToneDistractors(item.answer);
  quillo::lenTolerance(item.answer);
  return 0;
}
