// Drawing into #app and the top bar, shared by every screen.

import { esc, percent } from "./shared.js";
import { store } from "./local_data.js";
import { state } from "./state.js";

export const app = document.getElementById("app");

export function draw(phase, html) {
  state.drawSerial += 1;
  app.innerHTML = html;
  app.dataset.phase = phase;
  app.scrollTop = 0;
}

export function stopTimers() {
  if (state.clockTimer !== null) clearInterval(state.clockTimer);
  if (state.advanceTimer !== null) clearTimeout(state.advanceTimer);
  state.clockTimer = null;
  state.advanceTimer = null;
}

// Stops what belongs to the quiz or screen shown before a new one: its
// timers, and (through the quiz serial) its late replies.
export function leaveScreen(phase) {
  stopTimers();
  state.quizSerial += 1;
  state.phase = phase;
}

// Runs the handler of `actions` named by the data-act of a clicked,
// enabled control inside #app.
export function onActions(actions) {
  app.addEventListener("click", (event) => {
    const target = event.target.closest("[data-act]");
    if (!target || target.disabled || !app.contains(target)) return;
    const handler = actions[target.dataset.act];
    if (handler) handler(target);
  });
}

export function refreshTopStats() {
  const element = document.getElementById("top-stats");
  if (!element) return;
  const totals = store.totals();
  if (totals.answered > 0) {
    element.innerHTML =
      `<span>累计答题 <b>${esc(totals.answered)}</b> 道</span>` +
      `<span>总正确率 <b>${percent(totals.correct, totals.answered)}</b>%</span>`;
  } else {
    element.innerHTML = `<span>本地出题 · 数据不出本机</span>`;
  }
}
