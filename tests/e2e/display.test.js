// What the page shows: typeset mathematics, item texts shown literally,
// the empty-quiz message, the mixed challenge's subject tags, the quiz
// without a clock, and a narrow window without horizontal overflow.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, closeBrowser, api, baseUrl, openPage, waitPhase, pickSubject, stubQuiz } = require("./browser.js");

test.after(closeBrowser);

async function withPage(body, viewport) {
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    if (viewport) await page.setViewportSize(viewport);
    await body(page);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
}

async function startStubbed(page, subject, items) {
  await stubQuiz(page, items);
  await pickSubject(page, subject);
  await page.click("#btn-start");
  await waitPhase(page, "quiz");
}

test("mathematics questions are typeset without TeX errors", async () => {
  const catalog = await api("catalog", {});
  const math = catalog.subjects.find((s) => s.key === "math");
  await withPage(async (page) => {
    await pickSubject(page, "math");
    await page.click("#btn-start");
    await waitPhase(page, "quiz");
    assert.equal(
      await page.$$eval(".question-text .katex, .question-text .display-sentence", (els) => els.length > 0),
      true,
    );

    // Every grade's questions, split by the engine, each formula part set
    // by the page's KaTeX; a sentence gets no answer blank.
    for (const grade of math.editions[0].grades) {
      const items = await api("build_quiz", {
        subject: "math",
        edition: "pep",
        grade: grade.value,
        tier: 0,
        count: 10,
        quizType: "mix",
        unit: "",
        seed: 7,
      });
      for (const item of items) {
        const display = await api("display_parts", { text: item.question });
        const sentence = display.parts.some((part) => "text" in part);
        if (sentence) assert.equal(display.blank, false, item.question);
        for (const part of display.parts) {
          if (!("tex" in part)) continue;
          const failed = await page.evaluate(
            (source) =>
              window.katex.renderToString(source, { throwOnError: false, strict: false }).includes("katex-error"),
            part.tex,
          );
          assert.equal(failed, false, `${grade.value}: ${item.question} -> ${part.tex}`);
        }
      }
    }
  });
});

test("a word problem reads in the page's font and ends without a blank", async () => {
  const items = [
    {
      subject: "math",
      type: "blank",
      question: "小朋友排成一队，从前往后数，小明排第6个；从后往前数，他排第4个。这一队一共有多少人？",
      answer: "9 人",
    },
    { subject: "math", type: "blank", question: "一根绳子长 20 米，用去它的 2/5，还剩多少米？", answer: "12 米" },
  ];
  await withPage(async (page) => {
    await startStubbed(page, "math", items);
    const first = await page.evaluate(() => {
      const text = document.querySelector(".question-text");
      const words = [...text.querySelectorAll(".display-words")];
      const digits = words.find((el) => /6/.test(el.textContent));
      return {
        content: text.textContent,
        katex: text.querySelectorAll(".katex").length,
        digitsFont: digits && getComputedStyle(digits).fontFamily,
        textFont: getComputedStyle(text).fontFamily,
      };
    });
    assert.equal(first.content, items[0].question);
    assert.equal(first.katex, 0);
    assert.equal(first.digitsFont, first.textFont);

    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    const second = await page.evaluate(() => {
      const text = document.querySelector(".question-text");
      const fraction = text.querySelector(".katex");
      const words = text.querySelector(".display-words");
      return {
        katex: text.querySelectorAll(".katex").length,
        fraction: !!(fraction && fraction.querySelector(".mfrac")),
        tex: fraction && fraction.querySelector("annotation").textContent,
        wordsFont: getComputedStyle(words).fontFamily,
        textFont: getComputedStyle(text).fontFamily,
        words: [...text.querySelectorAll(".display-words")].map((el) => el.textContent),
        blank: text.querySelectorAll(".underline").length,
        nobreak: text.querySelector(".display-nobreak > .display-words").textContent,
      };
    });
    assert.equal(second.katex, 1);
    assert.equal(second.fraction, true);
    assert.equal(second.tex, "\\dfrac{2}{5}");
    assert.equal(second.wordsFont, second.textFont);
    assert.deepEqual(second.words, ["一根绳子长 20 米，用去它的 ", "，", "还剩多少米？"]);
    assert.equal(second.nobreak, "，");
    assert.equal(second.blank, 0);
  });
});

test("an expression is typeset whole with its answer blank, as before", async () => {
  const items = [{ subject: "math", type: "blank", question: "52 ÷ 8", answer: "6 余 4" }];
  await withPage(async (page) => {
    await startStubbed(page, "math", items);
    const tex = await api("to_tex", { text: "52 ÷ 8 = ____" });
    const expected = await page.evaluate((source) => {
      const box = document.createElement("div");
      box.innerHTML = window.katex.renderToString(source, { throwOnError: false, strict: false });
      return box.innerHTML;
    }, tex);
    assert.equal(await page.$eval(".question-text", (el) => el.innerHTML), expected);
    assert.equal(await page.$$eval(".question-text .underline", (els) => els.length), 1);
  });
});

test("item texts with markup characters are shown literally", async () => {
  const question = `比较大小：3 < 5 & 7 > 2 <b>粗</b> "引" 'x'`;
  const options = ["<img src=x onerror=alert(1)>", "a & b", "<i>斜</i>", "1 < 2"];
  const items = [
    {
      subject: "chinese",
      type: "choice",
      question,
      answer: options[3],
      truth: options[3],
      options,
      source: "易错<题>·符号",
    },
    { subject: "chinese", type: "blank", question: "填写 <u>下划线</u>", answer: "<u>" },
  ];
  await withPage(async (page) => {
    const dialogs = [];
    page.on("dialog", (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    await startStubbed(page, "math", items);
    assert.equal(await page.textContent(".question-text"), question);
    assert.deepEqual(await page.$$eval(".option-text", (els) => els.map((e) => e.textContent)), options);
    assert.equal(await page.textContent(".tag.danger"), "易错<题>·符号");
    assert.equal(await page.$$eval(".question-card b, .question-card img, .question-card i", (els) => els.length), 0);

    await page.click('.option[data-index="0"]');
    await page.waitForSelector(".feedback--wrong");
    assert.equal(await page.textContent(".feedback"), `❌ 正确答案：${options[3]}`);
    await page.click("#btn-next");
    await page.fill("#answer-input", "<script>x</script>");
    await page.press("#answer-input", "Enter");
    await page.waitForSelector(".feedback--wrong");
    assert.equal(await page.textContent(".feedback"), "❌ 正确答案：<u>（你答的是：<script>x</script>）");
    await page.click("#btn-next");
    await waitPhase(page, "result");

    assert.deepEqual(
      await page.$$eval(".wrong-item", (els) =>
        els.map((el) => [
          el.querySelector(".wrong-question").textContent,
          el.querySelector(".wrong-user").textContent,
          el.querySelector(".wrong-right").textContent,
        ]),
      ),
      [
        [question, options[0], options[3]],
        ["填写 <u>下划线</u>", "<script>x</script>", "<u>"],
      ],
    );
    assert.equal(await page.$$eval(".wrong-block img, .wrong-block u, .wrong-block script", (els) => els.length), 0);
    assert.deepEqual(dialogs, [], "no markup from an item ran");
  });
});

test("an empty quiz shows the message and stays on the setup screen", async () => {
  await withPage(async (page) => {
    await stubQuiz(page, []);
    await pickSubject(page, "math");
    // The alert is accepted as it opens: a click cannot finish while a
    // modal alert blocks the page.
    const shown = new Promise((resolve) => {
      page.once("dialog", async (dialog) => {
        resolve({ type: dialog.type(), message: dialog.message() });
        await dialog.accept();
      });
    });
    await page.click("#btn-start");
    const dialog = await shown;
    assert.equal(dialog.type, "alert");
    assert.equal(dialog.message, "该年级/单元暂无题目，请换个年级、单元或难度");
    await page.waitForTimeout(200);
    assert.equal(await page.getAttribute("#app", "data-phase"), "setup");
    assert.ok(await page.isVisible("#btn-start"));
  });
});

test("the mixed challenge tags each item with its own subject", async () => {
  const items = [
    { subject: "math", type: "judge", question: "2 + 2 = 4", answer: "对", truth: "2 + 2 = 4", options: ["对", "错"] },
    { subject: "no-such-subject", type: "blank", question: "未知科目的题", answer: "1" },
  ];
  await withPage(async (page) => {
    await startStubbed(page, "mixed", items);
    assert.equal(await page.textContent(".quiz-meta .tag"), "🎲 综合挑战");
    assert.equal(await page.textContent(".item-subject"), "🔢 数学");
    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    assert.equal(await page.textContent(".item-subject"), "❓ no-such-subject");
    await page.click('[data-act="skip"]');
    await page.click("#btn-next");
    await waitPhase(page, "result");
    assert.deepEqual(await page.$$eval(".wrong-q .tag:first-child", (els) => els.map((e) => e.textContent)), [
      "🔢",
      "❓",
    ]);
    assert.match(await page.textContent(".wrong-block"), /正确答案：对（2 \+ 2 = 4）/);
  });
});

test("without the timer there is no clock and the time is 00:00", async () => {
  const items = [{ subject: "math", type: "blank", question: "3 + 4", answer: "7" }];
  await withPage(async (page) => {
    await stubQuiz(page, items);
    await pickSubject(page, "math");
    await page.click("#timer-switch");
    assert.equal(await page.getAttribute("#timer-switch", "aria-pressed"), "false");
    await page.click("#btn-start");
    await waitPhase(page, "quiz");
    assert.equal(await page.$("#quiz-timer"), null);
    // Enter on an empty or all-space box does nothing.
    await page.fill("#answer-input", "   ");
    await page.press("#answer-input", "Enter");
    await page.waitForTimeout(300);
    assert.equal(await page.$(".feedback"), null);
    await page.waitForTimeout(1200);
    await page.fill("#answer-input", " 7 ");
    await page.press("#answer-input", "Enter");
    await waitPhase(page, "result");
    assert.equal(await page.textContent(".result-time"), "⏱ 用时 00:00");
    assert.equal(await page.$(".wrong-block"), null);
    assert.equal(await page.$('[data-act="retry-wrong"]'), null);
  });
});

test("the clock counts across items and stops at the result", async () => {
  const items = [
    { subject: "math", type: "blank", question: "3 + 4", answer: "7" },
    { subject: "math", type: "blank", question: "5 + 4", answer: "9" },
  ];
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.clock.install();
    await page.goto(baseUrl());
    await waitPhase(page, "home");
    // From here on time moves only when the test says so.
    await page.clock.pauseAt(Date.now() + 60_000);
    await startStubbed(page, "math", items);
    await page.clock.runFor(40_000);
    assert.equal(await page.textContent("#quiz-timer"), "⏱ 00:40");
    await page.fill("#answer-input", "7");
    await page.press("#answer-input", "Enter");
    await page.waitForSelector(".feedback--correct");
    await page.clock.runFor(35_000);
    assert.equal(await page.textContent(".question-index span"), "第 2 / 2 题");
    assert.equal(await page.textContent("#quiz-timer"), "⏱ 01:15");
    await page.fill("#answer-input", "9");
    await page.press("#answer-input", "Enter");
    await page.waitForSelector(".feedback--correct");
    await page.clock.runFor(800);
    await waitPhase(page, "result");
    await page.clock.runFor(10_000);
    assert.equal(await page.textContent(".result-time"), "⏱ 用时 01:15");
  } finally {
    await browser.close();
  }
});

// Elements whose content reaches past their own box or past the window.
function overflowing(page, selectors) {
  return page.evaluate((list) => {
    const found = [];
    for (const selector of list) {
      for (const el of document.querySelectorAll(selector)) {
        const box = el.getBoundingClientRect();
        if (el.scrollWidth > el.clientWidth + 1 || box.right > window.innerWidth + 1) found.push(selector);
      }
    }
    const main = document.getElementById("app");
    if (main.scrollWidth > main.clientWidth + 1) found.push("#app");
    return found;
  }, selectors);
}

test("a narrow window wraps the grid, the form, the quiz bar and the options", async () => {
  const long = "一二三四五六七八九十".repeat(6) + "abcdefghijklmnopqrstuvwxyz".repeat(3);
  const items = [
    {
      subject: "math",
      type: "blank",
      question: "笼子里有鸡和兔共 13 个头、34 只脚，兔有多少只？另有一块长方形菜地长 8 米，宽 5 米。",
      answer: "4 只",
    },
    {
      subject: "chinese",
      type: "choice",
      question: long,
      answer: "甲",
      options: ["甲", long, "丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙", "丁"],
      source: "很长的题库来源标签·很长的主题名称",
    },
  ];
  await withPage(
    async (page) => {
      assert.deepEqual(await overflowing(page, [".subject-grid", ".subject-card", ".hero"]), []);
      await startStubbed(page, "math", items);
      // A word problem wraps like text.
      assert.equal(await page.$$eval(".question-text .display-sentence", (els) => els.length), 1);
      assert.deepEqual(await overflowing(page, [".quiz-bar", ".question-text", ".answer-row"]), []);
      await page.click('[data-act="skip"]');
      await page.click("#btn-next");
      assert.deepEqual(
        await overflowing(page, [".quiz-bar", ".quiz-meta", ".quiz-nums", ".question-text", ".options", ".option"]),
        [],
      );
      await page.click('[data-act="exit"]');
      await page.click('[data-act="exit-confirm"]');
      await waitPhase(page, "home");
      await pickSubject(page, "math");
      assert.deepEqual(await overflowing(page, [".form-row", ".field", ".seg", ".setup-head"]), []);
    },
    { width: 340, height: 720 },
  );
});

test("an unreadable stored value shows the neutral bar and is kept aside", async () => {
  const damaged = '{"stats":{"math:g3":{"answered":4,';
  await withPage(async (page) => {
    await page.evaluate((value) => localStorage.setItem("quillo_v1", value), damaged);
    await page.reload();
    await waitPhase(page, "home");
    assert.equal(await page.textContent("#top-stats"), "本地出题 · 数据不出本机");
    assert.equal(await page.$(".card-stars"), null);

    await startStubbed(page, "math", [{ subject: "math", type: "blank", question: "3 + 4", answer: "7" }]);
    await page.fill("#answer-input", "7");
    await page.press("#answer-input", "Enter");
    await waitPhase(page, "result");
    const saved = await page.evaluate(() => [
      localStorage.getItem("quillo_v1"),
      localStorage.getItem("quillo_v1_backup"),
    ]);
    assert.equal(saved[1], damaged);
    assert.deepEqual(JSON.parse(saved[0]).stats, {
      "math:g3": { answered: 1, correct: 1, stars: await api("star_for", { accuracy: 1 }), accuracy: 1 },
    });
    assert.match(await page.textContent("#top-stats"), /累计答题 1 道总正确率 100%/);
  });
});
