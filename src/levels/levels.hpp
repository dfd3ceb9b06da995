#pragma once
// Level loading, mission start, mission scripts and the surface ship.

namespace quorl {

struct Game;

void LoadMissionLevel(Game& g);
void LoadDepthChargeLevel(Game& g);
// The level missionId names: a depth-charge level or a story mission.
void EnterChosenLevel(Game& g);
void StartMission(Game& g, int n);
void RunMissionScript(Game& g);
void UpdateShip(Game& g);
void UpdateEnemy2(Game& g);

}  // namespace quorl
