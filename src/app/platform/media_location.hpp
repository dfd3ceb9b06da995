#pragma once
#include <string>

namespace quorl {

// The media folder when none is named: "media" beside the program (the build tree, an unpacked
// archive), else the folder an installed game keeps them in, found from the program's own folder
// (usr/games -> usr/share/games/quorl), so an install under any prefix or root finds its media.
std::string DefaultMediaDir(const std::string& exeDir);

// Whether the folder is where an installed game keeps its media (it ends in the
// install layout's share/games/quorl): such a folder is shared by every player
// and the package's own, so nobody's progress is kept in it, root's neither.
bool IsInstalledMediaDir(const std::string& mediaDir);

}  // namespace quorl
