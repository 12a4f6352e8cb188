// The learner interface: home, setup, quiz and result screens drawn into
// #app. The page holds no quiz logic of its own: catalog data, quizzes,
// grading, stars, bank capacity and TeX all come from the engine through
// invoke().
"use strict";

// ---------------------------------------------------------------------------
// Engine and shell access
// ---------------------------------------------------------------------------

// The desktop shell injects window.__QUILLO__ = { invoke(name, args), listen(
// event, callback) } before any page script runs. When it is there, every
// command goes through it and the shell-only features (version, close
// dialog) are switched on. Without it (the page served over HTTP, e.g. by
// `quillo-cli serve`), engine commands are POSTed to /api/NAME on the page's
// own origin. This is the only place that decides between the two.
const shellBridge =
  window.__QUILLO__ && typeof window.__QUILLO__.invoke === "function"
    ? window.__QUILLO__
    : null;

// Runs an engine or shell command. Resolves with its JSON result and
// rejects with its error text.
function invoke(name, args) {
  const payload = args || {};
  if (shellBridge) {
    return Promise.resolve()
      .then(() => shellBridge.invoke(name, payload))
      .catch((error) => Promise.reject(errorText(error)));
  }
  return fetch("/api/" + encodeURIComponent(name), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(payload),
  }).then(
    async (response) => {
      const text = await response.text();
      let body;
      try {
        body = text === "" ? null : JSON.parse(text);
      } catch (e) {
        return Promise.reject(name + ": unreadable reply");
      }
      if (!response.ok) {
        const message = body && typeof body.error === "string" ? body.error : "";
        return Promise.reject(message || name + ": HTTP " + response.status);
      }
      return body;
    },
    (error) => Promise.reject(errorText(error)),
  );
}

function errorText(error) {
  if (typeof error === "string") return error;
  if (error && typeof error.message === "string") return error.message;
  return String(error);
}

// A fixed seed for quiz assembly, given as ?seed=N in the page address. It
// makes quizzes reproducible for automated tests; normal use has none.
const QUIZ_SEED = (() => {
  const value = new URLSearchParams(window.location.search).get("seed");
  return value !== null && /^\d{1,9}$/.test(value) ? Number(value) : null;
})();

// ---------------------------------------------------------------------------
// Display data
// ---------------------------------------------------------------------------

const SUBJECT_CARDS = [
  { key: "math", emoji: "🔢", name: "数学", desc: "口算·方程·几何" },
  { key: "chinese", emoji: "📖", name: "语文", desc: "拼音·成语·诗文" },
  { key: "english", emoji: "🔤", name: "英语", desc: "词汇·语法·时态" },
  { key: "physics", emoji: "\u269B\uFE0F", name: "物理", desc: "力热声光电" },
  { key: "chemistry", emoji: "🧪", name: "化学", desc: "元素·化学式" },
  { key: "biology", emoji: "🌿", name: "生物", desc: "细胞·遗传·生态" },
  { key: "history", emoji: "🏺", name: "历史", desc: "朝代·人物·大事" },
  { key: "geography", emoji: "🌍", name: "地理", desc: "中国·世界地理" },
  { key: "politics", emoji: "📜", name: "政治", desc: "道法·国情·常识" },
];

const MIXED_CARD = { emoji: "🎲", name: "综合挑战", desc: "九科混答闯关" };

const TEXT = {
  heroTitle: "🎡 Tovalin Quillo",
  heroSub: "选择 / 判断 / 填空全题型闯关 · 学期单元精准练习 · 融合常考题型题库 · 错题重练",
  homeFoot: "全部题目在本地生成，答题记录仅保存在本机（localStorage）",
  back: "← 返回选题",
  start: "开 始 挑 战",
  mixedHint: "💡 综合挑战按人教版出题，仅混入该年级已开课的科目（如一年级为语数英三科）",
  judgeHint: "💡 判断题主要来自数学计算题与题库判断题，不足时自动以选择题补足",
  emptyQuiz: "该年级/单元暂无题目，请换个年级、单元或难度",
  quizHint:
    "填空判分忽略空格与全半角标点；拼音不看声调也算对；带单位的数值题只填数字算对，单位可写 km/h 等；乘方可写 10^8，箭头可写 ->；选择题 / 判断题直接点选作答。",
  neutralTotals: "本地出题 · 数据不出本机",
};

const COUNTS = [10, 20, 30];
// The setup screen tells how many items a setup gives, up to this many.
const AVAILABLE_CEILING = 100;
const SEMESTER_LABELS = { 上: "上册", 下: "下册" };
const OPTION_LETTERS = ["A", "B", "C", "D"];
const AUTO_ADVANCE_MS = 800;
const CLOCK_TICK_MS = 1000;

// ---------------------------------------------------------------------------
// Page state
// ---------------------------------------------------------------------------

// Filled from the engine's `catalog` command at start-up.
let catalog = {
  subjects: [],
  tiers: [],
  quizTypes: [],
  mixedKey: "mixed",
  mixedGrades: [],
};

// The per-quiz part of the state, as a new quiz starts it.
function freshQuiz(items) {
  return {
    quiz: items,
    index: 0,
    records: [],
    userAnswer: "",
    feedback: "",
    lastAnswer: "",
    score: 0,
    streak: 0,
    advancedIndex: -1,
    result: null,
    newRecord: false,
    confirmingExit: false,
    elapsed: 0,
  };
}

const state = {
  phase: "home",
  subject: "math",
  setup: {
    edition: "pep",
    grade: "g3",
    tier: 0,
    count: 10,
    timer: true,
    quizType: "mix",
    unit: "",
  },
  ...freshQuiz([]),
};

let clockTimer = null;
let advanceTimer = null;
// Bumped whenever a quiz starts or is left, so that replies and timers that
// belong to an earlier quiz are ignored when they arrive.
let quizSerial = 0;
// Bumped on every draw, so that a slow asynchronous draw never replaces a
// newer screen.
let drawSerial = 0;
let grading = false;
let starting = false;
// The chosen unit's name for the running quiz and its result, or "".
let quizUnitName = "";
// What the running quiz is: a normal one, a review of the mistake notebook
// ("review") or practice of weak types ("focus", with their keys).
let quizMode = { kind: "normal" };

const unitCache = new Map();

const app = document.getElementById("app");

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

function esc(value) {
  return String(value === undefined || value === null ? "" : value)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

function mmss(seconds) {
  const pad = (n) => String(n).padStart(2, "0");
  return pad(Math.floor(seconds / 60)) + ":" + pad(seconds % 60);
}

function percent(part, whole) {
  const value = Math.round((part / whole) * 100);
  return Number.isFinite(value) ? value : 0;
}

function starText(count) {
  const n = Math.max(0, Math.min(3, Math.floor(Number(count) || 0)));
  return "⭐".repeat(n);
}

function isMixed(key) {
  return key === catalog.mixedKey;
}

function catalogSubject(key) {
  return catalog.subjects.find((s) => s.key === key) || null;
}

// A subject's emoji and name: the catalog's name, else the page's own card
// (a subject the engine does not offer yet), else the bare key.
function subjectDisplay(key) {
  if (isMixed(key)) return { emoji: MIXED_CARD.emoji, name: MIXED_CARD.name };
  const entry = catalogSubject(key);
  const card = SUBJECT_CARDS.find((c) => c.key === key);
  if (!entry && !card) return { emoji: "❓", name: key };
  return { emoji: card ? card.emoji : "❓", name: entry ? entry.name : card.name };
}

function typeName(type) {
  if (type === "choice") return "选择题";
  if (type === "judge") return "判断题";
  return "填空题";
}

function labelOf(list, value) {
  const found = (list || []).find((entry) => String(entry.value) === String(value));
  return found ? found.label : String(value);
}

// The grades offered for the current subject and edition; the subject's
// base grades ("pep", listed first) when it has no edition with that id.
function gradeList() {
  if (isMixed(state.subject)) return catalog.mixedGrades || [];
  const subject = catalogSubject(state.subject);
  if (!subject || !subject.editions.length) return [];
  const edition =
    subject.editions.find((e) => e.value === state.setup.edition) || subject.editions[0];
  return edition.grades || [];
}

function alignGrade() {
  const grades = gradeList();
  if (grades.length && !grades.some((g) => g.value === state.setup.grade)) {
    state.setup.grade = grades[0].value;
  }
}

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

function currentUnits() {
  return unitsFor(state.subject, state.setup.edition, state.setup.grade);
}

function findUnitIn(semesters, unitKey) {
  if (!unitKey) return null;
  for (const semester of semesters) {
    for (const unit of semester.units || []) {
      if (unit.k === unitKey) return unit;
    }
  }
  return null;
}

// Mathematics questions are split into words and formulas by the engine
// (page/display_text.js); other subjects are shown as escaped text.
function prepareTex(items) {
  return QuilloDisplay.prepare(items, invoke);
}

function questionHtml(item) {
  return QuilloDisplay.html(item, esc);
}

function stopTimers() {
  if (clockTimer !== null) clearInterval(clockTimer);
  if (advanceTimer !== null) clearTimeout(advanceTimer);
  clockTimer = null;
  advanceTimer = null;
}

function draw(phase, html) {
  drawSerial += 1;
  app.innerHTML = html;
  app.dataset.phase = phase;
  app.scrollTop = 0;
}

// ---------------------------------------------------------------------------
// Top bar
// ---------------------------------------------------------------------------

function refreshTopStats() {
  const element = document.getElementById("top-stats");
  if (!element) return;
  const totals = QuilloStore.totals();
  if (totals.answered > 0) {
    element.innerHTML =
      `<span>累计答题 <b>${esc(totals.answered)}</b> 道</span>` +
      `<span>总正确率 <b>${percent(totals.correct, totals.answered)}</b>%</span>`;
  } else {
    element.innerHTML = `<span>${TEXT.neutralTotals}</span>`;
  }
}

// ---------------------------------------------------------------------------
// Home
// ---------------------------------------------------------------------------

function cardHtml(key, emoji, name, desc, extraClass) {
  const stars = QuilloStore.subjectStars(key);
  return (
    `<button type="button" class="subject-card${extraClass}" data-act="pick" data-key="${esc(key)}">` +
    `<span class="emoji">${emoji}</span>` +
    `<span class="card-name">${esc(name)}</span>` +
    `<span class="card-desc">${esc(desc)}</span>` +
    (stars > 0 ? `<span class="card-stars">${starText(stars)}</span>` : "") +
    `</button>`
  );
}

function showHome() {
  stopTimers();
  quizSerial += 1;
  state.phase = "home";
  refreshTopStats();
  const cards = [
    cardHtml(catalog.mixedKey, MIXED_CARD.emoji, MIXED_CARD.name, MIXED_CARD.desc, " subject-card--mixed"),
  ];
  for (const subject of catalog.subjects) {
    const card = SUBJECT_CARDS.find((c) => c.key === subject.key);
    const shown = subjectDisplay(subject.key);
    cards.push(cardHtml(subject.key, shown.emoji, shown.name, card ? card.desc : "", ""));
  }
  draw(
    "home",
    `<div class="screen home">` +
      `<div class="hero"><div class="hero-title">${TEXT.heroTitle}</div>` +
      `<div class="hero-sub">${TEXT.heroSub}</div></div>` +
      `<div id="notebook-slot"></div>` +
      `<div class="subject-grid">${cards.join("")}</div>` +
      `<div class="home-foot">${TEXT.homeFoot}</div>` +
      `</div>`,
  );
  QuilloNotebookView.fillHome();
}

// ---------------------------------------------------------------------------
// Setup
// ---------------------------------------------------------------------------

async function pickSubject(key) {
  state.subject = key;
  const last = QuilloStore.lastSetup();
  if (last && last.subject === key) {
    for (const field of Object.keys(last)) {
      if (field !== "subject") state.setup[field] = last[field];
    }
  }
  alignGrade();
  const units = await currentUnits();
  if (!findUnitIn(units, state.setup.unit)) state.setup.unit = "";
  await showSetup();
}

function segHtml(field, options) {
  const current = String(state.setup[field]);
  const buttons = options.map(
    (o) =>
      `<button type="button" class="${String(o.value) === current ? "on" : ""}" ` +
      `data-act="seg" data-field="${field}" data-value="${esc(o.value)}">${esc(o.label)}</button>`,
  );
  return `<div class="seg" data-seg="${field}">${buttons.join("")}</div>`;
}

function selectOptions(list, selected) {
  return list
    .map(
      (o) =>
        `<option value="${esc(o.value)}"${o.value === selected ? " selected" : ""}>${esc(o.label)}</option>`,
    )
    .join("");
}

// The engine's arguments for the current setup, with `extra` added.
function setupArgs(extra) {
  const s = state.setup;
  return Object.assign(
    { subject: state.subject, edition: s.edition, grade: s.grade, tier: s.tier, quizType: s.quizType, unit: s.unit },
    extra,
  );
}

// The most items a quiz of the current setup can hold (up to AVAILABLE_CEILING),
// asked of the engine for the chosen quiz type; null when it cannot say.
async function quizAvailable() {
  const reply = await invoke("quiz_capacity", setupArgs({ ceiling: AVAILABLE_CEILING })).catch(() => null);
  return reply && Number.isInteger(reply.available) ? reply.available : null;
}

function availableHint(available, setup) {
  const type = (catalog.quizTypes || []).find((t) => t.value === setup.quizType);
  const noun = setup.quizType === "mix" || !type ? "题目" : type.label;
  let text;
  // Below the ceiling the figure comes from sample builds, so it is "about".
  if (available === 0) text = `⚠️ 当前设置暂无可出的${noun}，请换个题型、年级、单元或难度`;
  else if (available < setup.count)
    text = `⚠️ 当前设置约可出 ${available} 道${noun}，少于所选的 ${setup.count} 题，将按实际题数出题`;
  else if (available < AVAILABLE_CEILING) text = `📝 当前设置约可出 ${available} 道${noun}`;
  else text = `📝 当前设置可出 ${AVAILABLE_CEILING} 道以上${noun}`;
  const warn = available < setup.count ? " warn" : "";
  return `<div class="hint-card${warn}" id="available-hint" role="status">${text}</div>`;
}

async function showSetup() {
  stopTimers();
  quizSerial += 1;
  state.phase = "setup";
  const serial = ++drawSerial;
  const mixed = isMixed(state.subject);
  const setup = state.setup;
  const units = await currentUnits();
  const unit = findUnitIn(units, setup.unit);
  const capacityArgs = { subject: mixed ? null : state.subject, grade: setup.grade };
  if (setup.unit) capacityArgs.unit = setup.unit;
  const [capacity, available] = await Promise.all([
    invoke("bank_capacity", capacityArgs).catch(() => 0),
    quizAvailable(),
  ]);
  if (serial !== drawSerial || state.phase !== "setup") return;

  const shown = subjectDisplay(state.subject);
  const fields = [];
  if (!mixed) {
    const subject = catalogSubject(state.subject);
    const editions = subject ? subject.editions : [];
    fields.push(
      `<div class="field"><label for="sel-edition">教材版本</label>` +
        `<select id="sel-edition" data-act="edition">${selectOptions(editions, setup.edition)}</select></div>`,
    );
  }
  fields.push(
    `<div class="field"><label for="sel-grade">年级</label>` +
      `<select id="sel-grade" data-act="grade">${selectOptions(gradeList(), setup.grade)}</select></div>`,
  );
  fields.push(`<div class="field"><span class="field-label">难度</span>${segHtml("tier", catalog.tiers)}</div>`);
  fields.push(`<div class="field"><span class="field-label">题型</span>${segHtml("quizType", catalog.quizTypes)}</div>`);
  if (units.length) {
    const groups = units.map(
      (semester) =>
        `<optgroup label="${esc(SEMESTER_LABELS[semester.s] || semester.s)}">` +
        (semester.units || [])
          .map(
            (u) =>
              `<option value="${esc(u.k)}"${u.k === setup.unit ? " selected" : ""}>${esc(u.name)}</option>`,
          )
          .join("") +
        `</optgroup>`,
    );
    fields.push(
      `<div class="field"><label for="sel-unit">单元</label>` +
        `<select id="sel-unit" data-act="unit"><option value="">全部单元</option>${groups.join("")}</select></div>`,
    );
  }
  fields.push(
    `<div class="field"><span class="field-label">题量</span>` +
      `${segHtml("count", COUNTS.map((n) => ({ value: n, label: String(n) })))}</div>`,
  );
  fields.push(
    `<div class="field"><span class="field-label">计时</span>` +
      `<button type="button" id="timer-switch" class="switch${setup.timer ? " on" : ""}" ` +
      `data-act="timer" aria-pressed="${setup.timer ? "true" : "false"}" aria-label="计时"></button></div>`,
  );

  const hints = [];
  if (mixed) hints.push(`<div class="hint-card info">${TEXT.mixedHint}</div>`);
  if (typeof capacity === "number" && capacity > 0) {
    hints.push(
      `<div class="hint-card" id="capacity-hint">📚 已融合题库 ${capacity}+ 道经典题型（精选题库 + 经典题型生成器，每次随机变化）` +
        (unit ? ` · 当前单元：<b>${esc(unit.name)}</b>` : "") +
        `</div>`,
    );
  }
  if (setup.quizType === "judge") hints.push(`<div class="hint-card info">${TEXT.judgeHint}</div>`);
  if (available !== null) hints.push(availableHint(available, setup));
  if (!mixed) hints.push(QuilloNotebookView.setupHint(state.subject, gradeList(), setup.grade));

  draw(
    "setup",
    `<div class="screen setup">` +
      `<div class="setup-head"><button type="button" class="btn-back" data-act="back">${TEXT.back}</button>` +
      `<div class="setup-title">${shown.emoji} ${esc(shown.name)}</div><div class="setup-spacer"></div></div>` +
      `<div class="form-card"><div class="form-row">${fields.join("")}</div></div>` +
      hints.join("") +
      `<button type="button" class="btn-primary" id="btn-start" data-act="start"` +
      `${available === 0 ? " disabled" : ""}>${TEXT.start}</button>` +
      QuilloWorksheet.setupHtml() +
      `</div>`,
  );
}

// Redraws the setup screen and puts focus back on the control that had it.
async function redrawSetup(focusSelector) {
  await showSetup();
  if (!focusSelector || state.phase !== "setup") return;
  const element = app.querySelector(focusSelector);
  if (element) element.focus();
}

function onSetupChange(act, value) {
  const setup = state.setup;
  if (act === "edition") {
    setup.edition = value;
    if (value !== "pep") setup.unit = "";
    alignGrade();
  } else if (act === "grade") {
    setup.grade = value;
    setup.unit = "";
  } else if (act === "unit") {
    setup.unit = value;
  } else {
    return;
  }
  redrawSetup(`select[data-act="${act}"]`);
}

function onSegment(field, value) {
  if (field === "tier" || field === "count") state.setup[field] = Number(value);
  else if (field === "quizType") state.setup.quizType = value;
  else return;
  redrawSetup(`[data-seg="${field}"] button.on`);
}

function toggleTimer(button) {
  state.setup.timer = !state.setup.timer;
  button.classList.toggle("on", state.setup.timer);
  button.setAttribute("aria-pressed", state.setup.timer ? "true" : "false");
}

// ---------------------------------------------------------------------------
// Quiz
// ---------------------------------------------------------------------------

function quizItemOf(record) {
  const item = Object.assign({}, record);
  delete item.userAnswer;
  delete item.correct;
  delete item.skipped;
  return item;
}

// Starts a quiz from the given items, or from a newly assembled quiz for
// the current setup, as a quiz of the given mode (normal by default). An
// empty quiz leaves the current screen as it is.
async function startQuiz(given, mode) {
  if (starting) return;
  starting = true;
  // A screen drawn while the quiz is being prepared (the pupil went back)
  // wins over the quiz.
  const origin = drawSerial;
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
      if (origin !== drawSerial) return;
    }
    if (!Array.isArray(items) || items.length === 0) {
      window.alert(TEXT.emptyQuiz);
      return;
    }
    const units = await currentUnits();
    const unit =
      isMixed(state.subject) || (mode && mode.kind !== "normal") ? null : findUnitIn(units, state.setup.unit);
    quizUnitName = unit ? unit.name : "";
    await prepareTex(items);
    if (origin !== drawSerial) return;

    quizSerial += 1;
    quizMode = mode || { kind: "normal" };
    Object.assign(state, { phase: "quiz", ...freshQuiz(items) });
    renderQuiz();
    startClock();
  } finally {
    starting = false;
  }
}

function startClock() {
  stopTimers();
  state.elapsed = 0;
  if (!state.setup.timer) return;
  clockTimer = setInterval(() => {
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
  return `<div class="feedback feedback--wrong">${html}</div>`;
}

function renderQuiz() {
  const item = state.quiz[state.index];
  const total = state.quiz.length;
  const answered = state.feedback !== "";
  const shown = subjectDisplay(state.subject);

  const meta = [];
  if (quizMode.kind === "review") {
    meta.push(`<span class="tag">📒 今日复习</span>`);
  } else {
    meta.push(`<span class="tag">${shown.emoji} ${esc(shown.name)}</span>`);
    meta.push(`<span class="tag">${esc(labelOf(gradeList(), state.setup.grade))}</span>`);
  }
  if (quizMode.kind === "focus") meta.push(`<span class="tag success">🎯 专项练习</span>`);
  if (quizUnitName) meta.push(`<span class="tag success">${esc(quizUnitName)}</span>`);
  if (isMixed(state.subject) || quizMode.kind === "review") {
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
      `<div class="quiz-hint">${TEXT.quizHint}</div>` +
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
  if (state.phase !== "quiz" || state.feedback !== "" || grading) return;
  const item = state.quiz[state.index];
  const serial = quizSerial;
  let correct = false;
  if (value !== "") {
    grading = true;
    try {
      correct = (await invoke("check_answer", { item, user: value })) === true;
    } catch (e) {
      // The item stays open so that the pupil can answer again or skip.
      return;
    } finally {
      grading = false;
    }
    if (serial !== quizSerial || state.phase !== "quiz" || state.feedback !== "") return;
  }
  state.lastAnswer = value;
  state.records.push(
    Object.assign({}, item, { userAnswer: value, correct, skipped: value === "" }),
  );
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

function scheduleAdvance() {
  if (advanceTimer !== null) clearTimeout(advanceTimer);
  const serial = quizSerial;
  const index = state.index;
  advanceTimer = setTimeout(() => {
    advanceTimer = null;
    if (
      serial === quizSerial &&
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
    showHome();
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

function bestStreakOf(records) {
  let best = 0;
  let run = 0;
  for (const record of records) {
    run = record.correct ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

async function finishQuiz() {
  stopTimers();
  const serial = quizSerial;
  const records = state.records.slice();
  const correct = records.filter((r) => r.correct).length;
  const accuracy = records.length ? correct / records.length : 0;
  let stars = 0;
  try {
    stars = Number(await invoke("star_for", { accuracy })) || 0;
  } catch (e) {
    stars = 0;
  }
  if (serial !== quizSerial || state.phase !== "quiz") return;
  // A review re-asks items of many subjects and grades: it feeds the
  // notebook and the mastery of each type, not one subject's statistics.
  state.newRecord =
    quizMode.kind !== "review" &&
    QuilloStore.recordQuiz(state.subject, state.setup, records.length, correct, stars);
  QuilloNotebook.recordQuiz(
    records,
    quizMode.kind === "review" ? {} : {
          subject: state.subject,
          edition: isMixed(state.subject) ? "pep" : state.setup.edition,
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
  renderResult();
}

// ---------------------------------------------------------------------------
// Result
// ---------------------------------------------------------------------------

function renderResult() {
  refreshTopStats();
  const result = state.result;
  const mixed = isMixed(state.subject);
  const shown = subjectDisplay(state.subject);
  const total = result.records.length;

  let where = `${shown.emoji} ${esc(shown.name)} · ${esc(labelOf(gradeList(), state.setup.grade))}`;
  if (quizMode.kind === "review") where = "📒 今日复习";
  if (quizMode.kind === "focus") where += " · 🎯 专项练习";
  if (quizUnitName) where += ` · ${esc(quizUnitName)}`;

  let review = "";
  if (result.wrong.length) {
    const items = result.wrong.map((record) => {
      const subjectTag = mixed || quizMode.kind === "review" ? `<span class="tag">${subjectDisplay(record.subject).emoji}</span>` : "";
      const truth = record.type === "judge" && record.truth ? `（${esc(record.truth)}）` : "";
      return (
        `<div class="wrong-item">` +
        `<div class="wrong-q">${subjectTag}<span class="tag">${typeName(record.type)}</span>` +
        `<span class="wrong-question">${questionHtml(record)}</span></div>` +
        `<div>你的回答：<span class="wrong-user">${record.userAnswer === "" ? "（空）" : esc(record.userAnswer)}</span></div>` +
        `<div>正确答案：<span class="wrong-right">${esc(record.answer)}</span>${truth}</div>` +
        `</div>`
      );
    });
    review =
      `<div class="wrong-block"><div class="wrong-title">错题回顾（${result.wrong.length}）</div>` +
      items.join("") +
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

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

app.addEventListener("click", (event) => {
  const target = event.target.closest("[data-act]");
  if (!target || target.disabled || !app.contains(target)) return;
  const act = target.dataset.act;
  switch (act) {
    case "pick":
      pickSubject(target.dataset.key);
      break;
    case "back":
    case "home":
      showHome();
      break;
    case "seg":
      onSegment(target.dataset.field, target.dataset.value);
      break;
    case "timer":
      toggleTimer(target);
      break;
    case "start":
      startQuiz();
      break;
    case "again":
      if (quizMode.kind === "review") QuilloNotebookView.startReview();
      else startQuiz(undefined, quizMode);
      break;
    case "retry-wrong":
      if (state.result) startQuiz(state.result.wrong.map(quizItemOf), quizMode);
      break;
    case "option": {
      const item = state.quiz[state.index];
      const option = item && item.options ? item.options[Number(target.dataset.index)] : undefined;
      if (option !== undefined) {
        state.userAnswer = option;
        answer(option);
      }
      break;
    }
    case "verdict":
      state.userAnswer = target.dataset.value;
      answer(target.dataset.value);
      break;
    case "submit":
      submitTyped();
      break;
    case "skip":
      answer("");
      break;
    case "next":
      advance();
      break;
    case "exit":
      exitQuiz();
      break;
    case "exit-confirm":
      if (state.confirmingExit) showHome();
      break;
    case "exit-cancel":
      cancelExit();
      break;
    default:
      break;
  }
});

app.addEventListener("change", (event) => {
  const target = event.target;
  if (target.tagName === "SELECT" && target.dataset.act) onSetupChange(target.dataset.act, target.value);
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

// Answer keys of an open item: 1–4 or A–D pick an option; T or 1 answers
// 对, F or 2 answers 错. Typing into a field and shortcut chords are left
// alone.
const VERDICT_KEYS = { t: "对", 1: "对", f: "错", 2: "错" };

document.addEventListener("keydown", (event) => {
  if (state.phase !== "quiz" || state.feedback !== "" || state.confirmingExit || dialogOpen()) return;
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
    state.userAnswer = option;
    answer(option);
  } else if (item.type === "judge" && Object.hasOwn(VERDICT_KEYS, key)) {
    event.preventDefault();
    state.userAnswer = VERDICT_KEYS[key];
    answer(VERDICT_KEYS[key]);
  }
});

function submitTyped() {
  if (state.phase !== "quiz" || state.feedback !== "") return;
  const typed = state.userAnswer.trim();
  if (typed === "") return;
  answer(typed);
}

// ---------------------------------------------------------------------------
// Shell: version display and the close dialog
// ---------------------------------------------------------------------------

let dialogIsOpen = false;

function dialogOpen() {
  return dialogIsOpen;
}

function startShellBridge() {
  if (!shellBridge) return;
  invoke("app_version", {})
    .then((reply) => {
      const element = document.getElementById("app-version");
      if (element && reply && typeof reply.version === "string") element.textContent = "v" + reply.version;
    })
    .catch(() => {});

  const overlay = document.getElementById("closeask-overlay");
  if (!overlay) return;
  const dialog = overlay.querySelector(".closeask");
  const cancel = document.getElementById("closeask-cancel");
  const ok = document.getElementById("closeask-ok");
  const remember = document.getElementById("closeask-remember");
  const trayOption = document.querySelector('input[name="closeask"][value="tray"]');
  const quitOption = document.querySelector('input[name="closeask"][value="quit"]');
  // Whether the shell has a tray to minimize to; without one the dialog
  // offers quitting only and its × keeps the window as it is.
  let trayOffered = true;
  let returnFocus = null;

  const hide = () => {
    dialogIsOpen = false;
    overlay.classList.add("hidden");
    app.inert = false;
    if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
    returnFocus = null;
  };
  const resolveClose = (action, rememberChoice) => {
    hide();
    invoke("resolve_close", { action, remember: rememberChoice }).catch(() => {});
  };
  const dismiss = () => {
    if (trayOffered) resolveClose("tray", false);
    else hide();
  };

  if (typeof shellBridge.listen === "function") {
    shellBridge.listen("close-ask", (event) => {
      const payload = event && event.payload;
      trayOffered = !(payload && payload.tray === false);
      trayOption.closest(".closeask-option").classList.toggle("hidden", !trayOffered);
      if (!trayOffered) quitOption.checked = true;
      cancel.title = trayOffered ? "最小化到托盘（不记住选择）" : "取消，继续使用";
      document.getElementById("closeask-question").textContent = trayOffered
        ? "要将Quillo最小化到系统托盘后台运行，还是直接退出？"
        : "没有可用的系统托盘，要退出Quillo吗？";
      document.getElementById("closeask-remember-note").textContent = trayOffered
        ? "记住我的选择，不再询问（可在托盘菜单中修改）"
        : "记住我的选择，不再询问";
      if (!dialogIsOpen) returnFocus = document.activeElement;
      dialogIsOpen = true;
      overlay.classList.remove("hidden");
      app.inert = true;
      ok.focus();
    });
  }
  cancel.addEventListener("click", dismiss);
  ok.addEventListener("click", () => {
    const checked = document.querySelector('input[name="closeask"]:checked');
    const action = checked && (checked.value === "quit" || trayOffered) ? checked.value : "quit";
    resolveClose(action, remember.checked);
  });

  // Focus stays inside the open dialog: Tab wraps around its controls and
  // focus that lands elsewhere is brought back.
  const focusables = () =>
    [...dialog.querySelectorAll("button, input")].filter((element) => !element.disabled && element.offsetParent !== null);
  document.addEventListener("keydown", (event) => {
    if (!dialogIsOpen) return;
    if (event.key === "Escape") {
      event.preventDefault();
      dismiss();
    } else if (event.key === "Tab") {
      const list = focusables();
      if (!list.length) return;
      const at = list.indexOf(document.activeElement);
      const next = event.shiftKey ? (at <= 0 ? list.length - 1 : at - 1) : at < 0 || at === list.length - 1 ? 0 : at + 1;
      event.preventDefault();
      list[next].focus();
    }
  });
  document.addEventListener("focusin", (event) => {
    if (dialogIsOpen && !dialog.contains(event.target)) ok.focus();
  });
  overlay.addEventListener("mousedown", (event) => {
    if (!dialog.contains(event.target)) event.preventDefault();
  });
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

async function startPage() {
  QuilloStore.loadStore();
  QuilloNotebook.load();
  QuilloStore.onFull(QuilloNotebook.makeRoom);
  QuilloNotebookView.start();
  startShellBridge();
  try {
    const loaded = await invoke("catalog", {});
    if (loaded && Array.isArray(loaded.subjects)) catalog = Object.assign(catalog, loaded);
  } catch (e) {
    // Without the catalog only the mixed card is offered.
  }
  showHome();
}

startPage();
