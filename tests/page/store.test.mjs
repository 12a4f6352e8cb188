// The progress store on its own, over an in-memory storage: record
// merging, new-record decisions, totals, subject stars, the exact stored
// JSON and the backup of unreadable values.
import assert from "node:assert/strict";
import test from "node:test";

import { guardedStorage } from "../../page/storage.js";
import { createStore, storeFault } from "../../page/store.js";

function memoryStorage(initial) {
  const data = new Map(Object.entries(initial || {}));
  return {
    data,
    getItem: (key) => (data.has(key) ? data.get(key) : null),
    setItem: (key, value) => data.set(key, String(value)),
    removeItem: (key) => data.delete(key),
  };
}

// Loads store.js against the given stored values and returns its API and
// the storage behind it.
function loadStore(initial) {
  const localStorage = memoryStorage(initial);
  return { store: loadStoreOn(localStorage), localStorage };
}

const SETUP = { edition: "pep", grade: "g3", tier: 0, count: 10, timer: true, quizType: "mix", unit: "" };

test("quizzes merge into the statistics of their subject and grade", async (t) => {
  const cases = [
    {
      name: "8 of 10 then 9 of 10: the second is a new record",
      quizzes: [
        [10, 8, 2],
        [10, 9, 3],
      ],
      records: [true, true],
      member: { answered: 20, correct: 17, stars: 3, accuracy: 0.9 },
    },
    {
      name: "9 of 10 then 8 of 10: the best stays",
      quizzes: [
        [10, 9, 3],
        [10, 8, 2],
      ],
      records: [true, false],
      member: { answered: 20, correct: 17, stars: 3, accuracy: 0.9 },
    },
    {
      name: "a first quiz with nothing right is no record",
      quizzes: [[10, 0, 0]],
      records: [false],
      member: { answered: 10, correct: 0, stars: 0, accuracy: 0 },
    },
    {
      name: "a first quiz with one right is a record without stars",
      quizzes: [[10, 1, 0]],
      records: [true],
      member: { answered: 10, correct: 1, stars: 0, accuracy: 0.1 },
    },
    {
      name: "same stars, better accuracy is a record",
      quizzes: [
        [3, 2, 1],
        [10, 7, 1],
      ],
      records: [true, true],
      member: { answered: 13, correct: 9, stars: 1, accuracy: 0.7 },
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const { store, localStorage } = loadStore();
      const records = c.quizzes.map(([n, right, stars]) => store.recordQuiz("math", SETUP, n, right, stars));
      assert.deepEqual(records, c.records);
      const saved = JSON.parse(localStorage.getItem("quillo_v1"));
      assert.deepEqual(saved.stats["math:g3"], c.member);
    });
  }
});

test("the stored value has the fixed shape, order and compact form", () => {
  const { store, localStorage } = loadStore({
    quillo_v1: JSON.stringify({
      junk: 1,
      stats: { "physics:g8": { answered: 3, correct: 2, stars: 1, accuracy: 0.6666666666666666 } },
    }),
  });
  store.recordQuiz("mixed", Object.assign({}, SETUP, { grade: "g7", unit: "" }), 3, 2, 1);
  assert.equal(
    localStorage.getItem("quillo_v1"),
    '{"last":{"subject":"mixed","edition":"pep","grade":"g7","tier":0,"count":10,"timer":true,' +
      '"quizType":"mix","unit":""},"stats":{"physics:g8":{"answered":3,"correct":2,"stars":1,' +
      '"accuracy":0.6666666666666666},"mixed:g7":{"answered":3,"correct":2,"stars":1,' +
      '"accuracy":0.6666666666666666}}}',
  );
  assert.equal(store.subjectStars("mixed"), 1);
  assert.equal(store.subjectStars("math"), 0);
  assert.equal(localStorage.getItem("quillo_v1_backup"), null, "a readable value needs no backup");
});

test("totals and stars read missing members as 0", () => {
  const { store } = loadStore({
    quillo_v1: JSON.stringify({
      stats: {
        "math:g3": { answered: 2, correct: 1, stars: 2 },
        "math:g4": { answered: 1, stars: 3 },
        "mathx:g1": { stars: 1 },
        "physics:g8": {},
      },
    }),
  });
  assert.deepEqual({ ...store.totals() }, { answered: 3, correct: 1 });
  assert.equal(store.subjectStars("math"), 3);
  assert.equal(store.subjectStars("mathx"), 1);
  assert.equal(store.subjectStars("physics"), 0);
});

test("stored values that give an empty store", async (t) => {
  const cases = [
    { name: "missing", value: undefined, backup: null },
    { name: "not JSON", value: "{not json", backup: "{not json" },
    { name: "null", value: "null", backup: null },
    { name: "false", value: "false", backup: null },
    { name: "zero", value: "0", backup: null },
    { name: "empty text", value: '""', backup: null },
    { name: "a number", value: "42", backup: "42" },
    { name: "a list", value: "[1,2]", backup: "[1,2]" },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const { store, localStorage } = loadStore(c.value === undefined ? {} : { quillo_v1: c.value });
      assert.deepEqual({ ...store.totals() }, { answered: 0, correct: 0 });
      assert.equal(store.lastSetup(), null);
      assert.equal(store.subjectStars("math"), 0);
      store.recordQuiz("math", SETUP, 10, 5, 1);
      assert.equal(localStorage.getItem("quillo_v1_backup"), c.backup);
      assert.deepEqual(Object.keys(JSON.parse(localStorage.getItem("quillo_v1"))), ["last", "stats"]);
    });
  }
});

// A storage whose setItem fails like a full quota: for the keys given, or
// whenever the values held would pass `quota` characters.
function limitedStorage(initial, { refusedKeys = [], quota = Infinity }) {
  const storage = memoryStorage(initial);
  const plainSet = storage.setItem;
  storage.setItem = (key, value) => {
    let size = String(value).length;
    for (const [k, v] of storage.data) if (k !== key) size += v.length;
    if (refusedKeys.includes(key) || size > quota) {
      throw new Error("QuotaExceededError");
    }
    plainSet(key, value);
  };
  return storage;
}

function loadStoreOn(localStorage) {
  const store = createStore(guardedStorage(() => localStorage));
  store.loadStore();
  return store;
}

test("a backup that cannot be written never blocks the progress", async (t) => {
  const unreadable = "x".repeat(400);
  const cases = [
    { name: "the backup key refused", limits: { refusedKeys: ["quillo_v1_backup"] }, backup: null },
    // Room for the backup only once the progress has replaced the large value.
    { name: "room after the progress is written", limits: { quota: 700 }, backup: unreadable },
    { name: "no room at all for the backup", limits: { quota: 500 }, backup: null },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const localStorage = limitedStorage({ quillo_v1: unreadable }, c.limits);
      const store = loadStoreOn(localStorage);
      store.recordQuiz("math", SETUP, 10, 8, 2);
      store.recordQuiz("math", SETUP, 10, 9, 3);
      const saved = JSON.parse(localStorage.getItem("quillo_v1"));
      assert.deepEqual(saved.stats["math:g3"], { answered: 20, correct: 17, stars: 3, accuracy: 0.9 });
      assert.equal(localStorage.getItem("quillo_v1_backup"), c.backup);
    });
  }
});

test("stored numbers the page could not have written count as 0", async (t) => {
  const cases = [
    {
      name: "counts too large to add up",
      stats: { "math:g3": { answered: 1e308, correct: 1e308 }, "math:g4": { answered: 1e308 } },
      totals: { answered: 10, correct: 8 },
      member: { answered: 10, correct: 8, stars: 2, accuracy: 0.8 },
    },
    {
      name: "negative counts",
      stats: { "math:g3": { answered: -10, correct: -5, stars: -1, accuracy: -2 } },
      totals: { answered: 10, correct: 8 },
      member: { answered: 10, correct: 8, stars: 2, accuracy: 0.8 },
    },
    {
      name: "fractions, text and out-of-range best values",
      stats: { "math:g3": { answered: 2.5, correct: "3", stars: 7, accuracy: 1.5 } },
      totals: { answered: 10, correct: 8 },
      member: { answered: 10, correct: 8, stars: 2, accuracy: 0.8 },
    },
    {
      name: "valid members are kept",
      stats: { "math:g3": { answered: 10, correct: 9, stars: 3, accuracy: 0.9 } },
      totals: { answered: 20, correct: 17 },
      member: { answered: 20, correct: 17, stars: 3, accuracy: 0.9 },
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const { store, localStorage } = loadStore({ quillo_v1: JSON.stringify({ stats: c.stats }) });
      store.recordQuiz("math", SETUP, 10, 8, 2);
      assert.deepEqual({ ...store.totals() }, c.totals);
      assert.deepEqual(JSON.parse(localStorage.getItem("quillo_v1")).stats["math:g3"], c.member);
    });
  }
});

test("a stored member named __proto__ is an ordinary member", () => {
  const { store, localStorage } = loadStore({
    quillo_v1:
      '{"stats":{"__proto__":{"math:g3":{"answered":5,"correct":5,"stars":3,"accuracy":1}},' +
      '"math:g4":{"answered":1,"correct":1,"stars":1,"accuracy":1}}}',
  });
  assert.equal(store.subjectStars("math"), 1);
  assert.equal(store.recordQuiz("math", SETUP, 10, 8, 2), true, "nothing inherited as a record");
  const saved = JSON.parse(localStorage.getItem("quillo_v1"));
  assert.deepEqual(Object.keys(saved.stats), ["__proto__", "math:g4", "math:g3"]);
  assert.deepEqual(saved.stats["math:g3"], { answered: 10, correct: 8, stars: 2, accuracy: 0.8 });
  assert.deepEqual({ ...store.totals() }, { answered: 11, correct: 9 });
});

test("a backup's progress is taken only as the page could have written it", () => {
  const member = { answered: 10, correct: 8, stars: 2, accuracy: 0.8 };
  const cases = [
    ["no statistics", {}, ""],
    ["a last setup and statistics", { last: { subject: "math" }, stats: { "math:g12": member } }, ""],
    ["not an object", [], "答题记录无效"],
    ["a last setup that is no object", { last: "math" }, "答题记录无效"],
    ["statistics that are a list", { stats: [] }, "答题记录无效"],
    ["a key without a grade", { stats: { math: member } }, "答题记录无效"],
    ["a grade past 12", { stats: { "math:g13": member } }, "答题记录无效"],
    ["more right than answered", { stats: { "math:g3": { ...member, correct: 11 } } }, "答题记录无效"],
    ["a fractional count", { stats: { "math:g3": { ...member, answered: 10.5 } } }, "答题记录无效"],
    ["four stars", { stats: { "math:g3": { ...member, stars: 4 } } }, "答题记录无效"],
    ["accuracy above 1", { stats: { "math:g3": { ...member, accuracy: 1.2 } } }, "答题记录无效"],
    ["a missing member", { stats: { "math:g3": { answered: 10, correct: 8, stars: 2 } } }, "答题记录无效"],
  ];
  for (const [name, value, fault] of cases) assert.equal(storeFault(value), fault, name);
});
