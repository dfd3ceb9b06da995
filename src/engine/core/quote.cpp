#include "engine/core/quote.hpp"

namespace quorl::engine {

std::string ShortQuote(const std::string& text, std::size_t limit) {
  std::string out = "'";
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Whole UTF-8 sequences count as one character; a cut never splits one.
    if ((c & 0xC0) == 0x80) {
      if (shown > 0) out += text[i];
      continue;
    }
    if (shown == limit) {
      out += "...";
      break;
    }
    out += (c < 0x20 || c == 0x7F) ? '?' : text[i];
    ++shown;
  }
  return out + "'";
}

}  // namespace quorl::engine
