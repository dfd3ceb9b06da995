// The movement pass of the enemy submarines, their intents and their placing.
#include <set>

#include "combat_fixture.hpp"

namespace quorl::test {
namespace {

// Which movement function a case runs. The mission pass lets submarines back in only while
// enemyRespawn is set; the depth-charge pass does so regardless.
enum class Pass { Mission, DepthCharge };

struct ReentryCase {
  const char* name;
  Pass pass;
  bool respawn;
  // The line lies at -200 and is tested after the move. A start at -198 lands exactly on it and
  // does not count as beyond, while -198.5 lands at -200.5 and re-enters.
  float startX;  // the pass first moves 2 to the left
  bool reenters;
};

class Reentry : public CombatTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(Reentry, OnlyWhenAllowedAndBeyondTheLine) {
  const ReentryCase c = GetParam();
  s.enemyRespawn = c.respawn;
  // Starting from 7 shows that a re-entry adds one to the total and does not set it afresh.
  s.enemiesTotal = 7;
  // The fixture parks all six beyond the line, where they would re-enter too and spoil the total.
  // In the middle of the field they stay put, and only number 2 is tested.
  for (int n = 1; n <= 6; ++n) Put(Enemy(n), {0, 0, 200}, {0, 180, 0});
  Put(Enemy(2), {c.startX, 10, 190}, {0, 180, 0});
  c.pass == Pass::Mission ? MoveEnemiesMission(g) : MoveEnemiesDepthCharge(g);
  const engine::Vec3 p = Pos(Enemy(2));
  if (c.reenters) {
    EXPECT_EQ(p.x, 200.0f);
    EXPECT_GE(p.y, -60.0f);
    EXPECT_LE(p.y, 39.0f);
    EXPECT_EQ(p.z, 190.0f);
    EXPECT_EQ(double(s.enemiesTotal), 8);
  } else {
    EXPECT_NEAR(p.x, c.startX - 2, 1e-4) << "keeps drifting left";
    EXPECT_EQ(double(s.enemiesTotal), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Passes, Reentry,
    ::testing::Values(ReentryCase{"MissionWithoutRespawn", Pass::Mission, false, -250, false},
                      ReentryCase{"MissionWithRespawn", Pass::Mission, true, -250, true},
                      ReentryCase{"MissionExactlyOnTheLine", Pass::Mission, true, -198, false},
                      ReentryCase{"MissionJustBeyond", Pass::Mission, true, -198.5f, true},
                      ReentryCase{"DepthChargeAlways", Pass::DepthCharge, false, -250, true},
                      ReentryCase{"DepthChargeExactlyOnTheLine", Pass::DepthCharge, false, -198, false},
                      ReentryCase{"FarLeftWithoutRespawn", Pass::Mission, false, -5000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatTest, EverySubmarineLeftOfTheLineReentersOnceRespawnTurnsOn) {
  // The fixture parks all six far to the left.
  s.enemyRespawn = false;
  MoveEnemiesMission(g);
  for (int n = 1; n <= 6; ++n) EXPECT_LT(Pos(Enemy(n)).x, -3000.0f);
  EXPECT_EQ(double(s.enemiesTotal), 0);
  s.enemyRespawn = true;
  MoveEnemiesMission(g);
  // The fixture gives every submarine a z of 200, so these values have to come from the re-entry
  // itself, which has a fixed one for each number: the second gets 190, the third 210.
  const float z[] = {200, 190, 210, 205, 195, 215};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Pos(Enemy(n)).x, 200.0f);
    EXPECT_EQ(Pos(Enemy(n)).z, z[n - 1]) << n;
  }
  EXPECT_EQ(double(s.enemiesTotal), 6);
}

// A height and an intent before the pass, with the intent expected after it. In enemyDiveMode 0
// climbs and 1 dives.
struct TurnCase {
  float y;
  float mode, expectedMode;
};

TEST_F(CombatTest, TurnAroundBounds) {
  const TurnCase cases[] = {
      {60, 0, 0},     {60.5f, 0, 1}, {80, 3, 1},  // above 60 dives
      {-60, 1, 1},    {-60.5f, 1, 0}, {-85, 2, 0},  // below -60 climbs
      {0, 1, 1},      {0, 0, 0},
  };
  for (const TurnCase& c : cases) {
    // With no nose angle in the rotation the move leaves y alone, so the bound is tested at
    // exactly the height given. 60 itself changes nothing, 60.5 does.
    Put(Enemy(4), {0, c.y, 205}, {0, 180, 0});
    s.enemyPitch[4] = 0;
    s.enemyDiveMode[4] = c.mode;
    MoveEnemiesMission(g);
    EXPECT_EQ(s.enemyDiveMode[4], c.expectedMode) << "y " << c.y << " mode " << c.mode;
  }
}

TEST_F(CombatTest, TurnAroundUsesTheHeightAtWhichTheSubmarineLeft) {
  // The submarine leaves at height 70 and comes back at 39 or lower. Mode 1 can therefore only
  // result if the bound of 60 is tested against the old height; the new one would leave the mode
  // at 0.
  Put(Enemy(1), {-250, 70, 200}, {0, 180, 0});
  s.enemyDiveMode[1] = 0;
  MoveEnemiesDepthCharge(g);
  EXPECT_EQ(Pos(Enemy(1)).x, 200.0f);
  EXPECT_LE(Pos(Enemy(1)).y, 39.0f);
  EXPECT_EQ(s.enemyDiveMode[1], 1.0f);
}

struct PitchCase {
  float pitch, mode, expected;
};

TEST_F(CombatTest, PitchSteersClampsAndLevelsOut) {
  // One pass changes the pitch by 0.025, so 0.5 becomes 0.525 when climbing and 0.475 when
  // levelling out. Close to 0 the two signs differ: 0.01 is left as it is, while -0.01 takes a
  // full step across to 0.015.
  const PitchCase cases[] = {
      {0.99f, 0, 1},       {1, 0, 1},          {0.5f, 0, 0.525f},   // climbing, held at 1
      {-0.99f, 1, -1},     {-1, 1, -1},        {-0.5f, 1, -0.525f}, // diving, held at -1
      {0.5f, 2, 0.475f},   {-0.5f, 3, -0.475f},                     // levelling out
      {0.01f, 3, 0.01f},   {-0.01f, 4, 0.015f},                     // within a step: never 0
      {0, 3, 0},
  };
  for (const PitchCase& c : cases) {
    Put(Enemy(6), {0, 0, 215}, {0, 180, 0});
    s.enemyPitch[6] = c.pitch;
    s.enemyDiveMode[6] = c.mode;
    MoveEnemiesDepthCharge(g);
    EXPECT_NEAR(s.enemyPitch[6], c.expected, 1e-6) << "pitch " << c.pitch << " mode " << c.mode;
    // The nose angle is ten times the pitch, so 0.525 turns the mesh to 5.25 degrees.
    EXPECT_NEAR(t.Mesh(Enemy(6))->rotation.z, 10 * c.expected, 1e-5);
    EXPECT_EQ(t.Mesh(Enemy(6))->rotation.y, 180.0f);
  }
}

TEST_F(CombatTest, MoveFollowsThePreviousHeading) {
  // Nose up by 10 degrees from the last pass: the step climbs even while the
  // pitch is now being levelled out.
  Put(Enemy(3), {0, 0, 210}, {0, 180, 10});
  s.enemyPitch[3] = 1;
  s.enemyDiveMode[3] = 3;
  // The move uses the mesh's rotation as the last pass left it, and the new pitch shows only in
  // the next one. At 10 degrees a step of 2 splits into about -1.97 across and 0.35 up.
  MoveEnemiesMission(g);
  const engine::Vec3 p = Pos(Enemy(3));
  EXPECT_NEAR(p.x, -2 * std::cos(10 * M_PI / 180), 1e-4);
  EXPECT_NEAR(p.y, 2 * std::sin(10 * M_PI / 180), 1e-4);
}

struct SpawnCase {
  double index;
  bool placed;
};

TEST_F(CombatTest, SpawnEnemyPlacesLevelWithItsMode) {
  const SpawnCase cases[] = {{1, true}, {6, true}, {0, false}, {7, false}, {2.5, false}, {-1, false}};
  for (const SpawnCase& c : cases) {
    // Marker values in every slot, so that a write to a wrong slot shows as something other than
    // 0.7.
    for (int n = 0; n <= 10; ++n) {
      s.enemyPitch[n] = 0.7f;
      s.enemyDiveMode[n] = 1;
    }
    // 2.5 truncates to 2, so submarine 2 is the one watched: a fractional index must be refused,
    // not rounded down to a valid one.
    const int n = int(c.index);
    const engine::Vec3 before = n >= 1 && n <= 6 ? Pos(Enemy(n)) : engine::Vec3{};
    // The height comes before the x position in the arguments: -12 ends up in y and 150 in x.
    SpawnEnemy(g, -12, 150, 3, c.index, 200);
    if (c.placed) {
      EXPECT_EQ(Pos(Enemy(n)).x, 150.0f);
      EXPECT_EQ(Pos(Enemy(n)).y, -12.0f);
      EXPECT_EQ(Pos(Enemy(n)).z, 200.0f);
      EXPECT_EQ(s.enemyPitch[n], 0.0f);
      EXPECT_EQ(s.enemyDiveMode[n], 3.0f);
    } else {
      if (n >= 1 && n <= 6) {
        EXPECT_EQ(Pos(Enemy(n)).x, before.x) << c.index;
      }
      for (int k = 0; k <= 10; ++k) EXPECT_EQ(s.enemyPitch[k], 0.7f) << c.index;
    }
  }
}

// The intents are drawn at random. Fifty ticks for six submarines give so many draws that a
// missing value would hardly be chance, and comparing whole sets also rules out a value outside 0
// to 3.
TEST_F(CombatTest, Timer1DrawsIntentsZeroToThree) {
  std::set<float> seen;
  for (int tick = 0; tick < 50; ++tick) {
    t.r3d().core.now += 3000;
    Timer1Tick(g);
    for (int n = 1; n <= 6; ++n) seen.insert(s.enemyDiveMode[n]);
  }
  EXPECT_EQ(seen, (std::set<float>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace quorl::test
