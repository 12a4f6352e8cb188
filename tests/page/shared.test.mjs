// Escaping for HTML and the quiz item asked again from a record, its choices
// in a new order.
import assert from "node:assert/strict";
import test from "node:test";

import { askedAgain, esc, quizItemOf } from "../../page/shared.js";

test("escaping leaves no markup and shows nothing for a missing value", () => {
  const cases = [
    [`<b class="x">'&'</b>`, "&lt;b class=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/b&gt;"],
    ["&amp;", "&amp;amp;"],
    [0, "0"],
    [undefined, ""],
    [null, ""],
  ];
  for (const [value, expected] of cases) assert.equal(esc(value), expected, String(value));
});

test("a record asked again keeps what grades and draws it, not the last answer or the schedule", () => {
  const item = {
    subject: "math",
    type: "choice",
    question: "1 千克 = ? 克",
    answer: "1000",
    truth: "1000",
    options: ["10", "100", "1000", "10000"],
    accepted: ["1000克"],
    orderFree: true,
    kind: "unit",
    answerKind: "quantity",
    typeKey: "unit",
    source: "题库",
    bank: true,
    grade: "g3",
  };
  const cases = [
    ["an answered quiz record", { userAnswer: "100", correct: false, skipped: false, reason: "数值对了，单位不对" }],
    [
      "a notebook entry",
      {
        edition: "pep",
        box: 2,
        last: "2026-12-10",
        due: "2026-12-13",
        firstSeen: "2026-12-09",
        wrongCount: 1,
        lastWrong: "100",
        lastReason: "数值对了，单位不对",
      },
    ],
  ];
  for (const [name, extra] of cases) {
    assert.deepEqual(quizItemOf({ ...item, ...extra }), item, name);
  }
  assert.deepEqual(quizItemOf({ subject: "math", type: "blank", question: "1 + 1", answer: "2", correct: true }), {
    subject: "math",
    type: "blank",
    question: "1 + 1",
    answer: "2",
  });
});

// A fixed run of draws in [0, 1), one per swap of the shuffle.
function drawsOf(values) {
  let next = 0;
  return () => values[next++ % values.length];
}

test("an item asked again keeps its question and answer and reorders only a choice's options", () => {
  const choice = {
    subject: "math",
    type: "choice",
    question: "573 × 17 = ?",
    answer: "9741",
    options: ["9741", "4011", "9731", "1146"],
    userAnswer: "4011",
    correct: false,
  };
  const judge = { subject: "math", type: "judge", question: "7 + 8 = 16", answer: "错", options: ["对", "错"] };
  const cases = [
    // Each place from the last swaps with the first: the answer moves to the end.
    ["a choice, every draw low", choice, [0], ["4011", "9731", "1146", "9741"]],
    ["a choice, every draw high", choice, [0.99], ["9741", "4011", "9731", "1146"]],
    ["a true/false item keeps 对 before 错", judge, [0], ["对", "错"]],
  ];
  for (const [name, record, draws, options] of cases) {
    const again = askedAgain(record, drawsOf(draws));
    assert.equal(again.question, record.question, name);
    assert.equal(again.answer, record.answer, name);
    assert.deepEqual(again.options, options, name);
    assert.equal(again.userAnswer, undefined, name);
  }
  assert.deepEqual(choice.options, ["9741", "4011", "9731", "1146"], "the record itself is left as it was");
  const orders = new Set();
  for (let i = 0; i < 50; i += 1) orders.add(askedAgain(choice).options.join("|"));
  assert.ok(orders.size > 1, "Math.random gives new orders");
});
