#pragma once
// Names the game compares without regard to case (keys, file names, settings)
// are ASCII: the C locale's lower case, whatever the user's locale.
#include <cctype>
#include <string>

namespace quorl::engine {

inline std::string AsciiLower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace quorl::engine
