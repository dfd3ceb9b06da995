// Closes the menu and hands over to the chosen level's loader.
#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

void LeaveMenu(Game& g) {
  auto& s = g.s;
  g.r3d.soundlib.StopAll();
  // "tut" stays loaded until the next menu loads it again, but off-screen:
  // the start shortcut can leave from the help page, where it is shown.
  for (const char* name : {"autori", "novahra", "novahra2", "smal1", "smal2", "smal3", "smal4", "smal5", "smal6",
                           "mise", "dead", "back", "pruh1", "pruh2", "menu2", "menu", "dead11", "dead22"})
    UnloadImageNamed(g, name);
  PlaceImage(g, "tut", 800, 362);
  s.screenMode = "game";
  g.r3d.interface5D.SetTextColor(engine::Helper::MakeColor(255, 255, 255, 255));
  if (g.enterLevel) g.enterLevel(g);
}

}  // namespace quorl
