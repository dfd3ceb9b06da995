#pragma once
// File names are UTF-8 strings all through the game. A path takes them as they
// are on Linux; on Windows the C++ library would read a plain string in the C
// locale and garble every letter outside ASCII, so there they go as UTF-8.
#include <filesystem>
#include <string>

namespace quorl::engine {

inline std::filesystem::path Utf8Path(const std::string& s) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(s.begin(), s.end()));
#else
  return std::filesystem::path(s);
#endif
}

inline std::string PathUtf8(const std::filesystem::path& p) {
#ifdef _WIN32
  std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
#else
  return p.string();
#endif
}

}  // namespace quorl::engine
