// Typesets the formulas of a saved worksheet with the KaTeX inlined before
// it; a formula KaTeX cannot read keeps its plain text.
(function () {
  if (typeof katex === "undefined") return;
  document.querySelectorAll(".ws-tex").forEach(function (el) {
    try {
      katex.render(el.getAttribute("data-tex"), el, { throwOnError: false, strict: false });
    } catch {
      // the element already shows the formula as text
    }
  });
})();
