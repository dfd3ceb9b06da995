// The surface ship's drops: a chance each second while it is over the middle.
#include <string>

#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

void Timer4Tick(Game& g) {
  auto& s = g.s;
  if (s.shipSinking) return;
  g.r3d.random.Randomize();
  const int coin = int(2 * g.r3d.random.Rnd());
  if (coin == 1 && s.shipX > -100 && s.shipX < 100) DropDepthCharge(g);
}

void DropDepthCharge(Game& g) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  if (s.shipSinking) return;
  // The lowest charge at rest goes; with all seven sinking the drop is lost.
  for (int i = 1; i <= 7; ++i) {
    if (s.chargeActive[i]) continue;
    s.savedIndex = m.CurrentIndex();
    m.Select("sud" + std::to_string(i));
    s.chargeY[i] = 86;  // at the ship, above the surface
    s.chargeX[i] = s.shipX + 30;
    m.SetPosition(engine::Helper::Vector3(float(s.chargeX[i]), float(s.chargeY[i]), 205));
    s.chargeActive[i] = true;
    return;
  }
  m.Select(s.savedIndex.Text());
}

}  // namespace quorl
