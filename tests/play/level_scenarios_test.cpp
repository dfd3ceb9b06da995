// Depth-charge levels built by the real loader, run pass by pass.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/frontend.hpp"
#include "levels/levels.hpp"
#include "play/play.hpp"
#include "support/test_game.hpp"

namespace quorl::test {
namespace {

constexpr double kTwentieth = 50;  // 20 passes a second: Scale(k) is 3k

void StartDepthChargeLevel(TestGame& t, const char* level) {
  t.s.screenMode = "game";
  t.s.missionId = level;
  LoadDepthChargeLevel(*t.game);
}

int PlayCount(TestGame& t, const char* sound) { return t.Sound(sound) ? int(t.Sound(sound)->playCount) : 0; }

TEST(DepthChargeLevel, ChargesFallFromTheShipAndBurstAtTheBottomOrOnTheBoat) {
  TestGame t(Quorlan(), kTwentieth);
  ASSERT_TRUE(t.StartUp());
  StartDepthChargeLevel(t, "d1");
  ASSERT_NE(t.Mesh("sud7"), nullptr);
  int drops = 0, bottom = 0, hits = 0;
  for (int pass = 0; pass < 4000; ++pass) {
    t.s.health = 100;  // the boat outlives the enemies for this watch
    bool was[8];
    double yBefore[8];
    for (int i = 1; i <= 7; ++i) was[i] = t.s.chargeActive[i], yBefore[i] = t.s.chargeY[i];
    const double shipBefore = t.s.shipX;
    const int sounds = PlayCount(t, "ex2");
    t.Pass();
    int heard = 0;
    for (int i = 1; i <= 7; ++i) {
      const double x = t.s.chargeX[i], y = t.s.chargeY[i];
      const bool dropped = !was[i] && (t.s.chargeActive[i] || yBefore[i] != y);
      if (dropped) {
        ++drops;
        // Dropped at the ship by the tick, then one step of sinking.
        EXPECT_NEAR(x + 3.6 - 30, shipBefore, 1e-6) << pass;
        EXPECT_GT(shipBefore, -100);
        EXPECT_LT(shipBefore, 100);
        EXPECT_NEAR(y, 83, 1e-9);
      }
      if ((was[i] || dropped) && !t.s.chargeActive[i]) {
        if (y == -300) {
          ++hits, ++heard;
        } else {
          EXPECT_EQ(y, -100) << pass;
          ++bottom;
          if (x > -100 && x < 100) ++heard;
        }
      }
    }
    EXPECT_EQ(PlayCount(t, "ex2") - sounds, heard) << pass;
  }
  EXPECT_GT(drops, 5);
  EXPECT_GT(bottom, 0);
  EXPECT_GT(hits, 0);

  // Left alone, the boat is lost in the end and the level stops.
  for (int pass = 0; pass < 20000 && !t.s.paused; ++pass) t.Pass();
  EXPECT_TRUE(t.s.isDead);
  EXPECT_TRUE(t.s.paused);
  EXPECT_LT(t.s.playerY, -90);
}

TEST(DepthChargeLevel, ChargeStillSinkingCarriesIntoTheNextLevelFromXThousand) {
  TestGame t(Quorlan(), kTwentieth);
  ASSERT_TRUE(t.StartUp());
  StartDepthChargeLevel(t, "d1");
  t.Pass();
  t.s.chargeActive[3] = true;
  t.s.chargeX[3] = 20;
  t.s.chargeY[3] = 40;
  TearDownLevel(*t.game);
  StartDepthChargeLevel(t, "d2");
  EXPECT_TRUE(t.s.chargeActive[3]);
  EXPECT_DOUBLE_EQ(t.s.chargeX[3], 1000);
  t.Pass();
  EXPECT_TRUE(t.s.chargeActive[3]);
  EXPECT_NEAR(t.s.chargeY[3], 37, 1e-9);
  EXPECT_NEAR(t.s.chargeX[3], 996.4, 1e-9);
  EXPECT_NEAR(t.Mesh("sud3")->position.x, 996.4, 1e-3);
}

}  // namespace
}  // namespace quorl::test
