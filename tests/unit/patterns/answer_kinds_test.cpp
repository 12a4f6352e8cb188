// Every fill-in the bank can ask states what its answer is, in a kind the
// grader reads, so no bank answer is compared as bare text.
#include <gtest/gtest.h>

#include <string>

#include "bank/exam_bank.h"
#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"
#include "engine/answer_kind.h"

namespace quillo::bank {
namespace {

void expectReadableKind(std::string_view kind, const std::string& where) {
  auto stated = parseStatedKind(kind);
  ASSERT_TRUE(stated.has_value()) << where << ": \"" << kind << "\"";
  EXPECT_NE(stated->kind, AnswerKind::text) << where;
}

TEST(BankAnswerKinds, EveryFillInEntryStatesItsKind) {
  for (const auto& entry : EXAM_BANK()) {
    QuizItem item = bankItem(entry);
    if (!item.type.empty()) continue;
    expectReadableKind(item.answerKind, entry.question);
  }
}

TEST(BankAnswerKinds, EveryClassicGeneratorStatesItsKind) {
  for (const auto& group : GEN_GROUPS()) {
    for (const auto& gen : *group.gens) {
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Random random(seed);
        auto item = gen.gen(random);
        if (!item || !item->type.empty()) continue;
        std::string_view kind = item->answerKind.empty() ? gen.answerKind : item->answerKind;
        expectReadableKind(kind, group.subject + " " + gen.key);
      }
    }
  }
}

TEST(BankAnswerKinds, EveryFactRowHasAReadableKind) {
  for (auto table : {LITERATURE(), HISTORY(), GEO(), BIO(), POL(), PHYS_FACTS(), CHEM_FACTS()}) {
    for (const auto& fact : table) expectReadableKind(factAnswerKind(fact), fact.text);
  }
}

}  // namespace
}  // namespace quillo::bank
