#include "levels/base_explosions.hpp"

#include "effects/explosions.hpp"
#include "shell/game.hpp"

namespace quorl {

void BaseExplosions(Game& g) {
  using engine::Helper;
  g.r3d.mesh.Select("zakladna");
  engine::Vec3 p = g.r3d.mesh.GetPosition();
  const double x = p.x, y = p.y;
  SpawnExplosion(g.explosions, g.r3d, Helper::Vector2(float(2.7 * (x + 135)), float(2.7 * (110 - y))));
  SpawnExplosion(g.explosions, g.r3d, Helper::Vector2(float(2.7 * (x + 200)), float(2.7 * (100 - y))));
  SpawnExplosion(g.explosions, g.r3d, Helper::Vector2(float(2.7 * (x + 105)), float(2.7 * (100 - y))));
  SpawnExplosion(g.explosions, g.r3d, Helper::Vector2(float(2.7 * (x + 175)), float(2.7 * (150 - y))));
  // A second step on top of the main loop's: the blasts play twice as fast.
  UpdateExplosions(g.explosions, g.r3d);
}

}  // namespace quorl
