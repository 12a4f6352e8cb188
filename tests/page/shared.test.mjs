// Escaping for HTML and the quiz item asked again from a record.
import assert from "node:assert/strict";
import test from "node:test";

import { esc, quizItemOf } from "../../page/shared.js";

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
