// The story missions through whole passes from the menu click.
#include <gtest/gtest.h>

#include <cmath>

#include "scenario_support.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Plays the story missions through menu clicks, key presses and whole passes, so that menu, start,
// script and win act in their real order. A pass moves the course by a step that need not land on
// a given distance, so the runs wait in PassUntil for a flag and then check ranges. Meanwhile
// KeepAlive refills the player before each pass. Distance rounds halves to the even neighbour, as
// the script does, so comparisons with script limits agree with it.
double Distance(const TestGame& t) { return std::nearbyint(t.s.MissionDistance()); }

TEST(MissionScenario, MissionOneFromTheMenuRunsToItsWinAndEnterStartsMissionTwo) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 1));
  ASSERT_NO_FATAL_FAILURE(test::StartMissionFromMenu(t, 1));
  ASSERT_NE(t.Mesh("ponorka"), nullptr);
  EXPECT_DOUBLE_EQ(t.s.MissionDistance(), 10000);
  EXPECT_DOUBLE_EQ(t.s.lightLevel, 255);

  // The course scrolls a steady Scale(4) a pass (no wrap in the first 300).
  for (int i = 0; i < 100; ++i) {
    double before = t.s.MissionDistance();
    t.Pass();
    ASSERT_NEAR(t.s.MissionDistance() - before, t.r3d().powerMonitor.Scale(4), 1e-9) << i;
  }

  bool sawSpawn = false;
  // The condition runs before each pass and once after the last, so it also refills the player and
  // watches the course. At 4 units a pass, the 24450 units to the win take about 6100 passes,
  // within the limit of 10000.
  ASSERT_TRUE(test::PassUntil(t, [&] {
    test::KeepAlive(t);
    const double d = Distance(t);
    if (d <= 19950) {
      EXPECT_DOUBLE_EQ(t.s.lightLevel, 255) << d;
    }
    // The script pins enemy 1 at exactly x = 200 inside this window. One sighting is enough, so
    // the flag latches.
    if (d > 19950 && d < 20050) sawSpawn |= t.Mesh("enemy(1)")->position.x == 200;
    return t.s.missionWon;
  }, 10000));
  EXPECT_TRUE(sawSpawn);
  const double wonAt = t.s.MissionDistance();
  EXPECT_GT(std::nearbyint(wonAt), 34450);
  EXPECT_LT(std::nearbyint(wonAt), 34550);
  EXPECT_LT(t.s.lightLevel, 90);
  EXPECT_GT(t.s.lightLevel, 89.9);
  ASSERT_NE(t.Image("win"), nullptr);
  EXPECT_EQ(test::FileOf(t.Image("win")), "mise2a");

  // The won scene stands still, showing "win".
  t.Pass(5);
  EXPECT_DOUBLE_EQ(t.s.MissionDistance(), wonAt);
  EXPECT_FLOAT_EQ(t.Image("win")->position.x, 200);
  EXPECT_FLOAT_EQ(t.Image("win")->position.y, 100);
  // Mission 2 is open from the moment the win shows: a player who closes the
  // game now keeps it, and its start writes nothing new.
  EXPECT_EQ(test::SavedMise(t), "2");
  const std::string keptAtTheWin = test::ReadFile(t.media / "mise.ini");

  // Changed after the win was stored, so the file comparison below also shows that the start of
  // mission 2 does not save this score.
  t.s.score = 420;
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.missionId, "m2");
  EXPECT_FALSE(t.s.missionWon);
  EXPECT_EQ(t.Image("win"), nullptr);
  EXPECT_DOUBLE_EQ(t.s.score, 420);
  EXPECT_EQ(t.s.missionProgress, "2");
  EXPECT_EQ(test::ReadFile(t.media / "mise.ini"), keptAtTheWin);
  EXPECT_DOUBLE_EQ(t.s.lightLevel, 90);
  // The pass that handles Enter resets the course to 10000 and already scrolls it by one step.
  EXPECT_NEAR(t.s.MissionDistance(), 10000 + t.r3d().powerMonitor.Scale(4), 1e-9);
  EXPECT_EQ(test::FileOf(t.Image("mapa")), "mapa1");
}

TEST(MissionScenario, TheRShortcutJumpsAheadInEveryMission) {
  struct Case {
    int n;
    double jump;
  } cases[] = {{1, 34000}, {2, 30400}, {3, 22000}, {4, 19600}, {5, 16000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 5));
    ASSERT_NO_FATAL_FAILURE(test::StartMissionFromMenu(t, c.n));
    t.Pass(10);
    t.Press("R");
    t.Pass();
    EXPECT_GE(Distance(t), c.jump);
    // The margin of 5 leaves room for the scroll of the pass that follows the key press.
    EXPECT_LE(Distance(t), c.jump + 5);
    if (c.n == 3) {
      // The jump sets the light itself: dimming from 255 by 0.1 a pass would still be near 254
      // after these few passes.
      EXPECT_DOUBLE_EQ(t.s.lightLevel, 60);
    }
    ASSERT_TRUE(test::PassUntil(t, [&] {
      test::KeepAlive(t);
      return t.s.missionWon || t.s.campaignComplete;
    }, 2000));
    EXPECT_EQ(t.s.missionWon, c.n < 5);
    EXPECT_EQ(t.s.campaignComplete, c.n == 5);
  }
}

TEST(MissionScenario, MissionFiveEndsTheCampaignAndEnterReturnsToTheMenu) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 5));
  ASSERT_NO_FATAL_FAILURE(test::StartMissionFromMenu(t, 5));
  EXPECT_EQ(test::FileOf(t.Image("mapa")), "mapa2");
  t.Pass();
  EXPECT_TRUE(t.s.enemyRespawn);  // on from the first frame
  t.Press("R");
  ASSERT_TRUE(test::PassUntil(t, [&] {
    test::KeepAlive(t);
    return t.s.campaignComplete;
  }, 2000));
  EXPECT_GT(Distance(t), 18950);
  EXPECT_EQ(test::SavedMise(t), "5");
  t.Pass();
  EXPECT_FLOAT_EQ(t.Image("totalwin")->position.x, 200);
  EXPECT_FLOAT_EQ(t.Image("totalwin")->position.y, 100);
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.screenMode, "menu");
  EXPECT_EQ(t.s.menuPage, "menu");
  EXPECT_EQ(t.Mesh("ponorka"), nullptr);
}

// At 50 ms a pass the course moves 4 * 0.05 * 60 = 12 units instead of the 4 of a sixtieth of a
// second. Windows such as 34450 to 34550 are still much wider than that, so a pass lands inside.
TEST(MissionScenario, TwentyPassesASecondStillWinsEveryMission) {
  TestGame t(Quorlan(), 50);
  ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 1));
  ASSERT_NO_FATAL_FAILURE(test::StartMissionFromMenu(t, 1));
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(t.s.missionId, "m" + std::to_string(n));
    double before = t.s.MissionDistance();
    t.Pass();
    EXPECT_NEAR(t.s.MissionDistance() - before, 12, 1e-9);  // Scale(4) at 50 ms
    ASSERT_TRUE(test::PassUntil(t, [&] {
      test::KeepAlive(t);
      return t.s.missionWon || t.s.campaignComplete;
    }, 5000));
    // The companion starts at 60 and gains 0.1 where the course gains 4: at distance 21800 the
    // course has covered 11800 and the companion 295.
    if (n == 4) {
      // The companion creeps at a fortieth of the course's pace.
      EXPECT_NEAR(t.s.enemy2X - 60, (t.s.MissionDistance() - 10000) / 40, 1e-6);
    }
    // Mission 5 has no win picture and no successor, so the rest of the loop is for missions 1 to
    // 4.
    if (n == 5) break;
    EXPECT_TRUE(t.s.missionWon);
    EXPECT_EQ(test::FileOf(t.Image("win")), Quorlan().winPictures[std::size_t(n - 1)]);
    // Enter and one pass start the next mission, whose id the next turn of the loop checks first.
    t.Press("Enter");
    t.Pass();
    EXPECT_EQ(test::SavedMise(t), std::to_string(n + 1));
  }
  EXPECT_TRUE(t.s.campaignComplete);
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(t.s.screenMode, "menu");
}

}  // namespace
}  // namespace quorl
