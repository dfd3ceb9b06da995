// The player's progress between runs: the highest mission reached and the
// best score, in mise.ini of the media folder.
#include <filesystem>

#include "engine/core/utf8_path.hpp"
#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "game/game.hpp"
#include "game/values.hpp"

namespace quorl {

namespace {

constexpr const char* kNotFound = "hodnota nenalezena";
constexpr std::size_t kBuffer = 50;  // a value holds at most 49 characters

}  // namespace

void ReadProgress(Game& g) {
  const std::string& path = g.progressFile;
  // A first start without the file would offer no mission at all.
  std::error_code ec;
  if (!std::filesystem::exists(engine::Utf8Path(path), ec) && !ec) WriteIniValues(path, "menu", {{"mise", "1"}, {"score", "0"}});
  std::string mise = ReadIniValue(path, "menu", "mise", kNotFound, kBuffer);
  std::string score = ReadIniValue(path, "menu", "score", kNotFound, kBuffer);
  g.s.savedBestScore = score;
  g.s.missionProgress = mise;
}

std::string MenuProgress(const Game& g) {
  // Nothing else in the game repairs such a file: the first mission start
  // then saves "1".
  return TextToNumber(g.s.missionProgress) < 1 ? "1" : g.s.missionProgress;
}

void WriteProgress(Game& g) {
  // Both keys always go together; a failed write goes unnoticed and the next
  // one writes the same values again. Another copy of the game may have got
  // further meanwhile: its mission and best score stay.
  IniWriteRules rules;
  rules.keepHigher = {"mise", "score"};
  WriteIniValues(g.progressFile, "menu", {{"mise", g.s.missionProgress}, {"score", g.s.savedBestScore}}, rules);
}

void RaiseProgress(Game& g, int n) {
  if (n == 5 || TextToNumber(g.s.missionProgress) <= n) {
    g.s.missionProgress = std::to_string(n);
    WriteProgress(g);
  }
}

}  // namespace quorl
