// The mistake notebook on screen: the review card on the home screen, the
// notebook screen (items by subject and grade, removal, review start,
// backup export and import) and the weak-type line of the setup screen.

import { inShell, invoke } from "./bridge.js";
import { catalog, gradeLabel, gradeList, subjectDisplay } from "./catalog.js";
import { prepareQuestions, questionHtml } from "./display_text.js";
import { notebook, store } from "./local_data.js";
import { MAX_BACKUP_BYTES } from "./notebook.js";
import { go } from "./navigation.js";
import { app, draw, leaveScreen, onActions } from "./screen.js";
import { askedAgain, esc, typeName } from "./shared.js";
import { state } from "./state.js";

const REVIEW_COUNTS = [10, 20, 30];
let reviewCount = 10;
// A message shown on the notebook screen after an export or import.
let notice = null;

// ---------------------------------------------------------------------
// Home: the "今日复习" card and the way into the notebook
// ---------------------------------------------------------------------

export async function fillHome() {
  const serial = state.drawSerial;
  const total = notebook.items().length;
  const due = total ? (await notebook.dueItems(invoke)).length : 0;
  const slot = document.getElementById("notebook-slot");
  if (serial !== state.drawSerial || state.phase !== "home" || !slot) return;
  const parts = [];
  if (due > 0) {
    parts.push(
      `<button type="button" class="review-card" data-act="nb-review">` +
        `<span class="review-card-title">📅 今日复习 <b>${due}</b> 题</span>` +
        `<span class="review-card-note">按间隔复习错题，答对升一级，五级全对即掌握</span>` +
        `<span class="review-card-go">开始复习 →</span></button>`,
    );
  }
  parts.push(
    `<button type="button" class="btn notebook-link" data-act="nb-open">📒 错题本` +
      (total ? `（${total}）` : "") +
      `</button>`,
  );
  slot.innerHTML = `<div class="notebook-bar">${parts.join("")}</div>`;
}

// ---------------------------------------------------------------------
// Setup: weak types of the chosen subject and grade
// ---------------------------------------------------------------------

function typesOf(grades, grade) {
  const entry = (grades || []).find((g) => g.value === grade);
  return entry && Array.isArray(entry.types) ? entry.types : [];
}

function weakTypes(subject, grades, grade) {
  return notebook.typeMastery(subject, grade, typesOf(grades, grade)).filter((row) => row.weak);
}

export function setupHint(subject, grades, grade) {
  const weak = weakTypes(subject, grades, grade);
  if (!weak.length) return "";
  const list = weak
    .map(
      (row) =>
        `<span class="weak-type" data-type="${esc(row.key)}">${esc(row.label)} ` +
        `<b>${Math.round(row.accuracy * 100)}%</b></span>`,
    )
    .join("");
  return (
    `<div class="hint-card weak-card" id="weak-hint">` +
    `<div class="weak-head">📉 薄弱题型（近 20 题正确率低于 60%）</div>` +
    `<div class="weak-list">${list}</div>` +
    `<button type="button" class="btn primary" data-act="nb-focus">🎯 专项练习</button>` +
    `</div>`
  );
}

function startFocus() {
  const weak = weakTypes(state.subject, gradeList(), state.setup.grade);
  if (!weak.length) return;
  go.quiz(undefined, { kind: "focus", types: weak.map((row) => row.key) });
}

// ---------------------------------------------------------------------
// Review
// ---------------------------------------------------------------------

export async function startReview() {
  const due = await notebook.dueItems(invoke);
  if (!due.length) {
    window.alert("今天没有要复习的错题了，明天再来吧！");
    showNotebook();
    return;
  }
  const items = due.slice(0, reviewCount).map((entry) => askedAgain(entry));
  go.quiz(items, { kind: "review" });
}

// ---------------------------------------------------------------------
// The notebook screen
// ---------------------------------------------------------------------

function boxText(item) {
  return `第 ${item.box} / 5 级 · ${item.due.slice(5).replace("-", "月")}日复习`;
}

function itemHtml(item, due) {
  const truth = item.type === "judge" && item.truth ? `（${esc(item.truth)}）` : "";
  const wrong = item.lastWrong ? esc(item.lastWrong) : "（空）";
  return (
    `<div class="wrong-item nb-item" data-question="${esc(item.question)}">` +
    `<div class="wrong-q"><span class="tag">${typeName(item.type)}</span>` +
    (item.source ? `<span class="tag danger">${esc(item.source)}</span>` : "") +
    `<span class="wrong-question">${questionHtml(item)}</span></div>` +
    `<div class="nb-answers"><span>你上次答：<span class="wrong-user">${wrong}</span></span>` +
    `<span>正确答案：<span class="wrong-right">${esc(item.answer)}</span>${truth}</span></div>` +
    (item.lastReason ? `<div class="wrong-reason">💡 ${esc(item.lastReason)}</div>` : "") +
    `<div class="nb-meta"><span class="tag${due ? " ok" : ""}">${due ? "今日待复习" : esc(boxText(item))}</span>` +
    `<span class="nb-count">错 ${item.wrongCount} 次</span>` +
    `<button type="button" class="btn nb-remove" data-act="nb-remove">移除</button></div>` +
    `</div>`
  );
}

export async function showNotebook() {
  leaveScreen("notebook");
  const serial = ++state.drawSerial;
  const items = notebook.items();
  const due = await notebook.dueItems(invoke);
  await prepareQuestions(items);
  if (serial !== state.drawSerial || state.phase !== "notebook") return;
  const dueSet = new Set(due.map((item) => item.question));

  const groups = new Map();
  for (const item of items) {
    const key = item.subject + ":" + item.grade;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(item);
  }
  const order = (key) => {
    const [subject, grade] = key.split(":");
    const at = catalog.subjects.findIndex((s) => s.key === subject);
    return (at < 0 ? 99 : at) * 100 + Number(grade.slice(1));
  };
  const blocks = [...groups.keys()]
    .sort((a, b) => order(a) - order(b))
    .map((key) => {
      const list = groups.get(key);
      const [subject, grade] = key.split(":");
      const shown = subjectDisplay(subject);
      return (
        `<div class="wrong-block nb-group" data-group="${esc(key)}">` +
        `<div class="wrong-title">${shown.emoji} ${esc(shown.name)} · ${esc(gradeLabel(grade))}（${list.length}）</div>` +
        list.map((item) => itemHtml(item, dueSet.has(item.question))).join("") +
        `</div>`
      );
    });

  const counts = REVIEW_COUNTS.map(
    (n) =>
      `<button type="button" class="${n === reviewCount ? "on" : ""}" data-act="nb-count" data-value="${n}">${n}</button>`,
  );
  const noticeHtml = notice
    ? `<div class="hint-card ${notice.ok ? "" : "nb-error"}" id="nb-notice" role="status">${esc(notice.text)}</div>`
    : "";
  notice = null;

  draw(
    "notebook",
    `<div class="screen notebook">` +
      `<div class="setup-head"><button type="button" class="btn-back" data-act="home">← 返回</button>` +
      `<div class="setup-title">📒 错题本</div><div class="setup-spacer"></div></div>` +
      `<div class="form-card nb-summary">` +
      `<span>共 <b id="nb-total">${items.length}</b> 题</span>` +
      `<span>今日待复习 <b id="nb-due">${due.length}</b> 题</span>` +
      `<span>已掌握 <b id="nb-mastered">${notebook.masteredCount()}</b> 题</span>` +
      `<span class="nb-review-count">每次复习 <span class="seg">${counts.join("")}</span></span>` +
      `<button type="button" class="btn primary" data-act="nb-review"${due.length ? "" : " disabled"}>开始复习</button>` +
      `</div>` +
      noticeHtml +
      (items.length
        ? blocks.join("")
        : `<div class="hint-card info">还没有错题。答错或跳过的题会自动收进这里，按 1、3、7、14、30 天的间隔提醒复习。</div>`) +
      `<div class="nb-backup">` +
      `<span class="nb-backup-note">备份包含答题记录、错题本和题型掌握情况</span>` +
      `<button type="button" class="btn" data-act="nb-export">💾 导出备份</button>` +
      `<button type="button" class="btn" data-act="nb-import">📂 导入备份</button>` +
      `<input type="file" id="nb-file" accept=".json,application/json" hidden>` +
      `</div>` +
      `</div>`,
  );
}

// ---------------------------------------------------------------------
// Backup
// ---------------------------------------------------------------------

async function exportBackup() {
  const text = notebook.exportText(store.current());
  const name = notebook.backupFileName();
  if (inShell) {
    try {
      const reply = await invoke("save_backup_file", { text, suggestedName: name });
      if (reply && reply.saved) notice = { ok: true, text: "备份已保存。" };
    } catch {
      notice = { ok: false, text: "备份没有保存：无法写入所选的文件，请换个位置再试。" };
    }
    showNotebook();
    return;
  }
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function importText(text) {
  const backup = notebook.readBackup(text);
  if (backup.error) {
    notice = { ok: false, text: backup.error };
  } else {
    const merged = notebook.mergeBackup(store.current(), backup);
    store.saveStore(merged.store);
    notebook.save();
    notice = { ok: true, text: `已导入备份：答题记录已合并，错题 ${merged.items} 道（新增 ${merged.added} 道）。` };
  }
  showNotebook();
}

async function importBackup() {
  if (inShell) {
    try {
      const reply = await invoke("open_backup_file", {});
      if (reply && typeof reply.text === "string") importText(reply.text);
    } catch {
      notice = { ok: false, text: "无法导入：所选文件无法读取，或太大不像备份文件。当前数据没有任何改动。" };
      showNotebook();
    }
    return;
  }
  const input = document.getElementById("nb-file");
  if (input) input.click();
}

async function onFileChosen(input) {
  const file = input.files && input.files[0];
  input.value = "";
  if (!file) return;
  if (file.size > MAX_BACKUP_BYTES) {
    importText("");
    return;
  }
  let text;
  try {
    text = await file.text();
  } catch {
    text = "";
  }
  importText(text);
}

// ---------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------

export function listen() {
  reviewCount = REVIEW_COUNTS.includes(state.setup.count) ? state.setup.count : 10;
  onActions({
    "nb-open": showNotebook,
    "nb-review": startReview,
    "nb-focus": startFocus,
    "nb-count": (target) => {
      reviewCount = Number(target.dataset.value);
      showNotebook();
    },
    "nb-remove": (target) => {
      const row = target.closest(".nb-item");
      if (row) notebook.remove(row.dataset.question);
      showNotebook();
    },
    "nb-export": exportBackup,
    "nb-import": importBackup,
  });
  app.addEventListener("change", (event) => {
    if (event.target.id === "nb-file") onFileChosen(event.target);
  });
}
