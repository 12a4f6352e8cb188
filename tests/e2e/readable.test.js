// What makes the page usable for its pupils: Chinese and emoji glyphs,
// readable form controls, keyboard use of the quiz and the close dialog,
// the question before a quiz is left, the review at phone width, the clock
// of a new quiz and the subject tags of the mixed challenge.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, closeBrowser, baseUrl, waitPhase, pickSubject, stubQuiz, chooseOption } = require("./browser.js");

test.after(closeBrowser);

const GLYPH_PROBE = fs.readFileSync(path.join(__dirname, "../support/glyph_probe.js"), "utf8");

async function withPage(body, options = {}) {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    page.scriptErrors = [];
    page.on("pageerror", (error) => page.scriptErrors.push(error.message));
    if (options.shell) await page.addInitScript(installFakeShell);
    if (options.clock) await page.clock.install();
    if (options.viewport) await page.setViewportSize(options.viewport);
    await page.goto(baseUrl());
    await waitPhase(page, "home");
    await body(page);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
}

// A stand-in for the desktop shell's bridge: records resolve_close and
// fires shell events with a payload; engine commands go to the server.
function installFakeShell() {
  const listeners = {};
  window.__resolves = [];
  window.__fireShellEvent = (event, payload) =>
    (listeners[event] || []).forEach((callback) => callback({ event, payload }));
  window.__QUILLO__ = {
    invoke(name, args) {
      if (name === "app_version") return Promise.resolve({ version: "1.0.0" });
      if (name === "resolve_close") {
        window.__resolves.push(args);
        return Promise.resolve(null);
      }
      return fetch("/api/" + name, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(args),
      }).then((response) => response.json());
    },
    listen(event, callback) {
      (listeners[event] = listeners[event] || []).push(callback);
    },
  };
}

async function startStubbed(page, subject, items) {
  await stubQuiz(page, items);
  await pickSubject(page, subject);
  await page.click("#btn-start");
  await waitPhase(page, "quiz");
}

const focused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return element.id ? "#" + element.id : element.className || element.tagName;
  });

// The contrast of every visible form control's text against the colour
// behind it, and of radio and check box borders against theirs. Text needs
// 4.5:1, the shapes of radios and check boxes 3:1. Drop-downs, radios and
// check boxes must be drawn by the page (no native look): a web engine may
// paint its native box light whatever colours the page sets.
function lowContrast(page) {
  return page.evaluate(() => {
    const parse = (text) => {
      const match = /rgba?\(([^)]+)\)/.exec(text || "");
      if (!match) return null;
      const [r, g, b, a = 1] = match[1]
        .split(/[ ,/]+/)
        .filter(Boolean)
        .map(Number);
      return { r, g, b, a };
    };
    const luminance = ({ r, g, b }) => {
      const channel = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
      return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
    };
    const ratio = (x, y) => {
      const [hi, lo] = [luminance(x), luminance(y)].sort((p, q) => q - p);
      return (hi + 0.05) / (lo + 0.05);
    };
    // The first opaque colour behind an element: its own background, the
    // first stop of a gradient, or an ancestor's; faint tints are looked
    // through.
    const behind = (element) => {
      for (let at = element; at; at = at.parentElement) {
        const style = getComputedStyle(at);
        const gradient = /gradient\((.*)\)/.exec(style.backgroundImage);
        const stop = gradient && parse(gradient[1]);
        if (stop && stop.a > 0.5) return stop;
        const colour = parse(style.backgroundColor);
        if (colour && colour.a > 0.5) return colour;
      }
      return parse(getComputedStyle(document.documentElement).backgroundColor) || { r: 255, g: 255, b: 255 };
    };
    const found = [];
    for (const element of document.querySelectorAll("select, option, input, button, #app label")) {
      const shown = element.tagName === "OPTION" ? element.parentElement.closest("select") : element;
      if (!shown || shown.getClientRects().length === 0 || getComputedStyle(shown).visibility === "hidden") continue;
      const name = `${element.tagName.toLowerCase()}${element.id ? "#" + element.id : ""}.${element.className}`;
      const style = getComputedStyle(element);
      const box = element.getBoundingClientRect();
      const drawn = element.tagName === "SELECT" || element.type === "radio" || element.type === "checkbox";
      if (drawn && style.appearance !== "none") found.push(`${name}: native look (${style.appearance})`);
      if (element.type === "radio" || element.type === "checkbox") {
        const edge = ratio(parse(style.borderTopColor), behind(element.parentElement));
        if (edge < 3) found.push(`${name}: border ${edge.toFixed(2)}`);
        if (box.width < 18 || box.height < 18) found.push(`${name}: ${box.width}×${box.height} px`);
        continue;
      }
      // A control without text (the timer switch) shows its state by shape.
      if (element.tagName === "BUTTON" && element.textContent.trim() === "") continue;
      const text = ratio(parse(style.color), behind(element));
      if (text < 4.5) found.push(`${name}: text ${text.toFixed(2)}`);
      if (element.tagName === "SELECT" && box.height < 32) found.push(`${name}: ${box.height} px high`);
    }
    return found;
  });
}

test("Chinese text and emoji render with real glyphs", async () => {
  await withPage(async (page) => {
    assert.deepEqual(await page.evaluate(`(async () => { ${GLYPH_PROBE} })()`), []);
  });
});

test("every form control is readable on the dark theme", async () => {
  const items = [
    { subject: "math", type: "blank", question: "3 + 4", answer: "7" },
    { subject: "math", type: "choice", question: "2 × 3", answer: "6", options: ["5", "6", "7", "8"] },
    { subject: "math", type: "judge", question: "1 + 1 = 2", answer: "对", options: ["对", "错"] },
  ];
  await withPage(
    async (page) => {
      await pickSubject(page, "math");
      assert.ok((await page.$$("select")).length >= 2);
      assert.deepEqual(await lowContrast(page), []);
      await stubQuiz(page, items);
      await page.click("#btn-start");
      await waitPhase(page, "quiz");
      for (let i = 0; i < items.length; i += 1) {
        assert.deepEqual(await lowContrast(page), [], `item ${i + 1}`);
        await page.click('[data-act="skip"]');
        assert.deepEqual(await lowContrast(page), [], `item ${i + 1} answered`);
        await page.click("#btn-next");
      }
      await waitPhase(page, "result");
      assert.deepEqual(await lowContrast(page), []);
      await page.evaluate(() => window.__fireShellEvent("close-ask", { tray: true }));
      await page.check("#closeask-remember");
      assert.deepEqual(await lowContrast(page), []);
    },
    { shell: true },
  );
});

test("focus stays inside the close dialog and starts on its primary button", async () => {
  await withPage(
    async (page) => {
      await pickSubject(page, "math");
      await page.focus("#sel-grade");
      await page.evaluate(() => window.__fireShellEvent("close-ask", null));
      assert.equal(await focused(page), "#closeask-ok");
      const seen = new Set();
      for (let i = 0; i < 8; i += 1) {
        await page.keyboard.press("Tab");
        seen.add(await page.evaluate(() => !!document.activeElement.closest(".closeask")));
      }
      for (let i = 0; i < 3; i += 1) {
        await page.keyboard.press("Shift+Tab");
        seen.add(await page.evaluate(() => !!document.activeElement.closest(".closeask")));
      }
      assert.deepEqual([...seen], [true]);
      // A click behind the dialog does not take focus away from it.
      await page.mouse.click(5, 400);
      assert.equal(await page.evaluate(() => !!document.activeElement.closest(".closeask")), true);
      await page.keyboard.press("Escape");
      assert.equal(await focused(page), "#sel-grade", "focus goes back where it was");
      assert.deepEqual(await page.evaluate(() => window.__resolves), [{ action: "tray", remember: false }]);

      // Without a tray there is nothing to minimize to: quit is the only
      // choice and × keeps the window.
      await page.evaluate(() => window.__fireShellEvent("close-ask", { tray: false }));
      assert.equal(await page.isVisible('input[name="closeask"][value="tray"]'), false);
      assert.equal(await page.isChecked('input[name="closeask"][value="quit"]'), true);
      assert.doesNotMatch(await page.innerText(".closeask"), /最小化|托盘菜单/);
      await page.click("#closeask-cancel");
      assert.equal(await page.isVisible("#closeask-overlay"), false);
      assert.equal((await page.evaluate(() => window.__resolves)).length, 1);
      await page.evaluate(() => window.__fireShellEvent("close-ask", { tray: false }));
      await page.keyboard.press("Enter");
      assert.deepEqual((await page.evaluate(() => window.__resolves))[1], { action: "quit", remember: false });
    },
    { shell: true },
  );
});

test("answer keys choose options and verdicts; focus lands on each new item", async () => {
  const choice = (answer) => ({
    subject: "math",
    type: "choice",
    question: "选一个",
    answer,
    options: ["甲", "乙", "丙", "丁"],
  });
  const judge = (answer) => ({ subject: "math", type: "judge", question: "判断", answer, options: ["对", "错"] });
  const cases = [
    { item: choice("丙"), key: "3", right: true },
    { item: choice("乙"), key: "b", right: true },
    { item: choice("丁"), key: "A", right: false },
    { item: judge("对"), key: "t", right: true },
    { item: judge("错"), key: "2", right: true },
    { item: judge("对"), key: "F", right: false },
  ];
  await withPage(async (page) => {
    await startStubbed(page, "math", [
      { subject: "math", type: "blank", question: "3 + 4", answer: "7" },
      ...cases.map((c) => c.item),
    ]);
    assert.equal(await focused(page), "#answer-input");
    // Keys typed into the answer box are text, not answers.
    await page.keyboard.type("1");
    assert.equal(await page.$(".feedback"), null);
    await page.keyboard.press("Backspace");
    await page.click('[data-act="skip"]');
    assert.equal(await focused(page), "#btn-next");
    await page.keyboard.press("Enter");
    for (const c of cases) {
      await page.waitForSelector(".question-card:not(.correct):not(.wrong)");
      const first = c.item.type === "choice" ? "option" : "judge-btn";
      assert.equal(await focused(page), first, `${c.item.type} ${c.key}`);
      await page.keyboard.press("9");
      assert.equal(await page.$(".feedback"), null, "a key without an option does nothing");
      await page.keyboard.press(c.key);
      await page.waitForSelector(c.right ? ".feedback--correct" : ".feedback--wrong");
      if (!c.right) {
        assert.equal(await focused(page), "#btn-next");
        await page.keyboard.press("Enter");
      }
    }
    await waitPhase(page, "result");
    assert.equal(await page.textContent(".result-correct"), "4");
  });
});

test("退出 asks before a quiz with answers is thrown away", async () => {
  const items = ["1 + 1", "2 + 2", "3 + 3"].map((question, i) => ({
    subject: "math",
    type: "blank",
    question,
    answer: String(2 * (i + 1)),
  }));
  await withPage(async (page) => {
    // Nothing answered yet: nothing to lose, no question.
    await startStubbed(page, "math", items);
    await page.click('[data-act="exit"]');
    await waitPhase(page, "home");

    await pickSubject(page, "math");
    await page.click("#btn-start");
    await waitPhase(page, "quiz");
    await page.fill("#answer-input", "2");
    await page.press("#answer-input", "Enter");
    await page.waitForSelector('.question-index span:text("第 2 / 3 题")');
    // Tab to 退出 and Enter: the question appears with 继续答题 focused,
    // so a second Enter keeps the quiz.
    await page.focus('[data-act="exit"]');
    await page.keyboard.press("Enter");
    await page.waitForSelector(".exit-confirm");
    assert.equal(await focused(page), "#btn-stay");
    await page.keyboard.press("Enter");
    assert.equal(await page.$(".exit-confirm"), null);
    assert.equal(await page.textContent(".question-index span"), "第 2 / 3 题");
    assert.equal(await page.textContent(".quiz-score b"), "1");
    assert.equal(await focused(page), "#answer-input");

    await page.click('[data-act="exit"]');
    await page.click('[data-act="exit-confirm"]');
    await waitPhase(page, "home");
  });
});

test("a setup change keeps focus on the control that changed", async () => {
  await withPage(async (page) => {
    await pickSubject(page, "math");
    await chooseOption(page, "#sel-grade", "g5");
    assert.equal(await focused(page), "#sel-grade");
    await page.click('[data-seg="count"] button[data-value="20"]');
    await page.waitForSelector('[data-seg="count"] button.on[data-value="20"]');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.value), "20");
  });
});

test("long typeset questions wrap in the review at 390 px", async () => {
  const question =
    "小明家到学校的路程是 1200 米，他每分钟走 60 米，走了 8 分钟后还剩多少米？另有一条长 35 米的小路，每隔 5 米种一棵树，两端都种，一共种多少棵？";
  const items = [
    { subject: "math", type: "blank", question, answer: "720" },
    { subject: "math", type: "blank", question: question + "再算 123456789 × 987654321 的积。", answer: "1" },
  ];
  await withPage(
    async (page) => {
      await startStubbed(page, "math", items);
      for (let i = 0; i < items.length; i += 1) {
        await page.click('[data-act="skip"]');
        await page.click("#btn-next");
      }
      await waitPhase(page, "result");
      // A sentence is set in the page's font with only its formulas typeset.
      assert.equal(await page.$$eval(".wrong-question", (els) => els.length), 2);
      assert.equal(await page.$$eval(".wrong-question .katex", (els) => els.length), 1);
      const wide = await page.evaluate(() => {
        const found = [];
        for (const el of document.querySelectorAll("#app, .wrong-block, .wrong-item, .wrong-q, .wrong-question")) {
          if (el.scrollWidth > el.clientWidth + 1 || el.getBoundingClientRect().right > window.innerWidth + 1) {
            found.push(el.className || el.id);
          }
        }
        return found;
      });
      assert.deepEqual(wide, []);
    },
    { viewport: { width: 390, height: 800 } },
  );
});

test("the clock reads 00:00 the moment a new quiz appears", async () => {
  const items = [{ subject: "math", type: "blank", question: "3 + 4", answer: "7" }];
  await withPage(
    async (page) => {
      await page.clock.pauseAt(Date.now() + 60_000);
      await startStubbed(page, "math", items);
      await page.clock.runFor(75_000);
      assert.equal(await page.textContent("#quiz-timer"), "⏱ 01:15");
      await page.click('[data-act="skip"]');
      await page.click("#btn-next");
      await waitPhase(page, "result");
      await page.click('[data-act="again"]');
      await waitPhase(page, "quiz");
      assert.equal(await page.textContent("#quiz-timer"), "⏱ 00:00");
      await page.click('[data-act="exit"]');
      await waitPhase(page, "home");
      await pickSubject(page, "math");
      await page.click("#btn-start");
      await waitPhase(page, "quiz");
      assert.equal(await page.textContent("#quiz-timer"), "⏱ 00:00");
    },
    { clock: true },
  );
});

test("the mixed challenge names every item's subject with the catalog's card", async () => {
  const items = [
    { subject: "chinese", type: "blank", question: "“春眠不觉晓”的下一句是什么？", answer: "处处闻啼鸟" },
    { subject: "no-such-subject", type: "blank", question: "未知科目的题", answer: "1" },
  ];
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    // The card comes from the catalog, so a changed emoji there shows.
    await page.route("**/api/catalog", async (route) => {
      const response = await route.fetch();
      const catalog = await response.json();
      catalog.subjects.find((s) => s.key === "chinese").emoji = "🀄";
      await route.fulfill({ response, json: catalog });
    });
    await page.goto(baseUrl());
    await waitPhase(page, "home");
    assert.equal(await page.textContent('.subject-card[data-key="chinese"] .emoji'), "🀄");
    await startStubbed(page, "mixed", items);
    assert.equal(await page.textContent(".item-subject"), "🀄 语文");
    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    assert.equal(await page.textContent(".item-subject"), "❓ no-such-subject");
  } finally {
    await browser.close();
  }
});
