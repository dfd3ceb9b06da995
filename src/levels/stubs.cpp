// Placeholders until the levels land.
#include "levels/levels.hpp"

namespace quorl {

void LoadMissionLevel(Game&) {}
void LoadDepthChargeLevel(Game&) {}
void StartMission(Game&, int) {}
void RunMissionScript(Game&) {}
void UpdateShip(Game&) {}
void UpdateEnemy2(Game&) {}

}  // namespace quorl
