// Launches Debian's Chromium through playwright-core (no browser download)
// with a throw-away profile, and opens pages on the server under test.
"use strict";

const { chromium } = require("playwright-core");

const CHROMIUM = process.env.QUILLO_CHROMIUM || "/usr/bin/chromium";

function baseUrl() {
  const url = process.env.QUILLO_URL;
  if (!url) throw new Error("QUILLO_URL is not set; run the tests through run.sh");
  return url.endsWith("/") ? url : url + "/";
}

// One browser per test file; playwright starts it on a fresh temporary
// profile (its own --user-data-dir) and removes that when it closes.
let sharedBrowser = null;

function browser() {
  if (!sharedBrowser) {
    sharedBrowser = chromium.launch({
      executablePath: CHROMIUM,
      headless: true,
      args: [
        "--headless",
        "--no-sandbox",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
      ],
    });
  }
  return sharedBrowser;
}

// A new browser context: its own local storage, as on a first start.
async function launch() {
  const context = await (
    await browser()
  ).newContext({
    viewport: { width: 1100, height: 800 },
    locale: "zh-CN",
  });
  return { context, close: () => context.close() };
}

async function closeBrowser() {
  if (!sharedBrowser) return;
  const running = await sharedBrowser;
  sharedBrowser = null;
  await running.close();
}

// Calls an engine command over HTTP, as the page does without the shell.
async function api(name, args) {
  const response = await fetch(baseUrl() + "api/" + name, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(args || {}),
  });
  const body = await response.json();
  if (!response.ok) throw new Error(`${name}: ${body.error || response.status}`);
  return body;
}

module.exports = { launch, closeBrowser, baseUrl, api };

// Opens the page on a fresh tab and waits for the home screen. Script
// errors are collected in page.scriptErrors so tests can assert there were
// none.
async function openPage(context, query = "") {
  const page = await context.newPage();
  page.scriptErrors = [];
  page.on("pageerror", (error) => page.scriptErrors.push(error.message));
  await page.goto(baseUrl() + query);
  await waitPhase(page, "home");
  return page;
}

function waitPhase(page, phase) {
  return page.waitForSelector(`#app[data-phase="${phase}"]`);
}

// Opens the setup screen of a subject from the home screen.
async function pickSubject(page, key) {
  await page.click(`.subject-card[data-key="${key}"]`);
  await waitPhase(page, "setup");
}

// Serves build_quiz from a fixed list of items instead of the engine.
async function stubQuiz(page, items) {
  await page.route("**/api/build_quiz", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(items) }),
  );
}

module.exports.openPage = openPage;
module.exports.waitPhase = waitPhase;
module.exports.pickSubject = pickSubject;
module.exports.stubQuiz = stubQuiz;

// Chooses a drop-down entry on the setup screen and waits until the screen
// has been drawn anew for the changed setup.
async function chooseOption(page, selector, value) {
  await page.$eval("#app > .screen", (screen) => {
    screen.dataset.stale = "1";
  });
  await page.selectOption(selector, value);
  await page.waitForSelector("#app > .screen:not([data-stale])");
}

module.exports.chooseOption = chooseOption;
