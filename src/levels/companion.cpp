// The companion submarine of m4: creeps right at a height that follows the
// player, and keeps the player's boat behind x -30.
#include "game/game.hpp"
#include "levels/levels.hpp"

namespace quorl {

void UpdateEnemy2(Game& g) {
  GameState& s = g.s;
  g.r3d.mesh.Select("enemy2");
  s.enemy2X = s.enemy2X + g.r3d.powerMonitor.Scale(0.1);
  g.r3d.mesh.SetPosition(
      engine::Helper::Vector3(float(s.enemy2X), float(20 - 0.6 * s.playerY + s.playerX / 2), 200));
  if (s.playerX > -30) s.playerX = -30;
}

}  // namespace quorl
