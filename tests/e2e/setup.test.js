// The setup screen: the grade follows the edition's range, the unit is
// cleared when the grade or edition no longer offers it, and a saved setup
// comes back for its own subject. Cases are written against the catalog, so
// subjects that the engine does not offer yet are skipped.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, closeBrowser, api, openPage, waitPhase, pickSubject, chooseOption } = require("./browser.js");

test.after(closeBrowser);

const selectValue = (page, id) => page.$eval(id, (select) => select.value);

let catalog;
test.before(async () => {
  catalog = await api("catalog", {});
});

function edition(subjectKey, editionValue) {
  const subject = catalog.subjects.find((s) => s.key === subjectKey);
  return subject ? subject.editions.find((e) => e.value === editionValue) || null : null;
}

function savedSetup(fields) {
  return JSON.stringify({
    last: Object.assign(
      { subject: "math", edition: "pep", grade: "g3", tier: 0, count: 10, timer: true, quizType: "mix", unit: "" },
      fields,
    ),
    stats: {},
  });
}

async function withPage(stored, body) {
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    if (stored !== null) {
      await page.evaluate((value) => localStorage.setItem("quillo_v1", value), stored);
      await page.reload();
      await waitPhase(page, "home");
    }
    await body(page);
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
}

test("picking a subject moves the grade into the edition's range", async (t) => {
  const cases = [
    {
      name: "English 外研版 from g1 (saved setup)",
      needs: ["english", "wgy"],
      stored: savedSetup({ subject: "english", edition: "wgy", grade: "g1" }),
      pick: "english",
    },
    {
      name: "physics from the default g3",
      needs: ["physics", "pep"],
      stored: null,
      pick: "physics",
    },
    {
      name: "mathematics keeps g3",
      needs: ["math", "pep"],
      stored: null,
      pick: "math",
    },
  ];
  for (const c of cases) {
    const grades = edition(c.needs[0], c.needs[1]);
    await t.test(c.name, { skip: grades ? false : `the engine has no ${c.needs.join(" ")} yet` }, () =>
      withPage(c.stored, async (page) => {
        await pickSubject(page, c.pick);
        const values = grades.grades.map((g) => g.value);
        const expected = values.includes("g3") ? "g3" : values[0];
        assert.equal(await selectValue(page, "#sel-grade"), expected);
        assert.deepEqual(await page.$$eval("#sel-grade option", (os) => os.map((o) => o.value)), values);
      }),
    );
  }
});

test("choosing an edition moves the grade into its range", async (t) => {
  if (!edition("english", "wgy")) {
    t.skip("the engine has no English 外研版 yet");
    return;
  }
  await withPage(null, async (page) => {
    await pickSubject(page, "english");
    await chooseOption(page, "#sel-grade", "g1");
    await chooseOption(page, "#sel-edition", "wgy");
    assert.equal(await selectValue(page, "#sel-grade"), edition("english", "wgy").grades[0].value);
  });
});

// Opens the mathematics setup at g3 with its first unit chosen.
async function chooseFirstUnit(page) {
  await pickSubject(page, "math");
  const units = await api("units", { subject: "math", grade: "g3" });
  const unit = units[0].units[0];
  await chooseOption(page, "#sel-unit", unit.k);
  return unit;
}

test("a grade change clears the unit", async () => {
  await withPage(null, async (page) => {
    const unit = await chooseFirstUnit(page);
    assert.equal(await page.textContent("#capacity-hint b"), unit.name);
    assert.match(await page.textContent("#capacity-hint"), /^📚 已融合题库 \d+\+ 道经典题型/);

    // Another grade of the catalog; its own unit list starts at "全部单元".
    const grades = catalog.subjects.find((s) => s.key === "math").editions[0].grades.map((g) => g.value);
    const otherGrade = grades.find((g) => g !== "g3");
    await chooseOption(page, "#sel-grade", otherGrade);
    assert.equal(await page.$eval("#sel-unit", (select) => select.value).catch(() => ""), "");
    await chooseOption(page, "#sel-grade", "g3");
    assert.equal(await selectValue(page, "#sel-unit"), "");
    assert.equal(await page.$("#capacity-hint b"), null);
  });
});

test("an edition other than 人教版 clears and hides the unit", async (t) => {
  const other = catalog.subjects.find((s) => s.key === "math").editions.find((e) => e.value !== "pep");
  if (!other) {
    t.skip("the engine has only one mathematics edition yet");
    return;
  }
  await withPage(null, async (page) => {
    await chooseFirstUnit(page);
    await chooseOption(page, "#sel-edition", other.value);
    assert.equal(await page.$("#sel-unit"), null, "no unit field outside 人教版");
    await chooseOption(page, "#sel-edition", "pep");
    assert.equal(await selectValue(page, "#sel-unit"), "");
  });
});

test("a saved setup comes back for its own subject only", async () => {
  const stored = savedSetup({ grade: "g2", tier: 2, count: 30, timer: false, quizType: "judge", unit: "no-such-unit" });
  await withPage(stored, async (page) => {
    await pickSubject(page, "mixed");
    assert.equal(await page.getAttribute('.seg[data-seg="count"] button.on', "data-value"), "10");
    assert.equal(await page.$("#sel-edition"), null, "the mixed challenge has no edition");
    assert.match(await page.textContent(".setup"), /综合挑战按人教版出题/);
    await page.click('[data-act="back"]');
    await waitPhase(page, "home");

    await pickSubject(page, "math");
    assert.equal(await selectValue(page, "#sel-grade"), "g2");
    assert.equal(await page.getAttribute('.seg[data-seg="tier"] button.on', "data-value"), "2");
    assert.equal(await page.getAttribute('.seg[data-seg="count"] button.on', "data-value"), "30");
    assert.equal(await page.getAttribute('.seg[data-seg="quizType"] button.on', "data-value"), "judge");
    assert.equal(await page.getAttribute("#timer-switch", "aria-pressed"), "false");
    assert.equal(await selectValue(page, "#sel-unit"), "", "a unit the grade lacks is cleared");
    // One line speaks of what the chosen type gives; no hint promises other types in its place.
    assert.equal(await page.locator("#available-hint").count(), 1);
    assert.doesNotMatch(await page.textContent(".setup"), /补足/);
  });
});

// The line the setup screen shows for an engine reply, in each of its forms.
function availableText(available, count, label) {
  if (available >= 100) return `📝 当前设置可出 100 道以上${label}`;
  if (available >= count) return `📝 当前设置约可出 ${available} 道${label}`;
  return `⚠️ 当前设置约可出 ${available} 道${label}，少于所选的 ${count} 题，将按实际题数出题`;
}

test("the setup screen says how many items the chosen quiz type gives", async (t) => {
  const cases = [
    {
      name: "a thin setup",
      stored: { subject: "geography", grade: "g12", count: 30, quizType: "judge" },
      label: "判断题",
    },
    {
      name: "a plentiful one",
      stored: { subject: "math", grade: "g3", count: 10, quizType: "blank" },
      label: "填空题",
    },
  ];
  for (const c of cases) {
    await t.test(c.name, async (t) => {
      const pep = edition(c.stored.subject, "pep");
      if (!pep || !pep.grades.some((g) => g.value === c.stored.grade)) {
        t.skip("the engine does not offer this setup");
        return;
      }
      const reply = await api(
        "quiz_capacity",
        Object.assign({ edition: "pep", tier: 0, unit: "", ceiling: 100 }, c.stored),
      );
      await withPage(savedSetup(c.stored), async (page) => {
        await pickSubject(page, c.stored.subject);
        assert.equal(
          await page.textContent("#available-hint"),
          availableText(reply.available, c.stored.count, c.label),
        );
        const built = page.waitForResponse("**/api/build_quiz");
        await page.click("#btn-start");
        const items = await (await built).json();
        await waitPhase(page, "quiz");
        const expected = Math.min(reply.available, c.stored.count);
        assert.ok(items.length >= expected && items.length <= expected + 3, `${items.length} items`);
      });
    });
  }
});

test("an edition chosen for one subject is never sent for a subject without it", async (t) => {
  const cases = [
    { name: "physics after maths 北师大版", pick: "physics", sent: "pep" },
    { name: "the mixed challenge after maths 北师大版", pick: "mixed", sent: "pep" },
    { name: "maths again keeps 北师大版", pick: "math", sent: "bsd" },
  ];
  for (const c of cases) {
    await t.test(c.name, { skip: edition("math", "bsd") ? false : "the engine has no maths bsd" }, () =>
      withPage(savedSetup({ subject: "math", edition: "bsd", grade: "g3" }), async (page) => {
        const sent = [];
        page.on("request", (request) => {
          if (/\/api\/(quiz_capacity|build_quiz)$/.test(request.url()))
            sent.push(JSON.parse(request.postData()).edition);
        });
        await pickSubject(page, c.pick);
        const built = page.waitForResponse("**/api/build_quiz");
        await page.click("#btn-start");
        assert.equal((await built).status(), 200);
        await waitPhase(page, "quiz");
        assert.ok(sent.length > 0 && sent.every((value) => value === c.sent), sent.join(","));
      }),
    );
  }
});

test("a setup that gives fewer items than chosen says so", async () => {
  await withPage(savedSetup({ count: 20 }), async (page) => {
    await page.route("**/api/quiz_capacity", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body: '{"available":7,"ceiling":100}' }),
    );
    await pickSubject(page, "math");
    assert.equal(await page.textContent("#available-hint"), availableText(7, 20, "题目"));
    assert.match(await page.getAttribute("#available-hint", "class"), /\bwarn\b/);
    assert.equal(await page.isDisabled("#btn-start"), false);
  });
});

test("a setup that gives nothing cannot be started", async () => {
  await withPage(null, async (page) => {
    await page.route("**/api/quiz_capacity", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body: '{"available":0,"ceiling":100}' }),
    );
    let built = false;
    page.on("request", (request) => {
      if (request.url().endsWith("/api/build_quiz")) built = true;
    });
    await pickSubject(page, "math");
    assert.equal(await page.textContent("#available-hint"), "⚠️ 这个年级暂时没有可出的题目，换个年级或难度试试");
    assert.equal(await page.isDisabled("#btn-start"), true);
    await page.click("#btn-start", { force: true });
    await page.keyboard.press("Enter");
    assert.equal(await page.getAttribute("#app", "data-phase"), "setup");
    assert.equal(built, false, "no quiz is built");
  });
});

test("a type the setup cannot give is named once, before anything starts", async () => {
  await withPage(savedSetup({ quizType: "judge" }), async (page) => {
    await page.route("**/api/quiz_capacity", (route) =>
      route.fulfill({ status: 200, contentType: "application/json", body: '{"available":0,"ceiling":100}' }),
    );
    await pickSubject(page, "math");
    assert.equal(await page.textContent("#available-hint"), "⚠️ 这个年级暂时没有判断题，换一种题型试试");
    const hints = await page.$$eval(".setup .hint-card", (cards) => cards.map((card) => card.textContent));
    assert.equal(hints.filter((text) => text.includes("判断题")).length, 1, hints.join(" | "));
    assert.equal(await page.isDisabled("#btn-start"), true);
  });
});
