// The generators of the Chinese engine, one per question type; each draws
// from the content tables of chinese_tables.h.
#pragma once

#include <span>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

// Grades 1 to 6.
RawProblem g1Pinyin(Random& random);
RawProblem g1Liangci(Random& random);
RawProblem g1Antonym(Random& random);
RawProblem g1Strokes(Random& random);
RawProblem g1Radical(Random& random);
RawProblem g2Synonym(Random& random);
RawProblem g2Antonym(Random& random);
RawProblem g2Similar(Random& random);
RawProblem g3Typo(Random& random);
RawProblem g3Antonym(Random& random);
RawProblem g4Idiom(Random& random);
RawProblem g4Rhetoric(Random& random);
RawProblem g4PinyinWord(Random& random);
RawProblem g4Conj(Random& random);
RawProblem g4Punct(Random& random);
RawProblem g5Sentence(Random& random);
RawProblem g5Synonym(Random& random);
RawProblem g6Xiehouyu(Random& random);
RawProblem g6Polyphone(Random& random);
RawProblem gPoetAuthor(Random& random);
// One reading of a polyphonic character in one word.
RawProblem polyphone(Random& random, std::span<const PolyphoneReading> rows);

// Grades 7 to 12.
RawProblem g7Pos(Random& random);
RawProblem g7IdiomMean(Random& random);
RawProblem g8Bingju(Random& random);
RawProblem g9Xuci(Random& random);
RawProblem g11Tongjia(Random& random);
RawProblem g12Idiom(Random& random);
// "文化常识：" + a cultural fact + "（ ）" (grades 10 and 12).
RawProblem gCulture(Random& random);

}  // namespace quillo::chinese
