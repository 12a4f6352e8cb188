/*
 * Builds a quiz from a setup and a seed, and renders it as HTML for paper. The items are sorted
 * into sections by form and numbered in one run; each is written twice under the same number, as a
 * question and as an entry of the answer key. Estimated text widths decide whether a question
 * takes half a row or a full one, and how many options or key entries share a line. Quiz text is
 * escaped piece by piece while the markup is joined around it, so each helper must return finished
 * HTML or plain text, never a mix.
 */
#include "api/worksheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "assets/asset_handler.h"
#include "engine/random.h"
#include "engine/text.h"
#include "generators/math/display_parts.h"
#include "generators/shared/numeric.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

// Widths below are in half-em units: a CJK or full-width character counts
// two, anything else one. A half column holds about 42, the full width 94.
constexpr int HALF_WIDTH = 42;
constexpr int FULL_WIDTH = 94;
// A question longer than this takes the full width instead of half a row.
constexpr int WIDE_QUESTION = 100;
// An option needs its own text plus its letter and a gap.
constexpr int OPTION_EXTRA = 6;

constexpr std::array<const char*, 4> OPTION_LETTERS = {"A", "B", "C", "D"};

// The order and headings of the sheet's sections.
struct Section {
  // Compared with QuizItem::type, so the spelling must match the item's form exactly.
  const char* type;
  const char* heading;
};
constexpr std::array<Section, 3> SECTIONS = {
    Section{"blank", "填空题"}, Section{"choice", "选择题"}, Section{"judge", "判断题"}};

// A judged statement or a choice gets a bracket for the pupil's mark.
constexpr std::string_view MARK =
    "<span class=\"ws-mark\">（<span class=\"ws-gap\"></span>）</span>";
constexpr std::string_view SLOT = "<span class=\"ws-slot\"></span>";
constexpr std::string_view ANSWER_LINE =
    "<div class=\"ws-answer\">答：<span class=\"ws-slot ws-slot-long\"></span></div>";

// KaTeX's answer blank, as the TeX conversion writes it, and the wider
// blank a hand needs on paper.
constexpr std::string_view TEX_BLANK = "\\underline{\\hspace{2.5em}}";
// Must differ from TEX_BLANK: mathQuestionHtml detects a blank by seeing that the replacement
// changed the text.
constexpr std::string_view TEX_PAPER_BLANK = "\\underline{\\hspace{4em}}";

// Code points from U+2E80 up to U+FF60 count two; the half-width forms that start at U+FF61 count
// one again. "答案ab" measures 2 + 2 + 1 + 1 = 6.
int displayWidth(std::string_view text) {
  int width = 0;
  for (char32_t c : toCodePoints(text)) width += (c >= 0x2E80 && c < 0xFF61) ? 2 : 1;
  return width;
}

// `at` may not exceed the text's size, or substr throws. Near the end substr returns a shorter
// piece, which simply compares unequal.
bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// The escaped text with each written answer slot made room to write in: a
// run of two or more underscores becomes a line, empty brackets "（ ）",
// "（）" and "( )" become wide brackets. Reports whether it found any.
std::string withPaperSlots(std::string_view text, bool& found) {
  static constexpr std::array<std::string_view, 4> BRACKETS = {"（ ）", "（）", "(　)", "( )"};
  std::string out;
  std::size_t plainStart = 0;
  std::size_t i = 0;
  // Escapes the plain text collected since the last slot. It has to run before each slot is added,
  // because the slot markup itself must stay unescaped.
  auto flush = [&](std::size_t end) {
    out += escapeHtml(text.substr(plainStart, end - plainStart));
  };
  // Walks bytes, not characters, which works because an underscore or a whole bracket pattern
  // cannot match in the middle of a UTF-8 character. For "a__b", i = 1 flushes "a", the run moves
  // i to 3, the slot is added, and the final flush writes "b". A single underscore stays as text.
  while (i < text.size()) {
    if (text[i] == '_' && i + 1 < text.size() && text[i + 1] == '_') {
      flush(i);
      while (i < text.size() && text[i] == '_') ++i;
      out += SLOT;
      plainStart = i;
      found = true;
      continue;
    }
    auto bracket = std::find_if(BRACKETS.begin(), BRACKETS.end(),
                                [&](std::string_view b) { return startsWith(text, i, b); });
    if (bracket != BRACKETS.end()) {
      flush(i);
      out += MARK;
      i += bracket->size();
      plainStart = i;
      found = true;
      continue;
    }
    ++i;
  }
  flush(text.size());
  return out;
}

// The search resumes behind the inserted text, so a replacement is never scanned again. `from`
// must not be empty, since an empty pattern matches everywhere and the loop would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A mathematics question as the page shows it: words as text, formulas as
// TeX for KaTeX. Reports whether the formula carries its own answer blank.
std::string mathQuestionHtml(const std::string& question, bool& blank) {
  math::DisplayParts display = math::displayParts(question);
  blank = display.blank;
  std::string out;
  for (const auto& part : display.parts) {
    if (!part.isTex) {
      out += escapeHtml(part.content);
      continue;
    }
    // The blank is widened before escaping, while the TeX still has the form that TEX_BLANK
    // matches.
    std::string tex = replaceAll(part.content, TEX_BLANK, TEX_PAPER_BLANK);
    if (tex != part.content) blank = true;
    // The TeX goes into the attribute for the typesetting script and also into the element as
    // text, so the formula source is still readable if no script replaces it.
    out += "<span class=\"ws-tex\" data-tex=\"" + escapeHtml(tex) + "\">" + escapeHtml(tex) +
           "</span>";
  }
  return out;
}

std::string questionHtml(const QuizItem& item) {
  bool slotted = false;
  std::string text = item.subject == "math" ? mathQuestionHtml(item.question, slotted)
                                            : withPaperSlots(item.question, slotted);
  // A judged statement gets its bracket at the end even when the wording already holds a slot.
  if (item.type == "judge") return text + std::string(MARK);
  if (item.type == "choice") {
    // A bracket already in the question is where the letter goes.
    bool hasMark = text.find(MARK) != std::string::npos;
    return hasMark ? text : text + std::string(MARK);
  }
  return slotted ? text : text + std::string(ANSWER_LINE);
}

int widestOption(const QuizItem& item) {
  int widest = 0;
  for (const auto& option : item.options) widest = std::max(widest, displayWidth(option));
  return widest;
}

// Options per row for a question of the given width.
int optionsPerRow(int widest, int width) {
  // In a half column of 42, a widest option of 4 fits four per row (4 × 10 = 40), 5 to 15 fit two
  // (2 × 21 = 42 at most), and 16 or more gets a row each.
  if (4 * (widest + OPTION_EXTRA) <= width) return 4;
  if (2 * (widest + OPTION_EXTRA) <= width) return 2;
  return 1;
}

bool isChoice(const QuizItem& item) {
  return item.type == "choice" && !item.options.empty();
}

bool isWide(const QuizItem& item) {
  // Either the question is too long for half a row, or its options would stand one per line there,
  // which is the case once the widest exceeds 15.
  if (displayWidth(item.question) > WIDE_QUESTION) return true;
  return isChoice(item) && optionsPerRow(widestOption(item), HALF_WIDTH) < 2;
}

// `wide` must be the same value that chose the ws-wide class, or the options are laid out for a
// column of another width.
std::string optionsHtml(const QuizItem& item, bool wide) {
  int perRow = optionsPerRow(widestOption(item), wide ? FULL_WIDTH : HALF_WIDTH);
  std::string out = "<div class=\"ws-opts ws-opts-" + std::to_string(perRow) + "\">";
  for (std::size_t i = 0; i < item.options.size() && i < OPTION_LETTERS.size(); ++i) {
    out += "<span class=\"ws-opt\"><b>" + std::string(OPTION_LETTERS[i]) + ".</b> " +
           escapeHtml(item.options[i]) + "</span>";
  }
  return out + "</div>";
}

std::string subjectName(const std::string& key) {
  // The mixed challenge is named here, ahead of the registry lookup. A key that the registry does
  // not know is shown as it is.
  if (key == MIXED_KEY) return "综合挑战";
  const Subject* subject = subjectOf(key);
  return subject ? subject->name : key;
}

std::string questionItemHtml(const QuizItem& item, int number, bool mixed) {
  bool wide = isWide(item);
  std::string out = "<div class=\"ws-q" + std::string(wide ? " ws-wide" : "") + "\" data-n=\"" +
                    std::to_string(number) + "\"><span class=\"ws-n\">" + std::to_string(number) +
                    ".</span><div class=\"ws-text\">";
  if (mixed)
    out += "<span class=\"ws-subject\">" + escapeHtml(subjectName(item.subject)) + "</span>";
  out += questionHtml(item) + "</div>";
  if (isChoice(item)) out += optionsHtml(item, wide);
  return out + "</div>";
}

std::string keyText(const QuizItem& item) {
  if (item.type == "choice") {
    // The letter is found by matching the answer's text against the options, and the first match
    // wins. An answer that matches none gives an index equal to the number of options, which can
    // be below four, so the iterator has to be tested as well.
    auto it = std::find(item.options.begin(), item.options.end(), item.answer);
    auto index = static_cast<std::size_t>(it - item.options.begin());
    if (it != item.options.end() && index < OPTION_LETTERS.size()) {
      return std::string(OPTION_LETTERS[index]) + "．" + item.answer;
    }
    return item.answer;
  }
  if (item.type == "judge") {
    // A false statement is followed by its correction in brackets when the item has one.
    return item.answer == "错" && !item.truth.empty() ? "错（" + item.truth + "）" : item.answer;
  }
  std::string text = item.answer;
  // An answer "3/4" with accepted forms "0.75" and "75%" becomes "3/4（也可写：0.75、75%）".
  if (!item.accepted.empty()) {
    text += "（也可写：";
    for (std::size_t i = 0; i < item.accepted.size(); ++i) {
      text += (i ? "、" : "") + item.accepted[i];
    }
    text += "）";
  }
  if (item.orderFree) text += "（顺序不限）";
  return text;
}

std::string keyItemHtml(const QuizItem& item, int number) {
  std::string text = keyText(item);
  // Four units are added for the number and its gaps. The limits are 94 / 4 = 23 and 94 / 2 = 47
  // in whole numbers, so text up to 19 wide takes the smallest cell, 20 to 43 gets ws-k2, and
  // anything wider gets ws-k4.
  int width = displayWidth(text) + 4;
  const char* size = width <= FULL_WIDTH / 4 ? "" : width <= FULL_WIDTH / 2 ? " ws-k2" : " ws-k4";
  return "<span class=\"ws-k" + std::string(size) + "\" data-n=\"" + std::to_string(number) +
         "\"><b>" + std::to_string(number) + ".</b> " + escapeHtml(text) + "</span>";
}

// Works on any list whose entries have a value and a label, here editions and difficulty tiers. An
// empty result means no match, and editionLabel relies on that to fall back.
std::string labelIn(const auto& list, const auto& value) {
  for (const auto& entry : list) {
    if (entry.value == value) return entry.label;
  }
  return "";
}

std::string editionLabel(const QuizSetup& setup) {
  const Subject* subject = subjectOf(setup.subject);
  if (subject == nullptr || subject->engine->editions.empty()) return "人教版";
  std::string label = labelIn(subject->engine->editions, setup.edition);
  return label.empty() ? subject->engine->editions.front().label : label;
}

// "2026-03-05" → "2026年3月5日"; anything else is printed as it is.
std::string dateText(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return date;
  auto number = [&](std::size_t at, std::size_t length) {
    std::string digits = date.substr(at, length);
    // Drops leading zeros but keeps at least one digit: "05" loses one character and gives "5",
    // while "00" has no other digit, so the limit of size - 1 leaves "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
  };
  return number(0, 4) + "年" + number(5, 2) + "月" + number(8, 2) + "日";
}

// `count` is the number of items actually built, which is what the pupil sees, and not the number
// requested. Tier 0 prints no difficulty.
std::string headerHtml(const WorksheetSetup& setup, const std::string& title, std::size_t count) {
  const QuizSetup& quiz = setup.quiz;
  std::vector<std::string> meta = {editionLabel(quiz), gradeShell(quiz.grade).label};
  if (quiz.tier != 0) meta.push_back("难度：" + labelIn(DIFF_TIERS(), quiz.tier));
  if (!quiz.unit.empty()) {
    const Unit* unit = findUnit(quiz.subject, quiz.grade, quiz.unit);
    if (unit != nullptr) meta.push_back("单元：" + unit->name);
  }
  meta.push_back("共 " + std::to_string(count) + " 题");
  std::string metaLine;
  for (const auto& part : meta) metaLine += (metaLine.empty() ? "" : " · ") + escapeHtml(part);
  return "<header class=\"ws-head\"><div class=\"ws-title\">" + escapeHtml(title) +
         "</div><div class=\"ws-meta\">" + metaLine + "</div><div class=\"ws-meta ws-date\">" +
         escapeHtml(dateText(setup.date)) +
         "</div><div class=\"ws-fill\"><span>姓名<i></i></span><span>班级<i></i></span>"
         "<span>得分<i></i></span></div></header>";
}

std::string footerHtml(std::uint64_t seed) {
  return "<div class=\"ws-foot\">Tovalin Quillo · 种子 " + std::to_string(seed) +
         " · 同样的设置和种子可再次得到这份练习卷</div>";
}

// Page files packed with the page: the sheet's stylesheet (@page rule
// included), what a sheet on its own adds around it, and the script that
// typesets the sheet's TeX with KaTeX, when KaTeX is there.
constexpr std::string_view SHEET_CSS = "/worksheet_sheet.css";
constexpr std::string_view DOCUMENT_CSS = "/worksheet_document.css";
constexpr std::string_view TYPESET_SCRIPT = "/worksheet_sheet.js";

std::string packedSheetFile(std::string_view path) {
  std::optional<std::string> bytes = assets::packedPageFile(path);
  if (!bytes) {
    // A logic_error and not an ArgumentError, because no argument of the caller can cause it or
    // cure it.
    throw std::logic_error("the program carries no readable page file " + std::string(path));
  }
  return std::move(*bytes);
}

}  // namespace

// Replaces in a single pass, so the "&" of an entity just written is not escaped again. Quotes are
// included because the result also goes into quoted attributes such as data-tex. Bytes of
// multi-byte UTF-8 characters pass through unchanged.
std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Worksheet buildWorksheet(const WorksheetSetup& setup) {
  Worksheet sheet;
  sheet.title = subjectName(setup.quiz.subject) + "练习卷";
  sheet.css = packedSheetFile(SHEET_CSS);
  // The seed drives the generator handed to buildQuiz, and the layout afterwards draws nothing
  // from it. The footer's promise that the same setup and seed give the same sheet depends on
  // this.
  Random random(setup.seed);
  sheet.items = buildQuiz(setup.quiz, random);
  if (sheet.items.empty()) return sheet;

  bool mixed = setup.quiz.subject == MIXED_KEY;
  std::string questions;
  std::string key;
  int number = 0;
  int sectionIndex = 0;
  for (const auto& section : SECTIONS) {
    // Holds pointers into sheet.items, so that vector must not grow or be reordered while the
    // sections are built.
    std::vector<const QuizItem*> members;
    for (const auto& item : sheet.items) {
      bool ownType = item.type == section.type;
      // An item of no known form is asked as a fill-in.
      bool stray = std::string_view(section.type) == "blank" && item.type != "choice" &&
                   item.type != "judge";
      if (ownType || stray) members.push_back(&item);
    }
    // Skipped before sectionIndex advances, so headings have no gaps: in a quiz without fill-ins,
    // the choice section is numbered first.
    if (members.empty()) continue;
    std::string heading = chineseNumeral(++sectionIndex) + "、" + section.heading;
    questions += "<section class=\"ws-part\"><div class=\"ws-part-title\">" + heading + "（共 " +
                 std::to_string(members.size()) + " 题）</div><div class=\"ws-list\">";
    key += "<div class=\"ws-part-title\">" + heading + "</div><div class=\"ws-key-list\">";
    for (const QuizItem* item : members) {
      // Runs on across sections and is shared by question and key: after five fill-ins, the first
      // choice is 6 in both places.
      ++number;
      questions += questionItemHtml(*item, number, mixed);
      key += keyItemHtml(*item, number);
    }
    questions += "</div></section>";
    key += "</div>";
  }
  sheet.body = "<div class=\"ws-sheet\">" + headerHtml(setup, sheet.title, sheet.items.size()) +
               questions + footerHtml(setup.seed) +
               "<section class=\"ws-key\"><div class=\"ws-title\">参考答案</div>"
               "<div class=\"ws-meta\">" +
               escapeHtml(sheet.title) + " · " + escapeHtml(gradeShell(setup.quiz.grade).label) +
               "</div>" + key + footerHtml(setup.seed) + "</section></div>";
  return sheet;
}

std::string worksheetDocument(const Worksheet& sheet, const std::string& katexHead,
                              const std::string& katexScript) {
  // Only the title is escaped; the style sheets, body and scripts are inserted as they are and
  // must already be valid. The document's own CSS follows the sheet's so that it can override
  // equal rules, and the typesetting script comes after the body and the KaTeX script because it
  // needs both.
  return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"UTF-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         escapeHtml(sheet.title) + "</title>\n" + katexHead + "\n<style>\n" + sheet.css +
         packedSheetFile(DOCUMENT_CSS) + "</style>\n</head>\n<body>\n" + sheet.body + "\n" +
         katexScript + "\n<script>\n" + packedSheetFile(TYPESET_SCRIPT) + "</script>\n" +
         "</body>\n</html>\n";
}

}  // namespace quillo::api
