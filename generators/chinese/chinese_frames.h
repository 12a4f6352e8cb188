// The question frames and table rules the primary and secondary grades share.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "engine/subject_engine.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

// One of the four characters of an idiom, chosen uniformly, becomes "（ ）":
// "补全成语：守株（ ）兔" → "待".
RawProblem blankIdiom(const std::string& idiom, Random& random);

// Either line of a couplet, with probability 1/2 each, becomes six
// underscores: "补全诗句：床前明月光，______" → "疑是地上霜".
RawProblem blankPoem(const std::string& first, const std::string& second, const std::string& tag,
                     Random& random);

// What a poem's items are about, so a quiz asks one poem once: "《静夜思》";
// a title that already names its book in 《》 stays as it is.
std::string poemFact(const std::string& title);

// The offered answers of a question, joined by "/" in table order or shuffled.
std::string offeredAnswers(std::span<const char* const> options, bool shuffled, Random& random);

// The answers a question names other than its own, at most three, chosen at
// random when it names more: a pupil who misjudges picks one of these.
std::vector<std::string> otherNamed(std::span<const char* const> named, const std::string& answer,
                                    Random& random);

// "根据意思写成语：" + meaning → the idiom. A meaning written out by the pupil
// could never be graded, while the idiom that fits a meaning is one.
RawProblem idiomFromMeaning(const IdiomMeaning& row);

// Rules of types that draw one table row each; a type entry binds a rule to its
// table with drawFrom (generators/shared/table_draw.h).
// "《title》的作者是谁" → the author.
RawProblem author(Random& random, std::span<const TitleAuthor> rows);
// idiomFromMeaning of one row.
RawProblem idiomMeaning(Random& random, std::span<const IdiomMeaning> rows);
// "成语典故的主人公是谁：" + idiom → the person.
RawProblem idiomPerson(Random& random, std::span<const IdiomPerson> rows);

// Tables asked in a frame that names what is asked ("诗句", "名句"; "词义", "实词").
// blankPoem of one couplet, about its poem; the slips are lines of the same
// length that a pupil puts in its place, those of the same poem first.
Generator poemsOf(std::span<const Couplet> table, std::string tag);
// "解释文言<kind>：“word”在<quote>中的意思" → the meaning.
Generator glossesOf(std::span<const WordGloss> table, std::string kind);

}  // namespace quillo::chinese
