#include "levels/base_explosions.hpp"

#include "effects/explosion_point.hpp"
#include "effects/explosions.hpp"
#include "game/game.hpp"

namespace quorl {

void BaseExplosions(Game& g) {
  g.r3d.mesh.Select("zakladna");
  engine::Vec3 p = g.r3d.mesh.GetPosition();
  SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(p.x, p.y, 135, 110));
  SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(p.x, p.y, 200, 100));
  SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(p.x, p.y, 105, 100));
  SpawnExplosion(g.explosions, g.r3d, ExplosionPoint(p.x, p.y, 175, 150));
  // A second step on top of the main loop's: the blasts play twice as fast.
  UpdateExplosions(g.explosions, g.r3d);
}

}  // namespace quorl
