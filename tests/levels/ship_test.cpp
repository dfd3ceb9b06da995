// The surface ship and the companion submarine of m4.
#include <gtest/gtest.h>

#include "level_fixture.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Checks UpdateShip one call at a time in a loaded d1 level, then the companion in m4 through
// UpdateEnemy2, the script and whole passes. SetUp loads the level afresh for each ShipTest, and a
// fatal failure there keeps the test body from running, so Elod can dereference the mesh without a
// null check. UpdateShip places the mesh from shipX and shipY before moving them, so the mesh
// shows the old position while the state already holds the new one.
class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "d1")); }
  const engine::Mesh& Elod() const { return *t.Mesh("elod"); }
  TestGame t;
};

TEST_F(ShipTest, AfloatSailsLeftAtTheSurfaceRocking) {
  struct Case {
    bool phase;
    double frameStep;  // in sixtieths of a second
  } cases[] = {{true, 1}, {false, 1}, {true, 3}};
  for (const Case& c : cases) {
    const bool phase = c.phase;
    t.r3d().core.lastFrameSeconds = c.frameStep / 60;
    t.r3d().mesh.Select("elod");
    // The rocking adds up in the mesh's rotation, so each row starts again from the same pose.
    t.r3d().mesh.SetRotation({-10, 180, 0});
    t.s.shipX = 100;
    t.s.shipRockPhase = phase;
    UpdateShip(*t.game);
    // Drawn where the last pass left it; the move shows next pass.
    EXPECT_FLOAT_EQ(Elod().position.x, 100);
    EXPECT_FLOAT_EQ(Elod().position.y, 87);
    EXPECT_FLOAT_EQ(Elod().position.z, 200);
    // The speed is 1.5 per sixtieth of a second: a frame of three sixtieths takes 100 to 95.5.
    EXPECT_NEAR(t.s.shipX, 100 - 1.5 * c.frameStep, 1e-9);
    // The rocking is per pass, whatever the frame time.
    EXPECT_NEAR(Elod().rotation.x, phase ? -9.95 : -10.05, 1e-4);
    EXPECT_NEAR(Elod().rotation.y, 180, 1e-4);
  }
}

TEST_F(ShipTest, SinkingDriftsDownTumbling) {
  t.s.shipSinking = true;
  t.s.shipX = 20;
  t.s.shipY = 80;
  UpdateShip(*t.game);
  EXPECT_FLOAT_EQ(Elod().position.x, 20);
  EXPECT_FLOAT_EQ(Elod().position.y, 80);
  // A sinking ship moves 1.3 left and 0.7 down, slower across than the 1.5 of one afloat.
  EXPECT_NEAR(t.s.shipX, 18.7, 1e-9);
  EXPECT_NEAR(t.s.shipY, 79.3, 1e-9);
  EXPECT_NEAR(Elod().rotation.x, -10.1, 1e-4);
  EXPECT_NEAR(Elod().rotation.y, 179.9, 1e-4);
  EXPECT_NEAR(Elod().rotation.z, 0.1, 1e-4);
}

// The limit of -1000 applies to the position after the move. Afloat, -998.6 - 1.5 = -1000.1 resets
// the ship; sinking, -998.6 - 1.3 = -999.9 does not yet, while -998.8 gives -1000.1 and does.
TEST_F(ShipTest, ComesBackUprightFromTheRightWithTwoHitPoints) {
  struct Case {
    bool sinking;
    double x;
    bool reset;
  } cases[] = {{true, -998.8, true}, {false, -998.6, true}, {false, -998.4, false}, {true, -998.6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    t.r3d().mesh.Select("elod");
    t.r3d().mesh.SetRotation({40, 12, -70});
    t.s.shipSinking = c.sinking;
    t.s.shipX = c.x;
    t.s.shipY = -60;
    t.s.shipHitPoints = 0;
    UpdateShip(*t.game);
    EXPECT_EQ(t.s.shipX == 200, c.reset);
    if (!c.reset) continue;
    EXPECT_DOUBLE_EQ(t.s.shipY, 87);
    EXPECT_FALSE(t.s.shipSinking);
    EXPECT_DOUBLE_EQ(t.s.shipHitPoints, 2);
    EXPECT_FLOAT_EQ(Elod().rotation.x, -10);
    EXPECT_FLOAT_EQ(Elod().rotation.y, 180);
    EXPECT_FLOAT_EQ(Elod().rotation.z, 0);
  }
}

TEST_F(ShipTest, LeavesNoMeshSelected) {
  t.r3d().mesh.Select("ponorka");
  UpdateShip(*t.game);
  // The saved index is a number, and no mesh is named after one.
  EXPECT_EQ(t.r3d().mesh.CurrentIndex(), -1);
}

TEST(Companion, FollowsThePlayerAndHoldsItBehindMinus30) {
  struct Case {
    float playerX, playerY, capped;
  } cases[] = {{-50, 10, -50}, {-30, 0, -30}, {-29.5f, -20, -30}, {10, 40, -30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerX);
    // A fresh game per row, since enemy2X must start at 60 to reach the expected 60.1.
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m4"));
    t.s.playerX = c.playerX;
    t.s.playerY = c.playerY;
    UpdateEnemy2(*t.game);
    EXPECT_FLOAT_EQ(t.s.playerX, c.capped);
    EXPECT_NEAR(t.s.enemy2X, 60.1, 1e-9);
    const engine::Mesh* m = t.Mesh("enemy2");
    EXPECT_NEAR(m->position.x, 60.1, 1e-4);
    // The height uses playerX from before the cap: for 10 and 40 it is 20 - 24 + 5 = 1, where the
    // capped -30 would give -19.
    EXPECT_NEAR(m->position.y, 20 - 0.6 * c.playerY + c.playerX / 2, 1e-4);
    EXPECT_FLOAT_EQ(m->position.z, 200);
  }
}

TEST(Companion, MovesOnlyInMissionFour) {
  for (const char* id : {"m3", "m4"}) {
    SCOPED_TRACE(id);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m4"));
    // Both rounds load m4, so only the id decides whether the companion is updated; the cap on
    // playerX reveals it.
    t.s.missionId = id;
    t.s.playerX = 10;
    RunMissionScript(*t.game);
    EXPECT_FLOAT_EQ(t.s.playerX, std::string(id) == "m4" ? -30 : 10);
  }
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

TEST(Companion, HeldRightGoesOnePassBeyondMinus30AtMost) {
  test::TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m4"));
  t.Down("Right");
  for (int i = 0; i < 120; ++i) {
    t.Pass();
    ASSERT_LT(t.s.playerX, -25) << i;  // never more than a pass's step beyond
  }
  // Within a pass the held key moves the player after the script has capped it, so a pass can end
  // beyond -30 until the next script run pulls the player back.
  EXPECT_GT(t.s.playerX, -30);
  RunMissionScript(*t.game);
  EXPECT_FLOAT_EQ(t.s.playerX, -30);
}

}  // namespace
}  // namespace quorl
