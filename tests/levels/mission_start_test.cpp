// StartMission: the progress rule, the per-mission start values, and what an
// advance keeps.
#include <gtest/gtest.h>

#include "level_fixture.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Calls StartMission directly and checks what it writes, resets and leaves alone. The first test
// compares the progress in memory with the progress file, and the second fills the game with
// leftovers of a won mission before checking the start values. The last two start a mission over a
// loaded level to show that its enemies and images carry over. Each test sets missionId to match
// the number it passes to the call.
TEST(MissionStart, RaisesTheProgressOnlyUpToItsMission) {
  struct Case {
    int n;
    const char* stored;
    const char* progress;  // afterwards
    const char* file;      // mise in the file afterwards
  } cases[] = {
      {3, "1", "3", "3"},
      {3, "3", "3", "3"},        // equal: written again
      {1, "4", "4", "untouched"},
      {4, "5", "5", "untouched"},
      {5, "5", "5", "5"},
      {5, "1", "5", "5"},
      // No number at all (the progress file's not-found text) counts as 0.
      {2, "hodnota nenalezena", "2", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("m" + std::to_string(c.n) + " from " + c.stored);
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    // Written after StartUp, so the file differs on purpose from the progress in memory. The word
    // untouched is a marker: storing the progress replaces it, and finding it afterwards means
    // that nothing was stored.
    test::WriteFile(t.media / "mise.ini", "[menu]\nmise=untouched\nscore=120\n");
    t.s.missionProgress = c.stored;
    t.s.savedBestScore = "120";
    t.s.missionId = "m" + std::to_string(c.n);
    StartMission(*t.game, c.n);
    EXPECT_EQ(t.s.missionProgress, c.progress);
    EXPECT_EQ(test::SavedMise(t), c.file);
  }
}

// Mission 1 sets the score back to 0 but does not clear the win flag or picture; missions 2 to 5
// clear both and keep the score.
TEST(MissionStart, SetsTheMissionsStartValues) {
  struct Case {
    int n;
    double light;
    bool scoreReset, winCleared;
  } cases[] = {{1, 255, true, false}, {2, 90, false, true}, {3, 255, false, true},
               {4, 60, false, true},  {5, 255, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1"));
    // A won mission standing still, with everything in flight.
    LoadImageAt(*t.game, "win", "mise2a", 200, 100, 0, 5, 9);
    t.s.missionWon = true;
    t.s.score = 350;
    t.s.enemy2X = 300;
    t.s.isDead = true;
    t.s.paused = true;
    t.s.oxygen = 10;
    t.s.health = 20;
    t.s.steerX = "left";
    t.s.torpedoActive[4] = -1;
    t.s.enemyTorpedoActive[20] = -1;
    t.s.enemiesTotal = 7;
    t.s.torpedoesFired = 5;
    test::SetDistance(t.s, 21234);
    // Timers 4 and 2 run beforehand so that the checks below can see them stopped; timer 5 must
    // come on.
    t.r3d().window.SetTimer(4, true);
    t.r3d().window.SetTimer(2, true);
    t.s.missionId = "m" + std::to_string(c.n);
    StartMission(*t.game, c.n);

    EXPECT_DOUBLE_EQ(t.s.lightLevel, c.light);
    EXPECT_DOUBLE_EQ(t.s.score, c.scoreReset ? 0 : 350);
    EXPECT_EQ(t.s.missionWon, !c.winCleared);
    EXPECT_EQ(t.Image("win") == nullptr, c.winCleared);
    // Only mission 4 puts enemy2X back to 60; for the others the seeded 300 survives.
    EXPECT_DOUBLE_EQ(t.s.enemy2X, c.n == 4 ? 60 : 300);
    EXPECT_TRUE(t.TimerOn(5));
    EXPECT_FALSE(t.TimerOn(4));
    EXPECT_FALSE(t.TimerOn(2));
    EXPECT_FALSE(t.s.isDead);
    EXPECT_FALSE(t.s.paused);
    EXPECT_FLOAT_EQ(t.s.oxygen, 100);
    EXPECT_FLOAT_EQ(t.s.health, 100);
    EXPECT_EQ(t.s.steerX, "");
    EXPECT_FLOAT_EQ(t.s.playerX, -100);
    EXPECT_FLOAT_EQ(t.s.playerY, 0);
    EXPECT_DOUBLE_EQ(t.s.MissionDistance(), 10000);
    EXPECT_FLOAT_EQ(t.s.torpedoX[20], 1000);
    EXPECT_FLOAT_EQ(t.s.torpedoActive[4], 0);
    EXPECT_FLOAT_EQ(t.s.enemyTorpedoY[20], -1000);
    EXPECT_FLOAT_EQ(t.s.enemyTorpedoActive[20], 0);
    // The level is loaded now, so the torpedo meshes are parked too.
    EXPECT_FLOAT_EQ(t.Mesh("tor10")->position.x, 1000);
    EXPECT_FLOAT_EQ(t.Mesh("tor10")->position.y, 1000);
    EXPECT_FLOAT_EQ(t.Mesh("tor10")->position.z, 205);
    EXPECT_FLOAT_EQ(t.Mesh("enemytor1")->position.x, -1000);
    EXPECT_FLOAT_EQ(t.Mesh("enemytor1")->position.z, 205);
    // The play counters run on across missions.
    EXPECT_DOUBLE_EQ(t.s.enemiesTotal, 7);
    EXPECT_DOUBLE_EQ(t.s.torpedoesFired, 5);
  }
}

// A start over a loaded level does not put the enemies back. One step from x = 50 is Scale(2) to
// the left; a second step or a reset would miss the expected position.
TEST(MissionStart, EnemiesInViewTakeOneStepOnly) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1"));
  t.r3d().mesh.Select("enemy(3)");
  t.r3d().mesh.SetRotation({0, 180, 0});
  t.r3d().mesh.SetPosition({50, 10, 200});
  t.s.enemyPitch[3] = 0;
  t.s.enemyDiveMode[3] = 2;
  t.s.missionId = "m2";
  StartMission(*t.game, 2);
  EXPECT_NEAR(t.Mesh("enemy(3)")->position.x, 50 - t.r3d().powerMonitor.Scale(2), 1e-3);
  EXPECT_NEAR(t.Mesh("enemy(3)")->position.y, 10, 1e-3);
}

TEST(MissionStart, AdvancingKeepsTheImagesOfTheLevelEntered) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m2"));
  // The level loaded as m2 stays loaded, so this start changes the mission without replacing the
  // images.
  t.s.missionId = "m4";
  StartMission(*t.game, 4);
  EXPECT_EQ(test::FileOf(t.Image("mapa")), "mapa1");
  EXPECT_EQ(t.Image("panel")->mode, 1);  // m2's, though m4 is as dark
}

}  // namespace
}  // namespace quorl
