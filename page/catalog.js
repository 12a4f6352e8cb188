// What the engine offers, from its `catalog` command: subjects with their
// cards, editions, grades and types; tiers; quiz types; the mixed
// challenge's grades. Also the units of a subject and grade, asked once.

import { invoke } from "./bridge.js";
import { state } from "./state.js";

// Filled by loadCatalog() at start-up.
export const catalog = {
  subjects: [],
  tiers: [],
  quizTypes: [],
  mixedKey: "mixed",
  mixedGrades: [],
};

// The mixed challenge is the page's own card; every subject's card comes
// with the catalog.
export const MIXED_CARD = { emoji: "🎲", name: "综合挑战", desc: "九科混答闯关" };

// Without the catalog only the mixed card is offered.
export async function loadCatalog() {
  try {
    const loaded = await invoke("catalog", {});
    if (loaded && Array.isArray(loaded.subjects)) Object.assign(catalog, loaded);
  } catch {
    // the mixed card alone
  }
}

export function isMixed(key) {
  return key === catalog.mixedKey;
}

export function catalogSubject(key) {
  return catalog.subjects.find((s) => s.key === key) || null;
}

// A subject's emoji and name, or the bare key for a subject the catalog
// does not offer.
export function subjectDisplay(key) {
  if (isMixed(key)) return { emoji: MIXED_CARD.emoji, name: MIXED_CARD.name };
  const entry = catalogSubject(key);
  if (!entry) return { emoji: "❓", name: key };
  return { emoji: entry.emoji || "❓", name: entry.name };
}

export function labelOf(list, value) {
  const found = (list || []).find((entry) => String(entry.value) === String(value));
  return found ? found.label : String(value);
}

// A grade's label as any subject's edition names it.
export function gradeLabel(grade) {
  for (const subject of catalog.subjects) {
    for (const edition of subject.editions || []) {
      const found = (edition.grades || []).find((g) => g.value === grade);
      if (found) return found.label;
    }
  }
  return grade;
}

// The current subject's edition the pupil chose, or its base edition ("pep",
// listed first) when it has no edition with that id: the choice is kept for
// the subjects that have it, but the engine is only ever asked for an
// edition the subject has. The mixed challenge has only the base edition.
function editionEntry() {
  if (isMixed(state.subject)) return null;
  const subject = catalogSubject(state.subject);
  if (!subject || !subject.editions.length) return null;
  return subject.editions.find((e) => e.value === state.setup.edition) || subject.editions[0];
}

export function editionInUse() {
  const edition = editionEntry();
  return edition ? edition.value : "pep";
}

// The engine's arguments for the current setup, with `extra` added.
export function setupArgs(extra) {
  const s = state.setup;
  return Object.assign(
    {
      subject: state.subject,
      edition: editionInUse(),
      grade: s.grade,
      tier: s.tier,
      quizType: s.quizType,
      unit: s.unit,
    },
    extra,
  );
}

// The grades offered for the current subject and edition.
export function gradeList() {
  if (isMixed(state.subject)) return catalog.mixedGrades || [];
  const edition = editionEntry();
  return edition ? edition.grades || [] : [];
}

export function alignGrade() {
  const grades = gradeList();
  if (grades.length && !grades.some((g) => g.value === state.setup.grade)) {
    state.setup.grade = grades[0].value;
  }
}

const unitCache = new Map();

function unitsFor(subject, edition, grade) {
  if (isMixed(subject) || edition !== "pep") return Promise.resolve([]);
  const key = subject + ":" + grade;
  if (!unitCache.has(key)) {
    unitCache.set(
      key,
      invoke("units", { subject, grade })
        .then((list) => (Array.isArray(list) ? list : []))
        .catch(() => {
          unitCache.delete(key);
          return [];
        }),
    );
  }
  return unitCache.get(key);
}

export function currentUnits() {
  return unitsFor(state.subject, editionInUse(), state.setup.grade);
}

export function findUnitIn(semesters, unitKey) {
  if (!unitKey) return null;
  for (const semester of semesters) {
    for (const unit of semester.units || []) {
      if (unit.k === unitKey) return unit;
    }
  }
  return null;
}
