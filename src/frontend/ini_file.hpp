#pragma once
// The settings-file layout: "[section]" lines, then "key=value" lines, ended
// by CRLF, LF or CR alike; a UTF-8 byte-order mark before them is skipped.
// Sections and keys match without regard to letter case; the first match wins.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorl {

// The value of key in section, cut to size - 1 characters and at the first NUL;
// fallback when the file, the section or the key is missing.
std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& fallback, std::size_t size);

// What a write may refuse or keep.
struct IniWriteRules {
  // A file larger than this is left alone and the write fails (0: no limit).
  std::uintmax_t maxBytes = 0;
  // Keys holding a count that only grows: when the file already holds a
  // larger number (another copy of the game wrote it), that one stays.
  std::vector<std::string> keepHigher;
};

// Sets every key to its value (replacing the first occurrence in the first
// section of that name, or adding it), keeps every other line as it was, and
// replaces the file whole in one step: the new text goes to a temporary file
// of its own beside it, which is renamed over the old one. What the file does
// not owe the game stays: each line's break (CRLF, LF or CR, none after the
// last line), a byte-order mark, the permission bits, and a link, whose
// target is what gets written. Two programs writing the same file take turns.
// A file that is there but cannot be read, or is no plain file, is never
// replaced. False when nothing was written for such a reason or a failure;
// the old file is then untouched, and problem (when given) says why in a few
// words. Writing what the file already holds writes nothing and succeeds.
bool WriteIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values, const IniWriteRules& rules = {},
                    std::string* problem = nullptr);

// The text without blanks (spaces, tabs, a CR) at either end.
std::string TrimIniBlanks(const std::string& text);

}  // namespace quorl
