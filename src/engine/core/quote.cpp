/*
 * Builds a quoted, shortened copy of a text one character at a time, using SequenceLength to copy
 * multi-byte characters whole so that the cut does not split them.
 */
#include "engine/core/quote.hpp"

namespace quorl::engine {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  // C0 and C1 could only begin overlong forms, and bytes above F4 lie beyond Unicode.
  std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

std::string ShortQuote(const std::string& text, std::size_t limit) {
  std::string out = "'";
  std::size_t shown = 0, i = 0;
  while (i < text.size()) {
    // Tested only while text remains, so 24 characters at a limit of 24 get no dots.
    if (shown == limit) {
      out += "...";
      break;
    }
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += text[i++];
    } else if (std::size_t n = c >= 0x80 ? SequenceLength(text, i) : 0) {
      out.append(text, i, n);
      i += n;
    } else {
      out += '?';  // control bytes and broken sequences
      ++i;
    }
    ++shown;
  }
  return out + "'";
}

}  // namespace quorl::engine
