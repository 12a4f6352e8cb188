// Mistake notebook: every item answered wrong or skipped, kept on this
// machine with its review box, plus the pupil's recent answers per question
// type (mastery) and the backup file of all progress. The review schedule
// itself comes from the engine (`review_step`, `review_due`, asked through
// the `invoke` a caller passes); this file keeps the records, bounds them
// and stores them beside the progress store.

import { isDate } from "./dates.js";
import { isObject } from "./shared.js";
import { storeFault } from "./store.js";

export const NOTEBOOK_KEY = "quillo_notebook_v1";
// An unreadable stored notebook is copied here before anything replaces it.
const BACKUP_KEY = "quillo_notebook_v1_backup";
const VERSION = 1;
// Bounds: the notebook drops the items closest to mastery (highest box,
// then oldest) first; mastery drops the types answered longest ago.
const MAX_ITEMS = 1000;
const MAX_MASTERY = 2000;
const HISTORY = 20;
// A type is weak below 60 % right over its recent answers, once it has at
// least this many answers: fewer say too little to call it weak.
const WEAK_BELOW = 0.6;
const WEAK_MIN_ANSWERS = 5;
const BACKUP_FORMAT = "tovalin-quillo-backup";
const BACKUP_VERSION = 1;
export const MAX_BACKUP_BYTES = 8 * 1024 * 1024;
const MAX_TEXT = 4000;

function emptyNotebook() {
  return { version: VERSION, items: [], mastered: 0, mastery: {} };
}

// ---------------------------------------------------------------------
// Validation: what the page itself writes, nothing else
// ---------------------------------------------------------------------

const ITEM_TYPES = ["blank", "choice", "judge"];

function isText(value, allowEmpty) {
  return typeof value === "string" && value.length <= MAX_TEXT && (allowEmpty || value.trim() !== "");
}

function isTextList(value) {
  return Array.isArray(value) && value.length <= 10 && value.every((v) => isText(v, true));
}

function isBox(value) {
  return Number.isInteger(value) && value >= 1 && value <= 5;
}

function isCount(value) {
  return Number.isInteger(value) && value >= 0 && value <= Number.MAX_SAFE_INTEGER;
}

function validItem(item) {
  if (!isObject(item)) return false;
  if (!isText(item.question) || !isText(item.answer, true) || !ITEM_TYPES.includes(item.type)) return false;
  if (!isText(item.subject) || typeof item.grade !== "string" || !/^g([1-9]|1[0-2])$/.test(item.grade)) return false;
  if (!isBox(item.box) || !isDate(item.last) || !isDate(item.due) || !isDate(item.firstSeen)) return false;
  if (!isCount(item.wrongCount)) return false;
  for (const name of ["truth", "edition", "typeKey", "kind", "answerKind", "source", "lastWrong", "lastReason"]) {
    if (item[name] !== undefined && !isText(item[name], true)) return false;
  }
  for (const name of ["options", "accepted"]) {
    if (item[name] !== undefined && !isTextList(item[name])) return false;
  }
  for (const name of ["orderFree", "bank"]) {
    if (item[name] !== undefined && typeof item[name] !== "boolean") return false;
  }
  return true;
}

function validMastery(entry) {
  return isObject(entry) && typeof entry.h === "string" && /^[01]{1,20}$/.test(entry.h) && isDate(entry.d);
}

// The reason a notebook value cannot be used, or "" when it can.
export function notebookFault(value) {
  if (!isObject(value) || value.version !== VERSION) return "错题本版本不符";
  if (!Array.isArray(value.items) || value.items.length > MAX_ITEMS) return "错题列表无效";
  const seen = new Set();
  for (const item of value.items) {
    if (!validItem(item)) return "错题记录无效";
    if (seen.has(item.question)) return "错题重复";
    seen.add(item.question);
  }
  if (!isCount(value.mastered)) return "已掌握数无效";
  if (!isObject(value.mastery)) return "题型记录无效";
  for (const key of Object.keys(value.mastery)) {
    if (!validMastery(value.mastery[key])) return "题型记录无效";
  }
  return "";
}

// The notebook over a guarded storage (storage.js); `today` gives the
// pupil's calendar date.
export function createNotebook(storage, today) {
  let data = emptyNotebook();
  let unreadableText = null;
  // How many items the stored copy holds; below data.items.length only
  // after storage ran out of room.
  let storedItems = 0;

  // ---------------------------------------------------------------------
  // Loading and saving
  // ---------------------------------------------------------------------

  function load() {
    data = emptyNotebook();
    unreadableText = null;
    const text = storage.readText(NOTEBOOK_KEY);
    if (text === null) return data;
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      parsed = undefined;
    }
    if (notebookFault(parsed) !== "") {
      unreadableText = text;
      return data;
    }
    data = parsed;
    storedItems = data.items.length;
    return data;
  }

  // Items in the order they leave when space runs out: highest box first,
  // then the oldest.
  function leavingOrder(items) {
    return items
      .slice()
      .sort((a, b) => b.box - a.box || (a.firstSeen < b.firstSeen ? -1 : a.firstSeen > b.firstSeen ? 1 : 0));
  }

  function bounded(notebook) {
    if (notebook.items.length > MAX_ITEMS) {
      const leaving = new Set(leavingOrder(notebook.items).slice(0, notebook.items.length - MAX_ITEMS));
      notebook.items = notebook.items.filter((item) => !leaving.has(item));
    }
    const keys = Object.keys(notebook.mastery);
    if (keys.length > MAX_MASTERY) {
      keys.sort((a, b) => (notebook.mastery[a].d < notebook.mastery[b].d ? -1 : 1));
      for (const key of keys.slice(0, keys.length - MAX_MASTERY)) delete notebook.mastery[key];
    }
    return notebook;
  }

  function storedText(count) {
    const kept = new Set(leavingOrder(data.items).slice(data.items.length - count));
    return JSON.stringify(Object.assign({}, data, { items: data.items.filter((item) => kept.has(item)) }));
  }

  // Writes the notebook. An unreadable stored value is moved to the backup
  // key first and is never overwritten unread. When storage is full the
  // stored copy sheds the items closest to mastery until it fits; the copy
  // in memory stays whole.
  function save() {
    if (!storage.available()) return false;
    if (unreadableText !== null) {
      if (!storage.trySetItem(BACKUP_KEY, unreadableText)) return false;
      unreadableText = null;
    }
    let count = data.items.length;
    for (;;) {
      const text = count === data.items.length ? JSON.stringify(data) : storedText(count);
      if (storage.trySetItem(NOTEBOOK_KEY, text)) {
        storedItems = count;
        return count === data.items.length;
      }
      if (count === 0) return false;
      count = Math.floor(count / 2);
    }
  }

  // Called by the progress store when its own write finds storage full: the
  // stored notebook gives up half its items (at last all of it) so that the
  // progress can be written. Returns whether anything was freed.
  function makeRoom() {
    if (unreadableText !== null || storage.readText(NOTEBOOK_KEY) === null) return false;
    if (storedItems === 0) {
      storage.tryRemoveItem(NOTEBOOK_KEY);
      return true;
    }
    storedItems = Math.floor(storedItems / 2);
    storage.tryRemoveItem(NOTEBOOK_KEY);
    storage.trySetItem(NOTEBOOK_KEY, storedText(storedItems));
    return true;
  }

  // ---------------------------------------------------------------------
  // Notebook and mastery
  // ---------------------------------------------------------------------

  function items() {
    return data.items.slice();
  }

  function find(question) {
    return data.items.find((item) => item.question === question) || null;
  }

  function remove(question) {
    const before = data.items.length;
    data.items = data.items.filter((item) => item.question !== question);
    if (data.items.length !== before) save();
  }

  function masteredCount() {
    return data.mastered;
  }

  function masteryKey(subject, grade, typeKey) {
    return subject + ":" + grade + ":" + typeKey;
  }

  function noteAnswer(subject, grade, typeKey, correct, day) {
    const key = masteryKey(subject, grade, typeKey);
    const before = Object.hasOwn(data.mastery, key) ? data.mastery[key].h : "";
    data.mastery[key] = { h: (before + (correct ? "1" : "0")).slice(-HISTORY), d: day };
  }

  // The types of one subject and grade with their recent accuracy, for the
  // given {key, label} list; weak ones are marked.
  function typeMastery(subject, grade, types) {
    const rows = [];
    for (const type of types || []) {
      const key = masteryKey(subject, grade, type.key);
      if (!Object.hasOwn(data.mastery, key)) continue;
      const history = data.mastery[key].h;
      const right = history.split("").filter((c) => c === "1").length;
      const accuracy = right / history.length;
      rows.push({
        key: type.key,
        label: type.label,
        answered: history.length,
        accuracy,
        weak: history.length >= WEAK_MIN_ANSWERS && accuracy < WEAK_BELOW,
      });
    }
    return rows;
  }

  function record(item, fields) {
    const kept = {
      question: item.question,
      answer: item.answer,
      type: ITEM_TYPES.includes(item.type) ? item.type : "blank",
      subject: item.subject || fields.subject,
      edition: fields.edition,
      grade: fields.grade,
    };
    for (const name of ["truth", "typeKey", "kind", "answerKind", "source"]) {
      if (typeof item[name] === "string" && item[name] !== "") kept[name] = item[name];
    }
    for (const name of ["options", "accepted"]) {
      if (Array.isArray(item[name]) && item[name].length) kept[name] = item[name].slice();
    }
    if (item.orderFree === true) kept.orderFree = true;
    if (item.bank === true) kept.bank = true;
    return kept;
  }

  // Takes the answers of a finished quiz: each answer counts towards its
  // type's mastery; a wrong or skipped answer puts its item into the
  // notebook (box 1) or back to box 1; a right answer moves a notebook item
  // on as the engine's schedule says, and a mastered one leaves. `context`
  // gives the subject, edition and grade of the quiz.
  async function recordQuiz(records, context, invoke) {
    const day = today();
    for (const r of records) {
      const keepable = typeof r.question === "string" && r.question.trim() !== "" && r.question.length <= MAX_TEXT;
      const existing = keepable ? find(r.question) : null;
      // A review quiz has no grade of its own: its items bring theirs.
      const subject = r.subject || (existing && existing.subject) || context.subject;
      const grade = (existing && existing.grade) || context.grade;
      if (typeof r.typeKey === "string" && r.typeKey !== "" && grade) {
        noteAnswer(subject, grade, r.typeKey, r.correct === true, day);
      }
      if (!keepable || (r.correct && !existing) || !grade || !subject) continue;
      let step;
      try {
        step = await invoke("review_step", {
          box: existing ? existing.box : 1,
          last: existing ? existing.last : day,
          correct: r.correct === true,
          today: day,
        });
      } catch {
        continue;
      }
      if (r.correct) {
        if (step.mastered) {
          data.items = data.items.filter((item) => item !== existing);
          data.mastered += 1;
        } else {
          Object.assign(existing, { box: step.box, last: step.last, due: step.due });
        }
        continue;
      }
      const kept = existing || record(r, { subject, edition: context.edition || "pep", grade });
      Object.assign(kept, {
        box: step.box,
        last: step.last,
        due: step.due,
        lastWrong: r.userAnswer || "",
        wrongCount: (existing ? existing.wrongCount : 0) + 1,
      });
      // Why the last answer was wrong goes with it, so an earlier reason
      // never stands beside a later answer.
      if (typeof r.reason === "string" && r.reason !== "") kept.lastReason = r.reason;
      else delete kept.lastReason;
      if (!existing) {
        kept.firstSeen = day;
        data.items.push(kept);
      }
    }
    bounded(data);
    save();
  }

  // The items due today, the oldest first (by due date, then first seen).
  async function dueItems(invoke) {
    const day = today();
    const list = data.items.slice();
    if (!list.length) return [];
    let flags;
    try {
      flags = await invoke("review_due", {
        today: day,
        items: list.map((item) => ({ last: item.last, due: item.due })),
      });
    } catch {
      return [];
    }
    return list
      .filter((item, i) => Array.isArray(flags) && flags[i] === true)
      .sort((a, b) =>
        a.due < b.due ? -1 : a.due > b.due ? 1 : a.firstSeen < b.firstSeen ? -1 : a.firstSeen > b.firstSeen ? 1 : 0,
      );
  }

  // ---------------------------------------------------------------------
  // Backup file
  // ---------------------------------------------------------------------

  function exportText(store) {
    return JSON.stringify(
      {
        format: BACKUP_FORMAT,
        version: BACKUP_VERSION,
        exported: today(),
        store: isObject(store) ? store : {},
        notebook: data,
      },
      null,
      1,
    );
  }

  function backupFileName() {
    return `quillo-backup-${today()}.json`;
  }

  // Reads a backup text: {store, notebook} when everything in it is valid,
  // else {error} with the reason in Chinese.
  function readBackup(text) {
    const refused = (why) => ({ error: `无法导入：${why}。当前数据没有任何改动。` });
    if (typeof text !== "string" || text.length === 0) return refused("文件是空的");
    if (text.length > MAX_BACKUP_BYTES) return refused("文件太大，不是 Quillo 的备份文件");
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      return refused("文件已损坏（不是完整的 JSON）");
    }
    if (!isObject(parsed) || parsed.format !== BACKUP_FORMAT) return refused("这不是 Quillo 的备份文件");
    if (parsed.version !== BACKUP_VERSION) return refused("备份文件的版本不受支持");
    const storeWhy = storeFault(parsed.store);
    if (storeWhy) return refused("备份文件已损坏（" + storeWhy + "）");
    const notebookWhy = notebookFault(parsed.notebook);
    if (notebookWhy) return refused("备份文件已损坏（" + notebookWhy + "）");
    return { store: parsed.store, notebook: parsed.notebook };
  }

  // Merges a read backup into the given store and this notebook, keeping
  // the better record of each: per statistic the one with more answers (and
  // the best stars and accuracy of both), per notebook item the one answered
  // more recently (then the higher box), per type the longer history.
  // Returns the merged store and a summary.
  function mergeBackup(store, backup) {
    const mergedStore = Object.assign({}, isObject(store) ? store : {});
    const stats = Object.create(null);
    const ownStats = isObject(mergedStore.stats) ? mergedStore.stats : {};
    for (const key of Object.keys(ownStats)) stats[key] = ownStats[key];
    const theirStats = backup.store.stats || {};
    for (const key of Object.keys(theirStats)) {
      const theirs = theirStats[key];
      const ours = stats[key];
      if (!isObject(ours) || storeFault({ stats: { [key]: ours } })) {
        stats[key] = Object.assign({}, theirs);
        continue;
      }
      const base = theirs.answered > ours.answered ? theirs : ours;
      stats[key] = {
        answered: base.answered,
        correct: base.correct,
        stars: Math.max(ours.stars, theirs.stars),
        accuracy: Math.max(ours.accuracy, theirs.accuracy),
      };
    }
    mergedStore.stats = Object.assign({}, stats);
    if (!isObject(mergedStore.last) && isObject(backup.store.last)) mergedStore.last = backup.store.last;

    let added = 0;
    for (const theirs of backup.notebook.items) {
      const ours = find(theirs.question);
      if (!ours) {
        data.items.push(Object.assign({}, theirs));
        added += 1;
        continue;
      }
      const firstSeen = ours.firstSeen < theirs.firstSeen ? ours.firstSeen : theirs.firstSeen;
      if (theirs.last > ours.last || (theirs.last === ours.last && theirs.box > ours.box)) {
        for (const name of Object.keys(ours)) delete ours[name];
        Object.assign(ours, theirs);
      }
      ours.firstSeen = firstSeen;
    }
    for (const key of Object.keys(backup.notebook.mastery)) {
      const theirs = backup.notebook.mastery[key];
      const ours = Object.hasOwn(data.mastery, key) ? data.mastery[key] : null;
      if (!ours || theirs.h.length > ours.h.length || (theirs.h.length === ours.h.length && theirs.d > ours.d)) {
        data.mastery[key] = { h: theirs.h, d: theirs.d };
      }
    }
    data.mastered = Math.max(data.mastered, backup.notebook.mastered);
    bounded(data);
    return { store: mergedStore, added, items: backup.notebook.items.length };
  }

  return {
    load,
    save,
    makeRoom,
    items,
    remove,
    masteredCount,
    typeMastery,
    recordQuiz,
    dueItems,
    exportText,
    backupFileName,
    readBackup,
    mergeBackup,
  };
}
