// The lost boat going down: an explosion beside it every 200 ms.
#include "combat/combat.hpp"
#include "combat/meshes.hpp"
#include "effects/explosion_point.hpp"

namespace quorl {

namespace {
constexpr float kLastExplosionY = -60;
constexpr int kFinalUpdates = 12;
}  // namespace

void Timer3Tick(Game& g) {
  auto& r = g.r3d;
  if (!SelectMesh(g, "ponorka")) {
    // No level: nothing to sink and no explosion to show over the menu.
    r.window.SetTimer(3, false);
    return;
  }
  const engine::Vec3 p = r.mesh.GetPosition();
  if (g.s.playerY > kLastExplosionY) {
    r.random.Randomize();
    const int a = 145 + int(20.0 * r.random.Rnd());
    SpawnExplosion(g.explosions, r, ExplosionPoint(p.x, p.y, a, 110));
    PlayExplosionSound(g);
    return;
  }
  r.window.SetTimer(3, false);
  // Let the last explosions play out at once.
  for (int k = 0; k < kFinalUpdates; ++k) UpdateExplosions(g.explosions, r);
}

}  // namespace quorl
