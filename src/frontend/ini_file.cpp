#include "frontend/ini_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/utf8_path.hpp"

namespace quorl {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "[name]" gives name; any other line gives nothing.
std::optional<std::string> SectionName(const std::string& line) {
  std::string t = TrimIniBlanks(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  auto close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return TrimIniBlanks(t.substr(1, close - 1));
}

// "key=value" gives the trimmed key; lines without '=' give nothing.
std::optional<std::string> KeyName(const std::string& line) {
  auto eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return TrimIniBlanks(line.substr(0, eq));
}

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// One line of the file and the break that ends it: "\r\n", "\n", "\r", or
// "" for a last line without one. Writes give every line back its own.
struct Line {
  std::string text;
  std::string end;
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto at = text.find_first_of("\r\n", start);
    if (at == std::string::npos) {
      lines.push_back({text.substr(start), ""});
      break;
    }
    std::size_t len = text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({text.substr(start, at - start), text.substr(at, len)});
    start = at + len;
  }
  return lines;
}

// A byte-order mark before the first line is no part of the text.
bool StripByteOrderMark(std::string& text) {
  if (text.rfind(kByteOrderMark, 0) != 0) return false;
  text.erase(0, 3);
  return true;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(engine::Utf8Path(path), ec)) return false;
  std::ifstream in(engine::Utf8Path(path), std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// mode: the permission bits to give the file before any text is in it, or
// nothing for the default ones.
bool WriteDurably(const std::string& path, const std::string& text, std::optional<std::filesystem::perms> mode) {
#ifdef _WIN32
  std::FILE* f = ::_wfopen(engine::Utf8Path(path).c_str(), L"wb");  // the narrow name would be read in the C locale
#else
  std::FILE* f = std::fopen(path.c_str(), "wb");
#endif
  if (!f) return false;
#ifdef _WIN32
  bool ok = true;  // Windows keeps no such bits
  (void)mode;
#else
  bool ok = !mode || ::fchmod(::fileno(f), static_cast<::mode_t>(*mode)) == 0;
#endif
  ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && ok;
  ok = std::fflush(f) == 0 && ok;
#ifdef _WIN32
  ok = ::_commit(::_fileno(f)) == 0 && ok;
#else
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

// The file a link leads to, through links of links; the path itself when it
// is no link. A write goes there, so the link stays and its target changes.
std::filesystem::path FollowLinks(std::filesystem::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}

}  // namespace

std::string TrimIniBlanks(const std::string& t) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t a = 0, b = t.size();
  while (a < b && blank(static_cast<unsigned char>(t[a]))) ++a;
  while (b > a && blank(static_cast<unsigned char>(t[b - 1]))) --b;
  return t.substr(a, b - a);
}

std::string IniTempPath(const std::string& path) { return path + ".tmp"; }

std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& fallback, std::size_t size) {
  std::string text;
  if (!ReadWhole(path, text)) return fallback;
  StripByteOrderMark(text);
  bool inSection = false;
  for (const auto& read : SplitLines(text)) {
    const std::string& line = read.text;
    if (auto name = SectionName(line)) {
      if (inSection) break;  // only the first section of that name counts
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    auto name = KeyName(line);
    if (!name || !SameName(*name, key)) continue;
    std::string value = TrimIniBlanks(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    value = value.substr(0, value.find('\0'));
    if (size == 0) return "";
    return value.substr(0, size - 1);
  }
  return fallback;
}

bool WriteIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values) {
  const std::string target = engine::PathUtf8(FollowLinks(engine::Utf8Path(path)));
  std::string text;
  ReadWhole(target, text);  // a missing file starts empty
  const bool mark = StripByteOrderMark(text);
  auto lines = SplitLines(text);
  // New lines take the break of the file's first line.
  std::string style = "\n";
  for (const auto& line : lines)
    if (!line.end.empty()) {
      style = line.end;
      break;
    }
  const bool openEnd = !lines.empty() && lines.back().end.empty();

  for (const auto& [key, value] : values) {
    Line entry{key + "=" + value, style};
    // Find the section, then the key within it, or the last filled line of it.
    std::optional<std::size_t> head, found, last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (auto name = SectionName(lines[i].text)) {
        if (head) break;
        if (SameName(*name, section)) head = last = i;
        continue;
      }
      if (!head) continue;
      if (!TrimIniBlanks(lines[i].text).empty()) last = i;
      auto name = KeyName(lines[i].text);
      if (name && SameName(*name, key)) {
        found = i;
        break;
      }
    }
    if (found) {
      lines[*found].text = entry.text;
    } else if (last) {
      lines.insert(lines.begin() + std::ptrdiff_t(*last + 1), entry);
    } else {
      if (!lines.empty() && !TrimIniBlanks(lines.back().text).empty()) lines.push_back({"", style});
      lines.push_back({"[" + section + "]", style});
      lines.push_back(entry);
    }
  }
  // Every line but the last ends in a break; the last one as it did before.
  for (auto& line : lines)
    if (line.end.empty()) line.end = style;
  if (openEnd) lines.back().end = "";

  std::string out = mark ? kByteOrderMark : "";
  for (const auto& line : lines) out += line.text + line.end;
  std::string temp = IniTempPath(target);
  const std::filesystem::path tempPath = engine::Utf8Path(temp), targetPath = engine::Utf8Path(target);
  std::error_code ec;
  // The new file keeps the permission bits of the one it replaces.
  std::optional<std::filesystem::perms> mode;
  auto old = std::filesystem::status(targetPath, ec);
  if (!ec && std::filesystem::is_regular_file(old)) mode = old.permissions() & std::filesystem::perms::mask;
  if (!WriteDurably(temp, out, mode)) {
    if (!std::filesystem::is_directory(tempPath, ec)) std::filesystem::remove(tempPath, ec);
    return false;
  }
  std::filesystem::rename(tempPath, targetPath, ec);
  if (ec) {
    std::filesystem::remove(tempPath, ec);
    return false;
  }
  return true;
}

}  // namespace quorl
