#pragma once
// The player's settings, kept between runs in a small INI file of their own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/options.hpp"

namespace quorl {

struct Settings {
  bool fullscreen = false;
  int scale = 1;           // 1 to 8
  bool framed = false;     // a normal window that can be moved and resized
  int music = 100;         // 0 to 100
  int effects = 100;       // 0 to 100
  bool displayRate = false;  // passes at the display's rate rather than 60 a second
  std::string frames = "display";  // frames at 60 passes a second: display, uncapped or pass
  // [keys]: physical key (SDL's name) -> the input script's name of a game key.
  std::vector<std::pair<std::string, std::string>> keys;
};

// The folder of the player's settings: $XDG_CONFIG_HOME/quorl, else
// ~/.config/quorl; "" when neither can be known.
std::string ConfigFolder();
std::string SettingsFile();  // settings.ini in that folder, or ""
// Why there is no settings folder, in a few words (when ConfigFolder is "").
std::string NoConfigFolderReason();

// No settings file is near this; a larger one is neither read nor rewritten.
inline constexpr std::uintmax_t kMaxSettingsBytes = std::uintmax_t(1) << 20;

// A missing file gives the defaults. Whatever cannot be understood keeps its
// default; problem says what (empty when all was read). Of a key given twice
// the first counts, as it is the one a write changes.
Settings ReadSettings(const std::string& path, std::string& problem);

// Sets the keys of one section together (one change of the player's is one
// replacement of the file) and keeps every other line, unknown ones included.
// False when it could not be written; problem then says why, in one line.
bool WriteSettings(const std::string& path, const std::string& section,
                   const std::vector<std::pair<std::string, std::string>>& values, std::string& problem);

// The command line wins for this run; the file keeps what it had.
void OverrideSettings(Settings& s, const Options& o);

}  // namespace quorl
