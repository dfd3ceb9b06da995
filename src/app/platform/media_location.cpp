/*
 * Finds the folder with the game's pictures and words the error when there are none.
 * DefaultMediaDir proposes a folder from the program's own, and MediaFolderProblem looks inside
 * the one finally chosen. IsInstalledMediaDir goes by the path's names alone and never looks
 * inside. The installed place comes from QUORL_INSTALLED_MEDIA in each of them, so they agree when
 * the build changes it.
 */
#include "app/platform/media_location.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/quote.hpp"
#include "engine/core/utf8_path.hpp"

// Set by the build from the install layout; this is Debian's.
#ifndef QUORL_INSTALLED_MEDIA
#define QUORL_INSTALLED_MEDIA "../share/games/quorl"
#endif

namespace fs = std::filesystem;

namespace quorl {

namespace {

// A folder with at least one of the game's pictures; an empty or unrelated folder would only
// give a black window.
bool HoldsMedia(const std::string& dir) {
  std::error_code ec;
  // A missing or unreadable folder sets ec, so the loop never runs and the answer is false.
  // Subfolders are not searched.
  fs::directory_iterator it(engine::Utf8Path(dir), ec), end;
  for (; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".bmp") return true;
  return false;
}

#ifdef _WIN32
std::string Backslashes(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}
#endif

}  // namespace

std::string DefaultMediaDir(const std::string& exeDir) {
  std::string beside = exeDir + "/media";
#ifdef _WIN32
  return beside;
#else
  std::error_code ec;
  if (fs::is_directory(engine::Utf8Path(beside), ec)) return beside;
  // Worked out on the text alone, so the folder need not exist: /opt/q/bin gives
  // /opt/q/share/games/quorl. MediaFolderProblem finds out later whether it holds anything.
  return engine::PathUtf8((engine::Utf8Path(exeDir) / QUORL_INSTALLED_MEDIA).lexically_normal());
#endif
}

std::string MediaFolderProblem(const std::string& dir, bool named, const std::string& exeDir,
                               const std::string& program) {
  if (HoldsMedia(dir)) return "";
  std::error_code ec;
  bool exists = fs::is_directory(engine::Utf8Path(dir), ec);
  if (named)
    return "the media folder " + engine::ShortQuote(dir, 80) +
           (exists ? " holds none of the game's pictures" : " does not exist");
#if defined(_WIN32)
  (void)exeDir;
  return "the media folder beside " + program + ".exe is " + (exists ? "empty" : "missing") + " (" +
         Backslashes(dir) + "): unpack the whole zip into one folder, not " + program +
         ".exe alone, and start the game from there";
#elif defined(__EMSCRIPTEN__)
  (void)exeDir;
  return "the page's media package did not arrive: reload the page";
#else
  (void)program;
  return "no media folder: neither " + engine::ShortQuote(exeDir + "/media", 60) + " nor " +
         engine::ShortQuote(engine::PathUtf8((engine::Utf8Path(exeDir) / QUORL_INSTALLED_MEDIA).lexically_normal()), 60) +
         " holds the game's pictures; build them (make) or name the folder with --media DIR";
#endif
}

bool IsInstalledMediaDir(const std::string& mediaDir) {
  // The layout's own names, without the steps up from the programs' folder.
  std::vector<fs::path> layout;
  // "../share/games/quorl" leaves share, games, quorl.
  for (const auto& part : fs::path(QUORL_INSTALLED_MEDIA).lexically_normal())
    if (part != ".." && part != "." && !part.empty()) layout.push_back(part);
  std::error_code ec;
  // Made absolute first, so that a relative name typed with --media can be compared by its full
  // path.
  fs::path dir = fs::absolute(engine::Utf8Path(mediaDir), ec).lexically_normal();
  if (ec) return false;
  std::vector<fs::path> parts;
  for (const auto& part : dir)
    if (!part.empty()) parts.push_back(part);
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  // std::equal takes its length from layout alone, so a shorter parts would be read past its
  // beginning, and an empty layout would match every folder.
  if (layout.empty() || parts.size() < layout.size()) return false;
  // Compared from the last name backwards, so any prefix will do: /usr/share/games/quorl matches,
  // /usr/share/games does not.
  return std::equal(layout.rbegin(), layout.rend(), parts.rbegin());
}

}  // namespace quorl
