#pragma once
// The game's own text files come from Windows, in code page 1250; newer ones
// may be UTF-8. The engine draws UTF-8.
#include <string>

namespace quorl {

bool IsValidUtf8(const std::string& bytes);
// Every byte as its Windows-1250 character, written as UTF-8.
std::string Windows1250ToUtf8(const std::string& bytes);
// A piece cut from a UTF-8 file may split a character; such bytes become U+FFFD.
std::string RepairUtf8(const std::string& bytes);

}  // namespace quorl
