"""The odd-one-out categories against WordNet's noun hierarchy: each word is
filed under its category's root, and none of its attested senses (those
WordNet's tagged corpus has seen) falls under another category's root, so the
odd word is odd for every reading a pupil knows (an orange is also a colour).

usage: check_categories.py WORDNET_DIR categories.tsv
"""
import csv
import os
import sys

wordnet, categories_path = sys.argv[1:]
ROOTS = {"水果": "edible_fruit", "动物": "animal", "颜色": "color", "交通工具": "conveyance",
         "学科": "discipline"}
# WordNet files these under the railway, auditory communication and creation
# rather than under a school subject; their other senses are still checked.
UNFILED = {"subway", "music", "art"}

senses, attested = {}, {}
with open(os.path.join(wordnet, "index.noun")) as f:
    for line in f:
        if line.startswith(" "):
            continue
        parts = line.split()
        pointer_count = int(parts[3])
        senses[parts[0]] = parts[4 + pointer_count + 2:]
        attested[parts[0]] = max(1, int(parts[4 + pointer_count + 1]))
synsets = {}
with open(os.path.join(wordnet, "data.noun")) as f:
    for line in f:
        if line.startswith(" "):
            continue
        parts = line.split(" | ")[0].split()
        word_count = int(parts[3], 16)
        words = [parts[4 + 2 * i] for i in range(word_count)]
        k = 4 + 2 * word_count
        hypernyms = [parts[k + 2 + 4 * i] for i in range(int(parts[k]))
                     if parts[k + 1 + 4 * i] in ("@", "@i") and parts[k + 3 + 4 * i] == "n"]
        synsets[parts[0]] = (words, hypernyms)

def roots_of(word, only_attested):
    offsets = senses.get(word.lower(), [])
    if only_attested:
        offsets = offsets[: attested[word.lower()]] if offsets else []
    seen, stack = set(), list(offsets)
    while stack:
        offset = stack.pop()
        if offset not in seen:
            seen.add(offset)
            stack += synsets[offset][1]
    names = {name for offset in seen for name in synsets[offset][0]}
    return {category for category, root in ROOTS.items() if root in names}

failures = []
with open(categories_path, encoding="utf-8") as f:
    for row in list(csv.reader(f, delimiter="\t"))[1:]:
        word, category = row
        if word not in UNFILED and category not in roots_of(word, False):
            failures.append(f"{word} is not filed under {ROOTS[category]} ({category})")
        for other in roots_of(word, True) - {category}:
            failures.append(f"{word} ({category}) also reads as {ROOTS[other]} ({other})")
for failure in failures:
    print("english category check:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("english category check: every odd-one-out word belongs to its category alone")
