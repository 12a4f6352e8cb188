"""The antonym pairs against WordNet's antonym links: each pair is linked, and
a pair asked both ways has the word as its partner's only antonym (short is
asked for from tall, never the other way, as short also pairs with long), and
no wrong answer a row offers is an antonym of the word asked or shares a
synset with the right one.

usage: check_antonyms.py WORDNET_DIR antonym_en.tsv
"""
import csv
import os
import sys

wordnet, pairs_path = sys.argv[1:]
antonyms = {}
synonyms = {}
for pos in ("adj", "adv", "verb", "noun"):
    synsets = {}
    with open(os.path.join(wordnet, "data." + pos)) as f:
        for line in f:
            if not line.startswith(" "):
                parts = line.split(" | ")[0].split()
                words = [parts[4 + 2 * i].split("(")[0].lower() for i in range(int(parts[3], 16))]
                synsets[parts[0]] = (words, parts)
                for word in words:
                    synonyms.setdefault(word, set()).update(words)
    for words, parts in synsets.values():
        k = 4 + 2 * len(words)
        for i in range(int(parts[k])):
            symbol, offset, _, source_target = parts[k + 1 + 4 * i:k + 5 + 4 * i]
            if symbol == "!" and offset in synsets:
                source, target = int(source_target[:2], 16), int(source_target[2:], 16)
                antonyms.setdefault(words[source - 1], set()).add(synsets[offset][0][target - 1])

failures = []
with open(pairs_path, encoding="utf-8") as f:
    for word, antonym, reversible, slips, back_slips in list(csv.reader(f, delimiter="\t"))[1:]:
        asked = [(word, antonym, slips)]
        if reversible == "true":
            asked.append((antonym, word, back_slips))
        for question, answer, wrong in asked:
            for slip in filter(None, wrong.split("|")):
                if slip in antonyms.get(question, set()) or slip in synonyms.get(answer, set()):
                    failures.append(f"{question} → {answer}: {slip} is right too")
        if antonym not in antonyms.get(word, set()):
            failures.append(f"{word} / {antonym} are not antonyms in WordNet")
        elif reversible == "true" and antonyms.get(antonym, set()) != {word}:
            failures.append(f"{antonym} has the antonyms {sorted(antonyms[antonym])}; ask {word} only")
for failure in failures:
    print("english antonym check:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("english antonym check: every pair is linked and every two-way pair has one partner")
