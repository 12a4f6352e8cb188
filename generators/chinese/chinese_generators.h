// The generators of the Chinese engine, one per question type; each draws
// from the content tables of chinese_tables.h.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::chinese {

// Grades 1 to 6.
RawProblem g1Pinyin(Random& random);
RawProblem g1Liangci(Random& random);
RawProblem g1Antonym(Random& random);
RawProblem g1Strokes(Random& random);
RawProblem g1Radical(Random& random);
RawProblem g2Polyphone(Random& random);
RawProblem g2Synonym(Random& random);
RawProblem g2Antonym(Random& random);
RawProblem g2Similar(Random& random);
RawProblem g2Liangci(Random& random);
RawProblem g3Polyphone(Random& random);
RawProblem g3Typo(Random& random);
RawProblem g3Antonym(Random& random);
RawProblem g4Idiom(Random& random);
RawProblem g4Rhetoric(Random& random);
RawProblem g4PinyinWord(Random& random);
RawProblem g4Conj(Random& random);
RawProblem g4Punct(Random& random);
RawProblem g5Poem(Random& random);
RawProblem g5Book(Random& random);
RawProblem g5Sentence(Random& random);
RawProblem g5IdiomMean(Random& random);
RawProblem g5Synonym(Random& random);
RawProblem g6Poem(Random& random);
RawProblem g6Xiehouyu(Random& random);
RawProblem g6IdiomPerson(Random& random);
RawProblem g6Polyphone(Random& random);
RawProblem gPoetAuthor(Random& random);

// Grades 7 to 12.
RawProblem g7Poem(Random& random);
RawProblem g7Pos(Random& random);
RawProblem g7Wenyan(Random& random);
RawProblem g7IdiomMean(Random& random);
RawProblem g8Poem(Random& random);
RawProblem g8Lit(Random& random);
RawProblem g8Bingju(Random& random);
RawProblem g9Poem(Random& random);
RawProblem g9Xuci(Random& random);
RawProblem g9Lit(Random& random);
RawProblem g10Wenyan(Random& random);
RawProblem g10Poem(Random& random);
RawProblem g10Culture(Random& random);
RawProblem g10IdiomPerson(Random& random);
RawProblem g11Tongjia(Random& random);
RawProblem g11Idiom(Random& random);
RawProblem g11Poem(Random& random);
RawProblem g12Poem(Random& random);
RawProblem g12Wenyan(Random& random);
RawProblem g12Culture(Random& random);
RawProblem g12Idiom(Random& random);

}  // namespace quillo::chinese
