// Notebook rules that need neither the engine nor a browser: which stored
// values are taken, when a question type counts as weak, and the order of
// the items due. The review schedule itself is the engine's and is tested
// through the page in tests/e2e.
import assert from "node:assert/strict";
import test from "node:test";

import { createNotebook, notebookFault, NOTEBOOK_KEY } from "../../page/notebook.js";
import { quizItemOf } from "../../page/shared.js";
import { guardedStorage } from "../../page/storage.js";

const ITEM = {
  question: "27 + 48",
  answer: "75",
  type: "blank",
  subject: "math",
  grade: "g3",
  box: 1,
  last: "2026-12-10",
  due: "2026-12-11",
  firstSeen: "2026-12-10",
  wrongCount: 1,
};

function notebookWith(items, mastery = {}) {
  return { version: 1, items, mastered: 0, mastery };
}

test("a stored notebook is taken only as the page could have written it", () => {
  const cases = [
    ["empty", notebookWith([]), ""],
    ["one item and a type", notebookWith([ITEM], { "math:g3:addSub": { h: "0101", d: "2026-12-10" } }), ""],
    ["another version", { ...notebookWith([]), version: 2 }, "错题本版本不符"],
    ["items that are no list", { ...notebookWith([]), items: {} }, "错题列表无效"],
    ["the same question twice", notebookWith([ITEM, { ...ITEM, box: 2 }]), "错题重复"],
    ["an empty question", notebookWith([{ ...ITEM, question: " " }]), "错题记录无效"],
    ["an unknown item type", notebookWith([{ ...ITEM, type: "essay" }]), "错题记录无效"],
    ["a grade past 12", notebookWith([{ ...ITEM, grade: "g13" }]), "错题记录无效"],
    ["box 6", notebookWith([{ ...ITEM, box: 6 }]), "错题记录无效"],
    ["a due day that does not exist", notebookWith([{ ...ITEM, due: "2026-02-30" }]), "错题记录无效"],
    ["eleven options", notebookWith([{ ...ITEM, options: Array(11).fill("a") }]), "错题记录无效"],
    ["a text flag", notebookWith([{ ...ITEM, bank: "yes" }]), "错题记录无效"],
    ["a negative mastered count", { ...notebookWith([]), mastered: -1 }, "已掌握数无效"],
    ["a history of 21 answers", notebookWith([], { k: { h: "1".repeat(21), d: "2026-12-10" } }), "题型记录无效"],
    ["a history with other marks", notebookWith([], { k: { h: "1x0", d: "2026-12-10" } }), "题型记录无效"],
  ];
  for (const [name, value, fault] of cases) assert.equal(notebookFault(value), fault, name);
});

function memoryStorage(initial) {
  const data = new Map(Object.entries(initial || {}));
  return {
    getItem: (key) => (data.has(key) ? data.get(key) : null),
    setItem: (key, value) => data.set(key, String(value)),
    removeItem: (key) => data.delete(key),
  };
}

function loadNotebook(stored) {
  const initial = stored ? { [NOTEBOOK_KEY]: JSON.stringify(stored) } : {};
  const notebook = createNotebook(
    guardedStorage(() => memoryStorage(initial)),
    () => "2026-12-16",
  );
  notebook.load();
  return notebook;
}

// An engine that refuses the schedule: answers still count towards mastery.
const noSchedule = () => Promise.reject("offline");

test("a type is weak below 60 % over its last 20 answers, once it has 5", async () => {
  const cases = [
    ["four wrong answers are too few to judge", "0000", false],
    ["two of five right", "11000", true],
    ["three of five right", "11100", false],
    ["eleven of twenty right", "11111111111000000000", true],
    ["older answers past twenty drop out", "0000000000" + "11111111111111000000", false],
  ];
  for (const [name, history, weak] of cases) {
    const notebook = loadNotebook();
    const records = [...history].map((c, i) => ({
      subject: "math",
      typeKey: "addSub",
      question: `${i} + 1`,
      answer: String(i + 1),
      correct: c === "1",
    }));
    await notebook.recordQuiz(records, { subject: "math", edition: "pep", grade: "g3" }, noSchedule);
    const [row] = notebook.typeMastery("math", "g3", [{ key: "addSub", label: "加减" }]);
    assert.equal(row.weak, weak, name);
    assert.equal(row.answered, Math.min(history.length, 20), name);
  }
});

test("items due come oldest due first, then first seen", async () => {
  const items = [
    { ...ITEM, question: "a", due: "2026-12-15", firstSeen: "2026-12-01" },
    { ...ITEM, question: "b", due: "2026-12-14", firstSeen: "2026-12-05" },
    { ...ITEM, question: "c", due: "2026-12-15", firstSeen: "2026-11-30" },
    { ...ITEM, question: "d", due: "2026-12-20", firstSeen: "2026-11-01" },
  ];
  const notebook = loadNotebook(notebookWith(items));
  const asked = [];
  const engine = (name, args) => {
    asked.push(name);
    return Promise.resolve(args.items.map((item) => item.due <= args.today));
  };
  const due = await notebook.dueItems(engine);
  assert.deepEqual(
    due.map((item) => item.question),
    ["b", "c", "a"],
  );
  assert.deepEqual(asked, ["review_due"]);
  assert.deepEqual(await loadNotebook(notebookWith(items)).dueItems(noSchedule), [], "no schedule, nothing due");
});

// An engine whose schedule keeps every wrong item in box 1, due tomorrow.
const boxOne = (name, args) =>
  name === "review_step"
    ? Promise.resolve({ box: 1, last: args.today, due: "2026-12-17" })
    : Promise.reject(new Error(name));

const QUANTITY = {
  subject: "physics",
  type: "blank",
  question: "一辆车 2 小时行驶 144 千米，速度是多少？",
  answer: "72 km/h",
  answerKind: "quantity",
  typeKey: "speed",
};
// An item kept before items said what their answer is.
const PLAIN = { subject: "math", type: "blank", question: "27 + 48", answer: "75", typeKey: "addSub" };

function wrongRecord(item, userAnswer, reason) {
  const record = { ...item, userAnswer, correct: false, skipped: userAnswer === "" };
  if (reason !== undefined) record.reason = reason;
  return record;
}

test("the answer kind and why the last answer was wrong outlive save, load, backup and review", async () => {
  const storage = memoryStorage();
  const open = () => {
    const notebook = createNotebook(
      guardedStorage(() => storage),
      () => "2026-12-16",
    );
    notebook.load();
    return notebook;
  };
  const context = { subject: "physics", edition: "pep", grade: "g8" };
  await open().recordQuiz(
    [wrongRecord(QUANTITY, "72 m/s", "数值对了，单位不对"), wrongRecord(PLAIN, "74")],
    context,
    boxOne,
  );

  const loaded = open();
  const byQuestion = (notebook) => new Map(notebook.items().map((item) => [item.question, item]));
  const kept = byQuestion(loaded).get(QUANTITY.question);
  assert.equal(kept.answerKind, "quantity");
  assert.deepEqual([kept.lastWrong, kept.lastReason], ["72 m/s", "数值对了，单位不对"]);
  const plain = byQuestion(loaded).get(PLAIN.question);
  assert.equal("answerKind" in plain, false);
  assert.equal("lastReason" in plain, false);

  // Asked again in a review: the kind and grade go to the engine and the
  // hint, the old answer and reason do not.
  assert.deepEqual(quizItemOf(kept), { ...QUANTITY, grade: "g8" });
  assert.deepEqual(quizItemOf(plain), { ...PLAIN, subject: "math", grade: "g8" });

  const restored = loadNotebook();
  const backup = restored.readBackup(loaded.exportText({}));
  assert.equal(backup.error, undefined);
  restored.mergeBackup({}, backup);
  assert.deepEqual(byQuestion(restored).get(QUANTITY.question), kept);
  assert.deepEqual(byQuestion(restored).get(PLAIN.question), plain);

  // A later wrong answer with no reason (a skip) takes the old reason away.
  await loaded.recordQuiz([wrongRecord(QUANTITY, "")], {}, boxOne);
  const later = byQuestion(open()).get(QUANTITY.question);
  assert.deepEqual([later.lastWrong, "lastReason" in later, later.wrongCount], ["", false, 2]);
});
