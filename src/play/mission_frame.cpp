// One simulation step of a story mission.
#include "combat/combat.hpp"
#include "game/game.hpp"
#include "levels/levels.hpp"
#include "play/frame_steps.hpp"
#include "play/play.hpp"

namespace quorl {

namespace {

// Developer keys: while held, each re-places its enemy (or restarts enemy
// torpedo 1) on every frame.
void DeveloperKeys(Game& g) {
  auto& s = g.s;
  auto& c = g.r3d.control;
  if (c.KeyState(2)) SpawnEnemy(g, 50, 150, 3, 1, 200);
  if (c.KeyState(3)) SpawnEnemy(g, 35, 150, 3, 2, 190);
  if (c.KeyState(34)) {
    s.enemyTorpedoX[1] = 0;
    s.enemyTorpedoY[1] = 0;
    s.enemyTorpedoActive[1] = -1;
  }
  if (c.KeyState(4)) SpawnEnemy(g, 15, 150, 3, 3, 210);
  if (c.KeyState(5)) SpawnEnemy(g, -15, 150, 3, 4, 205);
  if (c.KeyState(6)) SpawnEnemy(g, -35, 150, 3, 5, 195);
  if (c.KeyState(7)) SpawnEnemy(g, -50, 150, 3, 6, 215);
}

// A rest at the surface with full oxygen starts the count to the automatic
// dive; the dive holds "down" until the boat is below y 0.
void SurfaceRestAndAutoDive(Game& g, engine::Vec3 start) {
  auto& s = g.s;
  if (s.oxygen > 99 && start.y > 75) g.r3d.window.SetTimer(6, true);
  if (s.autoDive) {
    s.steerY = "down";
    if (s.playerY < 0) {
      s.autoDive = false;
      s.steerY = "";
    }
  }
}

}  // namespace

void MissionFrame(Game& g) {
  const engine::Vec3 start = StartPosition(g);
  DrawFrameRate(g);
  DeveloperKeys(g);
  MoveEnemiesMission(g);
  CheckTorpedoHitsOnPlayer(g);
  CheckPlayerTorpedoHitsMission(g);
  RunMissionScript(g);
  FlyEnemyTorpedoes(g, kMissionEnemyTorpedoes);
  FlyPlayerTorpedoes(g, PlayerTorpedoRules::kMission);
  SteerHorizontally(g, start);
  SteerVertically(g, start);
  SurfaceRestAndAutoDive(g, start);
  EndSinking(g, start);
  LimitAndReleaseVerticalSpeed(g, start);
  MoveSubmarine(g);
  ScrollBackdropAndWater(g);
  UpdateHud(g);
  UpdatePanels(g);
}

}  // namespace quorl
