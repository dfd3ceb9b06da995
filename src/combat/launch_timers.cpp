// The two launch timers: Timer5 in missions, Timer2 on depth-charge levels.
#include "combat/combat.hpp"
#include "combat/meshes.hpp"

namespace quorl {

namespace {
constexpr float kDeepEnoughY = -15;  // only deeper submarines try to fire
}

void Timer5Tick(Game& g) {
  g.r3d.random.Randomize();
  for (int n = 1; n <= 6; ++n) {
    if (!SelectMesh(g, EnemyMesh(n))) continue;
    if (g.r3d.mesh.GetPosition().y < kDeepEnoughY) {
      // A draw of 0 means submarine n itself, which is still selected.
      const int launcher = int(7.0 * g.r3d.random.Rnd());
      LaunchEnemyTorpedoInRange(g, launcher);
    }
  }
}

void Timer2Tick(Game& g) {
  g.r3d.random.Randomize();
  LaunchEnemyTorpedo(g, int(7.0 * g.r3d.random.Rnd()));
  g.s.shipRockPhase = !g.s.shipRockPhase;
}

}  // namespace quorl
