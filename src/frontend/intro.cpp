#include "frontend/frontend.hpp"
#include "shell/game.hpp"

namespace quorl {

void StartIntro(Game& g) {
  g.s.playPhase = "intro";
  LoadImageAt(g, "back", "logo1", 0, 0, 0, 0, 16);
}

}  // namespace quorl
