/*
 * Checks how ShortQuote makes text fit for a one-line message: up to 24 characters in single
 * quotes by default, dots where it was cut, and a question mark for each control character or
 * broken byte.
 */
#include <gtest/gtest.h>

#include "engine/core/quote.hpp"

namespace quorl::engine {
namespace {

TEST(ShortQuote, KeepsAShortPrintablePiece) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"abc", "'abc'"},
      {"", "''"},
      {std::string(30, 'x'), "'" + std::string(24, 'x') + "...'"},
      {"a\nb\tc\x7f", "'a?b?c?'"},
      {"hloubka \xC5\xBE" "e", "'hloubka \xC5\xBE" "e'"},                   // UTF-8 letters stay whole
      {"\xCF" + std::string(200, '\x80'), "'\xCF\x80" + std::string(23, '?') + "...'"},  // a run of broken bytes
      {"\xE2\x82", "'?" "?'"},                                               // a cut sequence
  };
  for (const auto& c : cases) EXPECT_EQ(ShortQuote(c.text), c.quoted) << c.text.substr(0, 40);
  EXPECT_EQ(ShortQuote(std::string(30, '\xC5') , 3), "'???...'");
  // The limit counts letters, not bytes: two letters of two bytes each are kept.
  EXPECT_EQ(ShortQuote("\xC5\xBE\xC5\xBE\xC5\xBE", 2), "'\xC5\xBE\xC5\xBE...'");
}

}  // namespace
}  // namespace quorl::engine
