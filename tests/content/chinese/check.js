// Checks the Chinese content tables against independent datasets:
//   pinyin-pro      readings of characters and words in context
//   cnchar          stroke counts; cnchar-radical: radicals
//   chinese-poetry  wording, punctuation and author of poem lines, and the
//                   wording of classical quotations: Tang and Song poems, Song
//                   ci, Yuan qu, the Book of Songs, the Chu ci, the Analects,
//                   Mencius, Cao Cao's poems and the Guwen guanzhi (traditional
//                   texts made simplified with cnchar-trad)
// Rows where a dataset is known to differ from the current textbooks are listed
// in hand_reviewed.json with the reason; each must still differ, so the list
// never outlives its rows.
"use strict";

const fs = require("fs");
const path = require("path");
const { pinyin } = require("pinyin-pro");
const cnchar = require("cnchar");
cnchar.use(require("cnchar-radical"), require("cnchar-trad"));

const tables = path.join(__dirname, "../../../generators/chinese/tables");
const reviewed = require("./hand_reviewed.json");

function readTable(name) {
  const lines = fs.readFileSync(path.join(tables, name), "utf8").split("\n").filter(Boolean);
  const columns = lines[0].split("\t").map((cell) => cell.split(":")[0]);
  return lines.slice(1).map((line) => {
    const cells = line.split("\t");
    return Object.fromEntries(columns.map((column, i) => [column, cells[i]]));
  });
}

const failures = [];
const usedExceptions = new Set();
let checked = 0;

// Compares one value; a listed exception must still disagree with the dataset.
function expect(kind, key, ours, theirs) {
  checked++;
  const exception = (reviewed[kind] || {})[key];
  if (exception !== undefined) {
    usedExceptions.add(kind + "/" + key);
    if (ours === theirs) failures.push(`${kind} ${key}: listed as reviewed, but the dataset agrees`);
    else if (exception.ours !== ours) failures.push(`${kind} ${key}: reviewed as ${exception.ours}, table has ${ours}`);
    return;
  }
  if (ours !== theirs) failures.push(`${kind} ${key}: table ${ours}, dataset ${theirs}`);
}

// Readings of single characters with one reading.
for (const row of readTable("pinyin1.tsv")) {
  expect("pinyin", row.character, row.pinyin, pinyin(row.character));
}

// Readings of a polyphone inside its word.
for (const file of ["polyphone2.tsv", "polyphone3.tsv"]) {
  for (const row of readTable(file)) {
    const syllables = pinyin(row.word, { type: "array" });
    const at = Array.from(row.word).indexOf(row.character);
    expect("polyphone", row.word + "|" + row.character, row.reading, syllables[at]);
  }
}

for (const row of readTable("pinyin_words4.tsv")) {
  expect("pinyinWord", row.word, row.pinyin, pinyin(row.word));
}

// The readings a near-synonym question gives as its hint.
for (const row of readTable("synonym2.tsv")) {
  expect("pinyinWord", row.word, row.wordPinyin, pinyin(row.word));
  expect("pinyinWord", row.synonym, row.synonymPinyin, pinyin(row.synonym));
}

// A question that shows a word's reading offers that word miswritten: each
// character swapped in has the reading of the one it replaces (a neutral tone
// matches any tone), so the reading alone never picks the answer.
const toneless = (syllable) =>
  syllable
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace("ü", "v");
function checkSameReading(kind, word, reading, slips) {
  const syllables = reading.split(" ");
  for (const slip of slips.split("|")) {
    const swapped = Array.from(slip);
    const original = Array.from(word);
    let readsAlike = swapped.length === original.length && slip !== word;
    swapped.forEach((character, i) => {
      if (character === original[i]) return;
      const wanted = syllables[i] || "";
      const neutral = toneless(wanted) === wanted;
      const readings = pinyin(character, { multiple: true, type: "array" });
      if (!readings.some((one) => (neutral ? toneless(one) === wanted : one === wanted))) readsAlike = false;
    });
    expect(kind, word + "|" + slip, "reads " + reading, readsAlike ? "reads " + reading : "reads otherwise");
  }
}
for (const row of readTable("pinyin_words4.tsv")) checkSameReading("slipReading", row.word, row.pinyin, row.slips);
for (const row of readTable("synonym2.tsv")) {
  checkSameReading("slipReading", row.word, row.wordPinyin, row.wordSlips);
  checkSameReading("slipReading", row.synonym, row.synonymPinyin, row.synonymSlips);
}

// A miswritten word's other miswritings swap one character of the right word
// and are not the miswriting the question shows.
for (const row of readTable("typos3.tsv")) {
  for (const slip of row.slips.split("|")) {
    const right = Array.from(row.right);
    const changed = Array.from(slip).filter((character, i) => character !== right[i]).length;
    const oneSwap = Array.from(slip).length === right.length && changed === 1 && slip !== row.wrong;
    expect(
      "typoSlip",
      row.right + "|" + slip,
      "one character swapped",
      oneSwap ? "one character swapped" : "otherwise",
    );
  }
}

for (const row of readTable("strokes1.tsv")) {
  expect("strokes", row.character, String(row.strokes), String(cnchar.stroke(row.character)));
}

// A radical's name says where it stands (…头 on top, …底 at the bottom or
// around, …旁 at the side or around), which the character's structure in
// cnchar-radical must allow; one radical in one structure has one set of names.
const placesOfName = [
  [/头$/, ["上下结构"]],
  [/底$/, ["上下结构", "半包围结构"]],
  [/旁$/, ["左右结构", "左中右结构", "半包围结构"]],
];
const namesByPlace = new Map();
for (const row of readTable("radical1.tsv")) {
  const { radical, struct } = cnchar.radical(row.character)[0];
  expect("radical", row.character, row.radical, radical);
  for (const name of row.names.split("|")) {
    const rule = placesOfName.find(([ending]) => ending.test(name));
    if (!rule) continue;
    const allowed = rule[1].includes(struct) ? struct : rule[1].join("/");
    expect("radicalName", row.character + "|" + name, struct, allowed);
  }
  const place = row.radical + "|" + struct;
  if (!namesByPlace.has(place)) namesByPlace.set(place, row.names);
  expect("radicalNames", row.character, row.names, namesByPlace.get(place));
}

// The poetry corpus: every text unit with its author, simplified and without
// punctuation, so a couplet is found whatever mark joins its lines.
const corpusRoot = path.join(path.dirname(require.resolve("chinese-poetry/package.json")), "dist");
const collectionAuthors = {
  "shijing/shijing.json": "《诗经》",
  "lunyu/lunyu.json": "孔子弟子及再传弟子",
  "sishuwujing/mengzi.json": "孟子",
  "caocaoshiji/caocao.json": "曹操",
};
const skipped = new Set(["rank", "strains", "error", "yudingquantangshi"]);
const units = [];

function collect(node, author, title) {
  if (Array.isArray(node)) {
    for (const item of node) collect(item, author, title);
    return;
  }
  if (node === null || typeof node !== "object") return;
  const ownAuthor = typeof node.author === "string" ? node.author.split("：").pop().trim() : author;
  const ownTitle = node.title || node.chapter || node.rhythmic || title;
  for (const field of ["paragraphs", "content", "para"]) {
    const lines = node[field];
    if (Array.isArray(lines) && lines.length && lines.every((line) => typeof line === "string")) {
      units.push({ text: lines.join(""), author: ownAuthor || "", title: ownTitle || "" });
    }
  }
  for (const value of Object.values(node)) {
    if (typeof value === "object") collect(value, ownAuthor, ownTitle);
  }
}

function walk(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      if (!skipped.has(entry.name)) walk(full);
    } else if (entry.name.endsWith(".json")) {
      const relative = path.relative(corpusRoot, full);
      collect(JSON.parse(fs.readFileSync(full, "utf8")), collectionAuthors[relative], undefined);
    }
  }
}
walk(corpusRoot);

// Traditional to simplified, one distinct character at a time.
const simplified = new Map();
for (const unit of units) {
  for (const character of unit.text + unit.author) {
    if (!simplified.has(character)) simplified.set(character, cnchar.convert.tradToSimple(character));
  }
}
const bare = (text) =>
  Array.from(text)
    .map((character) => simplified.get(character) || character)
    .filter((character) => /\p{Script=Han}/u.test(character))
    .join("");
const simplify = (text) =>
  Array.from(text)
    .map((character) => simplified.get(character) || character)
    .join("");
for (const unit of units) {
  unit.simplified = simplify(unit.text);
  unit.bare = bare(unit.text);
  unit.authorBare = bare(unit.author);
}

function checkCouplet(kind, text, author) {
  const wanted = bare(text);
  const found = units.filter((unit) => unit.bare.includes(wanted));
  const authors = [...new Set(found.map((unit) => unit.authorBare))];
  let theirs = "not found";
  const byAuthor = authors.some((name) => name.endsWith(bare(author)));
  if (found.length) theirs = byAuthor ? author : "by " + authors.join("/");
  expect(kind, text, author, theirs);
  // Where the source has the lines, it joins them with the same punctuation.
  if (found.length) {
    const joined = found.some((unit) => unit.simplified.includes(text));
    expect("punctuation", text, "as quoted", joined ? "as quoted" : "punctuated otherwise");
  }
}

const poemTables = ["poems5", "poems6", "poems7", "poems8b", "poems9", "poems10", "poems11", "poems12"];
for (const name of poemTables) {
  for (const row of readTable(name + ".tsv")) {
    checkCouplet("poem", row.first + "，" + row.second, row.author);
    if (/[，。！？；、]$|^[，。！？；、]/.test(row.first + row.second)) {
      failures.push(`${name} ${row.first}: a line begins or ends with punctuation`);
    }
  }
}
for (const row of readTable("poet_author.tsv")) checkCouplet("poem", row.couplet, row.poet);

// Classical quotations stand word for word in their source.
function checkQuote(text) {
  const found = units.some((unit) => unit.bare.includes(bare(text)));
  expect("quote", text, "found", found ? "found" : "not found");
}
for (const file of ["wenyan7.tsv", "wenyan10.tsv", "xuci9.tsv"]) {
  for (const row of readTable(file)) checkQuote(row.quote.replace(/[“”]/g, ""));
}
for (const row of readTable("tongjia11.tsv")) checkQuote(row.sentence);

for (const key of Object.keys(reviewed).flatMap((kind) => Object.keys(reviewed[kind]).map((key) => kind + "/" + key))) {
  if (!usedExceptions.has(key)) failures.push(`hand_reviewed.json ${key}: no such row in the tables`);
}

for (const failure of failures) console.log("FAIL " + failure);
console.log(
  `chinese content: ${checked} values checked against the datasets, ` +
    `${usedExceptions.size} hand-reviewed exceptions`,
);
console.log(`${checked - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
