/*
 * Brings up the engine and the first screen, and shuts the engine down again. StartUp picks the
 * intro or the menu by the edition, starts the engine through SetUpEngine and then builds the
 * chosen screen.
 */
#include "app/program.hpp"
#include "effects/explosions.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "game/sin_table.hpp"
#include "levels/levels.hpp"

namespace quorl {

bool SetUpEngine(Game& g) {
  auto& r = g.r3d;
  // The backend sizes the window to 800 x 600 and centres it.
  r.engine.AttachWindow(0, 0);
  r.engine.SetDisplayMode(800, 600, 32);
  r.engine.SelectDevice(1);
  // Nothing of the pipeline or the material is set up when the engine does not start.
  if (r.engine.Start(true) < 0) return false;
  r.pipeline.SetBackgroundColor(engine::Helper::MakeColor(0, 0, 0, 255));
  r.pipeline.SetAmbientColor(engine::Helper::MakeColor(0, 0, 0, 255));
  r.pipeline.SetSwitch1(true);
  r.pipeline.SetSwitch2(false);
  r.pipeline.SetMode2(1);
  r.pipeline.SetMode1(3);
  r.pipeline.SetFog(engine::Helper::MakeColor(200, 140, 100, 255), 1, 3, 350, 800, 0);
  // A failed Create only skips the colours; start-up goes on.
  if (r.materialLib.Create("mat") >= 0) {
    r.materialLib.SetColor1(Rgb(0, 0, 0));
    r.materialLib.SetColor3(Rgb(40, 40, 40));
    r.materialLib.SetColor2(Rgb(255, 255, 255));
    r.materialLib.SetColor4(Rgb(255, 255, 255));
  }
  return true;
}

bool StartUp(Game& g) {
  auto& s = g.s;
  g.enterLevel = EnterChosenLevel;
  g.prepareLevel = PrepareChosenLevel;
  s.isDead = false;
  s.speedX = 0;
  s.screenMode = "intro";
  if (g.edition.introInMenu) {
    s.introPending = true;
    s.introRunning = false;
    s.screenMode = "menu";
  }
  // The engine must be running before the menu, intro and explosions are set up, and running is
  // set to true only after all of them.
  if (!SetUpEngine(g)) return false;
  BuildSinTable(s);
  if (s.screenMode == "menu") SetUpMenu(g);
  if (s.screenMode == "intro") StartIntro(g);
  InitExplosions(g.explosions, g.r3d, g.Media("explo1_65x65.bmp"), g.Media("explo2_500x200.bmp"));
  s.running = true;
  return true;
}

void ShutDown(Game& g) { g.r3d.engine.Shutdown(); }

}  // namespace quorl
