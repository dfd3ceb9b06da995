/*
 * Turns numbers into display text and text back into numbers. Both text functions share one
 * formatter and differ only in the number of significant digits; reading accepts a decimal prefix
 * and falls back to 0 instead of reporting an error.
 */
#include "game/values.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorl {

namespace {

std::string Shortest(double v, int digits) {
  if (v == 0) return "0";  // also turns -0 into 0
  char buf[64];
#ifdef __EMSCRIPTEN__
  // The browser's libc++ has no floating-point to_chars; printf's %g is defined as the same text.
  int n = std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return std::string(buf, std::size_t(n));
#else
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  return std::string(buf, r.ptr);
#endif
}

}  // namespace

// Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
std::string NumberText(double v) { return Shortest(v, 15); }

// Widened to double, 0.1f is about 0.10000000149; seven digits bring back 0.1.
std::string SingleText(float v) { return Shortest(double(v), 7); }

double TextToNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // A lone sign or point holds no digit and gives 0.
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      i = j;
    }
  }
  // Only the scanned part reaches strtod, so its hex, "inf" and "nan" forms cannot get in: "0x10"
  // reads as 0.
  double v = std::strtod(text.substr(start, i - start).c_str(), nullptr);
  // "1e999" overflows to infinity and gives 0.
  return std::isfinite(v) ? v : 0;
}

}  // namespace quorl
