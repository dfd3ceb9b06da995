#include "app/platform/progress_location.hpp"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/platform/media_location.hpp"
#include "app/platform/web_saves.hpp"
#include "app/platform/windows_console.hpp"
#include "engine/core/utf8_path.hpp"

namespace fs = std::filesystem;

namespace quorl {

std::string ChooseProgressFile(const std::string& mediaDir, bool mediaWritable, const char* xdgDataHome,
                               const char* home) {
  std::string inMedia = mediaDir + "/mise.ini";
  if (mediaWritable) return inMedia;
  fs::path base;
  if (xdgDataHome && *xdgDataHome) base = engine::Utf8Path(xdgDataHome);
  else if (home && *home) base = engine::Utf8Path(home) / ".local" / "share";
  else return inMedia;
  fs::path dir = base / "quorl";
  fs::path file = dir / "mise.ini";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return inMedia;
  fs::path media = engine::Utf8Path(inMedia);
  if (!fs::exists(file, ec) && fs::exists(media, ec)) fs::copy_file(media, file, ec);
  return engine::PathUtf8(file);
}

std::string ChooseProgressFile(const std::string& mediaDir) {
#if defined(__EMSCRIPTEN__)
  // The page's media are gone at the next load; the browser's storage is not.
  return ChooseProgressFile(mediaDir, false, kWebSaveDir, nullptr);
#elif defined(_WIN32)
  // Windows keeps each player's files under %APPDATA%, where a newer version
  // unzipped into a folder of its own finds them. A mise.ini the player put
  // beside the media makes a portable game that keeps its own.
  std::string appData = WindowsAppData();
  std::error_code ec;
  bool portable = fs::is_regular_file(engine::Utf8Path(mediaDir + "/mise.ini"), ec) && WindowsFolderWritable(mediaDir);
  return ChooseProgressFile(mediaDir, portable, appData.c_str(), nullptr);
#else
  // An installed game's media folder is the package's, even for root who may write in it.
  bool writable = !IsInstalledMediaDir(mediaDir) && ::access(mediaDir.c_str(), W_OK) == 0;
  return ChooseProgressFile(mediaDir, writable, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace quorl
