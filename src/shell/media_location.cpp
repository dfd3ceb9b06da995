#include "shell/media_location.hpp"

#include <filesystem>

// Set by the build from the install layout; this is Debian's.
#ifndef QUORL_INSTALLED_MEDIA
#define QUORL_INSTALLED_MEDIA "../share/games/quorl"
#endif

namespace fs = std::filesystem;

namespace quorl {

std::string DefaultMediaDir(const std::string& exeDir) {
  fs::path beside = fs::path(exeDir) / "media";
  std::error_code ec;
  if (fs::is_directory(beside, ec)) return beside.string();
  return (fs::path(exeDir) / QUORL_INSTALLED_MEDIA).lexically_normal().string();
}

}  // namespace quorl
