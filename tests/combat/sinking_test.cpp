// The lost boat going down: Timer3's explosions and its last burst of updates.
#include "combat_fixture.hpp"

namespace quorl::test {
namespace {

// The pool is rebuilt for each case, so the explosion is found in slot 0 and none is left over
// from the case before.
TEST_F(CombatTest, Timer3ExplodesBesideTheBoatUntilBelowMinus60) {
  WithExplosions();
  Put("ponorka", {-20, 10, 205});
  struct Case {
    float playerY;
    bool explodes;
  };
  // The limit itself already counts as sunk: -59.9 still explodes and keeps the timer on, while
  // -60 stops it.
  const Case cases[] = {{50, true}, {-59.9f, true}, {-60, false}, {-75, false}};
  for (const Case& c : cases) {
    InitTestExplosions(g.explosions, t.r3d(), t.media);
    t.r3d().window.SetTimer(3, true);
    s.playerY = c.playerY;
    const auto plays = ExPlays();
    Timer3Tick(g);
    EXPECT_EQ(t.TimerOn(3), c.explodes) << c.playerY;
    EXPECT_EQ(ExPlays(), plays + (c.explodes ? 1 : 0)) << c.playerY;
    EXPECT_EQ(ExplosionsInUse(), c.explodes ? 1 : 0) << c.playerY;
    if (c.explodes) {
      // x offset 145 to 164, drawn from the random generator.
      const double a = (ExplosionCorner(0).x + 80) / 2.7 - (-20);
      // The offset is worked back from the corner, so an offset of 145 with the boat at x -20
      // means a corner at 257.5.
      EXPECT_GE(a, 145 - 1e-3);
      EXPECT_LE(a, 164 + 1e-3);
      EXPECT_NEAR(a, std::round(a), 1e-3);
      EXPECT_NEAR(ExplosionCorner(0).y, 2.7 * (110 - 10) - 80, 1e-3);
    }
  }
}

TEST_F(CombatTest, Timer3SpreadsItsExplosionsOverTheWholeRange) {
  WithExplosions();
  Put("ponorka", {0, 0, 205});
  s.playerY = 0;
  std::set<int> offsets;
  for (int tick = 0; tick < 200; ++tick) {
    // Without a fresh pool on each tick the explosions would move on to other slots, and slot 0
    // would not show the newest one.
    InitTestExplosions(g.explosions, t.r3d(), t.media);
    t.r3d().core.now += 200;
    Timer3Tick(g);
    offsets.insert(int(std::lround((ExplosionCorner(0).x + 80) / 2.7)));
  }
  // The set is sorted, so its first and last elements are the smallest and largest offsets drawn.
  EXPECT_EQ(*offsets.begin(), 145);
  EXPECT_EQ(*offsets.rbegin(), 164);
}

TEST_F(CombatTest, Timer3BelowMinus60RunsTwelveUpdates) {
  WithExplosions();
  // With a step of 0.9 a fresh explosion needs exactly twelve updates to end.
  SetFrameStep(t.r3d(), 0.9);
  SpawnExplosion(g.explosions, t.r3d(), {400, 300});
  SpawnExplosion(g.explosions, t.r3d(), {200, 100});
  // Eleven updates bring the first two explosions to 9.9, still in use, so the next one lands in
  // slot 2 at clock 0. That one needs all twelve updates, and eleven would leave it playing.
  for (int k = 0; k < 11; ++k) UpdateExplosions(g.explosions, t.r3d());
  SpawnExplosion(g.explosions, t.r3d(), {100, 100});  // slot 2, fresh
  ASSERT_EQ(ExplosionsInUse(), 3);
  t.r3d().window.SetTimer(3, true);
  s.playerY = -61;
  Timer3Tick(g);
  EXPECT_FALSE(t.TimerOn(3));
  EXPECT_EQ(ExplosionsInUse(), 0);
  for (int k = 0; k < 3; ++k)
    EXPECT_FALSE(t.Image("complex_explosion" + std::to_string(k))->animPlaying) << k;
}

}  // namespace
}  // namespace quorl::test
