// Body of an async function run inside the page, in a browser or in the
// desktop window: draws Chinese text and emoji in the page's own font list
// and returns what rendered as missing glyphs ([] when everything shows).
// Missing Chinese glyphs all draw the same empty box, so distinct
// characters must draw distinct, inked shapes; a colour emoji font draws in
// colour whatever the fill colour is.
const family = getComputedStyle(document.body).fontFamily;
const size = 64;
const canvas = document.createElement("canvas");
canvas.width = size;
canvas.height = size;
const context = canvas.getContext("2d", { willReadFrequently: true });
const draw = (text, font) => {
  context.clearRect(0, 0, size, size);
  context.font = `40px ${font}`;
  context.textBaseline = "top";
  context.fillStyle = "#000";
  context.fillText(text, 4, 8);
  return context.getImageData(0, 0, size, size).data;
};
const fingerprint = (pixels) => {
  let ink = 0;
  let hash = 0;
  for (let i = 3; i < pixels.length; i += 4) {
    ink += pixels[i];
    hash = (hash * 31 + pixels[i]) >>> 0;
  }
  return { ink, hash };
};
const problems = [];
const chinese = ["数", "学", "语", "文", "题", "错", "退"];
const shapes = new Map();
for (const character of chinese) {
  const { ink, hash } = fingerprint(draw(character, family));
  if (ink === 0) problems.push(`${character}: nothing drawn`);
  else if (shapes.has(hash)) problems.push(`${character}: same shape as ${shapes.get(hash)} (missing glyph box)`);
  else shapes.set(hash, character);
}
const colourful = (pixels) => {
  for (let i = 0; i < pixels.length; i += 4) {
    const [r, g, b, a] = [pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]];
    if (a > 128 && Math.max(r, g, b) - Math.min(r, g, b) > 60) return true;
  }
  return false;
};
for (const emoji of ["🔢", "📖", "🎲", "⭐", "🧪"]) {
  if (!colourful(draw(emoji, family))) problems.push(`${emoji}: not drawn in colour`);
}
return problems;
