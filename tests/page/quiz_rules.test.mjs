// The setup screen's note on how many items a setup gives, the longest run
// of right answers on the result screen, and the typing hint of an item.
import assert from "node:assert/strict";
import test from "node:test";

import { answerHintOf, availableNote, bestStreakOf } from "../../page/quiz_rules.js";

const QUIZ_TYPES = [
  { value: "mix", label: "智能混合" },
  { value: "choice", label: "选择题" },
  { value: "judge", label: "判断题" },
];

test("the note names the quiz type and warns only below the chosen count", () => {
  const cases = [
    [0, "choice", 10, "⚠️ 这个年级暂时没有选择题，换一种题型试试", true],
    [0, "judge", 10, "⚠️ 这个单元暂时没有判断题，换一种题型试试", true, "m3a1"],
    [0, "mix", 10, "⚠️ 这个年级暂时没有可出的题目，换个年级或难度试试", true],
    [7, "judge", 10, "⚠️ 当前设置约可出 7 道判断题，少于所选的 10 题，将按实际题数出题", true],
    [10, "choice", 10, "📝 当前设置约可出 10 道选择题", false],
    [99, "mix", 30, "📝 当前设置约可出 99 道题目", false],
    [100, "mix", 30, "📝 当前设置可出 100 道以上题目", false],
    // A type the catalog does not list is named by the general word.
    [50, "blank", 10, "📝 当前设置约可出 50 道题目", false],
  ];
  for (const [available, quizType, count, text, warn, unit = ""] of cases) {
    assert.deepEqual(availableNote(available, { quizType, count, unit }, QUIZ_TYPES), { text, warn }, text);
  }
});

test("the best streak is the longest run of right answers", () => {
  const cases = [
    ["", 0],
    ["0", 0],
    ["1", 1],
    ["110111", 3],
    ["1110110", 3],
    ["0101", 1],
  ];
  for (const [answers, best] of cases) {
    const records = [...answers].map((c) => ({ correct: c === "1" }));
    assert.equal(bestStreakOf(records), best, answers);
  }
});

const HINTS = [
  { kind: "quantity", from: "g1", to: "g2", text: "q young" },
  { kind: "quantity", from: "g3", to: "g6", text: "q primary" },
  { kind: "quantity", from: "g10", to: "g12", text: "q senior" },
  { kind: "pinyin", from: "g1", to: "g12", text: "p any" },
  { kind: "pinyin:toned", from: "g3", to: "g12", text: "p toned" },
  { kind: "formula", from: "g9", to: "g12", text: "f" },
];

test("a fill-in item's hint is its kind's for the grade's band", () => {
  const cases = [
    ["quantity", "g2", "q young"],
    ["quantity", "g3", "q primary"],
    ["quantity", "g6", "q primary"],
    ["quantity", "g12", "q senior"],
    // Between bands, the nearest one; past the last, the last.
    ["quantity", "g8", "q primary"],
    ["quantity", "g9", "q senior"],
    ["formula", "g7", "f"],
    // A form's own row wins within its band; outside it, the bare kind's.
    ["pinyin:toned", "g4", "p toned"],
    ["pinyin:toned", "g1", "p any"],
    ["pinyin", "g4", "p any"],
    // A form without rows of its own takes the bare kind's.
    ["quantity:h", "g11", "q senior"],
    // No grade: the youngest band.
    ["quantity", undefined, "q young"],
    // No kind, or a kind without rows: no hint of its own.
    [undefined, "g3", ""],
    ["", "g3", ""],
    ["english", "g3", ""],
  ];
  for (const [kind, grade, text] of cases) {
    assert.equal(answerHintOf(HINTS, kind, grade), text, `${kind} ${grade}`);
  }
  assert.equal(answerHintOf(null, "quantity", "g3"), "", "hints not loaded");
});
