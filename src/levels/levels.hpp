#pragma once
// Level loading, mission start, mission scripts and the surface ship.

namespace quorl {

struct Game;

void LoadMissionLevel(Game& g);
void LoadDepthChargeLevel(Game& g);
// The level missionId names: a depth-charge level or a story mission.
void EnterChosenLevel(Game& g);
// Its media decoded ahead, while the menu fades out.
void PrepareChosenLevel(Game& g);
void PrepareMissionLevel(Game& g);
void PrepareDepthChargeLevel(Game& g);
void StartMission(Game& g, int n);
void RunMissionScript(Game& g);
void UpdateShip(Game& g);
void UpdateEnemy2(Game& g);

}  // namespace quorl
