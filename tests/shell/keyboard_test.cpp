/*
 * Sends key events to a headless game and checks the state they leave behind. Each test builds its
 * own TestGame and calls StartUp before anything else. Down, Up and Press only queue events; the
 * next Pass delivers them in order, so several keys can act within one pass. State fields are also
 * written by hand to reach a situation without playing up to it.
 */
#include <gtest/gtest.h>

#include "shell/shell.hpp"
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
  t.s.isDead = true;
  // A press and a release are both tried, so neither path may touch steerY once isDead is set.
  t.Down("Down");
  t.Up("Up");
  t.Pass();
  EXPECT_EQ(t.s.steerY, "up") << "a dead boat keeps its steering";
}

TEST(Keyboard, CtrlFiresTheFirstFreeTorpedoFromTheBoat) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  // No mission is started here, so the boat and the torpedo meshes are put in by hand.
  t.world().meshes.Put("ponorka", engine::Mesh{});
  for (int i = 0; i <= 10; ++i) t.world().meshes.Put("tor" + std::to_string(i), engine::Mesh{});
  t.r3d().mesh.Select("ponorka");
  t.r3d().mesh.SetPosition({-100, 10, 205});
  t.s.speedY = 1;
  t.s.paused = true;  // firing works while paused too
  // Slot 0 is flying (-1) and the others are free (0), so the first free slot is 1.
  for (int i = 0; i <= 10; ++i) t.s.torpedoActive[i] = i == 0 ? -1 : 0;
  t.Press("Ctrl");
  t.Pass();
  EXPECT_EQ(t.s.torpedoActive[1], -1);
  // The torpedo starts 20 to the right of the boat and 2 below it: -100 gives -80 and 10 gives 8.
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

TEST(Keyboard, RJumpsAheadPerMission) {
  // With terrainOffset 0 each distance is 10000 + 1200 * segment: segment 20 gives 34000, segment
  // 3 gives 13600. The last two cases stay on the starting segment.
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
  t.Press("Space");
  t.Press("Esc");
  t.Pass();
  EXPECT_TRUE(t.s.statusPanelWanted);
  EXPECT_TRUE(t.s.paused);
  t.Press("Esc");
  t.Pass();
  EXPECT_FALSE(t.s.paused);
}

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
