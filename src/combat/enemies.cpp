// The six enemy submarines: placing them and the per-frame movement pass.
#include <cmath>

#include "combat/combat.hpp"
#include "combat/meshes.hpp"

namespace quorl {

namespace {

constexpr double kPitchStep = 0.025;  // per sixtieth of a second
constexpr double kCruise = 2;
constexpr double kExitX = -200, kEntryX = 200;
constexpr double kTopTurn = 60, kBottomTurn = -60;

// New pitch after one frame of steering in the given intent.
float SteerPitch(Game& g, float pitch, float mode) {
  const float step = float(g.r3d.powerMonitor.Scale(kPitchStep));
  if (mode == 0) pitch = float(pitch + step);
  if (mode == 1) pitch = float(pitch - step);
  if (pitch >= 1) pitch = 1;
  if (pitch <= -1) pitch = -1;
  if (mode == 2 || mode == 3 || mode == 4) {
    // Two separate tests: a pitch within one step of level never settles on 0.
    if (pitch > 0) pitch = float(pitch - step);
    if (pitch < 0) pitch = float(pitch + step);
  }
  return pitch;
}

void MoveEnemies(Game& g, bool reenter) {
  auto& s = g.s;
  auto& mesh = g.r3d.mesh;
  g.r3d.random.Randomize();
  for (int n = 1; n <= 6; ++n) {
    mesh.Select(EnemyMesh(n));
    s.enemyPitch[n] = SteerPitch(g, s.enemyPitch[n], s.enemyDiveMode[n]);
    // The step follows the heading of the previous pass; the turn comes after.
    mesh.MoveForward(float(g.r3d.powerMonitor.Scale(kCruise)), -1, -1);
    mesh.SetRotation(engine::Helper::Vector3(0, 180, float(10.0 * s.enemyPitch[n])));
    const engine::Vec3 p = mesh.GetPosition();
    if (reenter && p.x < kExitX) {
      s.enemiesTotal = s.enemiesTotal + 1;
      g.r3d.random.Randomize();
      const int y = int(100.0 * g.r3d.random.Rnd()) - 60;
      mesh.SetPosition(engine::Helper::Vector3(float(kEntryX), float(y), EnemyZ(n)));
    }
    // Decided on where the submarine was before any re-entry.
    if (p.y > kTopTurn) s.enemyDiveMode[n] = 1;
    if (p.y < kBottomTurn) s.enemyDiveMode[n] = 0;
  }
}

}  // namespace

void SpawnEnemy(Game& g, double y, double x, double mode, double index, double z) {
  if (!(index >= 1 && index <= 6) || index != std::floor(index)) return;
  const int n = int(index);
  g.r3d.mesh.Select(EnemyMesh(n));
  g.r3d.mesh.SetPosition(engine::Helper::Vector3(float(x), float(y), float(z)));
  g.s.enemyPitch[n] = 0;
  g.s.enemyDiveMode[n] = float(mode);
}

void MoveEnemiesMission(Game& g) { MoveEnemies(g, g.s.enemyRespawn); }

void MoveEnemiesDepthCharge(Game& g) { MoveEnemies(g, true); }

}  // namespace quorl
