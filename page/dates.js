// Calendar dates as the page keeps them: "YYYY-MM-DD" in the pupil's local
// calendar. This is the page's one check of such a date.

export function isDate(text) {
  if (typeof text !== "string" || !/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  const [y, m, d] = text.split("-").map(Number);
  const date = new Date(Date.UTC(y, m - 1, d));
  return y >= 2000 && y <= 2199 && date.getUTCMonth() === m - 1 && date.getUTCDate() === d;
}

// The local calendar date of a moment.
export function localDay(moment) {
  const pad = (n) => String(n).padStart(2, "0");
  return `${moment.getFullYear()}-${pad(moment.getMonth() + 1)}-${pad(moment.getDate())}`;
}

// The date given as ?today=YYYY-MM-DD in a page address (for tests), or
// null when there is none or it is no calendar date.
export function dayOverride(search) {
  const value = new URLSearchParams(search).get("today");
  return value !== null && isDate(value) ? value : null;
}
