/*
 * Checks what a pass of the main loop does beyond single key presses: the texts and pictures it
 * places, a held key, a close request and a level name it does not know. Most tests set the state
 * of a TestGame, run passes and read the result; one runs the built programs to see the same close
 * request end in an exit status and a dump.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/program.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using test::TestGame;

TEST(MainLoop, ScoreLineIsDrawnOnTheIntroWithAnEmptyScore) {
  TestGame t(Quorlan());
  ASSERT_TRUE(t.StartUp());
  t.Pass();
  ASSERT_FALSE(t.world().lastTexts.empty());
  // An empty score prints as nothing, not as 0, so the text ends after the colon and the space.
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
  t.Pass();
  // The release was handled in the pass before. Setting the mission again after it lets the next
  // pass show that J no longer has a hold on it.
  t.s.missionId = "d1";
  t.Pass();
  EXPECT_EQ(t.s.missionId, "d1");
}

TEST(MainLoop, PausePictureOnlyForALivingBoat) {
  struct Case {
    bool paused, dead;
    // The picture is moved, not switched on and off: x is 200 when it shows and 800 when it does
    // not.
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

// The close request ends the game as the menu's quit does: the pass is
// finished, then the loop ends; the sound stops at once.
TEST(MainLoop, CloseRequestEndsTheGame) {
  struct Case {
    const char* where;
    bool inLevel;
  } cases[] = {{"menu", false}, {"mission", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    // Two presses with a pass between them step through both intro pictures to the menu.
    t.Press("Enter");
    t.Pass();
    t.Press("Enter");
    t.Pass(2);
    ASSERT_EQ(t.s.screenMode, "menu");
    if (c.inLevel) {
      t.Down("J");
      // J stays down for 300 passes, long enough for the game to get from the menu into mission
      // m1.
      t.Pass(300);
      ASSERT_EQ(t.s.screenMode, "game");
      ASSERT_EQ(t.s.missionId, "m1");
    }
    // The menu and the level play different sounds. The one that must stop has to be playing
    // first, or the last check would prove nothing.
    ASSERT_TRUE(t.Sound(c.inLevel ? "music" : "canrace1")->playing);
    t.Close();
    MainLoopPass(*t.game);
    EXPECT_FALSE(t.s.running);
    EXPECT_FALSE(t.Sound(c.inLevel ? "music" : "canrace1")->playing);
  }
}

// From the command line: a close in the middle of a mission ends the program
// with status 0 after that pass, and the saved progress stays.
TEST(MainLoop, CloseRequestEndsTheProgramWithStatusZero) {
  for (const char* exe : {"quorlan", "quorlcz"}) {
    SCOPED_TRACE(exe);
    auto media = test::MakeMediaCopy();
    std::ofstream(media / "play.txt") << "2 press Enter\n4 press Enter\n10 down J\n12 up J\n400 close\n";
    auto r = test::RunExe(exe, "--headless --dt 16.667 --frames 5000 --media " + media.string() + " --input " +
                                   (media / "play.txt").string() + " --dump-state " + (media / "s.json").string());
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(media / "s.json");
    // With exceptions turned off, a broken dump comes back as a discarded value, which the next
    // line reports as an ordinary failure.
    auto dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    // The close comes on pass 400, counted from 0, and that pass is finished: 401 in all, far
    // below the limit of 5000.
    EXPECT_EQ(dump["passes"], 401);
    EXPECT_EQ(dump["state"]["running"], false);
    EXPECT_EQ(dump["state"]["missionId"], "m1");
    std::ifstream ini(media / "mise.ini");
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("mise=1"), std::string::npos) << text;
    std::filesystem::remove_all(media);
  }
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

TEST(MainLoop, NoSimulationStepForALevelThatIsNoLevel) {
  // An empty name, numbers past the last level and a capital letter: the name must match a level
  // exactly.
  for (const char* id : {"", "m6", "d3", "M1"}) {
    test::TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.screenMode = "game";
    t.s.playPhase = "game";
    t.s.missionId = id;
    t.s.terrainOffset = -10;
    t.Pass(3);
    // A step of the simulation would move the terrain, so an offset unchanged after three passes
    // shows that none was made.
    EXPECT_DOUBLE_EQ(t.s.terrainOffset, -10) << id;
    ASSERT_EQ(t.world().lastTexts.size(), 1u) << "only the score line: no frame-rate line";
    EXPECT_EQ(t.world().lastTexts[0].text, "Score : ");
  }
}

}  // namespace
}  // namespace quorl
