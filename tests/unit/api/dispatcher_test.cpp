/*
 * Calls the engine's commands by name with JSON arguments and checks the status, the error text
 * and the value that come back. The tests go through one helper, which parses the argument text
 * and passes it to a dispatcher built at first use. Refusals are listed as tables of cases, each
 * matched by a fragment of its error. Good calls are compared with exact values where the result
 * is fixed, and by size, shape or a repeated seed where it is drawn at random.
 */
#include "api/dispatcher.h"

#include <gtest/gtest.h>

namespace quillo::api {
namespace {

const Dispatcher& dispatcher() {
  static const Dispatcher instance = engineDispatcher();
  return instance;
}

// Json::parse throws on malformed text, so a slip in a raw string stops the test with an exception
// and cannot pass for a badArguments outcome. Broken JSON text is tested through parseJsonText
// instead.
Outcome call(const std::string& name, const std::string& arguments) {
  return dispatcher().call(name, Json::parse(arguments));
}

// Nearly all rows expect the same badArguments status, so the status alone would let a row pass
// for the wrong reason. The fragment in `mentions` shows which argument was refused; a new row
// should therefore have one thing wrong and the rest good.
TEST(Dispatcher, RejectsBadInputWithANamedProblem) {
  struct Case {
    const char* name;
    const char* arguments;
    Outcome::Status status;
    const char* mentions;
  };
  // The `count` rows try a negative, a fraction, a number beyond 32 bits and a string. A whole
  // number written 3.0 is accepted, as SeedReproducesAndCountIsExact checks. The "[]" row is valid
  // JSON but not an object, so it is refused before any argument is looked up.
  const Case cases[] = {
      {"no_such_command", "{}", Outcome::Status::unknownCommand, "no_such_command"},
      {"generate", "[]", Outcome::Status::badArguments, "object"},
      {"generate", R"({"grade":"g1","count":3})", Outcome::Status::badArguments, "subject"},
      {"generate", R"({"subject":"art","grade":"g1","count":3})", Outcome::Status::badArguments,
       "art"},
      {"generate", R"({"subject":"math","grade":1,"count":3})", Outcome::Status::badArguments,
       "grade"},
      {"generate", R"({"subject":"math","grade":"g1","count":-1})", Outcome::Status::badArguments,
       "count"},
      {"generate", R"({"subject":"math","grade":"g1","count":2.5})", Outcome::Status::badArguments,
       "count"},
      {"generate", R"({"subject":"math","grade":"g1","count":1e12})", Outcome::Status::badArguments,
       "count"},
      {"generate", R"({"subject":"math","grade":"g1","count":"3"})", Outcome::Status::badArguments,
       "count"},
      {"generate", R"({"subject":"math","grade":"g1","count":3,"seed":-4})",
       Outcome::Status::badArguments, "seed"},
      {"gen_one", R"({"subject":"math","grade":"g1","count":3,"tier":4})",
       Outcome::Status::badArguments, "tier"},
      {"gen_one", R"({"subject":"math","grade":"g1","count":3,"onlyKeys":[1]})",
       Outcome::Status::badArguments, "onlyKeys"},
      // An edition, grade or type that is not there is refused by name; no
      // other edition, grade or type stands in.
      {"generate", R"({"subject":"math","edition":"nope","grade":"g1","count":3})",
       Outcome::Status::badArguments, "unknown edition \"nope\""},
      {"generate", R"({"subject":"math","grade":"g99","count":3})", Outcome::Status::badArguments,
       "no grade \"g99\""},
      {"generate", R"({"subject":"english","edition":"wgy","grade":"g1","count":3})",
       Outcome::Status::badArguments, "no grade \"g1\""},
      {"generate", R"({"subject":"math","grade":"g1","typeKeys":["zzz"],"count":3})",
       Outcome::Status::badArguments, "no type \"zzz\""},
      {"generate", R"({"subject":"math","grade":"g1","typeKeys":["compare","zzz"],"count":3})",
       Outcome::Status::badArguments, "no type \"zzz\""},
      {"gen_one", R"({"subject":"history","edition":"nope","grade":"g7","count":3})",
       Outcome::Status::badArguments, "unknown edition \"nope\""},
      {"gen_one", R"({"subject":"history","grade":"g1","count":3})", Outcome::Status::badArguments,
       "no grade \"g1\""},
      {"gen_one", R"({"subject":"math","grade":"g1","count":3,"onlyKeys":["zzz"]})",
       Outcome::Status::badArguments, "no type \"zzz\""},
      {"check_answer", R"({"user":"3"})", Outcome::Status::badArguments, "item"},
      {"build_item", R"({"problem":{"question":"1 + 1","answer":"2"},"want":"essay"})",
       Outcome::Status::badArguments, "want"},
      {"star_for", R"({"accuracy":"high"})", Outcome::Status::badArguments, "accuracy"},
      // A difficulty past what an item holds is refused, not wrapped.
      {"build_item",
       R"({"problem":{"question":"1 + 1","answer":"2","difficulty":99999999999},"want":"blank"})",
       Outcome::Status::badArguments, "problem.difficulty"},
      {"check_answer", R"({"item":{"answer":"2","difficulty":-1},"user":"2"})",
       Outcome::Status::badArguments, "item.difficulty"},
  };
  for (const auto& c : cases) {
    Outcome outcome = call(c.name, c.arguments);
    // EXPECT, not ASSERT, keeps the loop going, so one run reports every failing row.
    EXPECT_EQ(outcome.status, c.status) << c.name << " " << c.arguments;
    EXPECT_NE(outcome.error.find(c.mentions), std::string::npos)
        << c.arguments << " → " << outcome.error;
  }
}

TEST(Dispatcher, JsonTextIsParsedUnderADepthBound) {
  // Gives an object holding `depth` arrays inside each other, so the text nests depth + 1 levels:
  // 63 arrays make 64 levels, the deepest accepted, and 64 arrays make 65. The member "b" comes
  // after the arrays, to show that reading goes on past them.
  const auto nested = [](std::size_t depth) {
    return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"b\":1}";
  };
  struct Case {
    std::string text;
    const char* error;  // empty when the text parses
  };
  const Case cases[] = {
      {nested(MAX_JSON_DEPTH - 1), ""},  // the object itself is one level
      {nested(MAX_JSON_DEPTH), "nests deeper than 64 levels"},
      // Deep enough to overflow the stack once built and copied.
      {nested(100000), "nests deeper than 64 levels"},
      {"{\"a\":", "is not valid JSON"},
      {"", "is not valid JSON"},
      {"[1] [2]", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    ParsedJson parsed = parseJsonText(c.text);
    // The whole message is compared, so the 64 in the table must change along with MAX_JSON_DEPTH.
    // Only the first 40 characters are printed, because one case is over 200,000 long.
    EXPECT_EQ(parsed.error, c.error) << c.text.substr(0, 40);
    // A value is present exactly when there is no error; callers may test either one.
    EXPECT_EQ(parsed.value.has_value(), parsed.error.empty());
  }
  EXPECT_EQ(parseJsonText(nested(3)).value->at("b"), 1);
}

TEST(Dispatcher, SeedReproducesAndCountIsExact) {
  const char* arguments = R"({"subject":"math","edition":"pep","grade":"g2","count":25,"seed":99})";
  Outcome first = call("generate", arguments);
  Outcome second = call("generate", arguments);
  ASSERT_EQ(first.status, Outcome::Status::ok) << first.error;
  EXPECT_EQ(first.value.size(), 25u);
  EXPECT_EQ(first.value, second.value);
  // No seed is given here, so the problems may differ from run to run and only their number is
  // checked.
  Outcome integral = call("generate", R"({"subject":"math","grade":"g2","count":3.0})");
  EXPECT_EQ(integral.value.size(), 3u);
}

TEST(Dispatcher, EngineCommandsAnswer) {
  EXPECT_EQ(call("norm", R"({"text":" Apple. "})").value, "apple");
  EXPECT_EQ(call("star_for", R"({"accuracy":0.7})").value, 2);
  // The same answer and input are graded twice, and only the item type differs: a fill-in accepts
  // 16 without its unit, while a choice does not.
  EXPECT_EQ(
      call("check_answer", R"({"item":{"type":"blank","answer":"16 平方厘米"},"user":"16"})").value,
      Json::parse(R"({"correct":true})"));
  EXPECT_EQ(call("check_answer", R"({"item":{"type":"choice","answer":"16 平方厘米"},"user":"16"})")
                .value,
            Json::parse(R"({"correct":false})"));
  // A slip for a quotient with remainder changes the part before " 余 2" and leaves the remainder
  // as it is.
  Json slips = call("numeric_distractors", R"({"answer":"5 余 2","seed":4})").value;
  ASSERT_EQ(slips.size(), 3u);
  for (const auto& slip : slips) {
    EXPECT_TRUE(slip.get<std::string>().ends_with(" 余 2")) << slip;
    EXPECT_NE(slip, "5 余 2");
  }
  EXPECT_EQ(
      call("numeric_distractors", R"({"answer":"9741","question":"573 × 17","seed":4})").value,
      call("numeric_distractors", R"({"answer":"9741","question":"573 × 17","seed":4})").value);
  // The slips are the same syllable in the other three tones, in tone order. No seed is passed, so
  // the order is fixed.
  EXPECT_EQ(call("pinyin_tone_distractors", R"({"answer":"tiān"})").value,
            Json::parse(R"(["tián","tiǎn","tiàn"])"));
  EXPECT_EQ(call("to_tex", R"({"text":"5 余 2"})").value, "5 \\cdots\\cdots 2");
  // Only the fraction becomes TeX; the 20 stays in the sentence. The bare sum in the next check
  // turns into TeX as a whole and gains an equals sign and a line to write on, which `blank`
  // reports.
  EXPECT_EQ(
      call("display_parts", R"({"text":"一根绳子长 20 米，用去它的 2/5，还剩多少米？"})").value,
      Json::parse(R"({"parts":[{"text":"一根绳子长 20 米，用去它的 "},{"tex":"\\dfrac{2}{5}"},
                            {"text":"，还剩多少米？"}],"blank":false})"));
  EXPECT_EQ(
      call("display_parts", R"({"text":"52 ÷ 8"})").value,
      Json::parse(
          R"({"parts":[{"tex":"52  \\div  8 = \\underline{\\hspace{2.5em}}"}],"blank":true})"));

  // The answer goes in as the number 158 and comes back as text. `truth` holds the right result
  // whether the statement shown is true or false, so the check does not depend on how seed 3
  // falls.
  Json judge =
      call(
          "build_item",
          R"({"problem":{"question":"79 × 2","answer":158,"subject":"math"},"want":"judge","seed":3})")
          .value;
  EXPECT_EQ(judge["type"], "judge");
  EXPECT_EQ(judge["truth"], "158");
  EXPECT_EQ(judge["subject"], "math");
  // A null value means that no choice item was made from the answer ">".
  EXPECT_TRUE(call("build_item", R"({"problem":{"question":"比较","answer":">"},"want":"choice"})")
                  .value.is_null());

  // These checks read by position, so they also fix the order of the catalog: moving a subject,
  // edition or quiz type breaks them even when nothing is lost.
  Json catalog = call("catalog", "{}").value;
  EXPECT_EQ(catalog["mixedKey"], "mixed");
  EXPECT_EQ(catalog["subjects"][0]["key"], "math");
  EXPECT_EQ(catalog["subjects"][0]["editions"][0]["value"], "pep");
  EXPECT_EQ(catalog["subjects"][0]["editions"][0]["grades"][0]["types"][0].size(), 3u);
  EXPECT_EQ(catalog["tiers"].size(), 4u);
  EXPECT_EQ(catalog["quizTypes"][3]["label"], "填空题");

  Json mixed = call("mixed_subjects", R"({"grade":"g1"})").value;
  EXPECT_EQ(mixed[0]["key"], "math");
  EXPECT_TRUE(call("mixed_subjects", R"({"grade":"g0"})").value.empty());
}

TEST(Dispatcher, GenOneHonoursUnitKeys) {
  // An empty `onlyKeys` is not the same as a missing one: the empty list allows no type and gives
  // no problems, while the next call leaves it out and gets all five.
  Outcome none = call("gen_one", R"({"subject":"math","grade":"g1","count":5,"onlyKeys":[]})");
  EXPECT_TRUE(none.value.empty());
  Outcome story = call("gen_one", R"({"subject":"math","grade":"g1","count":5,"tier":2,"seed":1})");
  // Without this check an empty result would pass, since the loop below would have nothing to look
  // at.
  ASSERT_EQ(story.value.size(), 5u);
  for (const auto& problem : story.value) {
    EXPECT_NE(problem["question"].get<std::string>().find("？"), std::string::npos);
  }
}

}  // namespace
}  // namespace quillo::api
