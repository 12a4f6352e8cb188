// The result screen of a finished quiz: stars, score, time, streak, the
// wrong answers, and the ways on.

import { gradeList, isMixed, labelOf, subjectDisplay } from "./catalog.js";
import { questionHtml } from "./display_text.js";
import { go } from "./navigation.js";
import { draw, onActions, refreshTopStats } from "./screen.js";
import { askedAgain, esc, percent, starText, typeName } from "./shared.js";
import { state } from "./state.js";

function wrongItemHtml(record, tagSubject) {
  const subjectTag = tagSubject ? `<span class="tag">${subjectDisplay(record.subject).emoji}</span>` : "";
  const truth = record.type === "judge" && record.truth ? `（${esc(record.truth)}）` : "";
  return (
    `<div class="wrong-item">` +
    `<div class="wrong-q">${subjectTag}<span class="tag">${typeName(record.type)}</span>` +
    `<span class="wrong-question">${questionHtml(record)}</span></div>` +
    `<div>你的回答：<span class="wrong-user">${record.userAnswer === "" ? "（空）" : esc(record.userAnswer)}</span></div>` +
    `<div>正确答案：<span class="wrong-right">${esc(record.answer)}</span>${truth}</div>` +
    (record.reason ? `<div class="wrong-reason">💡 ${esc(record.reason)}</div>` : "") +
    `</div>`
  );
}

export function showResult() {
  refreshTopStats();
  const result = state.result;
  const mode = state.quizMode;
  const shown = subjectDisplay(state.subject);
  const total = result.records.length;

  let where = `${shown.emoji} ${esc(shown.name)} · ${esc(labelOf(gradeList(), state.setup.grade))}`;
  if (mode.kind === "review") where = "📒 今日复习";
  if (mode.kind === "focus") where += " · 🎯 专项练习";
  if (state.quizUnitName) where += ` · ${esc(state.quizUnitName)}`;

  let review = "";
  if (result.wrong.length) {
    const tagSubject = isMixed(state.subject) || mode.kind === "review";
    review =
      `<div class="wrong-block"><div class="wrong-title">错题回顾（${result.wrong.length}）</div>` +
      result.wrong.map((record) => wrongItemHtml(record, tagSubject)).join("") +
      `</div>`;
  }

  draw(
    "result",
    `<div class="screen result">` +
      `<div class="result-stars">${result.stars > 0 ? starText(result.stars) : "💪"}</div>` +
      `<div class="result-score"><span class="result-correct">${result.correct}</span> / ${total}` +
      `<span class="result-pct">正确率 ${percent(result.correct, total)}%</span>` +
      (state.newRecord ? `<span class="record-badge">新纪录！</span>` : "") +
      `</div>` +
      `<div class="result-meta"><span class="result-time">⏱ 用时 ${result.timeText}</span>` +
      `<span class="result-streak">🔥 最长连对 ${result.bestStreak}</span>` +
      `<span class="result-where">${where}</span></div>` +
      review +
      `<div class="result-actions">` +
      (result.wrong.length ? `<button type="button" class="btn" data-act="retry-wrong">🔁 只练错题</button>` : "") +
      `<button type="button" class="btn primary" data-act="again">再来一组</button>` +
      `<button type="button" class="btn" data-act="home">返回乐园</button>` +
      `</div></div>`,
  );
}

export function listen() {
  onActions({
    again: () => {
      if (state.quizMode.kind === "review") go.review();
      else go.quiz(undefined, state.quizMode);
    },
    "retry-wrong": () => {
      if (!state.result) return;
      const items = state.result.wrong.map((record) => askedAgain(record));
      go.quiz(items, state.quizMode);
    },
  });
}
