// Recomputes every mathematics answer of the bank, and the calculated science
// answers, from the numbers in the question, in exact rational arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "bank/exam_bank.h"

namespace quillo::bank {
namespace {

// An exact rational number, kept in lowest terms with a positive denominator.
struct Q {
  long long n;
  long long d = 1;
};

Q reduced(long long n, long long d) {
  const long long g = std::gcd(n, d);
  Q q{n / g, d / g};
  if (q.d < 0) q = {-q.n, -q.d};
  return q;
}

Q operator+(Q a, Q b) {
  return reduced(a.n * b.d + b.n * a.d, a.d * b.d);
}
Q operator-(Q a, Q b) {
  return reduced(a.n * b.d - b.n * a.d, a.d * b.d);
}
Q operator*(Q a, Q b) {
  return reduced(a.n * b.n, a.d * b.d);
}
Q operator/(Q a, Q b) {
  return reduced(a.n * b.d, a.d * b.n);
}
Q operator-(Q a) {
  return {-a.n, a.d};
}
bool operator<(Q a, Q b) {
  return a.n * b.d < b.n * a.d;
}
Q operator""_q(unsigned long long n) {
  return {static_cast<long long>(n), 1};
}

// A decimal as written in a question: "2.5" is 25/10.
Q dec(const std::string& text) {
  const auto point = text.find('.');
  if (point == std::string::npos) return {std::stoll(text), 1};
  long long scale = 1;
  for (std::size_t i = point + 1; i < text.size(); ++i) scale *= 10;
  return reduced(std::stoll(text.substr(0, point) + text.substr(point + 1)), scale);
}

// The square root of a perfect square.
Q root(Q q) {
  const auto n = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(q.n))));
  const auto d = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(q.d))));
  EXPECT_TRUE(n * n == q.n && d * d == q.d) << q.n << "/" << q.d << " is not a perfect square";
  return {n, d};
}

// Exact decimal text of a terminating value, without trailing zeros.
std::string decimal(Q q) {
  std::string text = q.n < 0 ? "-" : "";
  long long n = q.n < 0 ? -q.n : q.n;
  text += std::to_string(n / q.d);
  n %= q.d;
  if (n != 0) text += ".";
  for (int digits = 0; n != 0; ++digits) {
    if (digits == 12) {
      ADD_FAILURE() << q.n << "/" << q.d << " does not terminate";
      break;
    }
    n *= 10;
    text += std::to_string(n / q.d);
    n %= q.d;
  }
  return text;
}

std::string fraction(Q q) {
  return q.d == 1 ? std::to_string(q.n) : std::to_string(q.n) + "/" + std::to_string(q.d);
}

std::string ratio(Q q) {
  return std::to_string(q.n) + ":" + std::to_string(q.d);
}

// x² + bx + c in the question notation ("x² - x - 6").
std::string monicQuadratic(long long b, long long c) {
  std::string text = "x²";
  if (b != 0) {
    text += b < 0 ? " - " : " + ";
    text += (b == 1 || b == -1) ? "x" : std::to_string(b < 0 ? -b : b) + "x";
  }
  if (c != 0) text += (c < 0 ? " - " : " + ") + std::to_string(c < 0 ? -c : c);
  return text;
}

struct Worked {
  std::string snippet;              // picks the entry: a text only its question contains
  std::vector<std::string> givens;  // numbers the computation uses, as the question prints them
  std::string answer;               // the answer computed from them
};

const Q PI = dec("3.14");
const Q CM_PER_KM = 100000_q;

const std::vector<Worked>& workedAnswers() {
  static const std::vector<Worked> table = {
      {"从前往后数", {"6", "4"}, decimal(6_q + 4_q - 1_q) + " 人"},
      {"图书角原有", {"45", "18", "12"}, decimal(45_q - 18_q + 12_q) + " 本"},
      {"鸡和兔共", {"8", "22"}, decimal((22_q - 2_q * 8_q) / (4_q - 2_q)) + " 只"},
      {"两端都要种", {"20", "5"}, decimal(20_q / 5_q + 1_q) + " 棵"},
      {"两个数的和", {"50", "14"}, decimal((50_q + 14_q) / 2_q)},
      {"先减去 5", {"5", "3", "4", "10"}, decimal((10_q - 4_q) * 3_q + 5_q)},
      {"正方形花坛", {"4"}, decimal(4_q * 4_q) + " 米"},
      {"长方形菜地", {"8", "5"}, decimal(8_q * 5_q) + " 平方米"},
      {"三次数学测验", {"88", "92", "96"}, decimal((88_q + 92_q + 96_q) / 3_q) + " 分"},
      {"一辆汽车", {"3", "216"}, decimal(216_q / 3_q) + " 千米/小时"},
      {"圆形花坛", {"60", "3"}, decimal(60_q / 3_q) + " 盆"},
      {"桃树的棵数", {"3", "48"}, decimal(48_q / (3_q - 1_q)) + " 棵"},
      {"笔记本", {"4", "12", "100"}, decimal(100_q - 4_q * 12_q) + " 元"},
      {"生产 450 个零件", {"3", "5", "450", "8"}, decimal(450_q / (3_q * 5_q) * 5_q * 8_q) + " 个"},
      {"今年爸爸", {"36", "8", "3"}, decimal((36_q - 8_q) / (3_q - 1_q) - 8_q) + " 年"},
      {"相距 360 千米", {"360", "65", "55"}, decimal(360_q / (65_q + 55_q)) + " 小时"},
      {"一项工程", {"10", "15"}, decimal(1_q / (1_q / 10_q + 1_q / 15_q)) + " 天"},
      {"分铅笔", {"5", "8", "7", "4"}, decimal((8_q + 4_q) / (7_q - 5_q)) + " 人"},
      // Up and down the same path: twice the way over the whole time.
      {"上山",
       {"40", "30", "60"},
       decimal(2_q * 40_q * 30_q / (30_q + 40_q * 30_q / 60_q)) + " 米"},
      {"正方体的棱长", {"3"}, decimal(3_q * 3_q * 3_q) + " 立方分米"},
      {"3x + 5 = 20", {}, decimal((20_q - 5_q) / 3_q)},
      {"第一天看了全书", {"1/4", "2/5"}, fraction(1_q / 4_q + 2_q / 5_q)},
      {"哥哥从家出发", {"200", "60", "100"}, decimal(200_q / (100_q - 60_q)) + " 分钟"},
      {"3/4 和 5/7", {}, fraction(5_q / 7_q < 3_q / 4_q ? 3_q / 4_q : 5_q / 7_q)},
      {"两端都不种", {"100", "5"}, decimal(100_q / 5_q - 1_q) + " 棵"},
      {"一列火车", {"2.5", "300"}, decimal(300_q / dec("2.5")) + " 千米"},
      {"打八折", {"200"}, decimal(200_q * dec("0.8")) + " 元"},
      {"降低了百分之几", {"50", "40"}, decimal((50_q - 40_q) / 50_q * 100_q) + "%"},
      {"地图上", {"5", "25"}, "1:" + decimal(25_q * CM_PER_KM / 5_q)},
      {"圆的半径是 6 厘米", {"3.14"}, decimal(PI * 6_q * 6_q) + " 平方厘米"},
      {"圆柱的底面半径", {"2", "5", "3.14"}, decimal(PI * 2_q * 2_q * 5_q) + " 立方分米"},
      // The salt stays; the new total weight is the salt over the new rate.
      {"含盐率为 20%", {"50", "10%"}, decimal(50_q * dec("0.2") / dec("0.1") - 50_q) + " 克"},
      {"读了 120 页", {"120", "3/5"}, decimal(120_q / (3_q / 5_q)) + " 页"},
      {"按 2:3 分给", {"60"}, decimal(60_q * 3_q / (2_q + 3_q)) + " 个"},
      {"打八五折", {"170"}, decimal(170_q / dec("0.85")) + " 元"},
      {"龟和鹤", {"20", "56"}, decimal((56_q - 2_q * 20_q) / (4_q - 2_q)) + " 只"},
      {"(-2)³ × (-3) + 18 ÷ 3", {}, decimal((-2_q) * (-2_q) * (-2_q) * (-3_q) + 18_q / 3_q)},
      // x workers make 1000x screws; the other 35 - x make 1500 (35 - x) nuts, twice as many.
      {"螺钉",
       {"35", "1000", "1500", "2"},
       decimal(1500_q * 35_q / (2_q * 1000_q + 1500_q)) + " 人"},
      {"余角是 20°", {}, decimal(180_q - (90_q - 20_q)) + "°"},
      // |x - 3| = 5 has the roots 3 + 5 and 3 - 5; only the second is negative.
      {"|x - 3| = 5", {}, decimal(3_q - 5_q)},
      {"y = 2x - 3", {"4"}, decimal(2_q * 4_q - 3_q)},
      {"直角边分别是", {"6", "8"}, decimal(root(6_q * 6_q + 8_q * 8_q)) + " 厘米"},
      {"x + y = 10，x - y = 4", {}, decimal((10_q + 4_q) / 2_q)},
      {"(x + 2)(x - 3)", {}, monicQuadratic(2 + -3, 2 * -3)},
      {"AB = 10 厘米", {"6"}, decimal(10_q * 6_q) + " 平方厘米"},
      {"x² - 5x + 6 = 0", {}, decimal((5_q + root(5_q * 5_q - 4_q * 6_q)) / 2_q)},
      {"2 个红球和 4 个白球", {}, fraction(2_q / (2_q + 4_q))},
      {"相似比是 2:3", {}, ratio((2_q / 3_q) * (2_q / 3_q))},
      {"扇形", {"6", "90", "3.14"}, decimal(PI * 6_q * 6_q * 90_q / 360_q)},
      // The minimum of x² + bx + c is c - b²/4.
      {"y = x² - 4x + 1", {}, decimal(1_q - 4_q * 4_q / 4_q)},
      {"百米赛跑", {"12.5"}, decimal(100_q / dec("12.5")) + " m/s"},
      {"100 W 的电灯", {"10"}, decimal(100_q / 1000_q * 10_q) + " 度"},
      {"电压是 6 V", {"0.5"}, decimal(6_q / dec("0.5")) + " Ω"},
      {"弹簧测力计", {"15", "5"}, decimal(15_q - 5_q) + " N"},
      {"CO₂", {"12", "16"}, decimal(12_q + 2_q * 16_q)},
  };
  return table;
}

TEST(ExamBankArithmetic, EachWorkedAnswerMatchesItsOneEntry) {
  for (const auto& worked : workedAnswers()) {
    SCOPED_TRACE(worked.snippet);
    std::vector<const BankEntry*> matches;
    for (const auto& entry : EXAM_BANK()) {
      if (entry.question.find(worked.snippet) != std::string::npos) matches.push_back(&entry);
    }
    ASSERT_EQ(matches.size(), 1u);
    const BankEntry& entry = *matches.front();
    for (const auto& given : worked.givens) {
      EXPECT_NE(entry.question.find(given), std::string::npos) << given << " not in the question";
    }
    EXPECT_EQ(entry.answer, worked.answer) << entry.question;
  }
}

TEST(ExamBankArithmetic, EveryMathematicsEntryIsRecomputed) {
  for (const auto& entry : EXAM_BANK()) {
    if (entry.subject != "math") continue;
    const auto covered =
        std::count_if(workedAnswers().begin(), workedAnswers().end(), [&](const Worked& worked) {
          return entry.question.find(worked.snippet) != std::string::npos;
        });
    EXPECT_EQ(covered, 1) << entry.question;
  }
}

}  // namespace
}  // namespace quillo::bank
