// Every three seconds each submarine draws a new vertical intent.
#include "combat/combat.hpp"
#include "game/game.hpp"

namespace quorl {

// Only the array changes, so this is harmless in the menus too.
void Timer1Tick(Game& g) {
  g.r3d.random.Randomize();
  for (int n = 1; n <= 6; ++n) g.s.enemyDiveMode[n] = float(int(4.0 * g.r3d.random.Rnd()));
}

}  // namespace quorl
