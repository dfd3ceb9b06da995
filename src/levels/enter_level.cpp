// The menu's hand-over: the chosen level's loader.
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

void EnterChosenLevel(Game& g) {
  const auto& s = g.s;
  if (s.missionId == "d1" || s.missionId == "d2") LoadDepthChargeLevel(g);
  else LoadMissionLevel(g);
}

}  // namespace quorl
