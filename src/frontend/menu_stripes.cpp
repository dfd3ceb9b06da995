// The two stripes of the menu backdrop sway and bob; the upper one mirrors the
// sway of the lower one.
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace quorl {

void AnimateStripes(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  auto& pm = g.r3d.powerMonitor;
  ui.SelectImage("pruh1");
  engine::Vec2 p = ui.GetImagePosition();

  if (p.x > 5) s.stripeDirX = "left";
  if (p.x < -4) s.stripeDirX = "right";
  float dx = float(pm.Scale(0.5));
  if (s.stripeDirX != "right") dx = -dx;  // also before the first turn
  ui.SelectImage("pruh1");
  ui.ScrollX(dx, -1);
  ui.SelectImage("pruh2");
  ui.ScrollX(-dx, -1);

  if (p.y > 524) s.stripeDirY = "left";
  if (p.y < 516) s.stripeDirY = "right";
  float dy = float(pm.Scale(1));
  if (s.stripeDirY == "left") dy = -dy;  // "left" means upwards here
  ui.SelectImage("pruh1");
  ui.ScrollY(dy, -1);
  ui.SelectImage("pruh2");
  ui.ScrollY(dy, -1);

  // Left current: the menu's fade tints the lower stripe with it.
  ui.SelectImage("pruh1");
}

}  // namespace quorl
