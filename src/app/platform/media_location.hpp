#pragma once
#include <string>

namespace quorl {

// The media folder when none is named: "media" beside the program (the build tree, an unpacked
// archive), else the folder an installed game keeps them in, found from the program's own folder
// (usr/games -> usr/share/games/quorl), so an install under any prefix or root finds its media.
// On Windows only the folder beside the .exe: a zip unpacks that way and nothing else does.
std::string DefaultMediaDir(const std::string& exeDir);

// Whether the folder is where an installed game keeps its media (it ends in the
// install layout's share/games/quorl): such a folder is shared by every player
// and the package's own, so nobody's progress is kept in it, root's neither.
bool IsInstalledMediaDir(const std::string& mediaDir);

// "" when dir holds the game's media, else one line for the player: what is missing and what
// to do. named: the player gave the folder with --media (else DefaultMediaDir chose it).
std::string MediaFolderProblem(const std::string& dir, bool named, const std::string& exeDir,
                               const std::string& program);

}  // namespace quorl
