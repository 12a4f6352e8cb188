// The quiz screen: one item at a time with its controls, grading by the
// engine, the streak and score, the clock, the exit question and the
// answer keys.

import { invoke } from "./bridge.js";
import {
  currentUnits,
  editionInUse,
  findUnitIn,
  gradeList,
  isMixed,
  labelOf,
  setupArgs,
  subjectDisplay,
} from "./catalog.js";
import { prepareQuestions, questionHtml } from "./display_text.js";
import { notebook, store } from "./local_data.js";
import { go } from "./navigation.js";
import { answerHintOf, bestStreakOf } from "./quiz_rules.js";
import { app, draw, onActions, stopTimers } from "./screen.js";
import { esc, isObject, mmss, typeName } from "./shared.js";
import { QUIZ_SEED, freshQuiz, state } from "./state.js";

const TEXT = {
  emptyQuiz: "该年级/单元暂无题目，请换个年级、单元或难度",
  // Under a fill-in item that does not say what its answer is (one kept
  // from before items did).
  quizHint:
    "填空判分忽略空格与全半角标点；拼音不看声调也算对；带单位的数值题只填数字算对，单位可写 km/h 等；乘方可写 10^8，箭头可写 ->；选择题 / 判断题直接点选作答。",
  choiceHint: "直接点选作答，也可按 1–4 或 A–D 键。",
  judgeHint: "直接点选作答，也可按 T（对）或 F（错）键。",
};

// The engine's typing hints per answer kind and band of grades, asked once
// (a failed request is asked again by the next quiz), and the rows the
// running quiz shows.
let answerHints = null;
let hintRows = [];

function loadAnswerHints() {
  if (!answerHints) {
    answerHints = invoke("answer_hints", {})
      .then((rows) => (Array.isArray(rows) ? rows : []))
      .catch(() => {
        answerHints = null;
        return [];
      });
  }
  return answerHints;
}

// The hint under an item: how to answer a choice or true/false item, how to
// type an answer of the item's kind for its grade (a review's items bring
// their own grade), or the general one for an item without a kind or when
// the hints could not be had.
function hintOf(item) {
  if (item.type === "choice") return TEXT.choiceHint;
  if (item.type === "judge") return TEXT.judgeHint;
  const grade = typeof item.grade === "string" && item.grade !== "" ? item.grade : state.setup.grade;
  return answerHintOf(hintRows, item.answerKind, grade) || TEXT.quizHint;
}

const OPTION_LETTERS = ["A", "B", "C", "D"];
const AUTO_ADVANCE_MS = 800;
const CLOCK_TICK_MS = 1000;

// Starts a quiz from the given items, or from a newly assembled quiz for
// the current setup, as a quiz of the given mode (normal by default). An
// empty quiz leaves the current screen as it is.
export async function startQuiz(given, mode) {
  if (state.starting) return;
  state.starting = true;
  // A screen drawn while the quiz is being prepared (the pupil went back)
  // wins over the quiz.
  const origin = state.drawSerial;
  try {
    let items = given;
    if (!items) {
      const args = setupArgs({ count: state.setup.count });
      if (QUIZ_SEED !== null) args.seed = QUIZ_SEED;
      if (mode && mode.kind === "focus") {
        args.types = mode.types;
        args.unit = "";
      }
      items = await invoke("build_quiz", args).catch(() => []);
      if (origin !== state.drawSerial) return;
    }
    if (!Array.isArray(items) || items.length === 0) {
      window.alert(TEXT.emptyQuiz);
      return;
    }
    const units = await currentUnits();
    const unit =
      isMixed(state.subject) || (mode && mode.kind !== "normal") ? null : findUnitIn(units, state.setup.unit);
    state.quizUnitName = unit ? unit.name : "";
    const [hints] = await Promise.all([loadAnswerHints(), prepareQuestions(items)]);
    if (origin !== state.drawSerial) return;
    hintRows = hints;

    state.quizSerial += 1;
    state.quizMode = mode || { kind: "normal" };
    Object.assign(state, { phase: "quiz", ...freshQuiz(items) });
    renderQuiz();
    startClock();
  } finally {
    state.starting = false;
  }
}

function startClock() {
  stopTimers();
  state.elapsed = 0;
  if (!state.setup.timer) return;
  state.clockTimer = setInterval(() => {
    state.elapsed += 1;
    const element = document.getElementById("quiz-timer");
    if (element) element.textContent = "⏱ " + mmss(state.elapsed);
  }, CLOCK_TICK_MS);
}

function choiceControls(item, answered) {
  const options = (item.options || []).map((option, i) => {
    const classes = ["option"];
    if (answered && option === item.answer) classes.push("right");
    if (answered && state.feedback === "wrong" && option === state.lastAnswer) classes.push("wrong-pick");
    return (
      `<button type="button" class="${classes.join(" ")}" data-act="option" data-index="${i}"${answered ? " disabled" : ""}>` +
      `<span class="option-letter">${OPTION_LETTERS[i] || ""}</span>` +
      `<span class="option-text">${esc(option)}</span></button>`
    );
  });
  return `<div class="options">${options.join("")}</div>` + skipRow(answered);
}

function judgeControls(item, answered) {
  const verdicts = [
    { value: "对", label: "✓ 对" },
    { value: "错", label: "✗ 错" },
  ];
  const buttons = verdicts.map(
    (v) =>
      `<button type="button" class="judge-btn${answered && item.answer === v.value ? " right" : ""}" ` +
      `data-act="verdict" data-value="${v.value}"${answered ? " disabled" : ""}>${v.label}</button>`,
  );
  return `<div class="judge-row">${buttons.join("")}</div>` + skipRow(answered);
}

function skipRow(answered) {
  return (
    `<div class="skip-row">` +
    (answered
      ? `<button type="button" class="btn primary" id="btn-next" data-act="next">下一题</button>`
      : `<button type="button" class="btn" data-act="skip">跳过</button>`) +
    `</div>`
  );
}

function blankControls(answered) {
  return (
    `<div class="answer-row">` +
    `<input id="answer-input" type="text" autocomplete="off" spellcheck="false" ` +
    `placeholder="输入答案，回车提交" value="${esc(state.userAnswer)}"${answered ? " disabled" : ""}>` +
    (answered
      ? `<button type="button" class="btn primary" id="btn-next" data-act="next">下一题</button>`
      : `<button type="button" class="btn primary" data-act="submit">提交</button>` +
        `<button type="button" class="btn" data-act="skip">跳过</button>`) +
    `</div>`
  );
}

function feedbackHtml(item) {
  if (state.feedback === "correct") {
    return `<div class="feedback feedback--correct">✅ 答对啦！</div>`;
  }
  if (state.feedback !== "wrong") return "";
  let html = `❌ 正确答案：<b>${esc(item.answer)}</b>`;
  if (item.type === "judge" && item.truth) html += `（${esc(item.truth)}）`;
  if (item.type !== "choice" && item.type !== "judge" && state.lastAnswer !== "") {
    html += `（你答的是：${esc(state.lastAnswer)}）`;
  }
  if (state.lastReason) html += `<div class="feedback-reason">💡 ${esc(state.lastReason)}</div>`;
  return `<div class="feedback feedback--wrong">${html}</div>`;
}

function renderQuiz() {
  const item = state.quiz[state.index];
  const total = state.quiz.length;
  const answered = state.feedback !== "";
  const shown = subjectDisplay(state.subject);
  const mode = state.quizMode;

  const meta = [];
  if (mode.kind === "review") {
    meta.push(`<span class="tag">📒 今日复习</span>`);
  } else {
    meta.push(`<span class="tag">${shown.emoji} ${esc(shown.name)}</span>`);
    meta.push(`<span class="tag">${esc(labelOf(gradeList(), state.setup.grade))}</span>`);
  }
  if (mode.kind === "focus") meta.push(`<span class="tag success">🎯 专项练习</span>`);
  if (state.quizUnitName) meta.push(`<span class="tag success">${esc(state.quizUnitName)}</span>`);
  if (isMixed(state.subject) || mode.kind === "review") {
    const own = subjectDisplay(item.subject);
    meta.push(`<span class="tag item-subject">${own.emoji} ${esc(own.name)}</span>`);
  }
  const nums = [
    `<span class="quiz-streak${state.streak >= 3 ? " hot" : ""}">🔥 ${state.streak}</span>`,
    `<span class="quiz-score">得分 <b>${state.score}</b></span>`,
  ];
  if (state.setup.timer) {
    nums.push(`<span class="quiz-timer" id="quiz-timer">⏱ ${mmss(state.elapsed)}</span>`);
  }
  nums.push(`<button type="button" class="btn" data-act="exit">退出</button>`);
  const exitAsk = state.confirmingExit
    ? `<div class="exit-confirm" role="alertdialog" aria-label="退出确认">` +
      `<span>退出将放弃本次答题进度（已答 ${state.records.length} 题），确定退出吗？</span>` +
      `<button type="button" class="btn primary" id="btn-stay" data-act="exit-cancel">继续答题</button>` +
      `<button type="button" class="btn" data-act="exit-confirm">放弃并退出</button></div>`
    : "";

  let controls;
  if (item.type === "choice") controls = choiceControls(item, answered);
  else if (item.type === "judge") controls = judgeControls(item, answered);
  else controls = blankControls(answered);

  const typeTag = `<span class="tag${item.type === "judge" ? " ok" : ""}">${typeName(item.type)}</span>`;
  const sourceTag = item.source ? `<span class="tag danger">${esc(item.source)}</span>` : "";
  const cardState = state.feedback ? " " + state.feedback : "";

  draw(
    "quiz",
    `<div class="screen quiz">` +
      `<div class="quiz-bar"><div class="quiz-meta">${meta.join("")}</div>` +
      `<div class="quiz-nums">${nums.join("")}</div></div>` +
      exitAsk +
      `<div class="progress"><div style="width:${(state.records.length / total) * 100}%"></div></div>` +
      `<div class="question-card${cardState}">` +
      `<div class="question-index"><span>第 ${state.index + 1} / ${total} 题</span>${typeTag}${sourceTag}</div>` +
      `<div class="question-text">${questionHtml(item)}</div>` +
      controls +
      feedbackHtml(item) +
      `</div>` +
      `<div class="quiz-hint">${esc(hintOf(item))}</div>` +
      `</div>`,
  );

  focusQuizControl();
}

// Focus where the pupil acts next: the exit question while it is asked,
// the answer box or first option of an open item, "下一题" once answered.
function focusQuizControl() {
  const target = state.confirmingExit
    ? document.getElementById("btn-stay")
    : app.querySelector("#answer-input:not(:disabled), .option:not(:disabled), .judge-btn:not(:disabled), #btn-next");
  if (target) target.focus();
}

// Grades one answer of the current item. An empty answer (a skip) is wrong
// without asking the engine. An item is graded once: further answers are
// ignored until the quiz has moved on.
async function answer(value) {
  if (state.phase !== "quiz" || state.feedback !== "" || state.grading) return;
  const item = state.quiz[state.index];
  const serial = state.quizSerial;
  let correct = false;
  let reason = "";
  if (value !== "") {
    state.grading = true;
    try {
      const verdict = await invoke("check_answer", { item, user: value });
      correct = isObject(verdict) && verdict.correct === true;
      if (!correct && isObject(verdict) && typeof verdict.reason === "string") reason = verdict.reason;
    } catch {
      // The item stays open so that the pupil can answer again or skip.
      return;
    } finally {
      state.grading = false;
    }
    if (serial !== state.quizSerial || state.phase !== "quiz" || state.feedback !== "") return;
  }
  state.lastAnswer = value;
  state.lastReason = reason;
  const record = Object.assign({}, item, { userAnswer: value, correct, skipped: value === "" });
  if (reason) record.reason = reason;
  state.records.push(record);
  if (correct) {
    state.score += 1;
    state.streak += 1;
    state.feedback = "correct";
    scheduleAdvance();
  } else {
    state.streak = 0;
    state.feedback = "wrong";
  }
  renderQuiz();
}

function choose(value) {
  state.userAnswer = value;
  answer(value);
}

function scheduleAdvance() {
  if (state.advanceTimer !== null) clearTimeout(state.advanceTimer);
  const serial = state.quizSerial;
  const index = state.index;
  state.advanceTimer = setTimeout(() => {
    state.advanceTimer = null;
    if (
      serial === state.quizSerial &&
      state.phase === "quiz" &&
      state.index === index &&
      state.feedback === "correct"
    ) {
      advance();
    }
  }, AUTO_ADVANCE_MS);
}

// Moves to the next item, or finishes after the last. A click on "下一题"
// and the automatic advance may both arrive for the same item; only the
// first moves.
function advance() {
  if (state.phase !== "quiz" || state.feedback === "") return;
  if (state.advancedIndex === state.index) return;
  state.advancedIndex = state.index;
  if (state.index >= state.quiz.length - 1) {
    finishQuiz();
    return;
  }
  state.index += 1;
  state.userAnswer = "";
  state.feedback = "";
  renderQuiz();
}

// Leaving a quiz with answers given asks first; the question's default
// button keeps the quiz.
function exitQuiz() {
  if (state.phase !== "quiz") return;
  if (state.records.length === 0 || state.confirmingExit) {
    go.home();
    return;
  }
  state.confirmingExit = true;
  renderQuiz();
}

function cancelExit() {
  if (state.phase !== "quiz" || !state.confirmingExit) return;
  state.confirmingExit = false;
  renderQuiz();
}

async function finishQuiz() {
  stopTimers();
  const serial = state.quizSerial;
  const records = state.records.slice();
  const correct = records.filter((r) => r.correct).length;
  const accuracy = records.length ? correct / records.length : 0;
  let stars;
  try {
    stars = Number(await invoke("star_for", { accuracy })) || 0;
  } catch {
    stars = 0;
  }
  if (serial !== state.quizSerial || state.phase !== "quiz") return;
  const review = state.quizMode.kind === "review";
  // A review re-asks items of many subjects and grades: it feeds the
  // notebook and the mastery of each type, not one subject's statistics.
  state.newRecord = !review && store.recordQuiz(state.subject, state.setup, records.length, correct, stars);
  notebook.recordQuiz(
    records,
    review
      ? {}
      : {
          subject: state.subject,
          edition: editionInUse(),
          grade: state.setup.grade,
        },
    invoke,
  );
  state.result = {
    records,
    wrong: records.filter((r) => !r.correct),
    correct,
    stars,
    bestStreak: bestStreakOf(records),
    timeText: mmss(state.elapsed),
  };
  state.phase = "result";
  go.result();
}

function submitTyped() {
  if (state.phase !== "quiz" || state.feedback !== "") return;
  const typed = state.userAnswer.trim();
  if (typed === "") return;
  answer(typed);
}

// Answer keys of an open item: 1–4 or A–D pick an option; T or 1 answers
// 对, F or 2 answers 错. Typing into a field and shortcut chords are left
// alone.
const VERDICT_KEYS = { t: "对", 1: "对", f: "错", 2: "错" };

function onAnswerKey(event) {
  if (state.phase !== "quiz" || state.feedback !== "" || state.confirmingExit || state.dialogOpen) return;
  if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
  const tag = event.target && event.target.tagName;
  if (tag === "INPUT" || tag === "SELECT" || tag === "TEXTAREA") return;
  const item = state.quiz[state.index];
  const key = event.key.toLowerCase();
  if (item.type === "choice") {
    let index = "1234".indexOf(key);
    if (index < 0) index = "abcd".indexOf(key);
    const option = index >= 0 && item.options ? item.options[index] : undefined;
    if (key.length !== 1 || option === undefined) return;
    event.preventDefault();
    choose(option);
  } else if (item.type === "judge" && Object.hasOwn(VERDICT_KEYS, key)) {
    event.preventDefault();
    choose(VERDICT_KEYS[key]);
  }
}

export function listen() {
  onActions({
    option: (target) => {
      const item = state.quiz[state.index];
      const option = item && item.options ? item.options[Number(target.dataset.index)] : undefined;
      if (option !== undefined) choose(option);
    },
    verdict: (target) => choose(target.dataset.value),
    submit: submitTyped,
    skip: () => answer(""),
    next: advance,
    exit: exitQuiz,
    "exit-confirm": () => {
      if (state.confirmingExit) go.home();
    },
    "exit-cancel": cancelExit,
  });
  app.addEventListener("input", (event) => {
    if (event.target.id === "answer-input") state.userAnswer = event.target.value;
  });
  app.addEventListener("keydown", (event) => {
    if (event.target.id === "answer-input" && event.key === "Enter" && !event.isComposing) {
      event.preventDefault();
      submitTyped();
    }
  });
  document.addEventListener("keydown", onAnswerKey);
}
