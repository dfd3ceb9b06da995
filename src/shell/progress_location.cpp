/*
 * Picks the path of the progress file: beside the media if that folder can be written, otherwise
 * in the player's data folder, with the media folder again as the last resort.
 */
#include "shell/progress_location.hpp"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "shell/web_saves.hpp"

namespace fs = std::filesystem;

namespace quorl {

std::string ChooseProgressFile(const std::string& mediaDir, bool mediaWritable, const char* xdgDataHome,
                               const char* home) {
  std::string inMedia = mediaDir + "/mise.ini";
  if (mediaWritable) return inMedia;
  fs::path base;
  // An empty variable counts as unset, so it falls through to the next choice.
  if (xdgDataHome && *xdgDataHome) base = xdgDataHome;
  else if (home && *home) base = fs::path(home) / ".local" / "share";
  else return inMedia;
  fs::path dir = base / "quorl";
  fs::path file = dir / "mise.ini";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return inMedia;
  // Seeds the new place from the media's file only while nothing is there, so later runs keep
  // their progress. A failed copy still returns the new path.
  if (!fs::exists(file, ec) && fs::exists(inMedia, ec)) fs::copy_file(inMedia, file, ec);
  return file.string();
}

std::string ChooseProgressFile(const std::string& mediaDir) {
#ifdef __EMSCRIPTEN__
  // The page's media are gone at the next load; the browser's storage is not.
  return ChooseProgressFile(mediaDir, false, kWebSaveDir, nullptr);
#else
  bool writable = ::access(mediaDir.c_str(), W_OK) == 0;
  return ChooseProgressFile(mediaDir, writable, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace quorl
