// The mistake notebook through the page: wrong answers kept, spaced review
// on later (simulated) days, weak types and their practice, backup export
// and import; and the notebook's storage rules with the engine's schedule
// over an in-memory storage (unreadable value kept aside, full storage,
// bounds, merging a backup).
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, closeBrowser, api, openPage, waitPhase, pickSubject, stubQuiz, chooseOption } = require("./browser.js");

test.after(closeBrowser);

const SCREENS = path.join(__dirname, "../../build/e2e-screens");
const STORE_KEY = "quillo_v1";
const NOTEBOOK_KEY = "quillo_notebook_v1";

const ADD = {
  subject: "math",
  type: "blank",
  question: "27 + 48",
  answer: "75",
  truth: "75",
  kind: "addSub",
  typeKey: "addSub",
};
const MUL = {
  subject: "math",
  type: "blank",
  question: "16 × 3",
  answer: "48",
  truth: "48",
  kind: "mul1Digit",
  typeKey: "mul1Digit",
};
const UNIT = {
  subject: "math",
  type: "choice",
  question: "1 千克 = （ ） 克",
  answer: "1000 克",
  truth: "1000 克",
  options: ["10 克", "100 克", "1000 克", "10000 克"],
  kind: "unit",
  typeKey: "unit",
};

async function screenshot(page, name) {
  fs.mkdirSync(SCREENS, { recursive: true });
  await page.screenshot({ path: path.join(SCREENS, name), fullPage: true });
}

function stored(page, key) {
  return page.evaluate((k) => JSON.parse(localStorage.getItem(k)), key);
}

// Waits until the notebook in storage satisfies a check (it is written
// after the result screen is drawn).
async function storedNotebook(page, check) {
  await page.waitForFunction(
    ([key, source]) => {
      const value = JSON.parse(localStorage.getItem(key) || "null");
      return value !== null && new Function("n", "return " + source)(value);
    },
    [NOTEBOOK_KEY, check],
  );
  return stored(page, NOTEBOOK_KEY);
}

async function answerBlank(page, value) {
  if (value === "") await page.click('[data-act="skip"]');
  else {
    await page.fill("#answer-input", value);
    await page.click('[data-act="submit"]');
  }
  await page.waitForSelector(".question-card.correct, .question-card.wrong");
}

// Moves on after a wrong answer; a right one moves on by itself.
async function next(page) {
  if (await page.$(".question-card.wrong")) await page.click("#btn-next");
}

// Plays a stubbed quiz of math g3 with the given answers ("" skips); choice
// items take the named option.
async function playQuiz(page, items, answers) {
  await stubQuiz(page, items);
  await pickSubject(page, "math");
  if ((await page.inputValue("#sel-grade")) !== "g3") await chooseOption(page, "#sel-grade", "g3");
  await page.click("#btn-start");
  await waitPhase(page, "quiz");
  for (let i = 0; i < items.length; i += 1) {
    await page.waitForFunction(
      (n) => document.querySelector(".question-index span").textContent.includes(`第 ${n} /`),
      i + 1,
    );
    if (items[i].type === "choice") {
      const index = items[i].options.indexOf(answers[i]);
      await page.click(`.option[data-index="${index}"]`);
      await page.waitForSelector(".question-card.correct, .question-card.wrong");
    } else {
      await answerBlank(page, answers[i]);
    }
    if (i < items.length - 1) await next(page);
  }
  await next(page);
  await waitPhase(page, "result");
  await page.unroute("**/api/build_quiz");
}

test("wrong and skipped answers go into the notebook and come back for review on their day", async () => {
  const browser = await launch();
  try {
    let page = await openPage(browser.context, "?today=2026-12-16");
    await playQuiz(page, [ADD, MUL, UNIT], ["57", "", "1000 克"]);
    const notebook = await storedNotebook(page, "n.items.length === 2");
    const byQuestion = Object.fromEntries(notebook.items.map((item) => [item.question, item]));
    assert.deepEqual(
      { box: byQuestion["27 + 48"].box, due: byQuestion["27 + 48"].due, lastWrong: byQuestion["27 + 48"].lastWrong },
      { box: 1, due: "2026-12-17", lastWrong: "57" },
    );
    assert.equal(byQuestion["16 × 3"].lastWrong, "");
    assert.equal(byQuestion["27 + 48"].grade, "g3");
    assert.equal(byQuestion["27 + 48"].typeKey, "addSub");
    assert.deepEqual(notebook.mastery["math:g3:addSub"].h, "0");
    assert.deepEqual(notebook.mastery["math:g3:unit"].h, "1");

    // The same day: listed, nothing due yet.
    await page.click('[data-act="home"]');
    await waitPhase(page, "home");
    await page.waitForSelector(".notebook-link");
    assert.equal(await page.$(".review-card"), null);
    await page.click('[data-act="nb-open"]');
    await waitPhase(page, "notebook");
    assert.equal(await page.textContent("#nb-total"), "2");
    assert.equal(await page.textContent("#nb-due"), "0");
    const row = page.locator('.nb-item[data-question="27 + 48"]');
    assert.match(await row.textContent(), /你上次答：57.*正确答案：75/);
    assert.match(await page.textContent(".nb-group .wrong-title"), /数学 · 三年级（2）/);

    // The next day both are due; the review asks them, oldest first.
    await page.close();
    page = await openPage(browser.context, "?today=2026-12-17");
    await page.waitForSelector(".review-card");
    assert.match(await page.textContent(".review-card"), /今日复习 2 题/);
    await screenshot(page, "home-review-card.png");
    await page.click(".review-card");
    await waitPhase(page, "quiz");
    assert.match(await page.textContent(".quiz-meta"), /今日复习/);
    await answerBlank(page, "75");
    await page.waitForFunction(() => document.querySelector(".question-index span").textContent.includes("第 2 /"));
    await answerBlank(page, "40");
    await next(page);
    await waitPhase(page, "result");
    const after = await storedNotebook(page, 'n.items.some((i) => i.question === "27 + 48" && i.box === 2)');
    const reviewed = Object.fromEntries(after.items.map((item) => [item.question, item]));
    assert.deepEqual([reviewed["27 + 48"].box, reviewed["27 + 48"].due], [2, "2026-12-20"]);
    assert.deepEqual(
      [reviewed["16 × 3"].box, reviewed["16 × 3"].due, reviewed["16 × 3"].lastWrong],
      [1, "2026-12-18", "40"],
    );
    assert.equal(after.mastery["math:g3:addSub"].h, "01");
    // A review is no quiz of one subject: the statistics hold the first quiz only.
    assert.equal((await stored(page, STORE_KEY)).stats["math:g3"].answered, 3);

    // Removing by hand.
    await page.click('[data-act="home"]');
    await page.click('[data-act="nb-open"]');
    await waitPhase(page, "notebook");
    await screenshot(page, "notebook.png");
    await page.click('.nb-item[data-question="16 × 3"] [data-act="nb-remove"]');
    await page.waitForFunction(() => document.getElementById("nb-total").textContent === "1");
    assert.deepEqual(
      (await stored(page, NOTEBOOK_KEY)).items.map((i) => i.question),
      ["27 + 48"],
    );
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});

test("an item answered right in every box is mastered and leaves the notebook", async () => {
  const browser = await launch();
  try {
    let page = await openPage(browser.context, "?today=2026-12-01");
    await playQuiz(page, [ADD], ["1"]);
    await storedNotebook(page, "n.items.length === 1");
    for (const day of ["2026-12-02", "2026-12-05", "2026-12-12", "2026-12-26", "2027-01-25"]) {
      await page.close();
      page = await openPage(browser.context, "?today=" + day);
      await page.click(".review-card");
      await waitPhase(page, "quiz");
      await answerBlank(page, "75");
      await waitPhase(page, "result");
    }
    const notebook = await storedNotebook(page, "n.mastered === 1");
    assert.deepEqual(notebook.items, []);
    await page.click('[data-act="home"]');
    await page.click('[data-act="nb-open"]');
    await waitPhase(page, "notebook");
    assert.equal(await page.textContent("#nb-mastered"), "1");
  } finally {
    await browser.close();
  }
});

test("weak types are marked on the setup screen and 专项练习 draws only them", async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser.context, "?today=2026-12-16&seed=4");
    await page.evaluate((key) => {
      localStorage.setItem(
        key,
        JSON.stringify({
          version: 1,
          items: [],
          mastered: 0,
          mastery: {
            "math:g3:addSub": { h: "0010010", d: "2026-12-15" }, // 2 of 7: weak
            "math:g3:mul2by2": { h: "0101", d: "2026-12-15" }, // too few answers to judge
            "math:g3:div1Digit": { h: "11101", d: "2026-12-15" }, // 80 %
            "math:g3:unit": { h: "000111", d: "2026-12-15" }, // 50 %: weak
            "math:g4:mulMulti": { h: "00000", d: "2026-12-15" }, // another grade
          },
        }),
      );
    }, NOTEBOOK_KEY);
    await page.reload();
    await waitPhase(page, "home");
    await pickSubject(page, "math");
    if ((await page.inputValue("#sel-grade")) !== "g3") await chooseOption(page, "#sel-grade", "g3");
    await page.waitForSelector("#weak-hint");
    const weak = await page.$$eval(".weak-type", (nodes) => nodes.map((n) => [n.dataset.type, n.textContent]));
    assert.deepEqual(weak.map(([key]) => key).sort(), ["addSub", "unit"]);
    assert.match(weak.find(([key]) => key === "addSub")[1], /万以内加减法 29%/);
    await screenshot(page, "setup-weak-types.png");

    const request = page.waitForRequest("**/api/build_quiz");
    await page.click('[data-act="nb-focus"]');
    const args = JSON.parse((await request).postData());
    assert.deepEqual(args.types.sort(), ["addSub", "unit"]);
    await waitPhase(page, "quiz");
    assert.match(await page.textContent(".quiz-meta"), /专项练习/);
    const items = await api("build_quiz", args);
    assert.ok(items.length > 0);
    assert.ok(
      items.every((item) => ["addSub", "unit"].includes(item.typeKey)),
      JSON.stringify(items),
    );

    // Another grade has no weak types of its own.
    await page.click('[data-act="exit"]');
    await waitPhase(page, "home");
    await pickSubject(page, "math");
    await chooseOption(page, "#sel-grade", "g2");
    assert.equal(await page.$("#weak-hint"), null);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});

async function importFile(page, name, text) {
  await page.$eval("#app > .screen", (screen) => {
    screen.dataset.stale = "1";
  });
  await page.setInputFiles("#nb-file", { name, mimeType: "application/json", buffer: Buffer.from(text) });
  return page.textContent("#app > .screen:not([data-stale]) #nb-notice");
}

async function openNotebook(page) {
  await page.click('[data-act="nb-open"]');
  await waitPhase(page, "notebook");
}

test("a backup exported from one profile restores everything on a fresh one; bad files change nothing", async () => {
  const source = await launch();
  const fresh = await launch();
  try {
    const page = await openPage(source.context, "?today=2026-12-16");
    await playQuiz(page, [ADD, MUL, UNIT], ["57", "", "1000 克"]);
    await storedNotebook(page, "n.items.length === 2");
    await page.click('[data-act="home"]');
    await openNotebook(page);
    const download = page.waitForEvent("download");
    await page.click('[data-act="nb-export"]');
    const file = await download;
    assert.equal(file.suggestedFilename(), "quillo-backup-2026-12-16.json");
    const text = fs.readFileSync(await file.path(), "utf8");
    const backup = JSON.parse(text);
    assert.equal(backup.format, "tovalin-quillo-backup");
    assert.equal(backup.version, 1);

    const target = await openPage(fresh.context, "?today=2026-12-16");
    await openNotebook(target);
    assert.match(await importFile(target, "backup.json", text), /已导入备份/);
    assert.deepEqual(await stored(target, STORE_KEY), await stored(page, STORE_KEY));
    assert.deepEqual(await stored(target, NOTEBOOK_KEY), await stored(page, NOTEBOOK_KEY));
    assert.equal(await target.textContent("#nb-total"), "2");
    await target.click('[data-act="home"]');
    await target.waitForFunction(() => /累计答题 3 道/.test(document.getElementById("top-stats").textContent));

    // Importing the same file again merges: nothing doubles.
    await openNotebook(target);
    await importFile(target, "backup.json", text);
    assert.deepEqual(await stored(target, NOTEBOOK_KEY), await stored(page, NOTEBOOK_KEY));
    assert.equal((await stored(target, STORE_KEY)).stats["math:g3"].answered, 3);

    const damaged = [
      ["cut short", text.slice(0, text.length / 2), /文件已损坏/],
      ["another program's JSON", JSON.stringify({ format: "other", items: [] }), /不是 Quillo 的备份文件/],
      ["a newer version", JSON.stringify(Object.assign({}, backup, { version: 2 })), /版本不受支持/],
      [
        "a bad box in one item",
        JSON.stringify(
          Object.assign({}, backup, {
            notebook: Object.assign({}, backup.notebook, {
              items: [Object.assign({}, backup.notebook.items[0], { box: 9 }), backup.notebook.items[1]],
            }),
          }),
        ),
        /错题记录无效/,
      ],
      [
        "negative statistics",
        JSON.stringify(
          Object.assign({}, backup, {
            store: { stats: { "math:g3": { answered: -3, correct: 0, stars: 0, accuracy: 0 } } },
          }),
        ),
        /答题记录无效/,
      ],
      ["empty", "", /文件是空的/],
    ];
    const before = [await stored(target, STORE_KEY), await stored(target, NOTEBOOK_KEY)];
    for (const [what, body, message] of damaged) {
      const notice = await importFile(target, "bad.json", body);
      assert.match(notice, message, what);
      assert.match(notice, /当前数据没有任何改动/, what);
      assert.deepEqual([await stored(target, STORE_KEY), await stored(target, NOTEBOOK_KEY)], before, what);
    }
    assert.deepEqual(target.scriptErrors, []);
  } finally {
    await source.close();
    await fresh.close();
  }
});

// ---------------------------------------------------------------------------
// Storage rules, over an in-memory storage
// ---------------------------------------------------------------------------

const PAGE = path.join(__dirname, "../../page");
const pageModule = (name) => import(path.join(PAGE, name));

// Storage that refuses a write once the total of all values would pass
// `quota` characters, as a browser's local storage does.
function memoryStorage(initial, quota = Infinity) {
  const data = new Map(Object.entries(initial || {}));
  const size = () => [...data.values()].reduce((n, v) => n + v.length, 0);
  return {
    data,
    getItem: (key) => (data.has(key) ? data.get(key) : null),
    setItem: (key, value) => {
      const text = String(value);
      const old = data.has(key) ? data.get(key).length : 0;
      if (size() - old + text.length > quota) throw new Error("QuotaExceededError");
      data.set(key, text);
    },
    removeItem: (key) => data.delete(key),
  };
}

// The progress store and the notebook as the page wires them, on the day
// `today`.
async function loadPage(initial, quota, today = "2026-12-16") {
  const [{ guardedStorage }, { createStore }, { createNotebook }] = await Promise.all(
    ["storage.js", "store.js", "notebook.js"].map(pageModule),
  );
  const localStorage = memoryStorage(initial, quota);
  const storage = guardedStorage(() => localStorage);
  const store = createStore(storage);
  const notebook = createNotebook(storage, () => today);
  store.loadStore();
  notebook.load();
  store.onFull(notebook.makeRoom);
  return { store, notebook, localStorage };
}

const invoke = (name, args) => api(name, args);
const CONTEXT = { subject: "math", edition: "pep", grade: "g3" };

function wrong(question, extra) {
  return Object.assign(
    { subject: "math", type: "blank", question, answer: "1", userAnswer: "2", correct: false },
    extra,
  );
}

test("an unreadable stored notebook is kept under the backup key and never overwritten", async () => {
  for (const text of [
    "{not json",
    '{"version":7,"items":[]}',
    '{"version":1,"items":[{"question":""}],"mastered":0,"mastery":{}}',
  ]) {
    const { notebook, localStorage } = await loadPage({ [NOTEBOOK_KEY]: text });
    assert.deepEqual(JSON.parse(JSON.stringify(notebook.items())), []);
    await notebook.recordQuiz([wrong("1 + 1")], CONTEXT, invoke);
    assert.equal(localStorage.getItem(NOTEBOOK_KEY + "_backup"), text);
    assert.equal(JSON.parse(localStorage.getItem(NOTEBOOK_KEY)).items.length, 1);
    // A second unreadable load does not replace the first backup unread.
    await notebook.recordQuiz([wrong("2 + 2")], CONTEXT, invoke);
    assert.equal(localStorage.getItem(NOTEBOOK_KEY + "_backup"), text);
  }
  // A backup that cannot be written keeps the unreadable value in place.
  const { notebook, localStorage } = await loadPage({ [NOTEBOOK_KEY]: "x".repeat(50) }, 80);
  await notebook.recordQuiz([wrong("3 + 3")], CONTEXT, invoke);
  assert.equal(localStorage.getItem(NOTEBOOK_KEY), "x".repeat(50));
  assert.equal(localStorage.getItem(NOTEBOOK_KEY + "_backup"), null);
});

test("a full storage writes the progress first; the stored notebook gives way", async () => {
  const questions = Array.from({ length: 40 }, (_, i) => `${i} + ${i} + ${i}`);
  const { store, notebook, localStorage } = await loadPage({}, 6000);
  await notebook.recordQuiz(
    questions.map((q) => wrong(q)),
    CONTEXT,
    invoke,
  );
  const storedCount = () => JSON.parse(localStorage.getItem(NOTEBOOK_KEY)).items.length;
  assert.ok(
    storedCount() < 40,
    `the stored copy sheds items when it does not fit (${localStorage.getItem(NOTEBOOK_KEY).length})`,
  );
  assert.equal(notebook.items().length, 40, "the notebook in memory stays whole");
  const setup = { edition: "pep", grade: "g3", tier: 0, count: 10, timer: true, quizType: "mix", unit: "" };
  // Progress large enough that it fits only when the notebook gives way.
  for (let round = 0; round < 3; round += 1) {
    const big = { last: setup, stats: {} };
    for (let i = 0; i < 20 + round * 15; i += 1)
      big.stats[`s${i}x:g3`] = { answered: 10, correct: 5, stars: 1, accuracy: 0.5 };
    store.saveStore(big);
    assert.deepEqual(JSON.parse(localStorage.getItem(STORE_KEY)), big, "round " + round);
  }
});

test("the notebook keeps at most 1000 items; those closest to mastery leave first", async () => {
  const { notebook } = await loadPage({});
  const records = Array.from({ length: 1003 }, (_, i) => wrong(`${i} × 7`));
  await notebook.recordQuiz(records.slice(0, 3), CONTEXT, invoke);
  // The first three move up to box 2 on their day, then the rest arrive.
  const later = await loadPage(
    { [NOTEBOOK_KEY]: JSON.stringify({ version: 1, items: notebook.items(), mastered: 0, mastery: {} }) },
    Infinity,
    "2026-12-17",
  );
  await later.notebook.recordQuiz(
    records.slice(0, 3).map((r) => Object.assign({}, r, { correct: true })),
    CONTEXT,
    invoke,
  );
  await later.notebook.recordQuiz(records.slice(3), CONTEXT, invoke);
  const kept = later.notebook.items().map((item) => item.question);
  assert.equal(kept.length, 1000);
  assert.ok(!kept.includes("0 × 7") && !kept.includes("2 × 7") && kept.includes("1002 × 7"));
});

test("importing keeps the better record of each statistic, notebook item and type", async () => {
  const item = (question, fields) =>
    Object.assign(
      {
        question,
        answer: "1",
        type: "blank",
        subject: "math",
        edition: "pep",
        grade: "g3",
        box: 1,
        last: "2026-12-10",
        due: "2026-12-11",
        firstSeen: "2026-12-10",
        wrongCount: 1,
      },
      fields,
    );
  const ours = {
    version: 1,
    items: [
      item("a", { box: 3, last: "2026-12-10", due: "2026-12-17", firstSeen: "2026-12-01" }),
      item("b", { box: 2, last: "2026-12-12", due: "2026-12-15", lastWrong: "ours" }),
      item("c", { box: 2, last: "2026-12-12", due: "2026-12-15" }),
    ],
    mastered: 4,
    mastery: { "math:g3:addSub": { h: "0101", d: "2026-12-12" }, "math:g3:unit": { h: "111", d: "2026-12-01" } },
  };
  const theirs = {
    version: 1,
    items: [
      item("a", { box: 1, last: "2026-12-14", due: "2026-12-15", firstSeen: "2026-12-05", lastWrong: "theirs" }),
      item("b", { box: 1, last: "2026-12-11", due: "2026-12-12", firstSeen: "2026-11-20" }),
      item("c", { box: 4, last: "2026-12-12", due: "2026-12-26" }),
      item("d"),
    ],
    mastered: 2,
    mastery: { "math:g3:addSub": { h: "01", d: "2026-12-14" }, "math:g3:unit": { h: "1100", d: "2026-11-01" } },
  };
  const { store, notebook, localStorage } = await loadPage({
    [STORE_KEY]: JSON.stringify({ stats: { "math:g3": { answered: 30, correct: 20, stars: 1, accuracy: 0.7 } } }),
    [NOTEBOOK_KEY]: JSON.stringify(ours),
  });
  const backup = notebook.readBackup(
    JSON.stringify({
      format: "tovalin-quillo-backup",
      version: 1,
      store: {
        last: { subject: "math", grade: "g3" },
        stats: {
          "math:g3": { answered: 20, correct: 18, stars: 3, accuracy: 0.9 },
          "english:g5": { answered: 10, correct: 5, stars: 1, accuracy: 0.5 },
        },
      },
      notebook: theirs,
    }),
  );
  assert.equal(backup.error, undefined);
  const merged = JSON.parse(JSON.stringify(notebook.mergeBackup(store.current(), backup)));
  assert.deepEqual(merged.store.stats, {
    "math:g3": { answered: 30, correct: 20, stars: 3, accuracy: 0.9 },
    "english:g5": { answered: 10, correct: 5, stars: 1, accuracy: 0.5 },
  });
  assert.deepEqual(merged.store.last, { subject: "math", grade: "g3" });
  assert.deepEqual([merged.added, merged.items], [1, 4]);
  notebook.save();
  const saved = JSON.parse(localStorage.getItem(NOTEBOOK_KEY));
  const by = Object.fromEntries(saved.items.map((i) => [i.question, i]));
  // Answered more recently wins, keeping the earlier first sighting.
  assert.deepEqual([by.a.box, by.a.last, by.a.lastWrong, by.a.firstSeen], [1, "2026-12-14", "theirs", "2026-12-01"]);
  assert.deepEqual([by.b.box, by.b.lastWrong, by.b.firstSeen], [2, "ours", "2026-11-20"]);
  // Same day: the higher box wins.
  assert.equal(by.c.box, 4);
  assert.ok(by.d);
  assert.deepEqual(saved.mastery, {
    "math:g3:addSub": { h: "0101", d: "2026-12-12" },
    "math:g3:unit": { h: "1100", d: "2026-11-01" },
  });
  assert.equal(saved.mastered, 4);
});

test("a date that went backwards makes a reviewed item due at once and keeps its box", async () => {
  const browser = await launch();
  try {
    let page = await openPage(browser.context, "?today=2026-12-20");
    await playQuiz(page, [ADD], ["1"]);
    await page.close();
    page = await openPage(browser.context, "?today=2026-12-21");
    await page.click(".review-card");
    await waitPhase(page, "quiz");
    await answerBlank(page, "75");
    await waitPhase(page, "result");
    await storedNotebook(page, "n.items[0].box === 2");
    // The machine's date is set back four days: the item is asked again,
    // and a right answer keeps box 2, due three days after the new date.
    await page.close();
    page = await openPage(browser.context, "?today=2026-12-17");
    await page.waitForSelector(".review-card");
    await page.click(".review-card");
    await waitPhase(page, "quiz");
    await answerBlank(page, "75");
    await waitPhase(page, "result");
    const notebook = await storedNotebook(page, 'n.items[0].last === "2026-12-17"');
    assert.deepEqual([notebook.items[0].box, notebook.items[0].due], [2, "2026-12-20"]);
  } finally {
    await browser.close();
  }
});
