// The English word-form rules against the forms a textbook gives, one row per
// word: the spelling rules, their exceptions and the irregular tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/classic/classic_data.h"
#include "generators/shared/english_tables.h"
#include "generators/shared/english_word_forms.h"

namespace quillo {
namespace {

// Empty past and participle fields mark a verb whose past forms are not checked here; third and
// ing must be filled in for every row.
struct VerbCase {
  std::string base, third, ing, past, participle;
};

// The rows come in opposing groups, so a change to one spelling rule shows up in its neighbour. A
// final consonant doubles in "stop" and in "begin" and "prefer", whose last syllable is stressed,
// but not in "visit" or "open". Final w, x and y never double ("snowing", "fixing", "playing"). A
// silent e drops in "making" but the ee of "agreeing" stays, while "lie" and "die" turn ie into y.
// "quit" doubles its t because the u belongs to the q.
TEST(EnglishWordForms, Verbs) {
  const std::vector<VerbCase> cases = {
      {"run", "runs", "running", "ran", "run"},
      {"swim", "swims", "swimming", "swam", "swum"},
      {"stop", "stops", "stopping", "stopped", "stopped"},
      {"plan", "plans", "planning", "planned", "planned"},
      {"shop", "shops", "shopping", "shopped", "shopped"},
      {"visit", "visits", "visiting", "visited", "visited"},
      {"open", "opens", "opening", "opened", "opened"},
      {"begin", "begins", "beginning", "began", "begun"},
      {"prefer", "prefers", "preferring", "preferred", "preferred"},
      {"make", "makes", "making", "made", "made"},
      {"live", "lives", "living", "lived", "lived"},
      {"hope", "hopes", "hoping", "hoped", "hoped"},
      {"see", "sees", "seeing", "saw", "seen"},
      {"agree", "agrees", "agreeing", "agreed", "agreed"},
      {"be", "is", "being", "", ""},
      {"lie", "lies", "lying", "", ""},
      {"die", "dies", "dying", "died", "died"},
      {"study", "studies", "studying", "studied", "studied"},
      {"carry", "carries", "carrying", "carried", "carried"},
      {"play", "plays", "playing", "played", "played"},
      {"stay", "stays", "staying", "stayed", "stayed"},
      {"go", "goes", "going", "went", "gone"},
      {"do", "does", "doing", "did", "done"},
      {"echo", "echoes", "echoing", "echoed", "echoed"},
      {"boo", "boos", "booing", "booed", "booed"},
      {"have", "has", "having", "had", "had"},
      {"watch", "watches", "watching", "watched", "watched"},
      {"wash", "washes", "washing", "washed", "washed"},
      {"fix", "fixes", "fixing", "fixed", "fixed"},
      {"pass", "passes", "passing", "passed", "passed"},
      {"snow", "snows", "snowing", "snowed", "snowed"},
      {"rain", "rains", "raining", "rained", "rained"},
      {"quit", "quits", "quitting", "", ""},
      {"get", "gets", "getting", "got", "gotten"},
      {"read", "reads", "reading", "read", "read"},
      {"put", "puts", "putting", "put", "put"},
      {"write", "writes", "writing", "wrote", "written"},
      {"sing", "sings", "singing", "sang", "sung"},
  };
  // Each check streams the base word, since a failure inside the loop would otherwise not say
  // which row it came from.
  for (const auto& c : cases) {
    EXPECT_EQ(thirdOf(c.base), c.third) << c.base;
    EXPECT_EQ(ingOf(c.base), c.ing) << c.base;
    // The skip has to stay below the first two checks: "be" has no past forms in its row but must
    // still give "is" and "being".
    if (c.past.empty()) continue;  // past forms outside the tables
    EXPECT_EQ(pastOf(c.base), c.past) << c.base;
    EXPECT_EQ(pastParticipleOf(c.base), c.participle) << c.base;
  }
}

// Words that look alike but inflect differently stand side by side: "knife" gives "knives" but
// "roof" gives "roofs", "potato" takes -es but "photo" and "piano" take -s, and "baby" changes its
// y while "key" keeps it after a vowel. "stomach" takes a plain -s although "watch" takes -es,
// because its ch sounds like k.
TEST(EnglishWordForms, Plurals) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"book", "books"},    {"box", "boxes"},      {"bus", "buses"},       {"class", "classes"},
      {"watch", "watches"}, {"dish", "dishes"},    {"baby", "babies"},     {"city", "cities"},
      {"key", "keys"},      {"boy", "boys"},       {"knife", "knives"},    {"leaf", "leaves"},
      {"thief", "thieves"}, {"roof", "roofs"},     {"potato", "potatoes"}, {"tomato", "tomatoes"},
      {"hero", "heroes"},   {"photo", "photos"},   {"zoo", "zoos"},        {"piano", "pianos"},
      {"radio", "radios"},  {"child", "children"}, {"foot", "feet"},       {"mouse", "mice"},
      {"person", "people"}, {"sheep", "sheep"},    {"fish", "fish"},       {"stomach", "stomachs"},
  };
  for (const auto& [singular, plural] : cases) EXPECT_EQ(pluralOf(singular), plural) << singular;
}

// Covers both the choice between an ending and "more"/"most" and the spelling of the ending. "big"
// doubles its g, while "cool" with two vowels and "new" with a final w do not. Word endings alone
// do not settle the choice: "simple" gives "simpler" but "terrible" gives "more terrible", and
// "tired" takes "more" in spite of being short.
TEST(EnglishWordForms, Comparisons) {
  struct Case {
    std::string base, comparative, superlative;
  };
  const std::vector<Case> cases = {
      {"tall", "taller", "tallest"},
      {"young", "younger", "youngest"},
      {"cool", "cooler", "coolest"},
      {"new", "newer", "newest"},
      {"slow", "slower", "slowest"},
      {"big", "bigger", "biggest"},
      {"hot", "hotter", "hottest"},
      {"red", "redder", "reddest"},
      {"nice", "nicer", "nicest"},
      {"large", "larger", "largest"},
      {"simple", "simpler", "simplest"},
      {"happy", "happier", "happiest"},
      {"early", "earlier", "earliest"},
      {"funny", "funnier", "funniest"},
      {"good", "better", "best"},
      {"bad", "worse", "worst"},
      {"many", "more", "most"},
      {"little", "less", "least"},
      {"far", "farther", "farthest"},
      {"beautiful", "more beautiful", "most beautiful"},
      {"famous", "more famous", "most famous"},
      {"tired", "more tired", "most tired"},
      {"useful", "more useful", "most useful"},
      {"terrible", "more terrible", "most terrible"},
      {"comfortable", "more comfortable", "most comfortable"},
  };
  // The comparative and superlative are checked separately for each row, so a slip in only one of
  // the two functions can be told from the messages.
  for (const auto& c : cases) {
    EXPECT_EQ(compareOf(c.base), c.comparative) << c.base;
    EXPECT_EQ(superOf(c.base), c.superlative) << c.base;
  }
}

// The expected values come from the table itself, so this shows that a listed row wins over the
// regular -ed rule, not that the row is good English. The spellings of individual irregular verbs
// are pinned by the literal rows in the Verbs test.
TEST(EnglishWordForms, IrregularPastRowsOverrideTheRules) {
  // The size must be changed together with the table. It also guards the loop, which would pass
  // without checking anything if the table came back empty.
  ASSERT_EQ(IRREGULAR_PAST().size(), 54u);
  for (const auto& row : IRREGULAR_PAST()) {
    EXPECT_EQ(pastOf(row.base), row.past) << row.base;
    EXPECT_EQ(pastParticipleOf(row.base), row.participle) << row.base;
  }
}

// The wrong forms pupils write, each a rule misapplied to the word itself,
// and never a form that is also right (fishes, littler) nor the word asked.
TEST(EnglishWordForms, SlipsMisapplyTheRules) {
  using Slips = std::vector<std::string> (*)(const std::string&);
  // A function pointer in each row lets one loop drive all the slip functions, which must
  // therefore share the same signature. The what text is used only in the failure message, to tell
  // apart rows that ask about the same word, such as "know" in the past and in the participle.
  struct Case {
    const char* what;
    Slips slipsOf;
    std::string word;
    std::vector<std::string> slips;
  };
  // Each list is compared whole and in order, so an added, dropped or reordered slip fails its
  // row. The lengths differ because some candidates are not usable: "go" has two slips, as adding
  // -es would give the right answer "goes". A real form in the wrong slot does count, so "known"
  // is a slip for the past of "know" and "knew" one for its participle. The apostrophe in "hero’s"
  // is the curly one, and a straight one would not match.
  const std::vector<Case> cases = {
      {"plural", pluralSlipsOf, "hero", {"heros", "heroies", "hero’s"}},
      {"plural", pluralSlipsOf, "baby", {"babys", "babyes", "baby’s"}},
      {"plural", pluralSlipsOf, "key", {"keies", "keyes", "key’s"}},
      {"plural", pluralSlipsOf, "child", {"childs", "childrens", "childes"}},
      {"plural", pluralSlipsOf, "knife", {"knifes", "knifees", "knife’s"}},
      {"plural", pluralSlipsOf, "fish", {"fishs", "fish’s", "fishies"}},
      {"plural", pluralSlipsOf, "sheep", {"sheeps", "sheepes", "sheep’s"}},
      {"third", thirdSlipsOf, "study", {"studys", "studyes", "studyies"}},
      {"third", thirdSlipsOf, "play", {"playes", "plaies", "playies"}},
      {"third", thirdSlipsOf, "go", {"gos", "goies"}},
      {"-ing", ingSlipsOf, "eat", {"eatting", "eateing"}},
      {"-ing", ingSlipsOf, "come", {"comeing", "comming"}},
      {"-ing", ingSlipsOf, "stop", {"stoping", "stopeing"}},
      {"-ing", ingSlipsOf, "study", {"studing", "studiing", "studyeing"}},
      {"past", pastSlipsOf, "know", {"knowed", "knewed", "known"}},
      {"past", pastSlipsOf, "stop", {"stoped", "stopd"}},
      {"past", pastSlipsOf, "study", {"studyed", "studed", "studyd"}},
      {"past", pastSlipsOf, "hope", {"hopeed", "hopped"}},
      {"past", pastSlipsOf, "visit", {"visitted", "visitd"}},
      {"past", pastSlipsOf, "put", {"putted", "puted"}},
      {"participle", pastParticipleSlipsOf, "know", {"knew", "knowed", "knowen"}},
      {"participle", pastParticipleSlipsOf, "make", {"maked", "maken"}},
      {"participle", pastParticipleSlipsOf, "hold", {"holded"}},
      {"comparative", compareSlipsOf, "tall", {"more taller", "more tall", "tallest"}},
      {"comparative", compareSlipsOf, "big", {"biger", "more bigger", "more big"}},
      {"comparative", compareSlipsOf, "happy", {"happyer", "more happier", "happiest"}},
      {"comparative", compareSlipsOf, "good", {"gooder", "more better", "best"}},
      {"comparative", compareSlipsOf, "little", {"more less", "least", "more little"}},
      {"comparative",
       compareSlipsOf,
       "beautiful",
       {"beautifuler", "most beautiful", "more beautifuler"}},
      {"superlative", superSlipsOf, "big", {"bigest", "most biggest", "most big"}},
      {"superlative", superSlipsOf, "good", {"goodest", "most best", "better"}},
      {"superlative", superSlipsOf, "many", {"maniest", "more", "most many"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.slipsOf(c.word), c.slips) << c.what << " of " << c.word;
}

// The classic bank's stored forms agree with the rules that now make them.
TEST(EnglishWordForms, ClassicTablesAgreeWithTheRules) {
  // Only the comparative of these rows is compared here; a mismatch means that either the stored
  // row or the rule has changed.
  for (const auto& row : bank::classic::COMPARATIVE_ROWS())
    EXPECT_EQ(compareOf(row.base), row.comparative) << row.base;
  for (const auto& row : bank::classic::THIRD_PERSON_ROWS())
    EXPECT_EQ(thirdOf(row.base), row.third) << row.base;
  // These rows hold whole phrases, so the verb is split off, inflected alone and joined to the
  // unchanged remainder.
  for (const auto& row : bank::classic::PROGRESSIVE_ROWS()) {
    std::string base = row.basePhrase;
    std::string ing = row.ingPhrase;
    // For a base of one word, find returns npos and substr then takes the whole string, so no
    // special case is needed.
    std::string verb = base.substr(0, base.find(' '));
    // The remainder starts at the length of the verb and so keeps its leading space: a base "read
    // a book" would give "reading" plus " a book". For a single word the remainder is empty.
    EXPECT_EQ(ing, ingOf(verb) + base.substr(verb.size())) << base;
  }
}

}  // namespace
}  // namespace quillo
