// ESLint for the learner page (ES modules in the browser) and the page's
// JavaScript tests (node; the browser tests also hand functions to the page).
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["page/vendor/**"] },
  js.configs.recommended,
  {
    files: ["page/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
  },
  {
    // Inlined as a classic script into a saved worksheet, beside KaTeX.
    files: ["page/worksheet_sheet.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser, katex: "readonly" } },
  },
  {
    files: ["tests/e2e/**/*.js"],
    languageOptions: { sourceType: "commonjs", globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ["tests/page/**/*.mjs"],
    languageOptions: { sourceType: "module", globals: globals.node },
  },
];
