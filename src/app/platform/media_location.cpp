#include "app/platform/media_location.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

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

bool IsInstalledMediaDir(const std::string& mediaDir) {
  // The layout's own names, without the steps up from the programs' folder.
  std::vector<fs::path> layout;
  for (const auto& part : fs::path(QUORL_INSTALLED_MEDIA).lexically_normal())
    if (part != ".." && part != "." && !part.empty()) layout.push_back(part);
  std::error_code ec;
  fs::path dir = fs::absolute(engine::Utf8Path(mediaDir), ec).lexically_normal();
  if (ec) return false;
  std::vector<fs::path> parts;
  for (const auto& part : dir)
    if (!part.empty()) parts.push_back(part);
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  if (layout.empty() || parts.size() < layout.size()) return false;
  return std::equal(layout.rbegin(), layout.rend(), parts.rbegin());
}

}  // namespace quorl
