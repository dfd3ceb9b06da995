// Hit tests: the strict boxes, scores, the ship's wear and where sunk things go.
#include <algorithm>

#include "combat_fixture.hpp"

namespace quorl::test {
namespace {

enum class Target { Player, Submarine, Ship };

// A case at exactly the box edge expects a miss and one 0.1 inside expects a hit, so the limits
// are exclusive.
struct BoxCase {
  Target target;
  float dx, dy;  // torpedo offset from the target's centre
  bool hit;
};

// The mesh each target stands for, all placed at (10, -20).
const char* MeshOf(Target target) {
  switch (target) {
    case Target::Player: return "ponorka";
    case Target::Submarine: return "enemy(3)";
    case Target::Ship: return "elod";
  }
  return "";
}

class BoxEdges : public CombatTest, public ::testing::WithParamInterface<BoxCase> {};

// The player is tested with an enemy torpedo and CheckTorpedoHitsOnPlayer, the other two targets
// with a player torpedo and CheckPlayerTorpedoHitsMission. The edge offsets add up exactly in
// float, so for the player 10 + 15 gives 25, which lies on the edge and must miss.
TEST_P(BoxEdges, StrictOnEverySide) {
  const BoxCase c = GetParam();
  const float cx = 10, cy = -20;
  Put(MeshOf(c.target), {cx, cy, 205});
  s.health = 100;
  // With two hit points left the first hit does not sink the ship, and it still scores 4.
  s.shipHitPoints = 2;
  if (c.target == Target::Player) {
    s.enemyTorpedoX[4] = cx + c.dx;
    s.enemyTorpedoY[4] = cy + c.dy;
    s.enemyTorpedoActive[4] = -1;
    CheckTorpedoHitsOnPlayer(g);
    EXPECT_EQ(s.health, c.hit ? 94.0f : 100.0f);
    // The hit moves the torpedo to x 500, outside the box, so the next check cannot count it again
    // although its active flag stays -1.
    EXPECT_EQ(s.enemyTorpedoX[4], c.hit ? 500.0f : cx + c.dx);
    EXPECT_EQ(s.enemyTorpedoActive[4], -1.0f) << "a hit leaves the torpedo in flight";
  } else {
    s.torpedoX[7] = cx + c.dx;
    s.torpedoY[7] = cy + c.dy;
    CheckPlayerTorpedoHitsMission(g);
    const bool ship = c.target == Target::Ship;
    EXPECT_EQ(double(s.score), c.hit ? (ship ? 4 : 2) : 0);
    EXPECT_EQ(double(s.enemiesTotal), c.hit ? 1 : 0);
    EXPECT_EQ(s.torpedoX[7], c.hit ? (ship ? 350.0f : 100050.0f) : cx + c.dx);
    // The mission check also tests enemy torpedoes against the player, so unchanged health shows
    // that none of them counted here.
    EXPECT_EQ(s.health, 100.0f);
  }
  EXPECT_EQ(ExPlays(), c.hit ? 1u : 0u);
}

// Each target gets hits just inside two opposite corners and a miss exactly on each of its four
// edges. For the submarine at x 10, a torpedo at -14.9 hits and one at -15 misses.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxEdges,
    ::testing::Values(
        // The player: 15 to either side, 5 up and down.
        BoxCase{Target::Player, 0, 0, true}, BoxCase{Target::Player, 14.9f, 4.9f, true},
        BoxCase{Target::Player, -14.9f, -4.9f, true}, BoxCase{Target::Player, 15, 0, false},
        BoxCase{Target::Player, -15, 0, false}, BoxCase{Target::Player, 0, 5, false},
        BoxCase{Target::Player, 0, -5, false},
        // A submarine faces -x: 25 that way, 20 the other, 5 up and down.
        BoxCase{Target::Submarine, -24.9f, 4.9f, true}, BoxCase{Target::Submarine, 19.9f, -4.9f, true},
        BoxCase{Target::Submarine, -25, 0, false}, BoxCase{Target::Submarine, 20, 0, false},
        BoxCase{Target::Submarine, 0, 5, false}, BoxCase{Target::Submarine, 0, -5, false},
        // The ship: 25 toward -x, 20 toward +x, 10 up and down.
        BoxCase{Target::Ship, -24.9f, 9.9f, true}, BoxCase{Target::Ship, 19.9f, -9.9f, true},
        BoxCase{Target::Ship, -25, 0, false}, BoxCase{Target::Ship, 20, 0, false},
        BoxCase{Target::Ship, 0, 10, false}, BoxCase{Target::Ship, 0, -10, false}));

// Both torpedoes lie inside the box, the second at offset (5, 2). Each costs 6 health, so 50 falls
// to 38, and each takes an explosion slot of its own.
TEST_F(CombatTest, EnemyTorpedoHitExplodesOnTheBoat) {
  WithExplosions();
  Put("ponorka", {-40, 30, 205});
  s.health = 50;
  s.enemyTorpedoX[0] = -40;  // slot 0 is tested like the others
  s.enemyTorpedoY[0] = 30;
  s.enemyTorpedoX[9] = -35;
  s.enemyTorpedoY[9] = 32;
  CheckTorpedoHitsOnPlayer(g);
  EXPECT_EQ(s.health, 38.0f);
  EXPECT_EQ(ExPlays(), 2u);
  ASSERT_EQ(ExplosionsInUse(), 2);
  // (2.7 (x + 155), 2.7 (110 - y)) is the centre; the corner is 80 up and left.
  EXPECT_NEAR(ExplosionCorner(0).x, 2.7 * (-40 + 155) - 80, 1e-3);
  // For the boat at (-40, 30) the centre is (310.5, 216) on screen, which puts the corner at
  // (230.5, 136).
  EXPECT_NEAR(ExplosionCorner(0).y, 2.7 * (110 - 30) - 80, 1e-3);
}

// A hit moves the submarine away, yet the second torpedo in the same call must still be judged
// against the place where it stood. Both score 2, and both explosions appear at the old position
// (50, 10).
TEST_F(CombatTest, TwoTorpedoesInOneSubmarineBoxBothCount) {
  WithExplosions();
  Put(Enemy(2), {50, 10, 190});
  s.enemyPitch[2] = 0.5f;
  s.enemyDiveMode[2] = 1;
  s.torpedoX[1] = 45;
  s.torpedoY[1] = 10;
  s.torpedoX[6] = 60;
  s.torpedoY[6] = 12;
  CheckPlayerTorpedoHitsMission(g);
  EXPECT_EQ(double(s.score), 4);
  EXPECT_EQ(double(s.enemiesTotal), 2);
  EXPECT_EQ(s.torpedoX[1], 100050.0f);
  EXPECT_EQ(s.torpedoX[6], 100050.0f);
  EXPECT_EQ(ExPlays(), 2u);
  ASSERT_EQ(ExplosionsInUse(), 2);
  for (int k = 0; k < 2; ++k) {
    // The x offset is 135 here, not the 155 used for the player's boat, so the corner is (419.5,
    // 190).
    EXPECT_NEAR(ExplosionCorner(k).x, 2.7 * (50 + 135) - 80, 1e-3);
    EXPECT_NEAR(ExplosionCorner(k).y, 2.7 * (110 - 10) - 80, 1e-3);
  }
  // Pitch and intent survive the sinking.
  EXPECT_EQ(s.enemyPitch[2], 0.5f);
  EXPECT_EQ(s.enemyDiveMode[2], 1.0f);
}

// The two level types share the hit rules but differ in the x where a sunk submarine is parked and
// the x where the spent torpedo goes.
struct SunkCase {
  const char* name;
  void (*check)(Game&);
  float parkedX, spentTorpedoX;
};

class SunkSubmarine : public CombatTest, public ::testing::WithParamInterface<SunkCase> {};

TEST_P(SunkSubmarine, IsPutOutOfTheWay) {
  const SunkCase c = GetParam();
  // Both start beyond the opposite end of the range, so the first round replaces them.
  float lowest = 100, highest = -100;
  // The parking height is drawn at random from 100 whole numbers, -60 to 39. With far fewer rounds
  // one of the two ends might not come up, and the checks after the loop would fail.
  for (int round = 0; round < 400; ++round) {
    // The previous round's hit moved both the submarine and the torpedo, so they have to be put
    // back each time. Starting at z 195 shows that the hit itself sets z to 200.
    Put(Enemy(5), {0, 0, 195});
    s.torpedoX[2] = 0;
    s.torpedoY[2] = 0;
    c.check(g);
    EXPECT_EQ(s.torpedoX[2], c.spentTorpedoX);
    const engine::Vec3 p = Pos(Enemy(5));
    EXPECT_EQ(p.x, c.parkedX);
    EXPECT_EQ(p.z, 200.0f) << "every sunk submarine goes to z 200";
    EXPECT_GE(p.y, -60.0f);
    EXPECT_LE(p.y, 39.0f);
    EXPECT_EQ(p.y, float(int(p.y))) << "a whole number";
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_EQ(lowest, -60.0f);
  EXPECT_EQ(highest, 39.0f);
  EXPECT_EQ(double(s.score), 800);
  EXPECT_EQ(double(s.enemiesTotal), 400);
}

// The last argument turns the name field into the test's suffix, so each name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, SunkSubmarine,
                         ::testing::Values(SunkCase{"Mission", CheckPlayerTorpedoHitsMission, -5000, 100050},
                                           SunkCase{"DepthCharge", CheckPlayerTorpedoHitsDepthCharge, 200, 350}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatTest, ShipSinksOnItsSecondHitAndScoresNothingWhileSinking) {
  WithExplosions();
  Put("elod", {20, 80, 200});
  s.shipHitPoints = 2;
  s.shipSinking = false;
  struct Hit {
    double score, enemiesTotal, hitPoints;
    bool sinking;
  };
  // The hit that takes the points from 1 to 0 starts the sinking and still scores 4. Later hits
  // leave the score at 8, but they go on raising enemiesTotal and taking hit points below zero.
  const Hit after[] = {{4, 1, 1, false}, {8, 2, 0, true}, {8, 3, -1, true}, {8, 4, -2, true}};
  for (const Hit& h : after) {
    // Each hit sends the torpedo to x 350, so it is put back in the box, at offset (2, 5), before
    // the next check.
    s.torpedoX[3] = 22;
    s.torpedoY[3] = 85;
    CheckPlayerTorpedoHitsDepthCharge(g);
    EXPECT_EQ(double(s.score), h.score);
    EXPECT_EQ(double(s.enemiesTotal), h.enemiesTotal);
    EXPECT_EQ(double(s.shipHitPoints), h.hitPoints);
    EXPECT_EQ(s.shipSinking, h.sinking);
    EXPECT_EQ(s.torpedoX[3], 350.0f);
  }
  EXPECT_EQ(ExPlays(), 4u);
  EXPECT_EQ(Pos("elod").x, 20.0f) << "the ship's own update moves it, not the hit";
}

TEST_F(CombatTest, ShipHitShowsThreeExplosionsLargeFirst) {
  WithExplosions();
  Put("elod", {-30, 78, 200});
  s.shipHitPoints = 2;
  // Slot 0 of the player's torpedoes is tested like the others.
  s.torpedoX[0] = -30;
  s.torpedoY[0] = 78;
  CheckPlayerTorpedoHitsMission(g);
  ASSERT_EQ(ExplosionsInUse(), 3);
  // These are the x and y offsets of the three explosions in spawn order. The first is centred at
  // 2.7 * (-30 + 135) = 283.5 across and 2.7 * (110 - 78) = 86.4 down.
  const double a[] = {135, 150, 175}, b[] = {110, 100, 105};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(ExplosionCorner(k).x, 2.7 * (-30 + a[k]) - 80, 1e-3) << k;
    EXPECT_NEAR(ExplosionCorner(k).y, 2.7 * (b[k] - 78) - 80, 1e-3) << k;
  }
  // The pool was empty, so the first explosion took slot 0, the one with the large sheet, and the
  // second took slot 1 with a small one.
  EXPECT_EQ(t.Image("complex_explosion0")->frameSize.x, 100.0f);
  EXPECT_EQ(t.Image("complex_explosion1")->frameSize.x, 65.0f);
}

TEST_F(CombatTest, HitsCountInFullWithEveryExplosionSlotBusy) {
  WithExplosions();
  for (int k = 0; k < 10; ++k) SpawnExplosion(g.explosions, t.r3d(), {400, 300});
  Put(Enemy(1), {0, -50, 200});
  s.torpedoX[5] = 0;
  s.torpedoY[5] = -50;
  s.health = 100;
  // The boat has to stand at (-100, 0) from the fixture's set-up for this torpedo to hit. One call
  // then handles a hit on the submarine and one on the player.
  s.enemyTorpedoX[2] = -100;
  s.enemyTorpedoY[2] = 0;
  CheckPlayerTorpedoHitsMission(g);
  EXPECT_EQ(double(s.score), 2);
  EXPECT_EQ(s.health, 94.0f);
  EXPECT_EQ(ExPlays(), 2u);
  EXPECT_EQ(ExplosionsInUse(), 10);
}

TEST_F(CombatTest, PlayerTorpedoChecksAlsoTestThePlayer) {
  s.health = 100;
  s.enemyTorpedoX[1] = -100;
  s.enemyTorpedoY[1] = 0;
  CheckPlayerTorpedoHitsMission(g);
  EXPECT_EQ(s.health, 94.0f);
  // Only x needs restoring, because the first hit moved the torpedo sideways and left y at 0.
  s.enemyTorpedoX[1] = -100;
  CheckPlayerTorpedoHitsDepthCharge(g);
  EXPECT_EQ(s.health, 88.0f);
}

}  // namespace
}  // namespace quorl::test
