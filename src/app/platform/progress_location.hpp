#pragma once
#include <string>

namespace quorl {

// Where the progress file lives. The game keeps it in its media folder; an
// installed game's media folder is read-only, so then each player gets a copy
// under $XDG_DATA_HOME/quorl (or ~/.local/share/quorl), started from the
// installed file. Falls back to the media folder when no such place exists.
std::string ChooseProgressFile(const std::string& mediaDir, bool mediaWritable, const char* xdgDataHome,
                               const char* home);

// The same for this process: asks the file system and the environment. The
// installed layout's media folder always counts as read-only.
std::string ChooseProgressFile(const std::string& mediaDir);

}  // namespace quorl
