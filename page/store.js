// Progress store: the last finished setup and per subject-and-grade
// statistics, kept as one JSON value in local storage. It is read once at
// start-up and written once per finished quiz.

import { isObject } from "./shared.js";

const STORE_KEY = "quillo_v1";
// A stored value that cannot be read is copied here before the first write
// replaces it, so a damaged store can still be recovered by hand.
const BACKUP_KEY = "quillo_v1_backup";

// A statistic's member is one the page could have written: a count is a
// whole number from 0 up to the largest exact one, stars 0 to 3, accuracy 0
// to 1.
const LIMITS = {
  answered: Number.MAX_SAFE_INTEGER,
  correct: Number.MAX_SAFE_INTEGER,
  stars: 3,
  accuracy: 1,
};

function validMember(name, value) {
  if (typeof value !== "number" || !(value >= 0 && value <= LIMITS[name])) return false;
  return name === "accuracy" || Number.isInteger(value);
}

// Anything else (absent, negative, huge, not a number) counts as 0, so
// totals stay finite and a finished quiz is never cancelled out by a
// damaged member.
function num(member, name) {
  const value = isObject(member) ? member[name] : undefined;
  return validMember(name, value) ? value : 0;
}

// The reason a stored progress value cannot be taken from a backup file, or
// "" when it can.
export function storeFault(value) {
  if (!isObject(value)) return "答题记录无效";
  if (value.last !== undefined && !isObject(value.last)) return "答题记录无效";
  if (value.stats === undefined) return "";
  if (!isObject(value.stats)) return "答题记录无效";
  for (const key of Object.keys(value.stats)) {
    const member = value.stats[key];
    if (!isObject(member) || !/^[a-z]+:g([1-9]|1[0-2])$/.test(key)) return "答题记录无效";
    for (const name of Object.keys(LIMITS)) {
      if (!validMember(name, member[name])) return "答题记录无效";
    }
    if (member.correct > member.answered) return "答题记录无效";
  }
  return "";
}

// The statistics as a map without a prototype: a member stored under a
// name such as "__proto__" stays an ordinary member.
function statsOf(s) {
  const stats = Object.create(null);
  if (!isObject(s) || !isObject(s.stats)) return stats;
  for (const key of Object.keys(s.stats)) stats[key] = s.stats[key];
  return stats;
}

function statKey(subjectKey, grade) {
  return subjectKey + ":" + grade;
}

// The progress store over a guarded storage (storage.js).
export function createStore(storage) {
  let store = {};
  let unreadableText = null;
  // Asked to free space when the progress does not fit; returns whether it
  // freed any. Other stored data (the mistake notebook) gives way to the
  // progress.
  let makeRoom = null;

  function loadStore() {
    store = {};
    unreadableText = null;
    const text = storage.readText(STORE_KEY);
    if (text === null) return store;
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch {
      unreadableText = text;
      return store;
    }
    if (!parsed) return store;
    // Any truthy value is taken as it is; one that is not a plain object has
    // no usable content, so it is kept aside like unparsable text.
    store = parsed;
    if (!isObject(parsed)) unreadableText = text;
    return store;
  }

  // The progress is written whatever becomes of the backup. The backup is
  // tried first, so the unreadable value is kept while it still can be; when
  // the quota refuses it, it is tried once more after the progress has
  // replaced the large value, and then given up for good, so it never blocks
  // a later save. Storage full or unavailable: the store in memory stays
  // current.
  function saveStore(next) {
    store = next;
    if (!storage.available()) return;
    const backup = unreadableText;
    unreadableText = null;
    const backedUp = backup === null || storage.trySetItem(BACKUP_KEY, backup);
    const text = JSON.stringify(next);
    let written = storage.trySetItem(STORE_KEY, text);
    while (!written && makeRoom && makeRoom()) written = storage.trySetItem(STORE_KEY, text);
    if (!backedUp) storage.trySetItem(BACKUP_KEY, backup);
  }

  function totals() {
    let answered = 0;
    let correct = 0;
    const stats = statsOf(store);
    for (const key of Object.keys(stats)) {
      answered += num(stats[key], "answered");
      correct += num(stats[key], "correct");
    }
    return { answered, correct };
  }

  function subjectStars(subjectKey) {
    const prefix = subjectKey + ":";
    const stats = statsOf(store);
    let best = 0;
    for (const key of Object.keys(stats)) {
      if (!key.startsWith(prefix)) continue;
      best = Math.max(best, num(stats[key], "stars"));
    }
    return best;
  }

  function lastSetup() {
    return isObject(store) && isObject(store.last) ? store.last : null;
  }

  // Merges a finished quiz into the statistics of its subject and grade,
  // saves the setup as the last one and writes the store. Returns whether
  // the quiz beat the best result held before it.
  function recordQuiz(subjectKey, setup, answered, correct, stars) {
    const accuracy = answered > 0 ? correct / answered : 0;
    const key = statKey(subjectKey, setup.grade);
    const stats = statsOf(store);
    const before = stats[key];
    const prev = {
      answered: num(before, "answered"),
      correct: num(before, "correct"),
      stars: num(before, "stars"),
      accuracy: num(before, "accuracy"),
    };
    const newRecord = stars > prev.stars || (stars === prev.stars && accuracy > prev.accuracy);
    stats[key] = {
      answered: prev.answered + answered,
      correct: prev.correct + correct,
      stars: Math.max(prev.stars, stars),
      accuracy: Math.max(prev.accuracy, accuracy),
    };
    saveStore({
      last: {
        subject: subjectKey,
        edition: setup.edition,
        grade: setup.grade,
        tier: setup.tier,
        count: setup.count,
        timer: setup.timer,
        quizType: setup.quizType,
        unit: setup.unit,
      },
      stats,
    });
    return newRecord;
  }

  function current() {
    return store;
  }

  function onFull(freeSpace) {
    makeRoom = freeSpace;
  }

  return { loadStore, saveStore, totals, subjectStars, lastSetup, recordQuiz, current, onFull };
}
