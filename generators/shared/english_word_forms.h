// English word forms by the spelling rules of school grammar, with the
// exception tables of english_tables.h. Each function maps a lowercase base
// word to its form.
#pragma once

#include <string>

namespace quillo {

// book → books, bus → buses, baby → babies, key → keys, child → children,
// knife → knives, potato → potatoes, photo → photos.
std::string pluralOf(const std::string& word);

// Third person singular present: have → has, go → goes, echo → echoes,
// boo → boos, study → studies.
std::string thirdOf(const std::string& verb);

// The -ing form: make → making, see → seeing, be → being, lie → lying,
// stop → stopping, visit → visiting, begin → beginning.
std::string ingOf(const std::string& verb);

// Past tense: go → went, live → lived, study → studied, plan → planned.
std::string pastOf(const std::string& verb);

// Past participle: go → gone, get → gotten; regular verbs as pastOf.
std::string pastParticipleOf(const std::string& verb);

// Comparative and superlative (never with "the"): big → bigger / biggest,
// happy → happier / happiest, good → better / best,
// beautiful → more beautiful / most beautiful.
std::string compareOf(const std::string& adjective);
std::string superOf(const std::string& adjective);

}  // namespace quillo
