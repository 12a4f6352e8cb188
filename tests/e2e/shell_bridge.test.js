// The page inside the desktop shell: a stand-in for the shell's injected
// bridge answers app_version, records resolve_close and fires close-ask;
// engine commands still reach the engine through it.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, closeBrowser, baseUrl, waitPhase, pickSubject } = require("./browser.js");

test.after(closeBrowser);

function installFakeShell() {
  const calls = [];
  const listeners = {};
  window.__shellCalls = calls;
  window.__fireShellEvent = (name) => (listeners[name] || []).forEach((callback) => callback({}));
  window.__QUILLO__ = {
    invoke(name, args) {
      calls.push({ name, args });
      if (name === "app_version") return Promise.resolve({ version: "1.1.0" });
      if (name === "resolve_close") return Promise.resolve(null);
      return fetch("/api/" + name, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify(args),
      }).then(async (response) => {
        const body = await response.json();
        if (!response.ok) throw body.error;
        return body;
      });
    },
    listen(name, callback) {
      (listeners[name] = listeners[name] || []).push(callback);
    },
  };
}

const resolves = (page) =>
  page.evaluate(() => window.__shellCalls.filter((c) => c.name === "resolve_close").map((c) => c.args));
const dialogShown = (page) => page.$eval("#closeask-overlay", (overlay) => !overlay.classList.contains("hidden"));

test("version display and the close dialog through the shell bridge", async () => {
  const browser = await launch();
  try {
    const page = await browser.context.newPage();
    await page.addInitScript(installFakeShell);
    await page.goto(baseUrl());
    await waitPhase(page, "home");
    await page.waitForFunction(() => document.getElementById("app-version").textContent === "v1.1.0");

    // Engine commands go through the bridge too.
    await pickSubject(page, "math");
    const names = await page.evaluate(() => window.__shellCalls.map((c) => c.name));
    assert.ok(names.includes("catalog") && names.includes("bank_capacity"), names.join(","));

    await page.keyboard.press("Escape");
    assert.deepEqual(await resolves(page), [], "Escape does nothing while the dialog is hidden");
    assert.equal(await dialogShown(page), false);

    await page.evaluate(() => window.__fireShellEvent("close-ask"));
    assert.equal(await dialogShown(page), true);
    await page.check('input[name="closeask"][value="quit"]');
    await page.click("#closeask-cancel");
    assert.equal(await dialogShown(page), false);
    assert.deepEqual(await resolves(page), [{ action: "tray", remember: false }]);

    // The choices made before are kept for the next showing.
    await page.evaluate(() => window.__fireShellEvent("close-ask"));
    assert.equal(await page.isChecked('input[name="closeask"][value="quit"]'), true);
    await page.check("#closeask-remember");
    await page.click("#closeask-ok");
    assert.deepEqual((await resolves(page))[1], { action: "quit", remember: true });

    await page.evaluate(() => window.__fireShellEvent("close-ask"));
    await page.keyboard.press("Escape");
    assert.equal(await dialogShown(page), false);
    assert.deepEqual((await resolves(page))[2], { action: "tray", remember: false });
  } finally {
    await browser.close();
  }
});
