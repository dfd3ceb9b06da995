// Enemy torpedoes against the player's submarine.
#include "combat/combat.hpp"
#include "combat/hit_box.hpp"
#include "combat/meshes.hpp"
#include "effects/explosion_point.hpp"

namespace quorl {

namespace {
constexpr float kHitDamage = 6;
constexpr float kReturnX = 500;  // still in flight: it comes back from the right
}  // namespace

void CheckTorpedoHitsOnPlayer(Game& g) {
  auto& s = g.s;
  if (!SelectMesh(g, "ponorka")) return;
  const engine::Vec3 p = g.r3d.mesh.GetPosition();
  for (int i = 0; i <= 10; ++i) {
    if (!InHitBox(s.enemyTorpedoX[i], s.enemyTorpedoY[i], p.x, p.y, kPlayerBox)) continue;
    SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(p.x, p.y, 155, 110));
    s.health = float(s.health - kHitDamage);
    s.enemyTorpedoX[i] = kReturnX;
    PlayExplosionSound(g);
  }
}

}  // namespace quorl
