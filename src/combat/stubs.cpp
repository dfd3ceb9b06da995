// Placeholders until combat lands.
#include "combat/combat.hpp"

namespace quorl {

void SpawnEnemy(Game&, double, double, double, double, double) {}
void MoveEnemiesMission(Game&) {}
void MoveEnemiesDepthCharge(Game&) {}
void Timer1Tick(Game&) {}
void LaunchEnemyTorpedoInRange(Game&, int) {}
void LaunchEnemyTorpedo(Game&, int) {}
// From here down, each function also has a full definition in launch_timers.cpp, hits_player.cpp,
// hits_enemies.cpp or sinking.cpp; a program may link only one of the two.
void Timer5Tick(Game&) {}
void Timer2Tick(Game&) {}
void CheckTorpedoHitsOnPlayer(Game&) {}
void CheckPlayerTorpedoHitsMission(Game&) {}
void CheckPlayerTorpedoHitsDepthCharge(Game&) {}
void Timer3Tick(Game&) {}

}  // namespace quorl
