// The classic generator registry: key, grades and source label per generator.
#include "bank/classic/classic_generators.h"
#include "bank/patterns/patterns.h"

namespace quillo::bank {

namespace {

using namespace classic;

template <ClassicGenerator generate>
std::optional<QuizItem> rawItem(Random& random) {
  auto drawn = generate(random);
  if (!drawn) return std::nullopt;
  QuizItem item;
  item.question = std::move(drawn->question);
  item.answer = std::move(drawn->answer);
  return item;
}

template <ChoiceGenerator generate>
std::optional<QuizItem> choiceItem(Random& random) {
  return generate(random);
}

}  // namespace

const std::vector<GenDef>& MATH_GENS() {
  static const std::vector<GenDef> gens = {
      {"lineup", {"g2"}, "期末常考·排队问题", rawItem<lineup>},
      {"ropeLeft", {"g2"}, "期末常考·加减应用", rawItem<ropeLeft>},
      {"chickRabbit", {"g3", "g4", "g5", "g6"}, "应用题经典·鸡兔同笼", rawItem<chickRabbit>},
      {"meet", {"g4", "g5", "g6"}, "应用题经典·相遇问题", rawItem<meet>},
      {"chase", {"g4", "g5", "g6"}, "应用题经典·追及问题", rawItem<chase>},
      {"workTogether", {"g5", "g6"}, "应用题经典·工程问题", rawItem<workTogether>},
      {"treeBoth", {"g3", "g4", "g5"}, "应用题经典·植树问题", rawItem<treeBoth>},
      {"treeRound", {"g4", "g5"}, "应用题经典·封闭植树", rawItem<treeRound>},
      {"sumDiff", {"g3", "g4"}, "应用题经典·和差问题", rawItem<sumDiff>},
      {"sumMulti", {"g3", "g4", "g5"}, "应用题经典·和倍问题", rawItem<sumMulti>},
      {"diffMulti", {"g4", "g5"}, "应用题经典·差倍问题", rawItem<diffMulti>},
      {"profitLoss", {"g5", "g6"}, "应用题经典·盈亏问题", rawItem<profitLoss>},
      {"restore1", {"g3", "g4", "g5"}, "应用题经典·还原问题", rawItem<restore1>},
      {"restore2", {"g4", "g5"}, "应用题经典·还原问题", rawItem<restore2>},
      {"age", {"g4", "g5", "g6"}, "应用题经典·年龄问题", rawItem<age>},
      {"normalize1", {"g4", "g5"}, "应用题经典·归一问题", rawItem<normalize1>},
      {"average", {"g3", "g4", "g5"}, "期末常考·平均数", rawItem<average>},
      {"avgSpeed", {"g5", "g6"}, "应用题经典·平均速度", rawItem<avgSpeed>},
      {"area", {"g3", "g4", "g5", "g6"}, "期末常考·长方形面积", rawItem<area>},
      {"cubeVol", {"g5"}, "期末常考·正方体体积", rawItem<cubeVol>},
      {"circleArea", {"g6"}, "期末常考·圆的面积", rawItem<circleArea>},
      {"cylinderVol", {"g6"}, "期末常考·圆柱体积", rawItem<cylinderVol>},
      {"concentration", {"g6"}, "应用题经典·浓度问题", rawItem<concentration>},
      {"discount", {"g6"}, "期末常考·折扣", rawItem<discount>},
      {"discountBack", {"g6"}, "期末常考·折扣逆推", rawItem<discountBack>},
      {"attendance", {"g6"}, "期末常考·百分数", rawItem<attendance>},
      {"ratio", {"g6"}, "期末常考·比的应用", rawItem<ratio>},
      {"scale", {"g6"}, "期末常考·比例尺", rawItem<scale>},
      {"fractionApp", {"g5", "g6"}, "期末常考·分数应用", rawItem<fractionApp>},
      {"fractionDiv", {"g6"}, "期末常考·分数除法应用", rawItem<fractionDiv>},
      {"rationalMix", {"g7"}, "期末常考·有理数混合运算", rawItem<rationalMix>},
      {"consecutive", {"g7"}, "期末常考·一元一次方程应用", rawItem<consecutive>},
      {"supplement", {"g7"}, "期末常考·余角补角", rawItem<supplement>},
      {"linearEq", {"g7"}, "期末常考·解方程", rawItem<linearEq>},
      {"eqSystem", {"g8"}, "中考高频·二元一次方程组", rawItem<eqSystem>},
      {"linearFn", {"g8"}, "期末常考·一次函数求值", rawItem<linearFn>},
      {"pythagoras", {"g8"}, "中考高频·勾股定理", rawItem<pythagoras>},
      {"quadRoot", {"g9"}, "中考高频·一元二次方程", rawItem<quadRoot>},
      {"diceProb", {"g9"}, "中考高频·概率", rawItem<diceProb>},
      {"similar", {"g9"}, "中考高频·相似三角形", rawItem<similar>},
      {"sector", {"g9"}, "中考高频·扇形面积", rawItem<sector>},
      {"quadraticVertex", {"g9"}, "中考高频·二次函数", rawItem<quadraticVertex>},
  };
  return gens;
}

const std::vector<GenDef>& PHYS_GENS() {
  static const std::vector<GenDef> gens = {
      {"phSpeed", {"g8"}, "期末常考·平均速度", rawItem<phSpeed>},
      {"phDensity", {"g8"}, "期末常考·密度", rawItem<phDensity>},
      {"phGravity", {"g8"}, "期末常考·重力", rawItem<phGravity>},
      {"phPressure", {"g8"}, "中考高频·压强", rawItem<phPressure>},
      {"phBuoyancy", {"g8", "g9"}, "中考高频·浮力", rawItem<phBuoyancy>},
      {"phWork", {"g8"}, "期末常考·功", rawItem<phWork>},
      {"phPower", {"g8", "g9"}, "期末常考·功率", rawItem<phPower>},
      {"phOhm", {"g9"}, "中考高频·欧姆定律", rawItem<phOhm>},
      {"phElecPower", {"g9"}, "中考高频·电功率", rawItem<phElecPower>},
      {"phEnergy", {"g9"}, "中考高频·电能", rawItem<phEnergy>},
  };
  return gens;
}

const std::vector<GenDef>& CHEM_GENS() {
  static const std::vector<GenDef> gens = {
      {"chMr", {"g9"}, "中考高频·相对分子质量", rawItem<chMr>},
      {"chMassFraction", {"g9"}, "中考高频·溶质质量分数", rawItem<chMassFraction>},
  };
  return gens;
}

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
      for (const auto& def : *group.gens) built[group.subject].emplace(def.key, &def);
    }
    return built;
  }();
  return index;
}

}  // namespace quillo::bank
