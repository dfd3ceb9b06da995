// Writes the player's settings and progress as the game does, as fast as it
// can, until it is killed:   soak_file_writer write FOLDER
// Then says what a kill left: soak_file_writer check FOLDER
//   prints "whole", "torn" (a file that does not read whole) or "apart" (the
//   two volumes of one step, or mission and score, from different writes).
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/settings.hpp"
#include "editions/edition.hpp"
#include "engine/core/r3d.hpp"
#include "engine/headless/headless_backend.hpp"
#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "game/game.hpp"

namespace {

int Write(const std::string& folder) {
  using namespace quorl;
  engine::R3D r3d(std::make_unique<engine::HeadlessBackend>(), engine::CoreOptions{});
  Game g(r3d, Quorlan(), folder);
  g.progressFile = folder + "/mise.ini";
  const std::string settings = folder + "/settings.ini";
  for (long i = 0;; ++i) {
    std::string v = std::to_string(i % 101), problem;
    WriteSettings(settings, "sound", {{"music", v}, {"effects", v}}, problem);
    // The same number twice: a file holding two differing ones was torn apart.
    g.s.missionProgress = std::to_string(i);
    g.s.savedBestScore = std::to_string(i);
    WriteProgress(g);
  }
}

int Check(const std::string& folder) {
  using namespace quorl;
  std::string problem;
  const std::string settings = folder + "/settings.ini", progress = folder + "/mise.ini";
  if (!std::filesystem::exists(settings) || !std::filesystem::exists(progress)) {
    std::cout << "whole\n";  // killed before the first write ended
    return 0;
  }
  Settings s = ReadSettings(settings, problem);
  std::string mise = ReadIniValue(progress, "menu", "mise", "", 50);
  std::string score = ReadIniValue(progress, "menu", "score", "", 50);
  if (!problem.empty() || mise.empty() || score.empty()) std::cout << "torn\n";
  else if (s.music != s.effects || mise != score) std::cout << "apart\n";
  else std::cout << "whole\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string verb = argc == 3 ? argv[1] : "";
  if (verb == "write") return Write(argv[2]);
  if (verb == "check") return Check(argv[2]);
  std::cerr << "usage: soak_file_writer write|check FOLDER\n";
  return 2;
}
