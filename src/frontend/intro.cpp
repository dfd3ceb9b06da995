#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

// The English edition: the first logo covers the screen as the picture "back";
// the Enter key steps on from there.
void StartIntro(Game& g) {
  g.s.playPhase = "intro";
  LoadImageAt(g, "back", "logo1", 0, 0, 0, 0, 16);
}

// The Czech edition: both logos stand unplaced at (0, 0) over the menu, the
// first loaded last so that it lies on top. Enter uncovers them one by one.
void LoadIntroPictures(Game& g) {
  auto& ui = g.r3d.interface5D;
  ui.LoadImage(g.Media("logo2.bmp"), "int2", 0);
  ui.LoadImage(g.Media("logo1.bmp"), "int1", 0);
  g.s.introRunning = true;
}

}  // namespace quorl
