// What a fill-in item's answer kind changes on the page: the typing hint
// under it is its kind's for the pupil's grade, and a near miss says why it
// is wrong, on the quiz screen, the result, the notebook and in a review.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, closeBrowser, api, openPage, waitPhase, pickSubject, stubQuiz, chooseOption } = require("./browser.js");

test.after(closeBrowser);

const SCREENS = path.join(__dirname, "../../build/e2e-screens");
const NOTEBOOK_KEY = "quillo_notebook_v1";

const WALK = {
  subject: "math",
  type: "blank",
  question: "小明每分钟走 60 米，5 分钟走多少米？",
  answer: "300 米",
  answerKind: "quantity",
  typeKey: "walk",
};
const SPEED = {
  subject: "math",
  type: "blank",
  question: "一辆汽车 2 小时行驶 144 千米，它的速度是多少？",
  answer: "72 千米/时",
  answerKind: "quantity",
  typeKey: "speed",
};
const HALF = {
  subject: "math",
  type: "blank",
  question: "把一张纸平均分成 4 份，涂色 3 份，涂色部分是这张纸的几分之几？",
  answer: "3/4",
  answerKind: "number",
  typeKey: "fraction",
};
// An item kept from before items said what their answer is.
const PLAIN = { subject: "math", type: "blank", question: "27 + 48", answer: "75", typeKey: "addSub" };
const WRONG_UNIT = "数值对了，单位不对";

function hintFor(hints, kind, grade) {
  const number = Number(grade.slice(1));
  const row = hints.find(
    (h) => h.kind === kind && Number(h.from.slice(1)) <= number && number <= Number(h.to.slice(1)),
  );
  assert.ok(row, `a ${kind} hint for ${grade}`);
  return row.text;
}

async function screenshot(page, name) {
  fs.mkdirSync(SCREENS, { recursive: true });
  await page.screenshot({ path: path.join(SCREENS, name), fullPage: true, animations: "disabled" });
}

async function startQuizAt(page, items, grade) {
  await stubQuiz(page, items);
  await pickSubject(page, "math");
  if ((await page.inputValue("#sel-grade")) !== grade) await chooseOption(page, "#sel-grade", grade);
  await page.click("#btn-start");
  await waitPhase(page, "quiz");
}

async function answerBlank(page, value) {
  await page.fill("#answer-input", value);
  await page.click('[data-act="submit"]');
  await page.waitForSelector(".question-card.correct, .question-card.wrong");
}

// The engine's verdict is fixed here, so that the page's side is tested
// whatever the grader makes of these items: the key is right, anything
// else is a wrong unit.
async function gradeByKey(page) {
  await page.route("**/api/check_answer", (route) => {
    const { item, user } = JSON.parse(route.request().postData());
    const verdict = user === item.answer ? { correct: true } : { correct: false, reason: WRONG_UNIT };
    route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(verdict) });
  });
}

// Elements of the quiz card that stick out of it or of the window, and the
// contrast of the reason's text on the box behind it.
function layoutOf(page) {
  return page.evaluate(() => {
    const wide = [];
    const card = document.querySelector(".question-card").getBoundingClientRect();
    for (const el of document.querySelectorAll(".question-card, .question-card *, .quiz-hint")) {
      const box = el.getBoundingClientRect();
      if (box.right > window.innerWidth + 1 || (el.closest(".question-card") && box.right > card.right + 1)) {
        wide.push(el.className || el.tagName);
      }
    }
    const rgb = (text) =>
      text
        .match(/[\d.]+/g)
        .slice(0, 4)
        .map(Number);
    const luminance = ([r, g, b]) => {
      const linear = (c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const reason = document.querySelector(".feedback-reason");
    let behind = reason;
    while (behind && rgb(getComputedStyle(behind).backgroundColor)[3] === 0) behind = behind.parentElement;
    const [a, b] = [
      luminance(rgb(getComputedStyle(reason).color)),
      luminance(rgb(getComputedStyle(behind).backgroundColor)),
    ];
    return { wide, contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) };
  });
}

test("a grade-2 fill-in shows its kind's hint for grade 2; an item without a kind keeps the general one", async () => {
  const hints = await api("answer_hints", {});
  const young = hintFor(hints, "quantity", "g2");
  assert.notEqual(young, hintFor(hints, "quantity", "g11"));
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    await startQuizAt(page, [WALK, HALF, PLAIN], "g2");
    assert.equal(await page.textContent(".quiz-hint"), young);
    assert.doesNotMatch(young, /km\/h|10\^/);
    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    assert.equal(await page.textContent(".quiz-hint"), hintFor(hints, "number", "g2"));
    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    assert.match(await page.textContent(".quiz-hint"), /^填空判分忽略空格与全半角标点/);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});

test("a quantity in the wrong unit is marked wrong and says why", async () => {
  const user = "300 厘米";
  const verdict = await api("check_answer", { item: WALK, user });
  assert.equal(verdict.correct, false);
  assert.equal(verdict.reason, "数值对了，单位不对");
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    await startQuizAt(page, [WALK], "g3");
    await answerBlank(page, user);
    assert.ok(await page.$(".question-card.wrong"));
    assert.equal(await page.textContent(".feedback-reason"), "💡 " + verdict.reason);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});

test("the reason reads well wide and narrow, and goes with the last wrong answer into the notebook and its review", async () => {
  const hints = await api("answer_hints", {});
  const browser = await launch();
  try {
    let page = await openPage(browser.context, "?today=2026-12-16");
    await gradeByKey(page);
    await page.setViewportSize({ width: 1080, height: 800 });
    await startQuizAt(page, [SPEED], "g4");
    await answerBlank(page, "72 米/秒");
    assert.equal(await page.textContent(".feedback-reason"), "💡 " + WRONG_UNIT);
    assert.equal(await page.textContent(".quiz-hint"), hintFor(hints, "quantity", "g4"));
    // The page has one colour scheme whatever the system prefers.
    for (const [scheme, width] of [
      ["dark", 1080],
      ["light", 1080],
      ["dark", 390],
    ]) {
      await page.emulateMedia({ colorScheme: scheme });
      await page.setViewportSize({ width, height: 800 });
      await screenshot(page, `quiz-reason-${width}-${scheme}.png`);
      const layout = await layoutOf(page);
      assert.deepEqual(layout.wide, [], `${scheme} ${width}`);
      assert.ok(layout.contrast >= 4.5, `${scheme} ${width}: contrast ${layout.contrast}`);
    }
    await page.setViewportSize({ width: 1080, height: 800 });
    await page.click("#btn-next");
    await waitPhase(page, "result");
    assert.equal(await page.textContent(".wrong-reason"), "💡 " + WRONG_UNIT);

    await page.waitForFunction(
      (key) => (JSON.parse(localStorage.getItem(key) || "null") || { items: [] }).items.length === 1,
      NOTEBOOK_KEY,
    );
    const [kept] = (await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), NOTEBOOK_KEY)).items;
    assert.deepEqual(
      [kept.answerKind, kept.grade, kept.lastWrong, kept.lastReason],
      ["quantity", "g4", "72 米/秒", WRONG_UNIT],
    );
    await page.click('[data-act="home"]');
    await waitPhase(page, "home");
    await page.click('[data-act="nb-open"]');
    await waitPhase(page, "notebook");
    assert.equal(await page.textContent(".nb-item .wrong-reason"), "💡 " + WRONG_UNIT);
    await screenshot(page, "notebook-reason.png");
    await page.close();

    // The next day's review asks the item with its kind and grade: the
    // grade's hint, and the reason of the new wrong answer.
    page = await openPage(browser.context, "?today=2026-12-17");
    await gradeByKey(page);
    const asked = page.waitForRequest("**/api/check_answer");
    await page.click('.review-card[data-act="nb-review"]');
    await waitPhase(page, "quiz");
    assert.equal(await page.textContent(".quiz-hint"), hintFor(hints, "quantity", "g4"));
    await answerBlank(page, "72 米/时");
    assert.equal(JSON.parse((await asked).postData()).item.answerKind, "quantity");
    assert.equal(await page.textContent(".feedback-reason"), "💡 " + WRONG_UNIT);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});
