// The progress store and the mistake notebook of this browser, over its
// local storage, read once when the page starts.

import { dayOverride, localDay } from "./dates.js";
import { createNotebook } from "./notebook.js";
import { guardedStorage } from "./storage.js";
import { createStore } from "./store.js";

const storage = guardedStorage(() => window.localStorage);

// The pupil's local calendar date, or ?today=YYYY-MM-DD for tests.
const TODAY_OVERRIDE = (() => {
  try {
    return dayOverride(window.location.search);
  } catch {
    return null;
  }
})();

export const store = createStore(storage);
export const notebook = createNotebook(storage, () => TODAY_OVERRIDE || localDay(new Date()));

store.loadStore();
notebook.load();
store.onFull(notebook.makeRoom);
