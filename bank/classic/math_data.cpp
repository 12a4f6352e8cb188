// Givens of the classic mathematics word problems. Each table is chosen so
// that the computed answer is a whole number or a decimal that terminates.
#include "bank/classic/classic_data.h"

namespace quillo::bank::classic {

namespace {

// clang-format off
constexpr WorkTogetherRow WORK_TOGETHER[] = {
    {10, 15},
    {5, 20},
    {6, 12},
    {6, 3},
    {12, 4},
    {9, 18},
    {8, 24},
    {12, 24},
    {18, 9},
    {15, 10},
    {20, 30},
    {4, 12},
};

// Twice the product divided by the sum is whole in each row: 3 and 6 give 36 / 9 = 4, 5 and 20
// give 200 / 25 = 8.
constexpr RoundTripRow ROUND_TRIP[] = {
    {3, 6},
    {4, 12},
    {6, 12},
    {5, 20},
};

constexpr int RADII[] = {2, 4, 5, 6, 10};

constexpr CylinderRow CYLINDERS[] = {
    {2, 5},
    {2, 10},
    {3, 5},
    {3, 10},
};

// The first value is a whole percentage of the sum of both: 15 and 35 give 15 / 50 = 30%. A new
// row must keep that.
constexpr SolutionRow SALT_WATER[] = {
    {20, 80},
    {25, 100},
    {15, 35},
    {30, 70},
    {10, 40},
    {20, 30},
    {30, 120},
};

// Each product is a multiple of 10, so taking the second value as tenths leaves a whole result:
// 150 × 8 / 10 = 120.
constexpr DiscountRow DISCOUNTS[] = {
    {100, 8},
    {200, 8},
    {150, 8},
    {300, 7},
    {100, 7},
    {250, 8},
    {400, 9},
    {500, 8},
};

// The second value, as a percentage of the first, is whole: 96% of 25 is 24.
constexpr AttendanceRow ATTENDANCE[] = {
    {50, 96},
    {40, 95},
    {25, 96},
    {50, 92},
    {200, 97},
    {40, 90},
    {25, 92},
    {20, 95},
};

// Each pair is already in lowest terms, with the smaller number first.
constexpr RatioRow RATIOS[] = {
    {3, 5},
    {2, 3},
    {1, 2},
    {3, 4},
    {5, 7},
};

// The second value is a whole multiple of the first, as in 80 / 8 = 10.
constexpr MapScaleRow MAP_SCALES[] = {
    {2, 10},
    {4, 20},
    {5, 25},
    {10, 50},
    {3, 6},
    {5, 10},
    {5, 50},
    {8, 80},
};

// Each total in these three lists divides evenly by the number it is paired with in FRACTION_APPS:
// 60 / 4 = 15, 50 / 5 = 10, 60 / 3 = 20.
constexpr int BOOK_PAGES[] = {60, 80, 100, 120, 160, 200, 240};
constexpr int EXERCISE_BOOKS[] = {50, 100, 150, 200};
constexpr int ROAD_METRES[] = {60, 90, 120, 150, 180};

constexpr FractionAppTemplate FRACTION_APPS[] = {
    {"一本书", "页", "看了", 4, BOOK_PAGES},
    {"一批作业本", "本", "用去", 5, EXERCISE_BOOKS},
    {"一条路", "米", "修了", 3, ROAD_METRES},
};

// Even numbers, so dividing by 2/5 stays whole: 10 × 5 / 2 = 25. The next list holds multiples of
// 3 for 3/4: 15 × 4 / 3 = 20.
constexpr int COAL_TWO_FIFTHS[] = {10, 20, 30, 40, 50, 60, 80};
constexpr int COAL_THREE_QUARTERS[] = {15, 30, 45, 60, 90};

constexpr FractionDivTemplate FRACTION_DIVS[] = {
    {2, 5, COAL_TWO_FIFTHS},
    {3, 4, COAL_THREE_QUARTERS},
};

// Legs first, hypotenuse last: 20² + 21² = 841 = 29².
constexpr RightTriangleRow RIGHT_TRIANGLES[] = {
    {3, 4, 5},
    {6, 8, 10},
    {5, 12, 13},
    {9, 12, 15},
    {8, 15, 17},
    {7, 24, 25},
    {9, 40, 41},
    {20, 21, 29},
};

// The two values always differ and the smaller comes first.
constexpr RootPairRow ROOT_PAIRS[] = {
    {1, 2},
    {1, 3},
    {2, 3},
    {1, 5},
    {2, 4},
    {3, 4},
    {1, 6},
    {2, 5},
    {3, 5},
    {4, 5},
    {2, 6},
    {3, 6},
};

// Wording and test must agree, so change them together; on faces 1 to 6, "大于 4" accepts 5 and 6.
constexpr DiceEventRow DICE_EVENTS[] = {
    {"大于 4", [](int face) {return face > 4;}},
    {"小于 3", [](int face) {return face < 3;}},
    {"是偶数", [](int face) {return face % 2 == 0;}},
    {"是 3 的倍数", [](int face) {return face % 3 == 0;}},
    {"大于 2", [](int face) {return face > 2;}},
    {"是奇数", [](int face) {return face % 2 == 1;}},
};

// Degrees times radius is a multiple of 180, so the arc is a whole number of π: 45 × 4 / 180 = 1.
constexpr SectorRow SECTORS[] = {
    {90, 6},
    {60, 6},
    {120, 3},
    {45, 4},
    {120, 6},
    {90, 12},
    {60, 3},
};

}  // namespace

// These accessors return views, not copies; the arrays have static storage, so the views stay
// valid, and their length follows the table.
std::span<const WorkTogetherRow> WORK_TOGETHER_ROWS() { return WORK_TOGETHER; }
std::span<const RoundTripRow> ROUND_TRIP_ROWS() { return ROUND_TRIP; }
std::span<const int> CIRCLE_RADII() { return RADII; }
std::span<const CylinderRow> CYLINDER_ROWS() { return CYLINDERS; }
std::span<const SolutionRow> SALT_WATER_ROWS() { return SALT_WATER; }
std::span<const DiscountRow> DISCOUNT_ROWS() { return DISCOUNTS; }
std::span<const AttendanceRow> ATTENDANCE_ROWS() { return ATTENDANCE; }
std::span<const RatioRow> RATIO_ROWS() { return RATIOS; }
std::span<const MapScaleRow> MAP_SCALE_ROWS() { return MAP_SCALES; }
std::span<const FractionAppTemplate> FRACTION_APP_TEMPLATES() { return FRACTION_APPS; }
std::span<const FractionDivTemplate> FRACTION_DIV_TEMPLATES() { return FRACTION_DIVS; }
std::span<const RightTriangleRow> RIGHT_TRIANGLE_ROWS() { return RIGHT_TRIANGLES; }
std::span<const RootPairRow> ROOT_PAIR_ROWS() { return ROOT_PAIRS; }
std::span<const DiceEventRow> DICE_EVENT_ROWS() { return DICE_EVENTS; }
std::span<const SectorRow> SECTOR_ROWS() { return SECTORS; }

// clang-format on

}  // namespace quillo::bank::classic
