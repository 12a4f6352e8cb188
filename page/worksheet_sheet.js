(function () {
  if (typeof katex === "undefined") return;
  document.querySelectorAll(".ws-tex").forEach(function (el) {
    try { katex.render(el.getAttribute("data-tex"), el, { throwOnError: false, strict: false }); } catch (e) {}
  });
})();
