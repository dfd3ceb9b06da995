#include "app/platform/media_location.hpp"

#include <filesystem>

#include "engine/core/utf8_path.hpp"

// Set by the build from the install layout; this is Debian's.
#ifndef QUORL_INSTALLED_MEDIA
#define QUORL_INSTALLED_MEDIA "../share/games/quorl"
#endif

namespace fs = std::filesystem;

namespace quorl {

std::string DefaultMediaDir(const std::string& exeDir) {
  std::string beside = exeDir + "/media";
  std::error_code ec;
  if (fs::is_directory(engine::Utf8Path(beside), ec)) return beside;
  return engine::PathUtf8((engine::Utf8Path(exeDir) / QUORL_INSTALLED_MEDIA).lexically_normal());
}

}  // namespace quorl
