// The setup screen of a subject or the mixed challenge: edition, grade,
// tier, quiz type, unit, count and timer, with notes on what the setup
// gives, and the way into a quiz or a printed worksheet.

import { invoke } from "./bridge.js";
import {
  alignGrade,
  catalog,
  catalogSubject,
  currentUnits,
  findUnitIn,
  gradeList,
  isMixed,
  setupArgs,
  subjectDisplay,
} from "./catalog.js";
import { store } from "./local_data.js";
import { setupHint } from "./notebook_view.js";
import { AVAILABLE_CEILING, availableNote } from "./quiz_rules.js";
import { go } from "./navigation.js";
import { app, draw, leaveScreen, onActions } from "./screen.js";
import { esc } from "./shared.js";
import { state } from "./state.js";
import { worksheetPanelHtml } from "./worksheet.js";

const TEXT = {
  back: "← 返回选题",
  start: "开 始 挑 战",
  mixedHint: "💡 综合挑战按人教版出题，仅混入该年级已开课的科目（如一年级为语数英三科）",
};

const COUNTS = [10, 20, 30];
const SEMESTER_LABELS = { 上: "上册", 下: "下册" };

export async function pickSubject(key) {
  state.subject = key;
  const last = store.lastSetup();
  if (last && last.subject === key) {
    for (const field of Object.keys(last)) {
      if (field !== "subject") state.setup[field] = last[field];
    }
  }
  alignGrade();
  const units = await currentUnits();
  if (!findUnitIn(units, state.setup.unit)) state.setup.unit = "";
  await showSetup();
}

function segHtml(field, options) {
  const current = String(state.setup[field]);
  const buttons = options.map(
    (o) =>
      `<button type="button" class="${String(o.value) === current ? "on" : ""}" ` +
      `data-act="seg" data-field="${field}" data-value="${esc(o.value)}">${esc(o.label)}</button>`,
  );
  return `<div class="seg" data-seg="${field}">${buttons.join("")}</div>`;
}

function selectOptions(list, selected) {
  return list
    .map((o) => `<option value="${esc(o.value)}"${o.value === selected ? " selected" : ""}>${esc(o.label)}</option>`)
    .join("");
}

// The most items a quiz of the current setup can hold (up to AVAILABLE_CEILING),
// asked of the engine for the chosen quiz type; null when it cannot say.
async function quizAvailable() {
  const reply = await invoke("quiz_capacity", setupArgs({ ceiling: AVAILABLE_CEILING })).catch(() => null);
  return reply && Number.isInteger(reply.available) ? reply.available : null;
}

function availableHint(available, setup) {
  const note = availableNote(available, setup, catalog.quizTypes);
  return `<div class="hint-card${note.warn ? " warn" : ""}" id="available-hint" role="status">${note.text}</div>`;
}

export async function showSetup() {
  leaveScreen("setup");
  const serial = ++state.drawSerial;
  const mixed = isMixed(state.subject);
  const setup = state.setup;
  const units = await currentUnits();
  const unit = findUnitIn(units, setup.unit);
  const capacityArgs = { subject: mixed ? null : state.subject, grade: setup.grade };
  if (setup.unit) capacityArgs.unit = setup.unit;
  const [capacity, available] = await Promise.all([
    invoke("bank_capacity", capacityArgs).catch(() => 0),
    quizAvailable(),
  ]);
  if (serial !== state.drawSerial || state.phase !== "setup") return;

  const shown = subjectDisplay(state.subject);
  const fields = [];
  if (!mixed) {
    const subject = catalogSubject(state.subject);
    const editions = subject ? subject.editions : [];
    fields.push(
      `<div class="field"><label for="sel-edition">教材版本</label>` +
        `<select id="sel-edition" data-act="edition">${selectOptions(editions, setup.edition)}</select></div>`,
    );
  }
  fields.push(
    `<div class="field"><label for="sel-grade">年级</label>` +
      `<select id="sel-grade" data-act="grade">${selectOptions(gradeList(), setup.grade)}</select></div>`,
  );
  fields.push(`<div class="field"><span class="field-label">难度</span>${segHtml("tier", catalog.tiers)}</div>`);
  fields.push(
    `<div class="field"><span class="field-label">题型</span>${segHtml("quizType", catalog.quizTypes)}</div>`,
  );
  if (units.length) {
    const groups = units.map(
      (semester) =>
        `<optgroup label="${esc(SEMESTER_LABELS[semester.s] || semester.s)}">` +
        (semester.units || [])
          .map((u) => `<option value="${esc(u.k)}"${u.k === setup.unit ? " selected" : ""}>${esc(u.name)}</option>`)
          .join("") +
        `</optgroup>`,
    );
    fields.push(
      `<div class="field"><label for="sel-unit">单元</label>` +
        `<select id="sel-unit" data-act="unit"><option value="">全部单元</option>${groups.join("")}</select></div>`,
    );
  }
  fields.push(
    `<div class="field"><span class="field-label">题量</span>` +
      `${segHtml(
        "count",
        COUNTS.map((n) => ({ value: n, label: String(n) })),
      )}</div>`,
  );
  fields.push(
    `<div class="field"><span class="field-label">计时</span>` +
      `<button type="button" id="timer-switch" class="switch${setup.timer ? " on" : ""}" ` +
      `data-act="timer" aria-pressed="${setup.timer ? "true" : "false"}" aria-label="计时"></button></div>`,
  );

  const hints = [];
  if (mixed) hints.push(`<div class="hint-card info">${TEXT.mixedHint}</div>`);
  if (typeof capacity === "number" && capacity > 0) {
    hints.push(
      `<div class="hint-card" id="capacity-hint">📚 已融合题库 ${capacity}+ 道经典题型（精选题库 + 经典题型生成器，每次随机变化）` +
        (unit ? ` · 当前单元：<b>${esc(unit.name)}</b>` : "") +
        `</div>`,
    );
  }
  if (available !== null) hints.push(availableHint(available, setup));
  if (!mixed) hints.push(setupHint(state.subject, gradeList(), setup.grade));

  draw(
    "setup",
    `<div class="screen setup">` +
      `<div class="setup-head"><button type="button" class="btn-back" data-act="back">${TEXT.back}</button>` +
      `<div class="setup-title">${shown.emoji} ${esc(shown.name)}</div><div class="setup-spacer"></div></div>` +
      `<div class="form-card"><div class="form-row">${fields.join("")}</div></div>` +
      hints.join("") +
      `<button type="button" class="btn-primary" id="btn-start" data-act="start"` +
      `${available === 0 ? " disabled" : ""}>${TEXT.start}</button>` +
      worksheetPanelHtml() +
      `</div>`,
  );
}

// Redraws the setup screen and puts focus back on the control that had it.
async function redrawSetup(focusSelector) {
  await showSetup();
  if (!focusSelector || state.phase !== "setup") return;
  const element = app.querySelector(focusSelector);
  if (element) element.focus();
}

function onSetupChange(act, value) {
  const setup = state.setup;
  if (act === "edition") {
    setup.edition = value;
    if (value !== "pep") setup.unit = "";
    alignGrade();
  } else if (act === "grade") {
    setup.grade = value;
    setup.unit = "";
  } else if (act === "unit") {
    setup.unit = value;
  } else {
    return;
  }
  redrawSetup(`select[data-act="${act}"]`);
}

function onSegment(field, value) {
  if (field === "tier" || field === "count") state.setup[field] = Number(value);
  else if (field === "quizType") state.setup.quizType = value;
  else return;
  redrawSetup(`[data-seg="${field}"] button.on`);
}

function toggleTimer(button) {
  state.setup.timer = !state.setup.timer;
  button.classList.toggle("on", state.setup.timer);
  button.setAttribute("aria-pressed", state.setup.timer ? "true" : "false");
}

export function listen() {
  onActions({
    seg: (target) => onSegment(target.dataset.field, target.dataset.value),
    timer: toggleTimer,
    start: () => go.quiz(),
  });
  app.addEventListener("change", (event) => {
    const target = event.target;
    if (target.tagName === "SELECT" && target.dataset.act) onSetupChange(target.dataset.act, target.value);
  });
}
