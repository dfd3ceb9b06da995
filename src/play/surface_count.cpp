// Five seconds' rest at the surface and the boat dives by itself.
#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

void Timer6Tick(Game& g) {
  auto& s = g.s;
  s.surfaceSeconds = s.surfaceSeconds + 1;
  if (s.surfaceSeconds >= 5) {
    s.autoDive = true;
    s.surfaceSeconds = 0;
    g.r3d.window.SetTimer(6, false);
  }
}

}  // namespace quorl
