// Printable worksheets: the "打印练习卷" panel of the setup screen and the
// sheet view. The engine's `worksheet` command lays out the sheet (questions
// and answer key as HTML with its stylesheet); this file only checks the
// pupil's count and seed, shows the sheet, lets KaTeX typeset its formulas
// and asks the platform to print (the browser's dialog, or WebKitGTK's in
// the desktop window).

import { invoke } from "./bridge.js";
import { setupArgs } from "./catalog.js";
import { go } from "./navigation.js";
import { app, draw, onActions } from "./screen.js";
import { esc } from "./shared.js";
import { state } from "./state.js";

const MIN_COUNT = 10;
const MAX_COUNT = 100;
const TEXT = {
  button: "🖨 打印练习卷",
  count: "练习卷题数",
  seed: "种子（可选）",
  seedHint: "留空随机",
  badCount: `练习卷题数请填 ${MIN_COUNT} 到 ${MAX_COUNT} 之间的整数`,
  badSeed: "种子请填 1 到 9 位数字，或留空随机出题",
  failed: "练习卷生成失败：",
  busy: "正在生成练习卷…",
  back: "← 返回设置",
  print: "🖨 打印",
};

// What the pupil typed, kept across redraws of the setup screen.
const typed = { count: "20", seed: "" };
let message = "";
let busy = false;

export function worksheetPanelHtml() {
  return (
    `<div class="ws-panel">` +
    `<div class="ws-panel-row">` +
    `<label class="ws-panel-field"><span>${TEXT.count}</span>` +
    `<input id="ws-count" type="text" inputmode="numeric" maxlength="3" value="${esc(typed.count)}"></label>` +
    `<label class="ws-panel-field"><span>${TEXT.seed}</span>` +
    `<input id="ws-seed" type="text" inputmode="numeric" maxlength="9" placeholder="${TEXT.seedHint}" value="${esc(typed.seed)}"></label>` +
    `<button type="button" class="btn" id="btn-worksheet" data-act="worksheet">${TEXT.button}</button>` +
    `</div>` +
    `<div class="ws-panel-msg${message === TEXT.busy ? " busy" : ""}" id="ws-msg" role="alert">${esc(message)}</div>` +
    `</div>`
  );
}

// A progress note is drawn plain; any other message is an error.
function showMessage(text) {
  message = text;
  const box = document.getElementById("ws-msg");
  if (!box) return;
  box.textContent = text;
  box.classList.toggle("busy", text === TEXT.busy);
}

// The count and seed as numbers, or the message that says what is wrong.
function readInputs() {
  const count = typed.count.trim();
  const seed = typed.seed.trim();
  if (!/^\d{1,3}$/.test(count) || Number(count) < MIN_COUNT || Number(count) > MAX_COUNT) {
    return { error: TEXT.badCount };
  }
  if (seed !== "" && !/^\d{1,9}$/.test(seed)) return { error: TEXT.badSeed };
  return { count: Number(count), seed: seed === "" ? null : Number(seed) };
}

function typeset(root) {
  const katex = window.katex;
  if (typeof katex === "undefined" || typeof katex.render !== "function") return;
  for (const element of root.querySelectorAll(".ws-tex")) {
    try {
      katex.render(element.getAttribute("data-tex"), element, { throwOnError: false, strict: false });
    } catch {
      // The TeX stays shown as text.
    }
  }
}

function show(sheet) {
  draw(
    "worksheet",
    `<div class="screen worksheet">` +
      `<div class="ws-toolbar">` +
      `<button type="button" class="btn-back" data-act="worksheet-back">${TEXT.back}</button>` +
      `<span class="ws-toolbar-info">${esc(sheet.title)} · ${sheet.items.length} 题 · 种子 ${esc(sheet.seed)}</span>` +
      `<button type="button" class="btn primary" data-act="worksheet-print">${TEXT.print}</button>` +
      `</div>` +
      `<style>${sheet.css}</style>` +
      `<div class="ws-stage">${sheet.body}</div>` +
      `</div>`,
  );
  typeset(app);
}

// Prints once the sheet's fonts are in, so KaTeX's glyphs are on paper.
async function print() {
  if (document.fonts && document.fonts.ready) await document.fonts.ready;
  if (state.phase === "worksheet" || app.dataset.phase === "worksheet") window.print();
}

async function make() {
  if (busy) return;
  const inputs = readInputs();
  if (inputs.error) {
    showMessage(inputs.error);
    const field = document.getElementById(inputs.error === TEXT.badCount ? "ws-count" : "ws-seed");
    if (field) field.focus();
    return;
  }
  const args = setupArgs({ count: inputs.count });
  if (inputs.seed !== null) args.seed = inputs.seed;
  busy = true;
  showMessage(TEXT.busy);
  const origin = state.drawSerial;
  try {
    const sheet = await invoke("worksheet", args);
    if (origin !== state.drawSerial) return;
    message = "";
    state.phase = "worksheet";
    show(sheet);
    await print();
  } catch (error) {
    const text = String(error);
    // The engine's own Chinese messages (an empty quiz) are shown as they are.
    showMessage(/[a-z]/i.test(text) ? TEXT.failed + text : text);
  } finally {
    busy = false;
  }
}

function onInput(event) {
  if (event.target.id === "ws-count") typed.count = event.target.value;
  else if (event.target.id === "ws-seed") typed.seed = event.target.value;
  else return;
  if (message) showMessage("");
}

function onKeydown(event) {
  if ((event.target.id === "ws-count" || event.target.id === "ws-seed") && event.key === "Enter") {
    event.preventDefault();
    make();
  }
}

export function listen() {
  onActions({
    worksheet: make,
    "worksheet-print": print,
    "worksheet-back": () => go.setup(),
  });
  app.addEventListener("input", onInput);
  app.addEventListener("keydown", onKeydown);
}
