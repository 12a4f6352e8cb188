// The mistake notebook on screen: the review card on the home screen, the
// notebook screen (items by subject and grade, removal, review start,
// backup export and import) and the weak-type line of the setup screen.
// It draws through the page's own helpers in app.js (draw, esc, invoke,
// startQuiz, state), which exist by the time any of this runs.
"use strict";

const QuilloNotebookView = (() => {
  const REVIEW_COUNTS = [10, 20, 30];
  let reviewCount = 10;
  // A message shown on the notebook screen after an export or import.
  let notice = null;

  function gradeLabel(grade) {
    for (const subject of catalog.subjects) {
      for (const edition of subject.editions || []) {
        const found = (edition.grades || []).find((g) => g.value === grade);
        if (found) return found.label;
      }
    }
    return grade;
  }

  // ---------------------------------------------------------------------
  // Home: the "今日复习" card and the way into the notebook
  // ---------------------------------------------------------------------

  async function fillHome() {
    const serial = drawSerial;
    const total = QuilloNotebook.items().length;
    const due = total ? (await QuilloNotebook.dueItems(invoke)).length : 0;
    const slot = document.getElementById("notebook-slot");
    if (serial !== drawSerial || state.phase !== "home" || !slot) return;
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
    return QuilloNotebook.typeMastery(subject, grade, typesOf(grades, grade)).filter((row) => row.weak);
  }

  function setupHint(subject, grades, grade) {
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
    startQuiz(undefined, { kind: "focus", types: weak.map((row) => row.key) });
  }

  // ---------------------------------------------------------------------
  // Review
  // ---------------------------------------------------------------------

  async function startReview() {
    const due = await QuilloNotebook.dueItems(invoke);
    if (!due.length) {
      window.alert("今天没有要复习的错题了，明天再来吧！");
      showNotebook();
      return;
    }
    startQuiz(due.slice(0, reviewCount).map(QuilloNotebook.quizItemOf), { kind: "review" });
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
      `<div class="nb-meta"><span class="tag${due ? " ok" : ""}">${due ? "今日待复习" : esc(boxText(item))}</span>` +
      `<span class="nb-count">错 ${item.wrongCount} 次</span>` +
      `<button type="button" class="btn nb-remove" data-act="nb-remove">移除</button></div>` +
      `</div>`
    );
  }

  async function showNotebook() {
    stopTimers();
    quizSerial += 1;
    state.phase = "notebook";
    const serial = ++drawSerial;
    const items = QuilloNotebook.items();
    const due = await QuilloNotebook.dueItems(invoke);
    await prepareTex(items);
    if (serial !== drawSerial || state.phase !== "notebook") return;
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
        `<span>已掌握 <b id="nb-mastered">${QuilloNotebook.masteredCount()}</b> 题</span>` +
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
    const text = QuilloNotebook.exportText(QuilloStore.current());
    const name = QuilloNotebook.backupFileName();
    if (shellBridge) {
      try {
        const reply = await invoke("save_backup_file", { text, suggestedName: name });
        if (reply && reply.saved) notice = { ok: true, text: "备份已保存。" };
      } catch (e) {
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
    const backup = QuilloNotebook.readBackup(text);
    if (backup.error) {
      notice = { ok: false, text: backup.error };
    } else {
      const merged = QuilloNotebook.mergeBackup(QuilloStore.current(), backup);
      QuilloStore.saveStore(merged.store);
      QuilloNotebook.save();
      notice = { ok: true, text: `已导入备份：答题记录已合并，错题 ${merged.items} 道（新增 ${merged.added} 道）。` };
    }
    showNotebook();
  }

  async function importBackup() {
    if (shellBridge) {
      try {
        const reply = await invoke("open_backup_file", {});
        if (reply && typeof reply.text === "string") importText(reply.text);
      } catch (e) {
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
    if (file.size > 8 * 1024 * 1024) {
      importText("");
      return;
    }
    let text = "";
    try {
      text = await file.text();
    } catch (e) {
      text = "";
    }
    importText(text);
  }

  // ---------------------------------------------------------------------
  // Events
  // ---------------------------------------------------------------------

  function start() {
    reviewCount = REVIEW_COUNTS.includes(state.setup.count) ? state.setup.count : 10;
    app.addEventListener("click", (event) => {
      const target = event.target.closest("[data-act]");
      if (!target || target.disabled || !app.contains(target)) return;
      switch (target.dataset.act) {
        case "nb-open":
          showNotebook();
          break;
        case "nb-review":
          startReview();
          break;
        case "nb-focus":
          startFocus();
          break;
        case "nb-count":
          reviewCount = Number(target.dataset.value);
          showNotebook();
          break;
        case "nb-remove": {
          const row = target.closest(".nb-item");
          if (row) QuilloNotebook.remove(row.dataset.question);
          showNotebook();
          break;
        }
        case "nb-export":
          exportBackup();
          break;
        case "nb-import":
          importBackup();
          break;
        default:
          break;
      }
    });
    app.addEventListener("change", (event) => {
      if (event.target.id === "nb-file") onFileChosen(event.target);
    });
  }

  return { start, fillHome, setupHint, startReview, showNotebook };
})();
