// English word forms by the spelling rules of school grammar, with the
// exception tables of english_tables.h. Each function maps a lowercase base
// word to its form.
#pragma once

#include <string>
#include <vector>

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

// The wrong forms pupils write for the same word, each a rule misapplied, the
// most common first: at most three, never the right form nor one a textbook
// also accepts, none twice. A word with fewer misapplied rules gets fewer.
// hero → heros, heroies, hero’s; child → childs, childrens, childes.
std::vector<std::string> pluralSlipsOf(const std::string& word);
// go → gos, goies; study → studys, studyes, studyies.
std::vector<std::string> thirdSlipsOf(const std::string& verb);
// eat → eatting, eateing; come → comeing, comming.
std::vector<std::string> ingSlipsOf(const std::string& verb);
// know → knowed, knewed, known; stop → stoped, stopd.
std::vector<std::string> pastSlipsOf(const std::string& verb);
// know → knew, knowed, knowen.
std::vector<std::string> pastParticipleSlipsOf(const std::string& verb);
// tall → more taller, more tall, tallest; good → gooder, more better, best.
std::vector<std::string> compareSlipsOf(const std::string& adjective);
// big → bigest, most biggest, most big; good → goodest, most best, better.
std::vector<std::string> superSlipsOf(const std::string& adjective);

}  // namespace quillo
