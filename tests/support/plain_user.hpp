#pragma once
// Files the player cannot read or folders they cannot write: root reads and
// writes them all the same, so such a case runs in a child process that has
// given up root (as nobody) when the tests run as root.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorl::test {

// Runs fn in a child process without root's rights; its result, or nothing
// when the child could not run it.
std::optional<std::string> AsPlainUser(const std::function<std::string()>& fn);

// Makes the folder (and its parents' traversal aside) writable by that user.
void LetPlainUserWrite(const std::filesystem::path& dir);

// The temporary files ("*.tmp") a write left in the folder.
std::vector<std::string> TempFilesIn(const std::filesystem::path& dir);

}  // namespace quorl::test
