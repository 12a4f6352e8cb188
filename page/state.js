// The page's one state object: the screen shown, the setup, the running
// quiz, and the timers, serials and flags that keep late replies and
// timers of an earlier screen from acting on a newer one.

// A fixed seed for quiz assembly, given as ?seed=N in the page address. It
// makes quizzes reproducible for automated tests; normal use has none.
export const QUIZ_SEED = (() => {
  const value = new URLSearchParams(window.location.search).get("seed");
  return value !== null && /^\d{1,9}$/.test(value) ? Number(value) : null;
})();

// The per-quiz part of the state, as a new quiz starts it.
export function freshQuiz(items) {
  return {
    quiz: items,
    index: 0,
    records: [],
    userAnswer: "",
    feedback: "",
    lastAnswer: "",
    lastReason: "",
    score: 0,
    streak: 0,
    advancedIndex: -1,
    result: null,
    newRecord: false,
    confirmingExit: false,
    elapsed: 0,
  };
}

export const state = {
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
  clockTimer: null,
  advanceTimer: null,
  // Bumped whenever a quiz starts or is left, so that replies and timers
  // that belong to an earlier quiz are ignored when they arrive.
  quizSerial: 0,
  // Bumped on every draw, so that a slow asynchronous draw never replaces a
  // newer screen.
  drawSerial: 0,
  grading: false,
  starting: false,
  // The chosen unit's name for the running quiz and its result, or "".
  quizUnitName: "",
  // What the running quiz is: a normal one, a review of the mistake notebook
  // ("review") or practice of weak types ("focus", with their keys).
  quizMode: { kind: "normal" },
  // Whether the shell's close dialog is open.
  dialogOpen: false,
};
