/*
 * Turns the settings file into a Settings value and writes single sections back. ReadSettings
 * starts from the defaults, splits each line into section, key and value and hands them to Take,
 * which checks the value and changes a field only when it is understood, so a bad line costs no
 * more than itself. Pairs under [keys] bypass Take and are collected as they stand. WriteSettings
 * leaves the rewriting to WriteIniValues. Both report through a problem text that they clear
 * first.
 */
#include "app/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/web_saves.hpp"
#include "app/platform/windows_console.hpp"
#include "engine/core/text.hpp"
#include "engine/core/utf8_path.hpp"
#include "frontend/ini_file.hpp"

namespace quorl {

namespace {

// "0   # off" is 0: a '#' or ';' after a blank starts a comment.
std::string StripComment(const std::string& value) {
  // Starts at 1 because the mark needs a blank before it: "a#b" and "#b" are kept whole, while " #
  // off" is cut to the single blank.
  for (std::size_t i = 1; i < value.size(); ++i)
    if ((value[i] == '#' || value[i] == ';') && (value[i - 1] == ' ' || value[i - 1] == '\t')) return value.substr(0, i);
  return value;
}

// A whole decimal number within [low, high], else nothing.
bool Number(const std::string& text, int low, int high, int& out) {
  // The length is tested before atoi, so at most six digits reach it and an int cannot overflow.
  // An empty text must be refused here, as all_of is true for no characters.
  if (text.empty() || text.size() > 6) return false;
  if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  int v = std::atoi(text.c_str());
  if (v < low || v > high) return false;
  out = v;
  return true;
}

// Leaves out untouched when the word is unknown, which is how a setting keeps its default.
bool Flag(const std::string& text, bool& out) {
  std::string t = engine::AsciiLower(text);
  if (t == "1" || t == "yes" || t == "true" || t == "on") return out = true, true;
  if (t == "0" || t == "no" || t == "false" || t == "off") return out = false, true;
  return false;
}

// One known key of a section; false when its value is not understood. Unknown
// keys are left for a later version and are no fault.
bool Take(Settings& s, const std::string& section, const std::string& key, const std::string& value) {
  if (section == "window") {
    if (key == "fullscreen") return Flag(value, s.fullscreen);
    if (key == "scale") return Number(value, 1, 8, s.scale);
    if (key == "framed") return Flag(value, s.framed);
    if (key == "rate") {
      std::string v = engine::AsciiLower(value);
      if (v != "60" && v != "display") return false;
      s.displayRate = v == "display";
      return true;
    }
    if (key == "frames") {
      std::string v = engine::AsciiLower(value);
      if (v != "display" && v != "uncapped" && v != "pass") return false;
      s.frames = v;
      return true;
    }
  } else if (section == "sound") {
    if (key == "music") return Number(value, 0, 100, s.music);
    if (key == "effects") return Number(value, 0, 100, s.effects);
  }
  // Reached by unknown sections and by unknown keys of the known ones; false here would have them
  // counted as faults.
  return true;
}

}  // namespace

// The one place that knows where settings live (other systems keep them elsewhere).
std::string ConfigFolder() {
#if defined(__EMSCRIPTEN__)
  return std::string(kWebSaveDir) + "/quorl";  // kept in the browser's storage
#elif defined(_WIN32)
  std::string appData = WindowsAppData();
  return appData.empty() ? "" : appData + "/quorl";
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute path is accepted; a relative one would depend on the working directory, so it
  // is passed over for HOME.
  if (xdg && *xdg == '/') return std::string(xdg) + "/quorl";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/quorl";
  return "";
#endif
}

std::string SettingsFile() {
  std::string dir = ConfigFolder();
  return dir.empty() ? "" : dir + "/settings.ini";
}

std::string NoConfigFolderReason() {
#if defined(_WIN32)
  return "APPDATA names no folder";
#else
  return "neither XDG_CONFIG_HOME nor HOME names a folder";
#endif
}

Settings ReadSettings(const std::string& path, std::string& problem) {
  namespace fs = std::filesystem;
  Settings s;
  problem.clear();
  std::error_code ec;
  const fs::path file = engine::Utf8Path(path);
  if (path.empty()) return s;
  auto status = fs::status(file, ec);
  if (!fs::exists(status)) return s;
  // Looked at before it is opened: opening a FIFO would wait for a writer for ever.
  if (!fs::is_regular_file(status)) {
    problem = path + ": cannot be read, default settings used";
    return s;
  }
  auto size = fs::file_size(file, ec);
  // A file of exactly the limit is still read. When the size cannot be found out, reading is tried
  // all the same.
  if (!ec && size > kMaxSettingsBytes) {
    problem = path + ": larger than 1 MB, default settings used and the file left alone";
    return s;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = path + ": cannot be read, default settings used";
    return s;
  }
  int bad = 0, firstBad = 0, number = 0;
  std::string section, line;
  std::vector<std::string> taken;  // "section/key" already read
  // Counts the bad lines but remembers the number of the first one only, for the message at the
  // end.
  auto fault = [&] {
    if (bad++ == 0) firstBad = number;
  };
  while (std::getline(in, line)) {
    ++number;
    // A byte-order mark is no part of the first line.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::string t = TrimIniBlanks(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t[0] == '[') {
      auto close = t.find(']');
      if (close == std::string::npos) {
        fault();
        // A header without ']' still ends the section before it. The keys that follow land in a
        // section nobody knows and are ignored, rather than changing the previous section.
        section = "?";
        continue;
      }
      section = engine::AsciiLower(TrimIniBlanks(t.substr(1, close - 1)));
      continue;
    }
    auto eq = t.find('=');
    if (eq == std::string::npos) {
      fault();
      continue;
    }
    // StripComment gets the text before it is trimmed, so the blank after '=' still counts: "music
    // = # off" gives an empty value, which Number refuses. Trimmed first, the value would be "#
    // off".
    std::string key = TrimIniBlanks(t.substr(0, eq)), value = TrimIniBlanks(StripComment(t.substr(eq + 1)));
    // The key name keeps its case here, and a key given twice is added twice, in file order: the
    // rule that the first one counts is applied only to the other sections.
    if (section == "keys") {
      if (key.empty() || value.empty()) fault();
      else s.keys.emplace_back(key, value);
      continue;
    }
    std::string name = section + "/" + engine::AsciiLower(key);
    if (std::find(taken.begin(), taken.end(), name) != taken.end()) continue;
    // Noted before the value is checked, so the first line counts even when it is bad:
    // "music=loud" followed by "music=50" leaves music at 100 and reports one line.
    taken.push_back(name);
    if (!Take(s, section, engine::AsciiLower(key), value)) fault();
  }
  if (bad > 0) {
    problem = path + ": " + std::to_string(bad) + " line" + (bad > 1 ? "s" : "") + " not understood (first: line " +
              std::to_string(firstBad) + "), defaults used for them";
  }
  return s;
}

bool WriteSettings(const std::string& path, const std::string& section,
                   const std::vector<std::pair<std::string, std::string>>& values, std::string& problem) {
  problem.clear();
  if (path.empty()) {
    problem = "settings cannot be kept: " + NoConfigFolderReason();
    return false;
  }
  std::error_code ec;
  // The folder may not exist before the first write. The error code is not looked at; whether the
  // settings were kept is decided by WriteIniValues alone.
  std::filesystem::create_directories(engine::Utf8Path(path).parent_path(), ec);
  IniWriteRules rules;
  // The same limit as in ReadSettings, so both sides agree on which files are too large.
  rules.maxBytes = kMaxSettingsBytes;
  std::string why;
  if (WriteIniValues(path, section, values, rules, &why)) return true;
  problem = "settings cannot be kept: " + path + " " + why;
  return false;
}

void OverrideSettings(Settings& s, const Options& o) {
  // The option can only switch full screen on. Its absence says nothing, so a true from the file
  // stays.
  if (o.fullscreen) s.fullscreen = true;
  if (o.scaleGiven) s.scale = o.scale;
}

}  // namespace quorl
