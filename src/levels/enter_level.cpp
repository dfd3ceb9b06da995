// The menu's hand-over: the chosen level's loader, and its media decoded ahead.
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

void EnterChosenLevel(Game& g) {
  const auto& s = g.s;
  if (s.missionId == "d1" || s.missionId == "d2") LoadDepthChargeLevel(g);
  else LoadMissionLevel(g);
}

void PrepareChosenLevel(Game& g) {
  const auto& s = g.s;
  if (s.missionId == "d1" || s.missionId == "d2") PrepareDepthChargeLevel(g);
  else PrepareMissionLevel(g);
}

}  // namespace quorl
