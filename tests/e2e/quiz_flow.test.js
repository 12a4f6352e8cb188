// A whole mathematics quiz driven through the page as a pupil would: right,
// wrong and skipped answers of every item type, the automatic advance, the
// result and its review, the wrong-answer retry and the progress kept across
// a reload.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, closeBrowser, api, openPage, waitPhase, pickSubject } = require("./browser.js");

test.after(closeBrowser);

const SETUP = {
  subject: "math",
  edition: "pep",
  grade: "g3",
  tier: 1,
  count: 10,
  quizType: "mix",
  unit: "",
};

// The first seed whose quiz holds choice, true/false and fill-in items, so
// that every answer control is exercised.
async function findSeed() {
  for (let seed = 1; seed <= 60; seed += 1) {
    const items = await api("build_quiz", Object.assign({ seed }, SETUP));
    const types = new Set(items.map((item) => item.type));
    if (items.length === SETUP.count && ["choice", "judge", "blank"].every((t) => types.has(t))) {
      return seed;
    }
  }
  throw new Error("no seed in 1..60 gives a quiz with all three item types");
}

// What the pupil does with each item: the first fill-in item is answered
// wrongly (with spaces around the text), the second is skipped, the first
// choice item gets a wrong option; everything else is answered correctly.
function planAnswers(items) {
  let blanks = 0;
  let choices = 0;
  return items.map((item) => {
    if (item.type === "choice") {
      choices += 1;
      if (choices === 1) return { kind: "wrong", value: item.options.find((o) => o !== item.answer) };
      return { kind: "right", value: item.answer };
    }
    if (item.type === "judge") return { kind: "right", value: item.answer };
    blanks += 1;
    if (blanks === 1) return { kind: "wrong", value: "  不知道 " };
    if (blanks === 2) return { kind: "skip", value: "" };
    return { kind: "right", value: item.answer };
  });
}

async function currentPosition(page) {
  const text = await page.textContent(".question-index span");
  return Number(/第 (\d+) \//.exec(text)[1]);
}

async function giveAnswer(page, item, step) {
  if (step.kind === "skip") {
    await page.click('[data-act="skip"]');
  } else if (item.type === "choice") {
    await page.click(`.option[data-index="${item.options.indexOf(step.value)}"]`);
  } else if (item.type === "judge") {
    await page.click(`.judge-btn[data-value="${step.value}"]`);
  } else {
    await page.fill("#answer-input", step.value);
    await page.press("#answer-input", "Enter");
  }
  await page.waitForSelector(".feedback");
}

function longestRun(flags) {
  let best = 0;
  let run = 0;
  for (const flag of flags) {
    run = flag ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

test("a full quiz, its result, the retry of wrong items and the saved progress", async () => {
  const seed = await findSeed();
  const browser = await launch();
  try {
    const page = await openPage(browser.context, `?seed=${seed}`);
    assert.equal(await page.textContent("#top-stats"), "本地出题 · 数据不出本机");

    await pickSubject(page, "math");
    await page.click('.seg[data-seg="tier"] button[data-value="1"]');
    await page.waitForSelector('.seg[data-seg="tier"] button.on[data-value="1"]');
    const built = page.waitForResponse("**/api/build_quiz");
    await page.click("#btn-start");
    const items = await (await built).json();
    await waitPhase(page, "quiz");
    assert.ok(await page.isVisible("#quiz-timer"), "the clock shows while the timer is on");

    const plan = planAnswers(items);
    let clickedDuringAdvance = false;
    let waitedForAdvance = false;
    for (let i = 0; i < items.length; i += 1) {
      const item = items[i];
      const step = plan[i];
      assert.equal(await currentPosition(page), i + 1);
      await giveAnswer(page, item, step);
      const feedback = (await page.textContent(".feedback")).trim();
      const last = i === items.length - 1;

      if (step.kind === "right") {
        assert.equal(feedback, "✅ 答对啦！");
        assert.match(await page.getAttribute(".question-card", "class"), /\bcorrect\b/);
        if (last) break;
        if (!clickedDuringAdvance) {
          // "下一题" inside the 800 ms window moves once; the pending
          // automatic advance must not move a second time.
          clickedDuringAdvance = true;
          await page.click("#btn-next");
          assert.equal(await currentPosition(page), i + 2);
          await page.waitForTimeout(1100);
          assert.equal(await currentPosition(page), i + 2);
          assert.equal(await page.$(".feedback"), null);
        } else if (!waitedForAdvance) {
          waitedForAdvance = true;
          await page.waitForTimeout(400);
          assert.equal(await currentPosition(page), i + 1, "no advance before 800 ms");
          await page.waitForTimeout(700);
          assert.equal(await currentPosition(page), i + 2, "one advance after 800 ms");
        } else {
          await page.waitForFunction((n) => document.body.innerText.includes(`第 ${n} /`), i + 2);
        }
        continue;
      }

      let expected = `❌ 正确答案：${item.answer}`;
      if (item.type === "judge" && item.truth) expected += `（${item.truth}）`;
      if (step.kind === "wrong" && item.type === "blank") expected += `（你答的是：${step.value.trim()}）`;
      assert.equal(feedback, expected);
      assert.equal(
        await page.evaluate(() => document.activeElement && document.activeElement.id),
        "btn-next",
        "focus moves to 下一题 after a wrong answer",
      );
      if (item.type === "choice") {
        assert.equal(await page.textContent(".option.right .option-text"), item.answer);
        assert.equal(await page.textContent(".option.wrong-pick .option-text"), step.value);
        assert.equal(await page.$$eval(".option:not([disabled])", (els) => els.length), 0);
      }
      // A wrong answer waits for the pupil.
      await page.waitForTimeout(900);
      assert.equal(await currentPosition(page), i + 1);
      await page.keyboard.press("Enter");
      if (!last) await page.waitForFunction((n) => document.body.innerText.includes(`第 ${n} /`), i + 2);
    }

    await waitPhase(page, "result");
    const correctFlags = plan.map((s) => s.kind === "right");
    const correct = correctFlags.filter(Boolean).length;
    const stars = await api("star_for", { accuracy: correct / items.length });
    assert.equal((await page.textContent(".result-stars")).trim(), stars > 0 ? "⭐".repeat(stars) : "💪");
    assert.equal(await page.textContent(".result-correct"), String(correct));
    assert.match(await page.textContent(".result-score"), new RegExp(`/ ${items.length}`));
    assert.match(await page.textContent(".result-time"), /^⏱ 用时 \d\d:\d\d$/);
    assert.equal(await page.textContent(".result-streak"), `🔥 最长连对 ${longestRun(correctFlags)}`);
    assert.equal(await page.textContent(".result-where"), "🔢 数学 · 三年级");
    // A first quiz with at least one right answer beats the empty record.
    assert.equal(await page.textContent(".record-badge"), "新纪录！");

    const wrongItems = items.filter((_, i) => plan[i].kind !== "right");
    assert.equal(await page.textContent(".wrong-title"), `错题回顾（${wrongItems.length}）`);
    const reviewed = await page.$$eval(".wrong-item", (els) =>
      els.map((el) => ({
        question: el.querySelector(".wrong-question").innerHTML,
        user: el.querySelector(".wrong-user").textContent,
        right: el.querySelector(".wrong-right").textContent,
      })),
    );
    assert.deepEqual(
      reviewed.map((r) => [r.user, r.right]),
      wrongItems.map((item) => {
        const step = plan[items.indexOf(item)];
        return [step.kind === "skip" ? "（空）" : step.value.trim(), item.answer];
      }),
    );

    // The retry replays exactly the wrong items, in order, without asking
    // the engine for a new quiz; a choice keeps its options, shuffled.
    let rebuilt = false;
    page.on("request", (request) => {
      if (request.url().endsWith("/api/build_quiz")) rebuilt = true;
    });
    await page.click('[data-act="retry-wrong"]');
    await waitPhase(page, "quiz");
    for (let i = 0; i < wrongItems.length; i += 1) {
      const item = wrongItems[i];
      assert.equal(await page.textContent(".question-index span"), `第 ${i + 1} / ${wrongItems.length} 题`);
      assert.equal(await page.innerHTML(".question-text"), reviewed[i].question);
      if (item.type === "choice") {
        const shown = await page.$$eval(".option-text", (els) => els.map((e) => e.textContent));
        assert.deepEqual([...shown].sort(), [...item.options].sort());
      }
      await page.click('[data-act="skip"]');
      await page.click("#btn-next");
    }
    await waitPhase(page, "result");
    assert.equal(rebuilt, false);
    assert.equal(await page.textContent(".result-stars"), "💪");
    assert.equal(await page.$(".record-badge"), null, "0 right is no new record");

    // Progress survives a reload: totals, the card's stars, and the setup
    // of the subject that was practised (only for that subject).
    const answered = items.length + wrongItems.length;
    await page.reload();
    await waitPhase(page, "home");
    assert.equal(
      await page.textContent("#top-stats"),
      `累计答题 ${answered} 道总正确率 ${Math.round((correct / answered) * 100)}%`,
    );
    const mathStars = await page.$eval('.subject-card[data-key="math"]', (card) => {
      const stars = card.querySelector(".card-stars");
      return stars ? stars.textContent : "";
    });
    assert.equal(mathStars, "⭐".repeat(stars));
    assert.equal(await page.$('.subject-card[data-key="mixed"] .card-stars'), null);

    await pickSubject(page, "mixed");
    assert.equal(await page.getAttribute('.seg[data-seg="tier"] button.on', "data-value"), "0");
    await page.click('[data-act="back"]');
    await waitPhase(page, "home");
    await pickSubject(page, "math");
    assert.equal(await page.getAttribute('.seg[data-seg="tier"] button.on', "data-value"), "1");
    assert.equal(await page.$eval("#sel-grade", (s) => s.value), "g3");

    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("quillo_v1")));
    assert.deepEqual(stored.last, Object.assign({}, SETUP, { timer: true }));
    assert.deepEqual(Object.keys(stored.last), [
      "subject",
      "edition",
      "grade",
      "tier",
      "count",
      "timer",
      "quizType",
      "unit",
    ]);
    assert.deepEqual(stored.stats["math:g3"], {
      answered,
      correct,
      stars,
      accuracy: correct / items.length,
    });
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});
