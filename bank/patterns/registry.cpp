// The classic generator registry: key, grades and source label per generator.
#include "bank/classic/classic_generators.h"
#include "bank/patterns/patterns.h"

namespace quillo::bank {

namespace {

using namespace classic;

// Wraps a classic generator in the signature that GenDef::gen stores. The generator is a template
// argument rather than a captured value, so each instantiation is an ordinary function whose
// address fits the PatternGenerator pointer.
template <ClassicGenerator generate>
std::optional<QuizItem> rawItem(Random& random) {
  auto drawn = generate(random);
  // Rejected parameters pass through as an empty result, so the caller can draw again rather than
  // receive a half-filled item.
  if (!drawn) return std::nullopt;
  // Subject, source label and bank flag are not set here; generatedItem in transforms.cpp stamps
  // them after the draw.
  QuizItem item;
  item.question = std::move(drawn->question);
  item.answer = std::move(drawn->answer);
  item.accepted = std::move(drawn->accepted);
  // A kind stated by the generator takes precedence. When it is empty and the item has no type,
  // generatedItem falls back to the kind in the GenDef row.
  item.answerKind = std::move(drawn->answerKind);
  return item;
}

// Choice generators deliver whole items, so nothing is copied field by field; the wrapper only
// gives them the PatternGenerator signature.
template <ChoiceGenerator generate>
std::optional<QuizItem> choiceItem(Random& random) {
  return generate(random);
}

}  // namespace

// Grades are compared as whole strings, so a row serves exactly the grades it lists: g8 picks
// eqSystem, linearFn and pythagoras. The table is a function-local static, built on the first call
// and constant afterwards, because GEN_INDEX and the selected sources keep pointers to its rows.
const std::vector<GenDef>& MATH_GENS() {
  static const std::vector<GenDef> gens = {
      {"lineup", {"g2"}, "期末常考·排队问题", rawItem<lineup>, "quantity"},
      {"ropeLeft", {"g2"}, "期末常考·加减应用", rawItem<ropeLeft>, "quantity"},
      {"chickRabbit",
       {"g3", "g4", "g5", "g6"},
       "应用题经典·鸡兔同笼",
       rawItem<chickRabbit>,
       "quantity"},
      {"meet", {"g4", "g5", "g6"}, "应用题经典·相遇问题", rawItem<meet>, "quantity"},
      {"chase", {"g4", "g5", "g6"}, "应用题经典·追及问题", rawItem<chase>, "quantity"},
      {"workTogether", {"g5", "g6"}, "应用题经典·工程问题", rawItem<workTogether>, "quantity"},
      {"treeBoth", {"g3", "g4", "g5"}, "应用题经典·植树问题", rawItem<treeBoth>, "quantity"},
      {"treeRound", {"g4", "g5"}, "应用题经典·封闭植树", rawItem<treeRound>, "quantity"},
      {"sumDiff", {"g3", "g4"}, "应用题经典·和差问题", rawItem<sumDiff>, "number"},
      {"sumMulti", {"g3", "g4", "g5"}, "应用题经典·和倍问题", rawItem<sumMulti>, "number"},
      {"diffMulti", {"g4", "g5"}, "应用题经典·差倍问题", rawItem<diffMulti>, "number"},
      {"profitLoss", {"g5", "g6"}, "应用题经典·盈亏问题", rawItem<profitLoss>, "quantity"},
      {"restore1", {"g3", "g4", "g5"}, "应用题经典·还原问题", rawItem<restore1>, "number"},
      {"restore2", {"g4", "g5"}, "应用题经典·还原问题", rawItem<restore2>, "number"},
      {"age", {"g4", "g5", "g6"}, "应用题经典·年龄问题", rawItem<age>, "quantity"},
      {"normalize1", {"g4", "g5"}, "应用题经典·归一问题", rawItem<normalize1>, "quantity"},
      {"average", {"g3", "g4", "g5"}, "期末常考·平均数", rawItem<average>, "quantity"},
      {"avgSpeed", {"g5", "g6"}, "应用题经典·平均速度", rawItem<avgSpeed>, "quantity"},
      {"area", {"g3", "g4", "g5", "g6"}, "期末常考·长方形面积", rawItem<area>, "quantity"},
      {"cubeVol", {"g5"}, "期末常考·正方体体积", rawItem<cubeVol>, "quantity"},
      {"circleArea", {"g6"}, "期末常考·圆的面积", rawItem<circleArea>, "quantity"},
      {"cylinderVol", {"g6"}, "期末常考·圆柱体积", rawItem<cylinderVol>, "quantity"},
      {"concentration", {"g6"}, "应用题经典·浓度问题", rawItem<concentration>, "percent"},
      {"discount", {"g6"}, "期末常考·折扣", rawItem<discount>, "quantity"},
      {"discountBack", {"g6"}, "期末常考·折扣逆推", rawItem<discountBack>, "quantity"},
      {"attendance", {"g6"}, "期末常考·百分数", rawItem<attendance>, "quantity"},
      {"ratio", {"g6"}, "期末常考·比的应用", rawItem<ratio>, "number"},
      {"scale", {"g6"}, "期末常考·比例尺", rawItem<scale>, "term"},
      {"fractionApp", {"g5", "g6"}, "期末常考·分数应用", rawItem<fractionApp>, "quantity"},
      {"fractionDiv", {"g6"}, "期末常考·分数除法应用", rawItem<fractionDiv>, "quantity"},
      {"rationalMix", {"g7"}, "期末常考·有理数混合运算", rawItem<rationalMix>, "number"},
      {"consecutive", {"g7"}, "期末常考·一元一次方程应用", rawItem<consecutive>, "number"},
      {"supplement", {"g7"}, "期末常考·余角补角", rawItem<supplement>, "quantity"},
      {"linearEq", {"g7"}, "期末常考·解方程", rawItem<linearEq>, "number"},
      {"eqSystem", {"g8"}, "中考高频·二元一次方程组", rawItem<eqSystem>, "number"},
      {"linearFn", {"g8"}, "期末常考·一次函数求值", rawItem<linearFn>, "number"},
      {"pythagoras", {"g8"}, "中考高频·勾股定理", rawItem<pythagoras>, "number"},
      {"quadRoot", {"g9"}, "中考高频·一元二次方程", rawItem<quadRoot>, "number"},
      {"diceProb", {"g9"}, "中考高频·概率", rawItem<diceProb>, "number"},
      {"similar", {"g9"}, "中考高频·相似三角形", rawItem<similar>, "term"},
      {"sector", {"g9"}, "中考高频·扇形面积", rawItem<sector>, "number"},
      {"quadraticVertex", {"g9"}, "中考高频·二次函数", rawItem<quadraticVertex>, "number"},
  };
  return gens;
}

// The rows cover g8 and g9 only. phBuoyancy and phPower list both, so g8 selects seven generators
// and g9 five.
const std::vector<GenDef>& PHYS_GENS() {
  static const std::vector<GenDef> gens = {
      {"phSpeed", {"g8"}, "期末常考·平均速度", rawItem<phSpeed>, "quantity"},
      {"phDensity", {"g8"}, "期末常考·密度", rawItem<phDensity>, "quantity"},
      {"phGravity", {"g8"}, "期末常考·重力", rawItem<phGravity>, "quantity"},
      {"phPressure", {"g8"}, "中考高频·压强", rawItem<phPressure>, "quantity"},
      {"phBuoyancy", {"g8", "g9"}, "中考高频·浮力", rawItem<phBuoyancy>, "quantity"},
      {"phWork", {"g8"}, "期末常考·功", rawItem<phWork>, "quantity"},
      {"phPower", {"g8", "g9"}, "期末常考·功率", rawItem<phPower>, "quantity"},
      {"phOhm", {"g9"}, "中考高频·欧姆定律", rawItem<phOhm>, "quantity"},
      {"phElecPower", {"g9"}, "中考高频·电功率", rawItem<phElecPower>, "quantity"},
      {"phEnergy", {"g9"}, "中考高频·电能", rawItem<phEnergy>, "quantity"},
  };
  return gens;
}

// Both rows are for g9, so in other grades chemistry can draw only on its fact table.
const std::vector<GenDef>& CHEM_GENS() {
  static const std::vector<GenDef> gens = {
      {"chMr", {"g9"}, "中考高频·相对分子质量", rawItem<chMr>, "number"},
      {"chMassFraction", {"g9"}, "中考高频·溶质质量分数", rawItem<chMassFraction>, "percent"},
  };
  return gens;
}

// The rows leave out the fifth field, so answerKind keeps its empty default and the fallback in
// generatedItem has nothing to add.
const std::vector<GenDef>& EN_GENS() {
  static const std::vector<GenDef> gens = {
      {"enCompare", {"g6"}, "期末常考·比较级", choiceItem<enCompare>},
      {"enProgressive", {"g5"}, "期末常考·现在进行时", choiceItem<enProgressive>},
      {"enThird", {"g5", "g7"}, "期末常考·一般现在时", choiceItem<enThird>},
      {"enThereBe", {"g5", "g6"}, "期末常考·there be 句型", choiceItem<enThereBe>},
      {"enWh", {"g7"}, "期末常考·疑问词", choiceItem<enWh>},
      {"enPrep", {"g7"}, "期末常考·介词", choiceItem<enPrep>},
      {"enSinceFor", {"g8"}, "中考高频·现在完成时", choiceItem<enSinceFor>},
      {"enPassive", {"g9"}, "中考高频·被动语态", choiceItem<enPassive>},
      {"enObjectClause", {"g9"}, "中考高频·宾语从句", choiceItem<enObjectClause>},
      {"enModal", {"g7", "g8"}, "期末常考·情态动词", choiceItem<enModal>},
  };
  return gens;
}

// The capacity belongs to each generator, not to the group: selectSources copies it into every
// generator source, so math in g8 yields three sources of 60 each. Calling the table functions in
// the initializer builds the tables before their addresses are stored.
const std::vector<GenGroup>& GEN_GROUPS() {
  static const std::vector<GenGroup> groups = {
      {"math", 60, &MATH_GENS()},
      {"physics", 60, &PHYS_GENS()},
      {"chemistry", 60, &CHEM_GENS()},
      {"english", 40, &EN_GENS()},
  };
  return groups;
}

const std::map<std::string, std::map<std::string, const GenDef*>>& GEN_INDEX() {
  static const auto index = [] {
    std::map<std::string, std::map<std::string, const GenDef*>> built;
    for (const auto& group : GEN_GROUPS()) {
      // The loop binds def by reference, since the stored pointer must aim at the table row and
      // not at a copy. With emplace the first row wins when a key repeats within a subject, so a
      // later duplicate could not be found through the index.
      for (const auto& def : *group.gens) built[group.subject].emplace(def.key, &def);
    }
    return built;
  }();
  return index;
}

}  // namespace quillo::bank
