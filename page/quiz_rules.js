// Rules of the quiz screens that need no document: the setup screen's note
// on how many items a setup gives, and the longest run of right answers.

// The setup screen tells how many items a setup gives, up to this many.
export const AVAILABLE_CEILING = 100;

// The note for `available` items of a setup ({quizType, count}) among the
// catalog's quiz types: its text, and whether it warns that the quiz will
// be shorter than asked.
export function availableNote(available, setup, quizTypes) {
  const type = (quizTypes || []).find((t) => t.value === setup.quizType);
  const noun = setup.quizType === "mix" || !type ? "题目" : type.label;
  let text;
  // Below the ceiling the figure comes from sample builds, so it is "about".
  if (available === 0) text = `⚠️ 当前设置暂无可出的${noun}，请换个题型、年级、单元或难度`;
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
