// Ends a level and rebuilds the menu. What the loaders create besides this
// table (the ship, the depth charges, the light, "ex2") stays and is made
// again by the next loader. The story props go: the depth-charge loader makes
// none, and they would stand in its level.
#include <string>

#include "effects/explosions.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

void TearDownLevel(Game& g) {
  auto& s = g.s;
  auto& snd = g.r3d.soundlib;
  auto& mesh = g.r3d.mesh;
  // Run again from the menu (Enter while still paused), the menu would be
  // rebuilt with its fade-in already over, and the main-menu picture would
  // stay where it loads, away from its click areas. From a level the fade
  // starts where the fade-out into the level ended.
  if (s.screenMode == "menu") s.menuFade = 0;
  s.missionId = "";
  // Explosions advance only in play: one still going would freeze over the menu.
  StopExplosions(g.explosions, g.r3d);
  snd.StopAll();
  for (const char* name : {"music", "mes", "ex"}) {
    snd.Select(name);
    snd.Remove();
  }
  for (const char* name : {"mapa", "totalwin", "voda", "win", "panel", "go", "panel2", "message", "hea", "oxy", "blue",
                           "green", "h", "pauseI", "v1", "v2"})
    UnloadImageNamed(g, name);
  auto removeMesh = [&](const std::string& name) {
    mesh.Select(name);
    mesh.Remove();
  };
  removeMesh("ponorka");
  for (int i = 1; i <= 10; ++i) removeMesh("enemytor" + std::to_string(i));
  for (int i = 0; i <= 10; ++i) removeMesh("tor" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) removeMesh("enemy(" + std::to_string(i) + ")");
  for (const char* name : {"enemy2", "plosina", "plosina2", "zakladna", "tovarna"}) removeMesh(name);
  s.screenMode = "menu";
  SetUpMenu(g);
}

}  // namespace quorl
