// Puts story mission n into play. Loads no media: the level keeps what its
// loader brought from one mission to the next.
#include <array>
#include <string>

#include "combat/combat.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

namespace {

// The brightness each mission opens with.
constexpr std::array<double, 5> kStartLight{255, 90, 255, 60, 255};

void ParkTorpedoes(Game& g) {
  GameState& s = g.s;
  for (int i = 0; i <= 20; ++i) {
    s.torpedoX[i] = s.torpedoY[i] = s.torpedoPitch[i] = 1000;
    s.torpedoActive[i] = 0;
    s.enemyTorpedoX[i] = s.enemyTorpedoY[i] = s.enemyTorpedoTurn[i] = -1000;
    s.enemyTorpedoActive[i] = 0;
  }
  auto& mesh = g.r3d.mesh;
  for (int i = 0; i <= 10; ++i) {
    mesh.Select("tor" + std::to_string(i));
    mesh.SetPosition(engine::Helper::Vector3(s.torpedoX[i], s.torpedoY[i], 205));
  }
  for (int i = 1; i <= 10; ++i) {
    mesh.Select("enemytor" + std::to_string(i));
    mesh.SetPosition(engine::Helper::Vector3(s.enemyTorpedoX[i], s.enemyTorpedoY[i], 205));
  }
}

}  // namespace

void StartMission(Game& g, int n) {
  if (n < 1 || n > 5) return;
  GameState& s = g.s;
  RaiseProgress(g, n);
  if (n == 4) s.enemy2X = 60;
  if (n >= 2) {
    g.r3d.interface5D.SelectImage("win");
    g.r3d.interface5D.UnloadImage(g.r3d.interface5D.CurrentImageIndex());
    s.missionWon = false;
  }
  s.lightLevel = kStartLight[std::size_t(n - 1)];
  g.r3d.window.SetTimer(5, true);
  if (n == 1) s.score = 0;
  s.steerX = "";
  s.steerY = "";
  g.r3d.window.SetTimer(4, false);
  g.r3d.window.SetTimer(2, false);
  s.playPhase = "game";
  s.oxygen = 100;
  s.isDead = false;
  s.health = 100;
  ParkTorpedoes(g);
  MoveEnemiesMission(g);
  s.playerX = -100;
  s.playerY = 0;
  s.terrainOffset = 0;  // the distance starts again at 10000
  s.terrainSegment = 0;
  ReadMissionMessages(g);
  s.paused = false;
  s.oxygen = 100;
  s.health = 100;
}

}  // namespace quorl
