// Leaving a level for the menu: what goes, what stays, what is reset.
#include <gtest/gtest.h>

#include "effects/explosions.hpp"
#include "engine/core/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend_fixture.hpp"

namespace quorl::test {
namespace {

// Into depth-charge level d1 through the menu, then paused.
void ToPausedLevel(FrontEndGame& t) {
  ToSecondMenu(t);
  ClickAt(t, 100, 215, 20);
  ClickAt(t, 400, 250, 20);
  ClickAt(t, 400, 250, 0);
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 200));
  t.Pass(3);
  t.Press("Esc");
  t.Pass();
  ASSERT_TRUE(t.s.paused);
}

TEST(Teardown, QuitFromThePauseRebuildsTheMenu) {
  FrontEndGame t;
  ToPausedLevel(t);
  // What a level leaves whatever its loader made.
  auto& g = *t.game;
  g.r3d.soundlib.Load("music", g.Media("beep1.wav"));
  g.r3d.soundlib.Load("ex2", g.Media("beep1.wav"));
  LoadImageAt(g, "mapa", "back", 0, 0, 1, 1, 255);
  LoadImageAt(g, "v2", "back", 0, 0, 1, 1, 2);
  bool hadCharges = t.Mesh("sud1") != nullptr;
  t.s.score = 14;
  t.s.torpedoX[3] = 50;
  t.s.torpedoActive[3] = -1;
  t.s.enemyTorpedoActive[10] = -1;
  t.s.campaignComplete = true;

  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.missionId, "");
  EXPECT_EQ(t.s.screenMode, "menu");
  EXPECT_EQ(t.s.menuPage, "menu");
  EXPECT_EQ(t.s.menuLevel, 1);
  EXPECT_TRUE(t.s.menuHoverActive);
  EXPECT_EQ(t.s.playPhase, "menu");
  EXPECT_FALSE(t.s.campaignComplete);
  EXPECT_TRUE(t.s.paused);     // kept: a further Enter tears down again
  EXPECT_EQ(t.s.score, 14);    // play values wait for the next level start
  EXPECT_EQ(t.s.torpedoX[3], -1000);
  EXPECT_EQ(t.s.torpedoActive[3], 0);
  EXPECT_EQ(t.s.enemyTorpedoActive[10], 0);
  for (const char* gone : {"mapa", "v2", "go", "pauseI"}) EXPECT_EQ(t.Image(gone), nullptr) << gone;
  EXPECT_EQ(t.Sound("music"), nullptr);
  EXPECT_NE(t.Sound("ex2"), nullptr);
  for (const char* gone : {"ponorka", "tor0", "tor10", "enemytor1", "enemytor10", "enemy(1)", "enemy(6)"})
    EXPECT_EQ(t.Mesh(gone), nullptr) << gone;
  EXPECT_EQ(t.Mesh("sud1") != nullptr, hadCharges);
  EXPECT_NE(t.Image("back"), nullptr);
  EXPECT_TRUE(t.Sound("canrace1")->playing);
  EXPECT_EQ(t.Sound("canrace1")->volume, 500);

  // Again from the menu (paused is still set): the menu is loaded over itself
  // and fades in afresh, so the main-menu picture lands over its click areas.
  t.Pass(1000);
  double fade = t.s.menuFade;
  ASSERT_GT(fade, 200);
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.menuPage, "menu");
  EXPECT_LT(double(t.s.menuFade), 20);
  EXPECT_EQ(t.Image("menu")->position.x, 20);
  EXPECT_EQ(t.Image("menu")->position.y, 150);
  EXPECT_TRUE(t.Sound("canrace1")->playing);
  t.Pass(1000);
  EXPECT_EQ(t.Image("menu")->position.x, 20);
  EXPECT_GT(double(t.s.menuFade), 200);
  ClickAt(t, 100, 250);  // "autori" takes clicks as before
  EXPECT_EQ(t.s.menuPage, "autori");
}

// A hit just before leaving: its explosion must not stay frozen over the menu.
TEST(Teardown, LeavingALevelStopsAndHidesItsExplosions) {
  FrontEndGame t;
  ToPausedLevel(t);
  t.Press("Esc");  // play on
  t.Pass();
  ASSERT_FALSE(t.s.paused);
  // Two hits, as the hit tests start them.
  SpawnExplosion(t.game->explosions, t.r3d(), {300, 300});
  SpawnExplosion(t.game->explosions, t.r3d(), {420, 330});
  t.Pass(2);
  auto shown = [&] {
    int n = 0;
    for (int k = 0; k < 10; ++k) {
      auto* img = t.Image("complex_explosion" + std::to_string(k));
      if (img && engine::IsImageShown(*img)) ++n;
    }
    return n;
  };
  ASSERT_EQ(shown(), 2) << "both explosions play";
  t.Press("Esc");
  t.Pass();
  t.Press("Enter");
  t.Pass();
  ASSERT_EQ(t.s.screenMode, "menu");
  t.Pass(60);
  EXPECT_EQ(shown(), 0);
  for (const auto& slot : t.game->explosions.explosionSlots) EXPECT_EQ(slot.inUse, 0);
  // The pool works as before in the next level.
  SpawnExplosion(t.game->explosions, t.r3d(), {400, 300});
  EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace quorl::test
