// Depth charges: sinking, bursting at the bottom or on the boat, and dropping.
#include "play/depth_charges.hpp"
#include "play/play.hpp"
#include "play_fixture.hpp"

namespace quorl::test {
namespace {

using DepthCharges = PlayTest;

// The fixture's frame of a sixtieth of a second makes Scale(1) equal 1, so each call drifts the
// charge 1.2 left and sinks it by 1: from (10, 50) to (7.6, 48) after two calls.
TEST_F(DepthCharges, SinkingChargeDriftsLeftAndTumblesPerFrame) {
  s.chargeActive[2] = true;
  s.chargeX[2] = 10;
  s.chargeY[2] = 50;
  MoveDepthCharges(g);
  MoveDepthCharges(g);
  EXPECT_NEAR(s.chargeX[2], 10 - 2 * 1.2, 1e-6);
  EXPECT_NEAR(s.chargeY[2], 48, 1e-6);
  const auto* sud = t.Mesh("sud2");
  EXPECT_NEAR(sud->position.y, 48, 1e-5);
  EXPECT_FLOAT_EQ(sud->position.z, 205);
  EXPECT_NEAR(sud->rotation.x, 2.4, 1e-5);
  EXPECT_NEAR(sud->rotation.y, 1.0, 1e-5);
  EXPECT_NEAR(sud->rotation.z, 0.4, 1e-5);
  // The turns do not follow the clock.
  FrameLasts(0);
  // With a frame of 0 ms the position stands still, yet this third call still adds a full 1.2 to
  // the x turn: 2.4 becomes 3.6.
  MoveDepthCharges(g);
  EXPECT_NEAR(t.Mesh("sud2")->rotation.x, 3.6, 1e-5);
  // A charge at rest neither moves nor turns.
  EXPECT_FLOAT_EQ(t.Mesh("sud1")->rotation.x, 0);
}

TEST_F(DepthCharges, HitNeedsStrictlyLessThanTenAcrossAndFiveUpOrDown) {
  FrameLasts(0);  // the charges stay exactly where the cases put them
  PlaceBoat(-40, 20);
  struct Case {
    double dx, dy;
    bool hit;
  } cases[] = {
      {0, 0, true},    {9.99, 0, true},  {10, 0, false},  {-10, 0, false}, {-9.99, 4.99, true},
      {0, 5, false},   {0, -5, false},   {0, -4.99, true}, {10, 5, false},
  };
  for (const auto& c : cases) {
    s.health = 50;
    s.chargeActive[1] = true;
    s.chargeX[1] = -40 + c.dx;
    s.chargeY[1] = 20 + c.dy;
    const int played = PlayCount("ex2");
    MoveDepthCharges(g);
    EXPECT_EQ(!s.chargeActive[1], c.hit) << c.dx << " " << c.dy;
    EXPECT_FLOAT_EQ(s.health, c.hit ? 44 : 50) << c.dx << " " << c.dy;
    EXPECT_EQ(PlayCount("ex2") - played, c.hit ? 1 : 0);
    if (c.hit) {
      // A hit parks the charge at -300, unlike the -100 left by a burst at the bottom, so the
      // resting height tells the two endings apart.
      EXPECT_DOUBLE_EQ(s.chargeY[1], -300);
      EXPECT_FLOAT_EQ(t.Mesh("sud1")->position.y, -300);
    }
  }
}

TEST_F(DepthCharges, SeveralHitsInOneFrameEachCost6) {
  FrameLasts(0);
  PlaceBoat(0, 0);
  s.health = 100;
  for (int i : {1, 4, 7}) {
    s.chargeActive[i] = true;
    s.chargeX[i] = 1;
    s.chargeY[i] = -1;
  }
  MoveDepthCharges(g);
  // Three hits at 6 each take 100 down to 82, so the first hit does not end the pass over the
  // other charges.
  EXPECT_FLOAT_EQ(s.health, 82);
}

TEST_F(DepthCharges, BottomBurstIsHeardOnlyNearTheMiddle) {
  FrameLasts(0);
  // At y 50 the boat is 130 above the bursting charges, far outside the hit range of 5, so no case
  // here can end as a hit.
  PlaceBoat(0, 50);
  struct Case {
    double x;
    bool heard;
  } cases[] = {{0, true}, {99.9, true}, {100, false}, {-99.9, true}, {-100, false}, {140, false}};
  for (const auto& c : cases) {
    s.chargeActive[3] = true;
    s.chargeX[3] = c.x;
    s.chargeY[3] = -80.01;
    const int played = PlayCount("ex2");
    MoveDepthCharges(g);
    EXPECT_FALSE(s.chargeActive[3]) << c.x;
    EXPECT_DOUBLE_EQ(s.chargeY[3], -100) << c.x;
    EXPECT_EQ(PlayCount("ex2") > played, c.heard) << c.x;
  }
  // -80 itself is not yet the bottom.
  s.chargeActive[3] = true;
  // The frame still lasts 0, so the charge is tested at exactly -80 and not one step lower.
  s.chargeY[3] = -80;
  MoveDepthCharges(g);
  EXPECT_TRUE(s.chargeActive[3]);
}

TEST_F(DepthCharges, DropsTakeTheLowestFreeChargeAndTheEighthIsLost) {
  s.shipX = 20;
  for (int i = 1; i <= 7; ++i) {
    DropDepthCharge(g);
    EXPECT_TRUE(s.chargeActive[i]) << i;
    EXPECT_DOUBLE_EQ(s.chargeX[i], 50);
    EXPECT_DOUBLE_EQ(s.chargeY[i], 86);
    EXPECT_FLOAT_EQ(t.Mesh("sud" + std::to_string(i))->position.x, 50);
  }
  // A charge appears 30 to the right of the ship, so an eighth drop that was wrongly accepted
  // would leave an x of -30 in place of 50.
  s.shipX = -60;
  DropDepthCharge(g);  // all seven sinking: lost, not queued
  for (int i = 1; i <= 7; ++i) EXPECT_DOUBLE_EQ(s.chargeX[i], 50) << i;
  EXPECT_EQ(CurrentMesh(), -1);

  s.chargeActive[5] = false;
  // Slot 5 is freed before slot 2, yet 2 is filled first: the choice goes by the lowest number,
  // not by the order of freeing.
  s.chargeActive[2] = false;
  DropDepthCharge(g);
  EXPECT_TRUE(s.chargeActive[2]);
  EXPECT_FALSE(s.chargeActive[5]);
  EXPECT_DOUBLE_EQ(s.chargeX[2], -30);
  DropDepthCharge(g);
  EXPECT_TRUE(s.chargeActive[5]);

  s.chargeActive[1] = false;
  // Slot 1 has just been freed, so only the sinking ship prevents this drop.
  s.shipSinking = true;
  DropDepthCharge(g);
  EXPECT_FALSE(s.chargeActive[1]);
}

TEST_F(DepthCharges, TimerDropsOnlyWhileTheShipIsOverTheMiddleAndAfloat) {
  struct Case {
    double shipX;
    bool sinking;
    bool drops;
  } cases[] = {{0, false, true}, {99, false, true}, {100, false, false}, {-100, false, false}, {0, true, false}};
  for (const auto& c : cases) {
    for (int i = 1; i <= 7; ++i) s.chargeActive[i] = false;
    s.shipX = c.shipX;
    s.shipSinking = c.sinking;
    int dropped = 0;
    // Twenty ticks a second apart, each reseeded from the clock: about half drop.
    for (int tick = 0; tick < 20; ++tick) {
      t.r3d().core.now += 1000;
      Timer4Tick(g);
      // This loop does not call MoveDepthCharges, so dropped charges stay active and the recount
      // gives the total so far. At seven no slot is left and the loop can stop.
      dropped = 0;
      for (int i = 1; i <= 7; ++i) dropped += s.chargeActive[i] ? 1 : 0;
      if (dropped == 7) break;
    }
    EXPECT_EQ(dropped > 0, c.drops) << c.shipX << " " << c.sinking;
  }
}

}  // namespace
}  // namespace quorl::test
