// Combat as the main loop runs it on a real depth-charge level, and the
// timers ticking on after the level is gone.
#include "combat_fixture.hpp"
#include "frontend/frontend.hpp"
#include "levels/levels.hpp"

namespace quorl::test {
namespace {

TEST(CombatScenario, DepthChargeLevelFightsAndTheMenuStaysQuiet) {
  TestGame t{Quorlan(), 1000.0 / 60.0};
  if (!std::filesystem::exists(t.media / "enemy.ms3d")) GTEST_SKIP() << "media not generated yet";
  ASSERT_TRUE(t.StartUp());
  t.s.missionId = "d1";
  t.s.lightLevel = 255;
  t.s.screenMode = "game";
  LoadDepthChargeLevel(*t.game);
  ASSERT_NE(t.Mesh("enemy(1)"), nullptr);
  ASSERT_TRUE(t.TimerOn(2));
  ASSERT_FALSE(t.TimerOn(5));
  t.Pass(600);  // ten seconds

  // The loader leaves the six at x -200; they cross the line and come back.
  EXPECT_GE(double(t.s.enemiesTotal), 6);
  for (int n = 1; n <= 6; ++n) {
    const engine::Vec3 p = t.Mesh("enemy(" + std::to_string(n) + ")")->position;
    EXPECT_GE(p.x, -200.0f) << n;
    EXPECT_LE(p.x, 200.0f) << n;
    EXPECT_GE(t.s.enemyPitch[n], -1.0f);
    EXPECT_LE(t.s.enemyPitch[n], 1.0f);
  }
  // Two launch attempts a second, each into a free slot.
  EXPECT_GE(double(t.s.enemyTorpedoesFired), 5);

  TearDownLevel(*t.game);
  const double fired = t.s.enemyTorpedoesFired;
  const auto images = t.world().images.size();
  const auto slots = t.game->explosions.explosionSlots;
  t.r3d().window.SetTimer(3, true);
  t.Pass(300);
  EXPECT_EQ(double(t.s.enemyTorpedoesFired), fired) << "no launches without a level";
  EXPECT_FALSE(t.TimerOn(3));
  EXPECT_EQ(t.world().images.size(), images);
  // No explosion starts over the menu.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(t.game->explosions.explosionSlots[k].inUse, slots[k].inUse) << k;
}

}  // namespace
}  // namespace quorl::test
