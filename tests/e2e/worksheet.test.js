// Printable worksheets: the setup screen's "打印练习卷" makes a sheet that
// Chromium prints to A4 PDF with every question and every key, the key on a
// later page than the last question and no question cut by a page break;
// the same seed prints the same text, and the CLI's self-contained file
// prints the same questions without any network request. Page texts come
// from Debian's pdftotext. With QUILLO_WORKSHEET_SCREENS set, the first
// page of each PDF is also rendered to PNG in that folder for a look.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { launch, closeBrowser, api, openPage, waitPhase, pickSubject, chooseOption } = require("./browser.js");

test.after(closeBrowser);

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "quillo-worksheet-"));
test.after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const COUNT = 30;
const DATE = "2026-03-05";

// Digits and CJK ideographs only: what survives typesetting and text
// extraction unchanged, whatever KaTeX does with operators and spacing.
function signature(text) {
  return (String(text).match(/[0-9\u4e00-\u9fff]/g) || []).join("");
}

// The items as the sheet numbers them: fill-ins, choices, true/false.
function numbered(items) {
  return ["blank", "choice", "judge"].flatMap((type) => items.filter((item) => item.type === type));
}

// What a question must show on its page, numbered. A typeset fraction
// stacks its numerator over its denominator, so their digits leave the
// line; the text around fractions is checked piece by piece instead.
function fragments(n, question) {
  const pieces = String(question).split(/\d+\/\d+/);
  if (pieces.length === 1) return [String(n) + signature(question)];
  return [String(n), ...pieces.map(signature).filter((piece) => piece !== "")];
}

function keySignature(item) {
  const truth = item.type === "judge" && item.answer === "错" ? item.truth || "" : "";
  return signature(item.answer + truth);
}

// The text of each page of a PDF, as signatures, read column by column:
// pdftotext's words with their boxes are grouped into lines; a run of lines
// that no word crosses at the page's middle is read left half first, then
// right half, so each question of a two-column row reads whole.
function pageSignatures(pdfPath) {
  const html = execFileSync("pdftotext", ["-bbox", pdfPath, "-"], { encoding: "utf8" });
  const pages = [];
  for (const [, width, content] of html.matchAll(/<page width="([\d.]+)"[^>]*>([\s\S]*?)<\/page>/g)) {
    const middle = Number(width) / 2;
    const words = [
      ...content.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g),
    ]
      .map(([, x0, y0, x1, y1, text]) => ({ x0: +x0, x1: +x1, y: (+y0 + +y1) / 2, text }))
      .sort((a, b) => a.y - b.y);
    const lines = [];
    for (const word of words) {
      const line = lines[lines.length - 1];
      if (line && Math.abs(word.y - line.y) < 5) line.words.push(word);
      else lines.push({ y: word.y, words: [word] });
    }
    let text = "";
    let left = "";
    let right = "";
    for (const line of lines) {
      line.words.sort((a, b) => a.x0 - b.x0);
      const spans = line.words.some((w) => w.x0 < middle - 1 && w.x1 > middle + 1);
      if (spans) {
        text += left + right + line.words.map((w) => w.text).join("");
        left = right = "";
        continue;
      }
      left += line.words
        .filter((w) => w.x1 <= middle + 1)
        .map((w) => w.text)
        .join("");
      right += line.words
        .filter((w) => w.x1 > middle + 1)
        .map((w) => w.text)
        .join("");
    }
    pages.push(signature(text + left + right));
  }
  return pages;
}

function savePdf(name, buffer) {
  const file = path.join(scratch, name + ".pdf");
  fs.writeFileSync(file, buffer);
  const screens = process.env.QUILLO_WORKSHEET_SCREENS;
  if (screens) {
    fs.mkdirSync(screens, { recursive: true });
    execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", file, path.join(screens, name)]);
  }
  return file;
}

// Asserts that every question sits whole on one page, every key entry
// appears, and the key begins on a page after the last question.
function assertSheet(pages, items) {
  const questionPage = [];
  numbered(items).forEach((item, i) => {
    const n = i + 1;
    const wanted = fragments(n, item.question);
    const page = pages.findIndex((text) => wanted.every((part) => text.includes(part)));
    assert.ok(page >= 0, `question ${n} "${item.question}" is not whole on any page`);
    questionPage.push(page);
  });
  const keyPage = pages.findIndex((text) => text.includes("参考答案"));
  assert.ok(keyPage > Math.max(...questionPage), `the key starts on page ${keyPage + 1}, after the questions`);
  const keyText = pages.slice(keyPage).join("");
  numbered(items).forEach((item, i) => {
    const wanted = String(i + 1) + keySignature(item);
    assert.ok(keyText.includes(wanted), `key ${i + 1} (${item.answer}) is missing`);
  });
}

// Makes a sheet through the setup screen and prints the page to PDF.
async function printFromPage(subject, grade, seed) {
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    await page.evaluate(() => {
      window.printCalls = 0;
      window.print = () => {
        window.printCalls += 1;
      };
    });
    await pickSubject(page, subject);
    await chooseOption(page, "#sel-grade", grade);
    await page.fill("#ws-count", String(COUNT));
    await page.fill("#ws-seed", String(seed));
    await page.click("#btn-worksheet");
    await waitPhase(page, "worksheet");
    await page.waitForFunction(() => window.printCalls === 1);
    if (subject === "math") assert.ok((await page.$$(".ws-tex .katex")).length > 0, "formulas are typeset");
    assert.equal(await page.$$eval(".ws-q", (qs) => qs.length), COUNT);
    const pdf = await page.pdf({ preferCSSPageSize: true });
    assert.deepEqual(page.scriptErrors, []);
    return pdf;
  } finally {
    await browser.close();
  }
}

for (const [subject, grade, seed] of [
  ["math", "g3", 314],
  ["chinese", "g5", 2718],
]) {
  test(`a ${subject} ${grade} sheet prints every question and key, the key on a later page`, async () => {
    const items = await api("build_quiz", {
      subject,
      edition: "pep",
      grade,
      tier: 0,
      count: COUNT,
      quizType: "mix",
      unit: "",
      seed,
    });
    assert.equal(items.length, COUNT);
    const file = savePdf(`${subject}-${grade}`, await printFromPage(subject, grade, seed));
    const pages = pageSignatures(file);
    assertSheet(pages, items);

    const again = pageSignatures(savePdf(`${subject}-${grade}-again`, await printFromPage(subject, grade, seed)));
    assert.deepEqual(again, pages, "the same seed prints the same text");
  });
}

test("the setup screen explains a bad count or seed and makes no sheet", async () => {
  const browser = await launch();
  try {
    const page = await openPage(browser.context);
    await pickSubject(page, "math");
    const cases = [
      { count: "9", seed: "", message: /10 到 100/ },
      { count: "101", seed: "", message: /10 到 100/ },
      { count: "二十", seed: "", message: /10 到 100/ },
      { count: "20", seed: "12a", message: /种子/ },
    ];
    for (const c of cases) {
      await page.fill("#ws-count", c.count);
      await page.fill("#ws-seed", c.seed);
      await page.click("#btn-worksheet");
      assert.match(await page.textContent("#ws-msg"), c.message, JSON.stringify(c));
      assert.equal(await page.getAttribute("#app", "data-phase"), "setup");
    }
    assert.deepEqual(page.scriptErrors, []);
  } finally {
    await browser.close();
  }
});

test(
  "the CLI's file prints the same questions offline",
  { skip: !process.env.QUILLO_CLI && "QUILLO_CLI is not set" },
  async () => {
    const seed = 271;
    const file = path.join(scratch, "cli-sheet.html");
    execFileSync(process.env.QUILLO_CLI, [
      "worksheet",
      "--subject",
      "math",
      "--grade",
      "g3",
      "--count",
      String(COUNT),
      "--seed",
      String(seed),
      "--date",
      DATE,
      "--out",
      file,
    ]);
    const items = await api("build_quiz", {
      subject: "math",
      edition: "pep",
      grade: "g3",
      tier: 0,
      count: COUNT,
      quizType: "mix",
      unit: "",
      seed,
    });

    const browser = await launch();
    try {
      const page = await browser.context.newPage();
      const fetched = [];
      page.on("request", (request) => {
        if (!/^(file|data):/.test(request.url())) fetched.push(request.url());
      });
      await page.goto("file://" + file);
      await page.evaluate(() => document.fonts.ready);
      assert.ok((await page.$$(".ws-tex .katex")).length > 0, "formulas are typeset");
      // Every KaTeX font the sheet uses is loaded from the file itself.
      const fonts = await page.evaluate(() =>
        [...document.fonts].filter((f) => f.family.startsWith("KaTeX")).map((f) => f.status),
      );
      assert.ok(fonts.includes("loaded"));
      assert.ok(!fonts.includes("error"));
      const pdf = savePdf("cli-math-g3", await page.pdf({ preferCSSPageSize: true }));
      assertSheet(pageSignatures(pdf), items);
      assert.deepEqual(fetched, []);
    } finally {
      await browser.close();
    }
  },
);
