/*
 * Drives a started game from inside the test process: keys are queued on a TestGame, a pass
 * delivers them, and the state is checked afterwards. Many tests write the state directly to reach
 * a situation without playing up to it. What a key does depends on that state, above all on
 * whether the boat is dead, the game paused, the mission won or an intro showing, so tables of
 * cases start a new game for each row.
 */
#include <gtest/gtest.h>

#include "app/program.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using test::TestGame;

TEST(Keyboard, SteeringFollowsPressAndRelease) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  t.Down("Left");
  t.Down("Right");
  t.Up("Right");
  t.Down("Up");
  t.Pass();
  EXPECT_EQ(t.s.steerX, "") << "releasing Right clears it although Left is held";
  EXPECT_EQ(t.s.steerY, "up");
  // Dying between the two passes makes the next press and release count for nothing, so the value
  // from the first pass stays.
  t.s.isDead = true;
  t.Down("Down");
  t.Up("Up");
  t.Pass();
  EXPECT_EQ(t.s.steerY, "up") << "a dead boat keeps its steering";
}

TEST(Keyboard, CtrlFiresTheFirstFreeTorpedoFromTheBoat) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  // Empty meshes are enough here: only the positions and rotations set on them are read back.
  t.world().meshes.Put("ponorka", engine::Mesh{});
  for (int i = 0; i <= 10; ++i) t.world().meshes.Put("tor" + std::to_string(i), engine::Mesh{});
  t.r3d().mesh.Select("ponorka");
  t.r3d().mesh.SetPosition({-100, 10, 205});
  t.s.speedY = 1;
  t.s.paused = true;  // firing works while paused too
  // In this array -1 is a torpedo in flight and 0 a free one. With slot 0 taken, the shot has to
  // use slot 1.
  for (int i = 0; i <= 10; ++i) t.s.torpedoActive[i] = i == 0 ? -1 : 0;
  t.Press("Ctrl");
  t.Pass();
  EXPECT_EQ(t.s.torpedoActive[1], -1);
  // The torpedo starts beside the boat, not at its centre: -100 + 20 = -80 across and 10 - 2 = 8
  // in height.
  EXPECT_FLOAT_EQ(t.s.torpedoX[1], -80);
  EXPECT_FLOAT_EQ(t.s.torpedoY[1], 8);
  EXPECT_FLOAT_EQ(t.s.torpedoPitch[1], -85);
  EXPECT_FLOAT_EQ(t.Mesh("tor1")->position.x, -80);
  EXPECT_FLOAT_EQ(t.Mesh("tor1")->rotation.z, -85);
  EXPECT_DOUBLE_EQ(t.s.torpedoesFired, 1);

  for (int i = 0; i <= 10; ++i) t.s.torpedoActive[i] = -1;
  t.Press("Ctrl");
  t.Pass();
  EXPECT_DOUBLE_EQ(t.s.torpedoesFired, 1) << "all eleven flying: nothing fired, nothing counted";
}

// With an offset of 0 the distances follow 10000 + 1200 * segment: segment 20 gives 34000 and
// segment 3 gives 13600. The last two rows have no jump and stay on segment 3, where the test put
// them. Only m3 changes the light as well, from 200 to 60.
TEST(Keyboard, RJumpsAheadPerMission) {
  struct Case {
    const char* mission;
    double segment, distance;
  } cases[] = {{"m1", 20, 34000}, {"m2", 17, 30400}, {"m3", 10, 22000}, {"m4", 8, 19600}, {"m5", 5, 16000},
               {"d1", 3, 13600}, {"", 3, 13600}};
  for (const auto& c : cases) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.missionId = c.mission;
    t.s.terrainSegment = 3;
    t.s.terrainOffset = 0;
    t.s.lightLevel = 200;
    t.Press("R");
    t.Pass();
    EXPECT_DOUBLE_EQ(t.s.terrainSegment, c.segment) << c.mission;
    EXPECT_DOUBLE_EQ(t.s.MissionDistance(), c.distance) << c.mission;
    EXPECT_DOUBLE_EQ(t.s.lightLevel, std::string(c.mission) == "m3" ? 60 : 200) << c.mission;
  }
}

TEST(Keyboard, SpaceTogglesTheStatusPanelAndEscPauses) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  // Both keys arrive in the same pass, and each must have its effect.
  t.Press("Space");
  t.Press("Esc");
  t.Pass();
  EXPECT_TRUE(t.s.statusPanelWanted);
  EXPECT_TRUE(t.s.paused);
  t.Press("Esc");
  t.Pass();
  EXPECT_FALSE(t.s.paused);
}

// Each Enter gets a pass of its own and moves on by one picture; the play phase changes only on
// reaching the menu.
TEST(Keyboard, QuorlanIntroStepsOnePictureAtATime) {
  TestGame t(Quorlan());
  ASSERT_TRUE(t.StartUp());
  EXPECT_EQ(t.s.screenMode, "intro");
  EXPECT_EQ(t.s.playPhase, "intro");
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.screenMode, "intro2");
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.screenMode, "menu");
  EXPECT_EQ(t.s.playPhase, "menu");
}

// Here the screen mode is already the menu while the pictures show, so flags and not the mode hold
// the keys back. The first Enter turns to the second page, the next clears all three flags, and
// only then does Space reach the panel.
TEST(Keyboard, QuorlczIntroHoldsTheKeysUntilBothPicturesAreGone) {
  TestGame t(Quorlcz());
  ASSERT_TRUE(t.StartUp());
  EXPECT_EQ(t.s.screenMode, "menu");
  t.s.introRunning = true;  // as the menu set-up leaves it
  t.Press("Space");
  t.Pass();
  EXPECT_FALSE(t.s.statusPanelWanted) << "keys are consumed while the intro shows";
  t.Press("Enter");
  t.Pass();
  EXPECT_TRUE(t.s.introSecondPage);
  EXPECT_TRUE(t.s.introRunning);
  t.Press("Enter");
  t.Pass();
  EXPECT_FALSE(t.s.introRunning || t.s.introSecondPage || t.s.introPending);
  t.Press("Space");
  t.Pass();
  EXPECT_TRUE(t.s.statusPanelWanted);
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

using test::TestGame;

// There is no mission after m5, so Enter leaves both the mission and the win as they are; on the
// earlier ones it moves on by one and clears the win.
TEST(Keyboard, EnterAfterAWinAdvancesExactlyOneMission) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {{"m1", "m2"}, {"m2", "m3"}, {"m3", "m4"}, {"m4", "m5"}, {"m5", "m5"}};
  for (const auto& c : cases) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.missionId = c.from;
    t.s.missionWon = true;
    t.s.score = 6;
    t.Press("Enter");
    t.Pass();
    EXPECT_EQ(t.s.missionId, c.to) << c.from;
    EXPECT_EQ(t.s.missionWon, std::string(c.from) == "m5") << c.from;
    EXPECT_DOUBLE_EQ(t.s.score, 6) << "the score is kept";
  }
}

TEST(Keyboard, EnterWhilePausedAndEscAfterTheWreckLeaveForTheMenu) {
  struct Case {
    bool dead;
    const char* key;
    // Being dead swaps the two keys: a living, paused boat leaves with Enter, a wrecked one with
    // Esc.
    bool leaves;
  } cases[] = {{false, "Enter", true}, {false, "Esc", false}, {true, "Esc", true}, {true, "Enter", false}};
  for (const auto& c : cases) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.screenMode = "game";
    t.s.playPhase = "game";
    t.s.missionId = "m2";
    t.s.paused = true;
    t.s.isDead = c.dead;
    t.Press(c.key);
    t.Pass();
    EXPECT_EQ(t.s.screenMode == "menu" && t.s.missionId.empty(), c.leaves) << c.dead << " " << c.key;
    // Esc toggles the pause of a living boat; leaving never clears it.
    EXPECT_EQ(t.s.paused, c.dead || std::string(c.key) != "Esc") << c.dead << " " << c.key;
  }
}

TEST(Keyboard, AllButEscAreIgnoredWhileDead) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  t.world().meshes.Put("ponorka", engine::Mesh{});
  t.world().meshes.Put("tor0", engine::Mesh{});
  t.s.missionId = "m1";
  t.s.isDead = true;
  t.s.steerY = "down";
  t.Press("Space");
  t.Press("Ctrl");
  t.Press("R");
  // A press includes the release, which would clear the steering of a living boat.
  t.Press("Down");
  t.Press("Esc");
  t.Pass();
  EXPECT_FALSE(t.s.statusPanelWanted);
  // These numbers start out empty, not zero, so finding them still empty shows that neither Ctrl
  // nor R wrote to them.
  EXPECT_TRUE(t.s.torpedoesFired.empty());
  EXPECT_TRUE(t.s.terrainSegment.empty());
  EXPECT_EQ(t.s.steerY, "down") << "releases do not clear the steering of a dead boat";
  EXPECT_FALSE(t.s.paused) << "Esc does not pause a dead boat";
}

}  // namespace
}  // namespace quorl
