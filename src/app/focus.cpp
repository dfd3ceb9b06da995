#include "app/program.hpp"
#include "game/game.hpp"

namespace quorl {

// A player who switches away during a level comes back to the pause picture,
// as if Esc had been pressed. Everywhere else nothing is running to stop.
void FocusLost(Game& g) {
  auto& s = g.s;
  bool level = s.missionId == "m1" || s.missionId == "m2" || s.missionId == "m3" || s.missionId == "m4" ||
               s.missionId == "m5" || s.missionId == "d1" || s.missionId == "d2";
  bool inPlay = s.screenMode != "menu" && s.playPhase == "game" && level;
  if (!inPlay || s.isDead || s.missionWon || s.campaignComplete || s.paused) return;
  s.paused = true;
}

}  // namespace quorl
