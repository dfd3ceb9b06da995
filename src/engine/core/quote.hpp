#pragma once
#include <cstddef>
#include <string>

namespace quorl::engine {

// A piece of outside text fit for a one-line message: in single quotes, at
// most `limit` characters of it (then "..."), control bytes shown as '?'.
std::string ShortQuote(const std::string& text, std::size_t limit = 24);

}  // namespace quorl::engine
