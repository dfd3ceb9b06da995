/*
 * Checks what a main loop pass does around the play itself: texts drawn, a held key, the pause
 * picture, a close request and mission ids that name no level. Each test starts a game, sets state
 * fields by hand and reads the result after Pass. Queued events arrive within a pass, so the
 * number of passes between an event and its check matters.
 */
#include <gtest/gtest.h>

#include "shell/shell.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using test::TestGame;

TEST(MainLoop, ScoreLineIsDrawnOnTheIntroWithAnEmptyScore) {
  TestGame t(Quorlan());
  ASSERT_TRUE(t.StartUp());
  t.Pass();
  ASSERT_FALSE(t.world().lastTexts.empty());
  EXPECT_EQ(t.world().lastTexts[0].text, "Score : ");
  EXPECT_FLOAT_EQ(t.world().lastTexts[0].position.x, 20);
  EXPECT_FLOAT_EQ(t.world().lastTexts[0].position.y, 540);
}

TEST(MainLoop, HoldingJForcesMissionOneOnEveryPass) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  t.Down("J");
  t.Pass(2);  // held from the first pass's events on
  t.s.lightLevel = 10;
  t.s.missionId = "d1";
  t.Pass();
  EXPECT_EQ(t.s.menuPage, "m1");
  EXPECT_EQ(t.s.missionId, "m1");
  EXPECT_DOUBLE_EQ(t.s.lightLevel, 90);
  t.Up("J");
  // This pass delivers the release. Only then is the id set again, so the following pass shows
  // that J no longer acts.
  t.Pass();
  t.s.missionId = "d1";
  t.Pass();
  EXPECT_EQ(t.s.missionId, "d1");
}

TEST(MainLoop, PausePictureOnlyForALivingBoat) {
  struct Case {
    // At x 800 the picture lies just beyond the right edge of the 800 pixel screen; at 200 it is
    // seen.
    bool paused, dead;
    float x;
  } cases[] = {{true, false, 200}, {true, true, 800}, {false, true, 800}};
  for (const auto& c : cases) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.world().images.Put("pauseI", engine::Image{});
    t.s.screenMode = "game";
    t.s.playPhase = "game";
    t.s.missionId = "";
    t.s.paused = c.paused;
    t.s.isDead = c.dead;
    t.s.missionWon = !c.paused;  // something must freeze the level
    t.Pass();
    EXPECT_FLOAT_EQ(t.Image("pauseI")->position.x, c.x) << c.paused << c.dead;
  }
}

TEST(MainLoop, CloseRequestSilencesAndIsRefused) {
  TestGame t;
  ASSERT_TRUE(t.StartUp());
  engine::Sound s;
  auto data = std::make_shared<engine::SoundData>();
  // Far longer than the simulated time of one pass, so the sound cannot have ended by itself.
  data->seconds = 100;
  s.data = data;
  t.world().sounds.Put("music", s);
  t.r3d().soundlib.Select("music");
  t.r3d().soundlib.Play(-1, 0);
  t.Close();
  t.Pass();
  EXPECT_FALSE(t.Sound("music")->playing);
  EXPECT_TRUE(t.s.running);
  t.Pass();
  EXPECT_TRUE(t.s.running);
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

TEST(MainLoop, NoSimulationStepForALevelThatIsNoLevel) {
  // The ids lie just outside the known ones; "M1" shows that case counts.
  for (const char* id : {"", "m6", "d3", "M1"}) {
    test::TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.screenMode = "game";
    t.s.playPhase = "game";
    t.s.missionId = id;
    t.s.terrainOffset = -10;
    t.Pass(3);
    EXPECT_DOUBLE_EQ(t.s.terrainOffset, -10) << id;
    ASSERT_EQ(t.world().lastTexts.size(), 1u) << "only the score line: no frame-rate line";
    EXPECT_EQ(t.world().lastTexts[0].text, "Score : ");
  }
}

}  // namespace
}  // namespace quorl
