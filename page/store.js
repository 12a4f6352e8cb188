// Progress store: the last finished setup and per subject-and-grade
// statistics, kept as one JSON value in the page's local storage. It is read
// once at start-up and written once per finished quiz.
"use strict";

const QuilloStore = (() => {
  const STORE_KEY = "quillo_v1";
  // A stored value that cannot be read is copied here before the first write
  // replaces it, so a damaged store can still be recovered by hand.
  const BACKUP_KEY = "quillo_v1_backup";

  let store = {};
  let unreadableText = null;

  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }

  function isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value);
  }

  // A member that is absent (or not a number) counts as 0.
  function num(value) {
    return typeof value === "number" && Number.isFinite(value) ? value : 0;
  }

  function statsOf(s) {
    return isObject(s) && isObject(s.stats) ? s.stats : {};
  }

  function loadStore() {
    store = {};
    unreadableText = null;
    const ls = storage();
    let text = null;
    try {
      text = ls ? ls.getItem(STORE_KEY) : null;
    } catch (e) {
      text = null;
    }
    if (text === null) return store;
    let parsed;
    try {
      parsed = JSON.parse(text);
    } catch (e) {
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

  function saveStore(next) {
    store = next;
    const ls = storage();
    if (!ls) return;
    try {
      if (unreadableText !== null) {
        ls.setItem(BACKUP_KEY, unreadableText);
        unreadableText = null;
      }
      ls.setItem(STORE_KEY, JSON.stringify(next));
    } catch (e) {
      // Storage full or unavailable: the store in memory stays current.
    }
  }

  function totals() {
    let answered = 0;
    let correct = 0;
    const stats = statsOf(store);
    for (const key of Object.keys(stats)) {
      const member = stats[key];
      if (!isObject(member)) continue;
      answered += num(member.answered);
      correct += num(member.correct);
    }
    return { answered, correct };
  }

  function subjectStars(subjectKey) {
    const prefix = subjectKey + ":";
    const stats = statsOf(store);
    let best = 0;
    for (const key of Object.keys(stats)) {
      if (!key.startsWith(prefix) || !isObject(stats[key])) continue;
      best = Math.max(best, num(stats[key].stars));
    }
    return best;
  }

  function lastSetup() {
    return isObject(store) && isObject(store.last) ? store.last : null;
  }

  function statKey(subjectKey, grade) {
    return subjectKey + ":" + grade;
  }

  // Merges a finished quiz into the statistics of its subject and grade,
  // saves the setup as the last one and writes the store. Returns whether
  // the quiz beat the best result held before it.
  function recordQuiz(subjectKey, setup, answered, correct, stars) {
    const accuracy = answered > 0 ? correct / answered : 0;
    const key = statKey(subjectKey, setup.grade);
    const stats = Object.assign({}, statsOf(store));
    const before = isObject(stats[key]) ? stats[key] : {};
    const prev = {
      answered: num(before.answered),
      correct: num(before.correct),
      stars: num(before.stars),
      accuracy: num(before.accuracy),
    };
    const newRecord =
      stars > prev.stars || (stars === prev.stars && accuracy > prev.accuracy);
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

  return {
    STORE_KEY,
    BACKUP_KEY,
    loadStore,
    saveStore,
    totals,
    subjectStars,
    lastSetup,
    statKey,
    recordQuiz,
  };
})();
