#include "app/program.hpp"
#include "combat/combat.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

void Unload(Game& g) {
  // The close request ends the game as the menu's quit does, after this
  // pass: the window has no border and a desktop start no terminal, so it is
  // the only way out besides the menu. Progress is saved as it happens.
  g.r3d.soundlib.StopAll();
  g.s.running = false;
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
