// Turns the plain-text notation of mathematics questions and answers (×, ÷,
// superscripts, √, slash fractions, °, Chinese words) into TeX for KaTeX.
#pragma once

#include <string>

namespace quillo::math {

std::string toTex(const std::string& text);

}  // namespace quillo::math
