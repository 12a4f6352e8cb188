// Every physics item states what its answer is, and a pupil's answer is read
// as that: a quantity in any notation and unit spelling, a term by its core.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "generators/physics/physics_problems.h"

namespace quillo::physics {
namespace {

constexpr int SEEDS = 300;

// Keys the engine's readers cannot read yet: units its unit table does not
// list and ratios ("2 : 1"). They are graded by the text rules meanwhile; a
// row goes once the engine reads it.
bool awaitsTheEngine(const std::string& key) {
  // Each tail includes the space before the unit, so it matches the whole unit: a key ending in "
  // km/s" is skipped, one ending in " m/s" or " km/h" is not.
  for (std::string_view tail : {" km/s", " N/C", " N·m²/kg²", " J/kg"}) {
    if (key.ends_with(tail)) return true;
  }
  return key.find(" : ") != std::string::npos;
}

TEST(PhysicsAnswerKinds, EveryTypeStatesAKindThatReadsItsKeys) {
  for (const auto& grade : physicsProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 0; seed < SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        auto stated = parseStatedKind(problem.answerKind);
        // Has to stop the test, because `stated` is dereferenced below.
        ASSERT_TRUE(stated.has_value()) << type.key << ": \"" << problem.answerKind << "\"";
        EXPECT_NE(stated->kind, AnswerKind::text) << type.key << ": " << problem.question;
        // A key its kind cannot read would be graded by the old text rules.
        std::vector<std::string> keys{problem.answer};
        // The accepted alternatives are tested too, since each of them must be readable under the
        // one kind the problem states.
        keys.insert(keys.end(), problem.accepted.begin(), problem.accepted.end());
        for (const auto& key : keys) {
          if (awaitsTheEngine(key)) continue;
          // Grading a key against itself is the least a kind must manage; any outcome but right
          // means the kind cannot read its own key.
          EXPECT_EQ(gradeByKind(*stated, key, key, problem.orderFree).outcome, KindOutcome::right)
              << type.key << " (" << problem.answerKind << "): " << key;
        }
      }
    }
  }
}

// The first draw of the type whose question holds `needle`, as a fill-in item.
QuizItem fillInWith(const std::string& typeKey, const std::string& needle) {
  for (const auto& grade : physicsProblems().grades) {
    for (const auto& type : grade.types) {
      if (type.key != typeKey) continue;
      // Seeds are tried in rising order, so the same draw is found on each run while the generator
      // stays unchanged. The high limit gives rare table rows a chance to turn up.
      for (int seed = 0; seed < 20000; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        if (problem.question.find(needle) == std::string::npos) continue;
        QuizItem item = fromRawProblem(problem);
        // Set after the conversion, so the typed text is graded as a fill-in whatever type the
        // item had before.
        item.type = "blank";
        return item;
      }
    }
  }
  // Reached for an unknown type key as well as for text that was never drawn. The failure is
  // recorded without stopping, and the empty item lets the caller go on to its next case.
  ADD_FAILURE() << typeKey << " never asks " << needle;
  return {};
}

// Goes through gradeAnswer, the full path of a pupil's answer. Heating 1 kg of water by 30 ℃ takes
// 4200 × 30 = 126000 J, so 1.26×10⁵ passes in several notations and even without a unit, while a
// wrong power of ten or the unit W fails. Lists may change their order but not lose a member, and
// a term may have extra words around its core.
TEST(PhysicsAnswerKinds, AnswersAreReadAsTheirKind) {
  struct Case {
    const char* type;
    // A part of the question and not the whole of it. It must be distinctive, because the first
    // draw that contains it is the one graded: "36 km/h 换算成 m/s" picks the conversion whose answer
    // is 10 m/s.
    const char* question;
    const char* typed;
    bool right;
  };
  const std::vector<Case> cases = {
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26×10⁵ J", true},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "126000 J", true},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26*10^5焦", true},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26×10⁵", true},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26×10⁴ J", false},
      {"thermal", "把 1 kg 水从 20 ℃ 加热到 50 ℃", "1.26×10⁵ W", false},
      {"avgSpeed", "前一半路程以 40 km/h 行驶，后一半路程以 60 km/h", "48 千米/时", true},
      {"avgSpeed", "前一半路程以 40 km/h 行驶，后一半路程以 60 km/h", "48 m/s", false},
      {"avgSpeed", "前一半路程以 40 km/h 行驶，后一半路程以 60 km/h", "50 km/h", false},
      {"power", "功率 25 W 的用电器正常工作 2 h", "0.05度", true},
      {"power", "功率 25 W 的用电器正常工作 2 h", "0.05 kW", false},
      {"unitConv", "36 km/h 换算成 m/s", "10 m/s", true},
      {"unitConv", "36 km/h 换算成 m/s", "10 km/h", false},
      {"optics", "光在水中的传播速度为 2.25×10⁸ m/s", "4/3", true},
      {"optics", "光在水中的传播速度为 2.25×10⁸ m/s", "1.33", true},
      {"optics", "光在水中的传播速度为 2.25×10⁸ m/s", "3/4", false},
      {"radiusRatio", "动量之比 2 : 1，电荷量之比 1 : 2", "4:1", true},
      {"radiusRatio", "动量之比 2 : 1，电荷量之比 1 : 2", "1 : 4", false},
      {"elecCommon", "对人体安全的电压不高于", "36伏", true},
      {"elecCommon", "电压表接入电路的方式", "并联", true},
      {"elecCommon", "电压表接入电路的方式", "与被测用电器并联", true},
      {"elecCommon", "电压表接入电路的方式", "串联", false},
      {"elecCommon", "影响导体电阻大小的因素", "长度、材料、温度和横截面积", true},
      {"elecCommon", "影响导体电阻大小的因素", "材料、长度和横截面积", false},
      {"phase", "用酒精擦拭皮肤感到凉爽", "汽化", true},
      {"phase", "用酒精擦拭皮肤感到凉爽", "蒸发", true},
      {"phase", "用酒精擦拭皮肤感到凉爽", "液化", false},
      {"phase", "干冰发生的物态变化", "升华", true},
      {"phase", "干冰制造的“白雾”的形成", "液化", true},
      {"phase", "干冰制造的“白雾”的形成", "升华", false},
      {"soundLight", "真空中的光速", "3×10^5 km/s", true},
      {"soundLight", "真空中的光速", "3×10^8 km/s", false},
      {"soundLight", "声音的三个特性", "音色、音调、响度", true},
      {"soundLight", "人耳能听到的声音的频率范围", "20~20000Hz", true},
      {"soundLight", "人耳能听到的声音的频率范围", "20Hz-20000Hz", true},
      {"soundLight", "人耳能听到的声音的频率范围", "20~2000 Hz", false},
      {"soundLight", "平面镜所成像的虚实", "虚像", true},
      {"soundLight", "平面镜所成像的虚实", "实像", false},
      {"thermalCommon", "汽油机一个工作循环包含的冲程数", "4", true},
      {"thermalCommon", "汽油机一个工作循环中对外做功的次数", "2 次", false},
      {"thermalCommon", "扩散现象说明", "无规则运动", true},
      {"astro", "地球同步卫星的周期", "24小时", true},
      {"astro", "首先较准确地测出引力常量的科学家", "卡文迪许", true},
      {"atomic", "核反应中的质量亏损对应", "释放核能", true},
  };
  for (const auto& c : cases) {
    QuizItem item = fillInWith(c.type, c.question);
    EXPECT_EQ(gradeAnswer(item, c.typed).correct, c.right)
        << c.question << " (" << item.answerKind << " \"" << item.answer << "\") typed " << c.typed;
  }
}

}  // namespace
}  // namespace quillo::physics
