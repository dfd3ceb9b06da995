#include "frontend/ini_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

#include "engine/core/utf8_path.hpp"

namespace quorl {

namespace {

std::string Trim(const std::string& t) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
  std::size_t a = 0, b = t.size();
  while (a < b && blank(static_cast<unsigned char>(t[a]))) ++a;
  while (b > a && blank(static_cast<unsigned char>(t[b - 1]))) --b;
  return t.substr(a, b - a);
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "[name]" gives name; any other line gives nothing.
std::optional<std::string> SectionName(const std::string& line) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  auto close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// "key=value" gives the trimmed key; lines without '=' give nothing.
std::optional<std::string> KeyName(const std::string& line) {
  auto eq = line.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

// Lines as in the file; a CR before the LF stays with its line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(engine::Utf8Path(path), ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteDurably(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
#ifdef _WIN32
  ok = ::_commit(::_fileno(f)) == 0 && ok;
#else
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace

std::string IniTempPath(const std::string& path) { return path + ".tmp"; }

std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& fallback, std::size_t size) {
  std::string text;
  if (!ReadWhole(path, text)) return fallback;
  bool inSection = false;
  for (const auto& line : SplitLines(text)) {
    if (auto name = SectionName(line)) {
      if (inSection) break;  // only the first section of that name counts
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    auto name = KeyName(line);
    if (!name || !SameName(*name, key)) continue;
    std::string value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    value = value.substr(0, value.find('\0'));
    if (size == 0) return "";
    return value.substr(0, size - 1);
  }
  return fallback;
}

bool WriteIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text;
  ReadWhole(path, text);  // a missing file starts empty
  auto lines = SplitLines(text);
  bool crlf = text.find("\r\n") != std::string::npos;
  std::string cr = crlf ? "\r" : "";

  for (const auto& [key, value] : values) {
    std::string entry = key + "=" + value + cr;
    // Find the section, then the key within it, or the last filled line of it.
    std::optional<std::size_t> head, found, last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (auto name = SectionName(lines[i])) {
        if (head) break;
        if (SameName(*name, section)) head = last = i;
        continue;
      }
      if (!head) continue;
      if (!Trim(lines[i]).empty()) last = i;
      auto name = KeyName(lines[i]);
      if (name && SameName(*name, key)) {
        found = i;
        break;
      }
    }
    if (found) {
      lines[*found] = entry;
    } else if (last) {
      lines.insert(lines.begin() + std::ptrdiff_t(*last + 1), entry);
    } else {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(cr);
      lines.push_back("[" + section + "]" + cr);
      lines.push_back(entry);
    }
  }

  std::string out;
  for (const auto& line : lines) out += line + "\n";
  std::string temp = IniTempPath(path);
  if (!WriteDurably(temp, out)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(engine::Utf8Path(temp), ec)) std::filesystem::remove(engine::Utf8Path(temp), ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(engine::Utf8Path(temp), engine::Utf8Path(path), ec);
  if (ec) {
    std::filesystem::remove(engine::Utf8Path(temp), ec);
    return false;
  }
  return true;
}

}  // namespace quorl
