#include "frontend/ini_file.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#endif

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

// Temporary files are "<name>.<unique>.tmp" beside the file: each write has
// its own, so two programs writing at once never share one.
std::string TempPrefix(const std::filesystem::path& target) { return engine::PathUtf8(target.filename()) + "."; }

std::string UniqueTempName(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned long seed = std::random_device{}();
#ifdef _WIN32
  const int pid = ::_getpid();
#else
  const int pid = int(::getpid());
#endif
  return TempPrefix(target) + std::to_string(pid) + "-" + std::to_string(seed % 100000) + "-" +
         std::to_string(counter++) + ".tmp";
}

// A write killed half-way leaves its temporary file; none is ever read, and
// those old enough to be nobody's write in progress go at the next write.
void SweepOldTempFiles(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string prefix = TempPrefix(target);
  const auto now = fs::file_time_type::clock::now();
  for (auto it = fs::directory_iterator(target.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = engine::PathUtf8(it->path().filename());
    if (name.size() <= prefix.size() + 4 || name.rfind(prefix, 0) != 0 || name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    std::error_code e2;
    auto at = fs::last_write_time(it->path(), e2);
    if (!e2 && now - at > std::chrono::minutes(10) && it->is_regular_file(e2)) fs::remove(it->path(), e2);
  }
}

// Holds the folder's lock while one write reads, changes and replaces its
// file, so a second copy of the game waits instead of undoing the change.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
#else
    (void)folder;
#endif
  }
  ~FolderLock() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
#endif
  }
  // The rename reaches the disk with the folder's entry.
  void Sync() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    if (fd_ >= 0) ::fsync(fd_);
#endif
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

std::string SizeWords(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// The first number of a value ("12abc" is 12); 0 when it has none.
long long LeadingNumber(const std::string& value) {
  std::size_t i = 0;
  bool minus = i < value.size() && value[i] == '-';
  if (minus) ++i;
  long long n = 0;
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])) && n < 1'000'000'000'000LL; ++i)
    n = n * 10 + (value[i] - '0');
  return minus ? -n : n;
}

// Makes the temporary file (never an existing one) and writes text into it.
// mode: the permission bits to give the file before any text is in it, or
// nothing for the default ones.
bool WriteDurably(const std::string& path, const std::string& text, std::optional<std::filesystem::perms> mode) {
#ifdef _WIN32
  // The narrow name would be read in the C locale.
  int fd = ::_wopen(engine::Utf8Path(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return false;
  std::FILE* f = ::_fdopen(fd, "wb");
  bool ok = true;  // Windows keeps no such bits
  (void)mode;
#else
  int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  bool ok = !mode || ::fchmod(fd, static_cast<::mode_t>(*mode)) == 0;
#endif
  if (!f) {
#ifdef _WIN32
    ::_close(fd);
#else
    ::close(fd);
#endif
    return false;
  }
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
                    const std::vector<std::pair<std::string, std::string>>& values, const IniWriteRules& rules,
                    std::string* problem) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) {
    if (problem) *problem = why;
    return false;
  };
  const fs::path targetPath = FollowLinks(engine::Utf8Path(path));
  const std::string target = engine::PathUtf8(targetPath);
  FolderLock lock(targetPath.parent_path());

  // The old text, whole, or nothing when there is no file yet. A file that is
  // there but cannot be read would otherwise be replaced by the new keys alone.
  std::error_code ec;
  auto old = fs::status(targetPath, ec);
  const bool existed = fs::exists(old);
  if (ec && existed) return fail("cannot be looked at (" + ec.message() + ")");
  std::string text;
  std::optional<fs::perms> mode;  // the new file keeps the permission bits of the one it replaces
  if (existed) {
    if (!fs::is_regular_file(old)) return fail("is not a plain file");
    auto size = fs::file_size(targetPath, ec);
    if (ec) return fail("cannot be looked at (" + ec.message() + ")");
    if (rules.maxBytes && size > rules.maxBytes)
      return fail("is larger than " + SizeWords(rules.maxBytes) + ", left as it is");
    if (!ReadWhole(target, text)) return fail("cannot be read, left as it is");
    mode = old.permissions() & fs::perms::mask;
  }
  const std::string before = text;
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

  for (const auto& [key, given] : values) {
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
    std::string value = given;
    if (found && std::find(rules.keepHigher.begin(), rules.keepHigher.end(), key) != rules.keepHigher.end()) {
      const std::string& line = lines[*found].text;
      std::string held = TrimIniBlanks(line.substr(line.find('=') + 1));
      if (LeadingNumber(held) > LeadingNumber(value)) value = held;
    }
    Line entry{key + "=" + value, style};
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
  if (existed && out == before) return true;

  SweepOldTempFiles(targetPath);
  const fs::path tempPath = targetPath.parent_path() / engine::Utf8Path(UniqueTempName(targetPath));
  if (!WriteDurably(engine::PathUtf8(tempPath), out, mode)) {
    std::error_code e2;
    if (fs::is_regular_file(tempPath, e2)) fs::remove(tempPath, e2);
    return fail("cannot be written (no room, or the folder is read-only)");
  }
  fs::rename(tempPath, targetPath, ec);
  if (ec) {
    std::error_code e2;
    fs::remove(tempPath, e2);
    return fail("cannot be replaced (" + ec.message() + ")");
  }
  lock.Sync();
  return true;
}

}  // namespace quorl
