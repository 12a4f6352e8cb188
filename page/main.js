// Start-up of the learner page: every screen's controls, the shell's
// version and close dialog, the catalog, then the home screen. The page
// holds no quiz logic of its own: catalog data, quizzes, grading, stars,
// bank capacity and TeX all come from the engine through bridge.js.

import { inShell, invoke } from "./bridge.js";
import { loadCatalog } from "./catalog.js";
import { bindScreens } from "./navigation.js";
import { startCloseDialog } from "./close_dialog.js";
import * as home from "./home.js";
import * as notebookView from "./notebook_view.js";
import * as quiz from "./quiz.js";
import * as result from "./result.js";
import * as setup from "./setup.js";
import * as worksheet from "./worksheet.js";

function showVersion() {
  invoke("app_version", {})
    .then((reply) => {
      const element = document.getElementById("app-version");
      if (element && reply && typeof reply.version === "string") element.textContent = "v" + reply.version;
    })
    .catch(() => {});
}

bindScreens({
  home: home.showHome,
  setup: setup.showSetup,
  quiz: quiz.startQuiz,
  result: result.showResult,
  review: notebookView.startReview,
});
for (const screen of [home, setup, quiz, result, notebookView, worksheet]) screen.listen();
if (inShell) {
  showVersion();
  startCloseDialog();
}
loadCatalog().then(home.showHome);
