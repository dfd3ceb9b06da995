/*
 * Declares combat functions that all work on one Game and return nothing, leaving their results in
 * it.
 */
#pragma once
// Enemy submarines, enemy torpedoes and every hit test.

namespace quorl {

struct Game;

// Mind the order: y comes before x. An index other than 1 to 6 is ignored.
void SpawnEnemy(Game& g, double y, double x, double mode, double index, double z);
void MoveEnemiesMission(Game& g);
void MoveEnemiesDepthCharge(Game& g);
void Timer1Tick(Game& g);

void LaunchEnemyTorpedoInRange(Game& g, int launcher);
void LaunchEnemyTorpedo(Game& g, int launcher);
void Timer5Tick(Game& g);
void Timer2Tick(Game& g);

void CheckTorpedoHitsOnPlayer(Game& g);
void CheckPlayerTorpedoHitsMission(Game& g);
void CheckPlayerTorpedoHitsDepthCharge(Game& g);
void Timer3Tick(Game& g);

}  // namespace quorl
