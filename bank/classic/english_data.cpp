// Sentences and word lists of the classic English grammar choices. Texts use
// the plain apostrophe.
#include "bank/classic/classic_data.h"

namespace quillo::bank::classic {

namespace {

// clang-format off
constexpr ComparativeRow COMPARATIVES[] = {
    {"tall", "taller"},
    {"short", "shorter"},
    {"long", "longer"},
    {"old", "older"},
    {"young", "younger"},
    {"fast", "faster"},
    {"strong", "stronger"},
};

// The flag decides which comparison objects a person can get. Names stay in their mid-sentence
// form, because enCompare capitalizes the first letter when it builds the sentence.
constexpr ComparePerson COMPARE_WHO[] = {
    {"Lily", true},
    {"Tom", false},
    {"Kate", true},
    {"Lucy", true},
    {"my sister", true},
    {"my brother", false},
};

constexpr const char* COMPARE_WITH_GIRL[] = {"her brother", "the other girl", "her friend"};
constexpr const char* COMPARE_WITH_BOY[] = {"his sister", "the other boy", "his friend"};

// The base phrase has to start with its verb followed by a space, since enProgressive cuts out
// that first word for a wrong option. The form of be must agree with the subject, as it is used in
// both the answer and that option.
constexpr ProgressiveRow PROGRESSIVES[] = {
    {"The boys", "are", "play football", "playing football"},
    {"She", "is", "read a book", "reading a book"},
    {"He", "is", "watch TV", "watching TV"},
    {"They", "are", "clean the classroom", "cleaning the classroom"},
    {"My mother", "is", "cook dinner", "cooking dinner"},
    {"The children", "are", "fly kites", "flying kites"},
};

// Subjects are third person singular, so the blank needs the inflected verb. The last column is
// printed between the blank and " every day.", and therefore carries no end mark.
constexpr ThirdPersonRow THIRD_PERSONS[] = {
    {"Tom", "go", "goes", "to school by bike"},
    {"He", "do", "does", "his homework in the evening"},
    {"She", "watch", "watches", "TV after dinner"},
    {"My father", "read", "reads", "newspapers"},
    {"The boy", "like", "likes", "playing basketball"},
    {"Kate", "study", "studies", "English"},
};

// The verb agrees with the first item listed: "a book and two pens" takes is, "two books and a
// pen" takes are. Uncountable nouns such as milk take is.
constexpr WordChoiceRow THERE_BE[] = {
    {"a book and two pens", "is"},
    {"two books and a pen", "are"},
    {"some milk", "is"},
    {"an apple", "is"},
    {"three cats", "are"},
    {"some water", "is"},
    {"a few eggs", "are"},
};

// The reply after the dash is what singles out one question word: "By bus" calls for How, "They're
// 80 yuan" for How much. Options are capitalized because the blank opens the sentence.
constexpr StoredChoiceRow WH_WORDS[] = {
    {"______ do you go to school? — By bus.", "How", {"What", "When", "Where"}},
    {"______ are these shoes? — They're 80 yuan.", "How much", {"How many", "How old", "How long"}},
    {"______ is your birthday? — It's on May 2nd.", "When", {"Where", "What", "Who"}},
    {"______ are you from? — I'm from China.", "Where", {"What", "When", "How"}},
    {"______ is this ruler? — It's Tom's.", "Whose", {"Who", "What", "Where"}},
    {"______ do you like summer? — Because I can swim.", "Why", {"What", "How", "Where"}},
};

// A named day or date takes on even when a part of the day follows, so "the morning" goes with in
// but "Sunday morning" with on.
constexpr WordChoiceRow TIME_PREPOSITIONS[] = {
    {"the morning", "in"},
    {"Monday", "on"},
    {"May", "in"},
    {"2020", "in"},
    {"seven o'clock", "at"},
    {"Sunday morning", "on"},
    {"June 1st", "on"},
    {"the afternoon", "in"},
    {"night", "at"},
};

// A starting point takes since, be it a year, "last week" or a clause; a length of time takes for.
constexpr WordChoiceRow SINCE_FOR[] = {
    {"2010", "since"},
    {"ten years", "for"},
    {"two hours", "for"},
    {"last week", "since"},
    {"five days", "for"},
    {"he came here", "since"},
};

// The time phrase fixes the tense. "is built" is wrong for the bridge only because of "in 2010",
// and "every spring" keeps the trees in the present.
constexpr StoredChoiceRow PASSIVES[] = {
    {"English ______ in many countries. (speak)", "is spoken", {"speaks", "is speaking", "spoke"}},
    {"The Great Wall ______ all over the world. (know)", "is known", {"knows", "knew", "is knowing"}},
    {"This bridge ______ in 2010. (build)", "was built", {"is built", "built", "builds"}},
    {"Trees ______ every spring. (plant)", "are planted", {"plant", "planted", "are planting"}},
    {"The letter ______ by my sister yesterday. (write)", "was written", {"wrote", "is written", "has written"}},
};

// All leads are in the present tense, so the present-tense clauses they are combined with need no
// shift of tense.
constexpr ObjectClauseLead OBJECT_CLAUSE_LEAD_INS[] = {
    {"Could you tell me", "?"},
    {"Do you know", "?"},
    {"I want to know", "."},
};

// The wrong options follow one pattern: question word order, then a verb without its ending, then
// question word order in the past. The first column is the statement shown in parentheses after
// the sentence.
constexpr StoredChoiceRow OBJECT_CLAUSES[] = {
    {"He lives in Beijing.", "where he lives", {"where does he live", "where he live", "where did he live"}},
    {"She likes apples.", "what she likes", {"what does she like", "what she like", "what did she like"}},
    {"The film begins at seven.", "when the film begins", {"when does the film begin", "when the film begin", "when did the film begin"}},
    {"Tom goes to school by bike.", "how Tom goes to school", {"how does Tom go to school", "how Tom go to school", "how did Tom go to school"}},
};

// Each row must leave one fitting modal. In the first, "can" would also suit the request and so is
// not offered. In the second, "No" to a must-question means there is no obligation, hence needn't,
// whereas mustn't would forbid.
constexpr StoredChoiceRow MODALS[] = {
    {"— ______ I use your pen? — Of course you can.", "May", {"Must", "Should", "Would"}},
    {"— Must I finish my homework today? — No, you ______.", "needn't", {"mustn't", "can't", "shouldn't"}},
    {"You ______ play football in the street. It's dangerous.", "mustn't", {"needn't", "can", "must"}},
    {"— Can you swim? — Yes, I ______.", "can", {"must", "may", "need"}},
    {"He ______ speak English when he was five.", "could", {"can", "must", "may"}},
};

}  // namespace

// The spans refer directly to the static arrays and take their length from them, so a new row
// needs no count to be updated and the views stay valid for the whole run.
std::span<const ComparativeRow> COMPARATIVE_ROWS() { return COMPARATIVES; }
std::span<const ComparePerson> COMPARE_SUBJECTS() { return COMPARE_WHO; }
std::span<const char* const> COMPARE_OBJECTS(bool female) {
  if (female) return COMPARE_WITH_GIRL;
  return COMPARE_WITH_BOY;
}
std::span<const ProgressiveRow> PROGRESSIVE_ROWS() { return PROGRESSIVES; }
std::span<const ThirdPersonRow> THIRD_PERSON_ROWS() { return THIRD_PERSONS; }
std::span<const WordChoiceRow> THERE_BE_ROWS() { return THERE_BE; }
std::span<const StoredChoiceRow> WH_WORD_ROWS() { return WH_WORDS; }
std::span<const WordChoiceRow> TIME_PREPOSITION_ROWS() { return TIME_PREPOSITIONS; }
std::span<const WordChoiceRow> SINCE_FOR_ROWS() { return SINCE_FOR; }
std::span<const StoredChoiceRow> PASSIVE_ROWS() { return PASSIVES; }
std::span<const ObjectClauseLead> OBJECT_CLAUSE_LEADS() { return OBJECT_CLAUSE_LEAD_INS; }
std::span<const StoredChoiceRow> OBJECT_CLAUSE_ROWS() { return OBJECT_CLAUSES; }
std::span<const StoredChoiceRow> MODAL_ROWS() { return MODALS; }

// clang-format on

}  // namespace quillo::bank::classic
