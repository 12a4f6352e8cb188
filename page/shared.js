// Helpers that every screen and every rule of the page uses. Nothing here
// touches the document, so the rules built on them run under plain node.

export function isObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

// A text made safe for HTML content and attribute values.
export function esc(value) {
  return String(value === undefined || value === null ? "" : value)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

// The members a quiz item is graded, drawn and hinted by; everything else on
// a record (the pupil's answer and why it was wrong, a notebook entry's
// schedule) stays behind.
const QUIZ_ITEM_FIELDS = [
  "subject",
  "type",
  "question",
  "answer",
  "truth",
  "options",
  "accepted",
  "orderFree",
  "kind",
  "answerKind",
  "typeKey",
  "source",
  "bank",
  "grade",
];

// The quiz item of an answered record or of a notebook entry, to be asked again.
export function quizItemOf(record) {
  const item = {};
  for (const name of QUIZ_ITEM_FIELDS) {
    if (record[name] !== undefined) item[name] = record[name];
  }
  return item;
}

// The item of a record asked again: the same question, its choices in a new
// order, so that a pupil answers the question rather than the place of the
// answer remembered from the last try. `random` gives numbers in [0, 1).
export function askedAgain(record, random = Math.random) {
  const item = quizItemOf(record);
  if (item.type === "choice" && Array.isArray(item.options)) {
    const options = [...item.options];
    for (let i = options.length - 1; i > 0; i -= 1) {
      const j = Math.floor(random() * (i + 1));
      [options[i], options[j]] = [options[j], options[i]];
    }
    item.options = options;
  }
  return item;
}

export function mmss(seconds) {
  const pad = (n) => String(n).padStart(2, "0");
  return pad(Math.floor(seconds / 60)) + ":" + pad(seconds % 60);
}

export function percent(part, whole) {
  const value = Math.round((part / whole) * 100);
  return Number.isFinite(value) ? value : 0;
}

export function starText(count) {
  const n = Math.max(0, Math.min(3, Math.floor(Number(count) || 0)));
  return "⭐".repeat(n);
}

export function typeName(type) {
  if (type === "choice") return "选择题";
  if (type === "judge") return "判断题";
  return "填空题";
}
