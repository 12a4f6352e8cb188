// Rules of the quiz screens that need no document: the setup screen's note
// on how many items a setup gives, the longest run of right answers, and
// which typing hint a fill-in item gets.

import { isObject } from "./shared.js";

// The setup screen tells how many items a setup gives, up to this many.
export const AVAILABLE_CEILING = 100;

// The note for `available` items of a setup ({quizType, count, unit}) among the
// catalog's quiz types: its text, and whether it warns that the quiz will
// be shorter than asked.
export function availableNote(available, setup, quizTypes) {
  const type = (quizTypes || []).find((t) => t.value === setup.quizType);
  const noun = setup.quizType === "mix" || !type ? "题目" : type.label;
  const place = setup.unit ? "这个单元" : "这个年级";
  let text;
  // Below the ceiling the figure comes from sample builds, so it is "about".
  if (available === 0)
    text =
      setup.quizType === "mix" || !type
        ? `⚠️ ${place}暂时没有可出的题目，换个年级或难度试试`
        : `⚠️ ${place}暂时没有${noun}，换一种题型试试`;
  else if (available < setup.count)
    text = `⚠️ 当前设置约可出 ${available} 道${noun}，少于所选的 ${setup.count} 题，将按实际题数出题`;
  else if (available < AVAILABLE_CEILING) text = `📝 当前设置约可出 ${available} 道${noun}`;
  else text = `📝 当前设置可出 ${AVAILABLE_CEILING} 道以上${noun}`;
  return { text, warn: available < setup.count };
}

// The longest run of right answers among a quiz's records.
export function bestStreakOf(records) {
  let best = 0;
  let run = 0;
  for (const record of records) {
    run = record.correct ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

function gradeNumber(grade) {
  const match = /^g(\d{1,2})$/.exec(typeof grade === "string" ? grade : "");
  return match ? Number(match[1]) : null;
}

// How far a grade lies outside a band of the engine's `answer_hints` rows
// ({kind, from, to, text}); 0 inside it.
function bandDistance(row, grade) {
  const from = gradeNumber(row.from);
  const to = gradeNumber(row.to);
  if (from === null || to === null) return Infinity;
  return grade < from ? from - grade : grade > to ? grade - to : 0;
}

// The typing hint for an answer kind ("kind" or "kind:form") at a grade
// ("g1" to "g12"): the row of that kind and form whose band holds the
// grade, else the bare kind's; failing both, the nearest band's (a kind met
// outside the grades its rows name still gets its own advice). "" when no
// row names the kind or there is no kind.
export function answerHintOf(rows, answerKind, grade) {
  if (typeof answerKind !== "string" || answerKind === "" || !Array.isArray(rows)) return "";
  const number = gradeNumber(grade) ?? 0;
  const candidates = [answerKind, answerKind.split(":")[0]].map((kind) =>
    rows.filter((row) => isObject(row) && row.kind === kind && typeof row.text === "string"),
  );
  for (const own of candidates) {
    const inBand = own.find((row) => bandDistance(row, number) === 0);
    if (inBand) return inBand.text;
  }
  for (const own of candidates) {
    if (!own.length) continue;
    return own.reduce((best, row) => (bandDistance(row, number) < bandDistance(best, number) ? row : best)).text;
  }
  return "";
}
