#pragma once
// The settings-file layout: "[section]" lines, then "key=value" lines, ended
// by CRLF, LF or CR alike; a UTF-8 byte-order mark before them is skipped.
// Sections and keys match without regard to letter case; the first match wins.
#include <string>
#include <utility>
#include <vector>

namespace quorl {

// The value of key in section, cut to size - 1 characters and at the first NUL;
// fallback when the file, the section or the key is missing.
std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& fallback, std::size_t size);

// Sets every key to its value (replacing or adding), keeps every other line as
// it was, and replaces the file whole: the new text goes to a temporary file
// beside it that is renamed over the old one. What the file does not owe the
// game stays: each line's break (CRLF, LF or CR, none after the last line),
// a byte-order mark, the permission bits, and a link, whose target is what
// gets written. False when anything failed; the old file is then untouched.
bool WriteIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values);

// The text without blanks (spaces, tabs, a CR) at either end.
std::string TrimIniBlanks(const std::string& text);

// The temporary file a write goes through.
std::string IniTempPath(const std::string& path);

}  // namespace quorl
