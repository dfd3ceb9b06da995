#include "combat/combat.hpp"
#include "frontend/frontend.hpp"
#include "play/play.hpp"
#include "shell/game.hpp"
#include "shell/shell.hpp"

namespace quorl {

void Unload(Game& g) {
  // The close request silences the game and is refused.
  g.r3d.soundlib.StopAll();
}

void TimerTick(Game& g, int timer) {
  switch (timer) {
    case 1: Timer1Tick(g); break;
    case 2: Timer2Tick(g); break;
    case 3: Timer3Tick(g); break;
    case 4: Timer4Tick(g); break;
    case 5: Timer5Tick(g); break;
    case 6: Timer6Tick(g); break;
    default: break;
  }
}

}  // namespace quorl
