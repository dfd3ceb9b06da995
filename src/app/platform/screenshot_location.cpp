/*
 * Picks the folder for screenshots. ScreenshotFolder asks the system about the working folder, and
 * ChooseScreenshotFolder decides from that answer.
 */
#include "app/platform/screenshot_location.hpp"

#include <filesystem>

#include "app/platform/windows_console.hpp"
#include "engine/core/utf8_path.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace quorl {

std::string ChooseScreenshotFolder(bool workingFolderWritable, const std::string& settingsFolder) {
  // With no settings folder to turn to, the working folder is the answer even when it can't be
  // written.
  if (workingFolderWritable || settingsFolder.empty()) return ".";
  std::error_code ec;
  std::filesystem::create_directories(engine::Utf8Path(settingsFolder), ec);
  return settingsFolder;
}

std::string ScreenshotFolder(const std::string& settingsFolder) {
#ifdef _WIN32
  bool writable = WindowsFolderWritable(".");
#else
  bool writable = ::access(".", W_OK) == 0;
#endif
  return ChooseScreenshotFolder(writable, settingsFolder);
}

}  // namespace quorl
