// The home screen: the subject cards (the catalog's subjects after the
// mixed challenge) and the notebook's slot.

import { MIXED_CARD, catalog, subjectDisplay } from "./catalog.js";
import { store } from "./local_data.js";
import { fillHome } from "./notebook_view.js";
import { draw, leaveScreen, onActions, refreshTopStats } from "./screen.js";
import { pickSubject } from "./setup.js";
import { esc, starText } from "./shared.js";

const TEXT = {
  heroTitle: "🎡 Tovalin Quillo",
  heroSub: "选择 / 判断 / 填空全题型闯关 · 学期单元精准练习 · 融合常考题型题库 · 错题重练",
  homeFoot: "全部题目在本地生成，答题记录仅保存在本机（localStorage）",
};

function cardHtml(key, emoji, name, desc, extraClass) {
  const stars = store.subjectStars(key);
  return (
    `<button type="button" class="subject-card${extraClass}" data-act="pick" data-key="${esc(key)}">` +
    `<span class="emoji">${emoji}</span>` +
    `<span class="card-name">${esc(name)}</span>` +
    `<span class="card-desc">${esc(desc)}</span>` +
    (stars > 0 ? `<span class="card-stars">${starText(stars)}</span>` : "") +
    `</button>`
  );
}

export function showHome() {
  leaveScreen("home");
  refreshTopStats();
  const cards = [
    cardHtml(catalog.mixedKey, MIXED_CARD.emoji, MIXED_CARD.name, MIXED_CARD.desc, " subject-card--mixed"),
  ];
  for (const subject of catalog.subjects) {
    const shown = subjectDisplay(subject.key);
    cards.push(cardHtml(subject.key, shown.emoji, shown.name, subject.blurb || "", ""));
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
  fillHome();
}

export function listen() {
  onActions({
    pick: (target) => pickSubject(target.dataset.key),
    back: showHome,
    home: showHome,
  });
}
