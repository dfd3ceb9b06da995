// Launching enemy torpedoes into the ten slots.
#include "combat/combat.hpp"
#include "combat/meshes.hpp"

namespace quorl {

namespace {

constexpr float kTorpedoZ = 205;
constexpr float kBelowLauncher = 3;
constexpr float kLaunchLimitX = 180;  // mission launchers further right fire nothing
constexpr float kFailedLaunchY = 1000;

bool SlotFree(const Game& g, int i) { return g.s.enemyTorpedoActive[i] == 0; }

void StartTorpedo(Game& g, int i, engine::Vec3 from, int launcher) {
  auto& s = g.s;
  s.enemyTorpedoY[i] = from.y - kBelowLauncher;
  s.enemyTorpedoX[i] = from.x;
  // Entry 0 is never written, so launcher 0 starts level.
  s.enemyTorpedoTurn[i] = s.enemyPitch[launcher];
  s.enemyTorpedoActive[i] = -1;
}

}  // namespace

// Launcher 0 is the submarine the caller has just selected and examined.
// Without the launcher's mesh (no level loaded) nothing happens.
void LaunchEnemyTorpedoInRange(Game& g, int launcher) {
  auto& s = g.s;
  auto& mesh = g.r3d.mesh;
  if (launcher < 0 || launcher > 6) return;
  if (launcher > 0 && !SelectMesh(g, EnemyMesh(launcher))) return;
  if (mesh.CurrentIndex() < 0) return;
  const engine::Vec3 from = mesh.GetPosition();
  for (int i = 1; i <= 10; ++i) {
    if (!SlotFree(g, i)) continue;
    if (!SelectMesh(g, EnemyTorpedoMesh(i))) return;
    // A free slot's numbers are where its last flight ended, at the left
    // edge: its mesh is not brought back there, so a spent torpedo is never
    // seen again. A launch shows it at its start point.
    if (from.x < kLaunchLimitX) {
      StartTorpedo(g, i, from, launcher);
      mesh.SetPosition(engine::Helper::Vector3(s.enemyTorpedoX[i], s.enemyTorpedoY[i], kTorpedoZ));
      s.enemyTorpedoesFired = s.enemyTorpedoesFired + 1;
      return;
    }
    s.enemyTorpedoY[i] = kFailedLaunchY;
  }
}

// Launcher 0 fires from submarine 1. No range test: a launcher beyond either
// edge fires too. Without the launcher's or the slot's mesh nothing happens.
void LaunchEnemyTorpedo(Game& g, int launcher) {
  auto& s = g.s;
  auto& mesh = g.r3d.mesh;
  if (launcher < 0 || launcher > 6) return;
  for (int i = 1; i <= 10; ++i) {
    if (!SlotFree(g, i)) continue;
    if (!SelectMesh(g, EnemyMesh(launcher == 0 ? 1 : launcher))) return;
    const engine::Vec3 from = mesh.GetPosition();
    if (!SelectMesh(g, EnemyTorpedoMesh(i))) return;
    StartTorpedo(g, i, from, launcher);
    mesh.SetPosition(engine::Helper::Vector3(from.x, from.y - kBelowLauncher, kTorpedoZ));
    s.enemyTorpedoesFired = s.enemyTorpedoesFired + 1;
    return;
  }
}

}  // namespace quorl
