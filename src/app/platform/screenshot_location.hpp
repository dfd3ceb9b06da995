#pragma once
#include <string>

namespace quorl {

// Where F12 saves: the working folder when the player may write there (a game started from its
// own unpacked folder), else the settings folder (made when missing), which always is theirs.
// "." stands for the working folder.
std::string ChooseScreenshotFolder(bool workingFolderWritable, const std::string& settingsFolder);

// The same for this process: asks the file system.
std::string ScreenshotFolder(const std::string& settingsFolder);

}  // namespace quorl
