// Shows a mathematics question the way the engine splits it (command
// display_parts): a sentence keeps its words and plain numbers in the page's
// own font and only its formulas are typeset by KaTeX inline; an expression
// is one typeset formula that carries its answer blank. The page does no
// parsing of its own; it only places the parts it is given. KaTeX is the
// vendored classic script, which sets window.katex.

import { invoke } from "./bridge.js";
import { esc } from "./shared.js";

// question → { parts, blank } from the engine, or null while it is asked.
const partsCache = new Map();

const CLOSING = "，。？！；：、）”";

function katexReady() {
  return typeof window.katex !== "undefined" && typeof window.katex.renderToString === "function";
}

function validParts(reply) {
  return (
    reply !== null &&
    typeof reply === "object" &&
    Array.isArray(reply.parts) &&
    reply.parts.every((part) => typeof part.tex === "string" || typeof part.text === "string")
  );
}

// Asks the engine for the parts of every mathematics question of a list
// of items, before they are drawn.
export async function prepareQuestions(items) {
  const pending = [];
  for (const item of items) {
    if (item.subject !== "math") continue;
    const question = String(item.question);
    if (partsCache.has(question)) continue;
    partsCache.set(question, null);
    pending.push(
      invoke("display_parts", { text: question })
        .then((reply) => partsCache.set(question, validParts(reply) ? reply : null))
        .catch(() => partsCache.delete(question)),
    );
  }
  await Promise.all(pending);
}

// The question's HTML.
export function questionHtml(item) {
  if (item.subject !== "math") return esc(item.question);
  const display = partsCache.get(String(item.question));
  if (!display) return esc(item.question);
  if (!katexReady()) return esc(item.question) + (display.blank ? " = ____" : "");
  const sentence = display.parts.some((part) => typeof part.text === "string");
  let out = "";
  let carried = "";
  for (const part of display.parts) {
    if (typeof part.text === "string") {
      // Closing punctuation stays on the line of the formula before it.
      const mark = carried && CLOSING.includes(part.text[0]) ? part.text[0] : "";
      if (mark) out += `<span class="display-nobreak">${carried}<span class="display-words">${esc(mark)}</span></span>`;
      else out += carried;
      carried = "";
      const rest = part.text.slice(mark.length);
      if (rest) out += `<span class="display-words">${esc(rest)}</span>`;
      continue;
    }
    out += carried;
    try {
      carried = window.katex.renderToString(part.tex, { throwOnError: false, strict: false });
    } catch {
      return esc(item.question);
    }
  }
  out += carried;
  return sentence ? `<span class="display-sentence">${out}</span>` : out;
}
