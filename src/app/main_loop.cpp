/*
 * Runs one pass of the main loop. BeginFrame and RenderScene come first, the flat pictures and
 * text are drawn after them, and EndFrame closes the pass on every path. In between, the state
 * picks one branch: none while an intro picture is up, else the menu, else the play screen. There
 * a pause or win picture takes the place of the mission's own frame call.
 */
#include "app/program.hpp"
#include "effects/explosions.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

void MainLoopPass(Game& g) {
  auto& s = g.s;
  auto& r = g.r3d;
  // Start shortcut: J held sends the game towards mission 1, on any screen.
  if (r.control.KeyState(36)) {
    s.menuPage = "m1";
    s.missionId = "m1";
    s.lightLevel = 90;
  }
  r.pipeline.BeginFrame();
  r.pipeline.RenderScene();
  // The Czech intro pictures hold the screen until they are stepped through.
  bool introShown = s.introRunning || s.introSecondPage;
  if (!introShown) {
    if (s.screenMode == "menu") {
      AnimateStripes(g);
      DrawMenu(g);
      s.mouseState = r.control.MouseState(0);
      UpdateMenuHover(g);
    } else {
      r.interface5D.DrawText(engine::Helper::Vector2(20, 540), "Score : " + s.score.Text());
      if (s.playPhase == "game") {
        DrawEndOfPlay(g);
        UpdateExplosions(g.explosions, r);
        if (s.campaignComplete || s.paused || s.missionWon) {
          r.interface5D.SelectImage("pauseI");
          // Only a pause with the player alive puts the picture at x 200; a win without a pause
          // puts it at x 800.
          r.interface5D.DrawImage(s.paused && !s.isDead ? engine::Helper::Vector2(200, 200)
                                                        : engine::Helper::Vector2(800, 200));
        } else if (s.missionId == "d1" || s.missionId == "d2") {
          DepthChargeFrame(g);
        } else if (s.missionId == "m1" || s.missionId == "m2" || s.missionId == "m3" || s.missionId == "m4" ||
                   s.missionId == "m5") {
          MissionFrame(g);
        }
      }
    }
  }
  r.pipeline.EndFrame();
}

}  // namespace quorl
