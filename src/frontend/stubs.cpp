// Placeholders until the front end lands.
#include "frontend/frontend.hpp"
#include "shell/game.hpp"

namespace quorl {

// Sets only the state that marks the main menu; no picture or sound is loaded and no progress is
// read.
void SetUpMenu(Game& g) {
  g.s.playPhase = "menu";
  g.s.menuLevel = 1;
  g.s.menuPage = "menu";
}
void AnimateStripes(Game&) {}
void DrawMenu(Game&) {}
void UpdateMenuHover(Game&) {}
void MenuMouseDown(Game&) {}
// Starts no level and leaves screenMode unchanged.
void LeaveMenu(Game&) {}
void ReadProgress(Game&) {}
void WriteProgress(Game&) {}
void ReadLevelMessages(Game&) {}
void ReadMissionMessages(Game&) {}
void DrawEndOfPlay(Game&) {}
void TearDownLevel(Game&) {}

}  // namespace quorl
