// The menu driven as a player would: pointer moves and clicks over whole passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "frontend_fixture.hpp"

namespace quorl::test {
namespace {

struct Point {
  float x, y;
};
Point At(const TestGame& t, const char* image) {
  auto* img = t.Image(image);
  EXPECT_NE(img, nullptr) << image;
  return img ? Point{img->position.x, img->position.y} : Point{-1, -1};
}
std::uint64_t Plays(const TestGame& t, const char* sound) {
  auto* s = t.Sound(sound);
  return s ? s->playCount : 0;
}

TEST(Menu, FirstFrameMovesTheMenuPictureLeftAndFadesItIn) {
  for (const Edition* e : {&Quorlan(), &Quorlcz()}) {
    FrontEndGame t(*e);
    ToMenu(t);
    EXPECT_EQ(At(t, "menu").x, 20) << e->name;
    EXPECT_EQ(At(t, "smal1").x, 0);
    EXPECT_LT(t.Image("menu")->tint.r, 255);  // fading in from black
    EXPECT_EQ(t.Image("back")->tint.r, 255);  // the backdrop keeps full brightness
    EXPECT_EQ(t.Image("pruh2")->tint.r, 255);
    EXPECT_LT(t.Image("pruh1")->tint.r, 255);  // the lower stripe fades along, a frame behind
    EXPECT_TRUE(t.Sound("canrace1")->playing);
    EXPECT_EQ(t.Sound("canrace1")->volume, 500);
  }
}

TEST(Menu, CzechIntroPicturesCoverTheMenuUntilTwoEnters) {
  FrontEndGame t(Quorlcz());
  ASSERT_TRUE(t.StartUp());
  ASSERT_NE(t.Image("int1"), nullptr);
  ASSERT_NE(t.Image("int2"), nullptr);
  EXPECT_TRUE(t.s.introRunning);
  t.Pass(5);
  EXPECT_EQ(At(t, "menu").x, 200);  // no menu work under the logos
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(At(t, "int1").x, 800);
  EXPECT_EQ(At(t, "int2").x, 0);
  t.Press("Enter");
  t.Pass();
  EXPECT_EQ(At(t, "int2").x, 800);
  EXPECT_EQ(At(t, "menu").x, 20);
  EXPECT_FALSE(t.s.introPending);
}

// At some frame rates the fade-in ends at 230 or below (225 at a steady 60 a
// second); the chain must go on all the same.
TEST(Menu, NewGameChainReachesTheSecondMenu) {
  for (double dt : {16.667, 16.0, 17.8, 8.333, 33.333, 50.0}) {
    SCOPED_TRACE(dt);
    FrontEndGame t(Quorlan(), "[menu]\nmise=1\n", dt);
    ToMenu(t);
    PointAt(t, 100, 190);
    auto loads = Plays(t, "load");
    t.Click(100, 190);
    t.Pass();
    EXPECT_EQ(t.s.menuLevel, 0);
    EXPECT_FALSE(t.s.menuHoverActive);
    std::vector<std::string> pages{t.s.menuPage};
    PointAt(t, 100, 280);
    for (int i = 0; i < 1000 && t.s.menuPage != "menu2"; ++i) {
      if (t.s.menuLevel == 0) t.Click(100, 280);  // every click is ignored meanwhile, even the quit entry
      t.Pass();
      EXPECT_TRUE(t.s.running);
      if (t.s.menuPage != pages.back()) pages.push_back(t.s.menuPage);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"novahra", "novahratma", "novahra2", "menutma", "novahratma2", "menu2"}));
    EXPECT_EQ(t.s.menuLevel, 2);
    EXPECT_EQ(Plays(t, "load"), loads + 1);
    t.Pass(30);
    EXPECT_EQ(At(t, "menu").x, 800);
    EXPECT_EQ(At(t, "menu").y, 250);
    EXPECT_EQ(At(t, "menu2").x, 20);
    EXPECT_EQ(At(t, "smal2").x, 0);
    EXPECT_EQ(t.Image("menu2")->tint.r, Grey(t.s.menuFade).r);
  }
}

// Second-menu clicks, each from a freshly reached second menu.
TEST(Menu, SecondMenuEntriesFollowTheTransitionTable) {
  struct Case {
    int x, y;
    const char* page;
    float level;
    bool accepted;
  } cases[] = {
      {100, 190, "mise", 2, true},   {100, 215, "dead", 2, true},  {100, 245, "tut", 2, true},
      {100, 275, "menu", 1, true},   {250, 215, "menu2", 2, false},  // x past the short "dead" entry
      {250, 275, "menu2", 2, false}, {100, 202, "menu2", 2, false},  // between two entries
      {45, 190, "menu2", 2, false},  {300, 190, "menu2", 2, false},  // edges are outside
  };
  for (const auto& c : cases) {
    FrontEndGame t;
    ToSecondMenu(t);
    auto oks = Plays(t, "ok");
    ClickAt(t, c.x, c.y);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(t.s.menuPage, c.page);
    EXPECT_EQ(t.s.menuLevel, c.level);
    EXPECT_EQ(Plays(t, "ok"), oks + (c.accepted ? 1 : 0));
    EXPECT_TRUE(t.s.running);
  }
}

TEST(Menu, BackToTheMainMenuShowsItAgainWithoutHoverBeeps) {
  FrontEndGame t;
  ToSecondMenu(t);
  ClickAt(t, 100, 275, 30);
  EXPECT_EQ(t.s.menuPage, "menu");
  EXPECT_EQ(At(t, "menu").x, 20);
  EXPECT_EQ(At(t, "menu").y, 150);
  EXPECT_EQ(At(t, "menu2").x, 800);
  auto beeps = Plays(t, "beep");
  PointAt(t, 100, 280);
  PointAt(t, 100, 250);
  EXPECT_EQ(Plays(t, "beep"), beeps);  // off until the next menu set-up
  ClickAt(t, 100, 250);                // the main menu takes clicks again
  EXPECT_EQ(t.s.menuPage, "autori");
}

// From row 5 upwards: every row above the progress refuses, the first one
// within it starts its mission.
TEST(Menu, LockedMissionsRefuseClicks) {
  struct Case {
    const char* progress;
    int allowedUpTo;
  } cases[] = {{"[menu]\nmise=1\nscore=0\n", 1},
               {"[menu]\nmise=2\nscore=0\n", 2},
               {"[menu]\nmise=5\nscore=0\n", 5},
               {"[menu]\nmise=9\n", 5},
               // Below 1 (the not-found text, junk, empty, 0) counts as 1:
               // mission 1 is always open.
               {"[menu]\nscore=0\n", 1},
               {"[menu]\nmise=abc\n", 1},
               {"[menu]\nmise=\n", 1},
               {"[menu]\nmise=0\n", 1},
               {"[menu]\nmise=-2\n", 1},
               {"[menu]\nmise=3.5\n", 3}};
  const int rowY[] = {0, 205, 265, 325, 385, 445};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    FrontEndGame t(Quorlan(), c.progress);
    ToSecondMenu(t);
    ClickAt(t, 100, 190, 20);
    ASSERT_EQ(t.s.menuPage, "mise");
    t.s.lightLevel = 90;
    for (int mission = 5; mission >= 1 && t.s.menuPage == "mise"; --mission) {
      auto loads = Plays(t, "load");
      ClickAt(t, 400, rowY[mission]);
      bool open = mission <= c.allowedUpTo;
      EXPECT_EQ(t.s.menuPage, open ? "m1" : "mise") << mission;
      EXPECT_EQ(t.s.missionId, open ? "m" + std::to_string(mission) : "") << mission;
      EXPECT_EQ(Plays(t, "load"), loads + (open ? 1 : 0)) << mission;
      if (open) {
        EXPECT_EQ(double(t.s.lightLevel), mission == 1 ? 255 : 90);
      }
    }
  }
}

TEST(Menu, MissionsPictureFollowsTheProgressText) {
  struct Case {
    const char* mise;
    const char* file;
  } cases[] = {{"3", "misemenu3.bmp"}, {"3 ", "misemenu3.bmp"}, {"03", nullptr}, {"3.5", nullptr},
               // Below 1 counts as 1, so mission 1's row can be seen.
               {"0", "misemenu1.bmp"}, {"", "misemenu1.bmp"}, {"abc", "misemenu1.bmp"}};
  for (const auto& c : cases) {
    FrontEndGame t(Quorlan(), std::string("[menu]\nmise=") + c.mise + "\n");
    ToMenu(t);
    auto* img = t.Image("mise");
    SCOPED_TRACE(c.mise);
    if (!c.file) {
      EXPECT_EQ(img, nullptr);
    } else {
      ASSERT_NE(img, nullptr);
      EXPECT_NE(img->path.find(c.file), std::string::npos);
    }
  }
}

TEST(Menu, MissionRowFadesOutAndStartsTheLevel) {
  FrontEndGame t(Quorlan(), "[menu]\nmise=3\nscore=0\n");
  ToSecondMenu(t);
  ClickAt(t, 100, 190, 20);
  ClickAt(t, 400, 325, 0);  // mission 3
  EXPECT_EQ(t.s.menuPage, "m1");
  EXPECT_EQ(t.s.missionId, "m3");
  EXPECT_FALSE(t.s.menuHoverActive);
  int volume = 0;
  ASSERT_TRUE(PassUntil(t, [&] {
    if (auto* music = t.Sound("canrace1")) volume = std::max(volume, music->volume);
    return t.s.screenMode != "menu";
  }, 200));
  EXPECT_EQ(t.s.screenMode, "game");
  EXPECT_GT(volume, 2500);  // the music faded out
  EXPECT_LT(double(t.s.menuFade), t.r3d().powerMonitor.Scale(20));
  for (const char* gone : {"back", "menu", "menu2", "pruh1", "smal6", "mise"}) EXPECT_EQ(t.Image(gone), nullptr) << gone;
  EXPECT_NE(t.Image("tut"), nullptr);  // left loaded off-screen
  EXPECT_EQ(t.r3d().core.textColor, (engine::Color{255, 255, 255, 255}));
  // In the level the pointer is no longer polled: a click tests the point of
  // the last menu pass, a mission row, which is no entry on page "m1".
  PointAt(t, 100, 190);
  t.Click(100, 190);
  t.Pass();
  EXPECT_EQ(t.s.menuPage, "m1");
  EXPECT_EQ(t.s.missionId, "m3");
  EXPECT_EQ(t.s.mouseState[1], 400);
}

TEST(Menu, DepthChargeRowsFadeOutAndStartTheLevel) {
  struct Case {
    int firstY, secondY;
    const char* level;
    const char* page;
    double light;
  } cases[] = {{250, 250, "d1", "dead11", 255}, {250, 350, "d1", "dead11", 100}, {350, 250, "d2", "dead22", 255},
               {350, 350, "d2", "dead22", 100}};
  for (const auto& c : cases) {
    FrontEndGame t;
    ToSecondMenu(t);
    ClickAt(t, 100, 215, 20);
    ASSERT_EQ(t.s.menuPage, "dead");
    ClickAt(t, 400, c.firstY, 0);
    EXPECT_EQ(t.s.menuPage, c.page);  // the same click does not also choose the brightness
    EXPECT_EQ(t.s.missionId, c.level);
    t.Pass(20);
    ClickAt(t, 400, c.secondY, 0);
    EXPECT_EQ(t.s.menuPage, "dead2");
    EXPECT_EQ(double(t.s.lightLevel), c.light);
    ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 200));
    EXPECT_EQ(t.s.missionId, c.level);
  }
}

TEST(Menu, SecondMenuClickDuringTheFadeOutStopsTheLevelStart) {
  FrontEndGame t;
  ToSecondMenu(t);
  ClickAt(t, 100, 190, 20);
  ClickAt(t, 400, 205);
  ASSERT_EQ(t.s.menuPage, "m1");
  ClickAt(t, 100, 245, 200);  // "tut"
  EXPECT_EQ(t.s.menuPage, "tut");
  EXPECT_EQ(t.s.screenMode, "menu");
}

TEST(Menu, QuitEntryEndsTheLoop) {
  struct Case {
    int x, y;
    bool quits;
  } cases[] = {{100, 280, true}, {100, 267, true}, {299, 289, true}, {310, 280, false}, {100, 265, false},
               {45, 280, false}};
  for (const auto& c : cases) {
    FrontEndGame t;
    ToMenu(t);
    ClickAt(t, c.x, c.y);
    EXPECT_EQ(t.s.running, !c.quits) << c.x << "," << c.y;
  }
}

TEST(Menu, QuitEntryEndsTheProgramWithStatusZero) {
  for (const char* exe : {"quorlan", "quorlcz"}) {
    FrontEndGame t;
    auto script = t.media / "quit-script.txt";
    WriteFileBytes(script, "# through the intro, onto the quit entry, click\n"
                           "1 press Enter\n3 press Enter\n6 move 120 280\n8 click\n");
    auto dump = t.media / "dump.json";
    auto r = RunExe(exe, "--headless --dt 16.667 --frames 5000 --media " + t.media.string() + " --input " +
                             script.string() + " --dump-state " + dump.string());
    EXPECT_EQ(r.status, 0) << exe << r.err;
    auto state = nlohmann::json::parse(ReadFileBytes(dump), nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << exe;
    EXPECT_EQ(state["passes"], 9);  // the click's pass is the last, long before 5000
    EXPECT_EQ(state["state"]["running"], false);
  }
}

TEST(Menu, HoverBeepsFollowTheHoverAreas) {
  struct Step {
    int x, y;
    const char* entry;
    int beeps;
  } steps[] = {
      {0, 0, "", 0},           {310, 280, "konec", 1},   // beeps, yet a click here does nothing
      {310, 280, "konec", 1},  {310, 250, "autori", 2},  {310, 262, "autori", 2},  // the gap between entries
      {310, 250, "autori", 2}, {46, 176, "novahra", 3},  {329, 199, "novahra", 3}, {330, 199, "novahra", 3},
      {100, 267, "novahra", 3},  // clicks quit here, but no beep
      {46, 289, "konec", 4},   {46, 290, "konec", 4},    {100, 236, "autori", 5},  {100, 235, "autori", 5},
      {100, 280, "konec", 6},
  };
  FrontEndGame t;
  ToMenu(t);
  auto start = Plays(t, "beep");
  for (const auto& st : steps) {
    PointAt(t, st.x, st.y);
    EXPECT_EQ(t.s.hoverEntry, st.entry) << st.x << "," << st.y;
    EXPECT_EQ(Plays(t, "beep"), start + std::uint64_t(st.beeps)) << st.x << "," << st.y;
  }
  // The credits entry leaves the beeps on; a new game turns them off.
  ClickAt(t, 100, 250);  // onto "autori" (a beep), click
  PointAt(t, 100, 190);
  EXPECT_EQ(Plays(t, "beep"), start + 8);
  ClickAt(t, 100, 190);
  PointAt(t, 100, 250);
  PointAt(t, 100, 280);
  EXPECT_EQ(Plays(t, "beep"), start + 8);
}

TEST(Menu, StripesStayWithinTheirBounds) {
  for (double dt : {16.667, 7.0, 33.333, 50.0}) {
    FrontEndGame t(Quorlan(), "[menu]\nmise=1\n", dt);
    ToMenu(t);
    // One frame's step past each bound at most, before the direction turns.
    float stepX = float(t.r3d().powerMonitor.Scale(0.5)), stepY = float(t.r3d().powerMonitor.Scale(1));
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 5000; ++i) {
      t.Pass();
      Point low = At(t, "pruh1"), high = At(t, "pruh2");
      minX = std::min(minX, low.x), maxX = std::max(maxX, low.x);
      minY = std::min(minY, low.y), maxY = std::max(maxY, low.y);
      ASSERT_NEAR(high.x, -low.x, 1e-3) << "pass " << i;
      ASSERT_NEAR(high.y, low.y - 522, 1e-3) << "pass " << i;
    }
    SCOPED_TRACE(dt);
    EXPECT_GE(minX, -4 - stepX - 1e-3);
    EXPECT_LE(maxX, 5 + stepX + 1e-3);
    EXPECT_GE(minY, 516 - stepY - 1e-3);
    EXPECT_LE(maxY, 524 + stepY + 1e-3);
    // And they do move over the whole range.
    EXPECT_LT(minX, -3.5);
    EXPECT_GT(maxX, 4.5);
    EXPECT_LT(minY, 516.5);
    EXPECT_GT(maxY, 523.5);
  }
}

}  // namespace
}  // namespace quorl::test

namespace quorl::test {
namespace {

// The pointer left over the second menu's "menu" entry while the menu fades
// into a level: clicks in the level must not reach the hidden menu (they once
// switched it back and a second click quit mid-mission).
TEST(Menu, ClicksInALevelLeaveTheHiddenMenuAlone) {
  FrontEndGame t;
  ToSecondMenu(t);
  ClickAt(t, 100, 190, 20);  // "mise"
  ClickAt(t, 400, 205);      // mission 1
  ASSERT_EQ(t.s.menuPage, "m1");
  PointAt(t, 100, 275);  // over "menu" in the second menu, which is fading out
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 200));
  auto oks = Plays(t, "ok");
  for (int i = 0; i < 3; ++i) {
    t.Click(100, 275);
    t.Pass(5);
  }
  EXPECT_TRUE(t.s.running);
  EXPECT_EQ(t.s.screenMode, "game");
  EXPECT_EQ(t.s.missionId, "m1");
  EXPECT_EQ(t.s.menuLevel, 2);
  EXPECT_EQ(t.s.menuPage, "m1");
  EXPECT_EQ(Plays(t, "ok"), oks);
  // Also with the main menu's quit entry under the pointer.
  t.s.menuLevel = 1;
  t.Click(120, 280);
  t.Pass();
  EXPECT_TRUE(t.s.running);
}

// "How to play" shows its picture where the other right-hand pages stand,
// and the next page puts it away.
TEST(Menu, HowToPlayPageShowsItsPicture) {
  struct Case {
    int x, y;
    const char* next;
  } cases[] = {{100, 190, "mise"}, {100, 215, "dead"}, {100, 275, "menu"}};
  for (const auto& c : cases) {
    FrontEndGame t;
    ToSecondMenu(t);
    ClickAt(t, 100, 245, 40);
    ASSERT_EQ(t.s.menuPage, "tut");
    SCOPED_TRACE(c.next);
    EXPECT_EQ(At(t, "tut").x, 350);
    EXPECT_EQ(At(t, "tut").y, 170);
    EXPECT_TRUE(engine::IsImageShown(*t.Image("tut")));
    EXPECT_GT(t.Image("tut")->tint.r, 200) << "faded in";
    ClickAt(t, c.x, c.y, 40);
    ASSERT_EQ(t.s.menuPage, c.next);
    EXPECT_FALSE(engine::IsImageShown(*t.Image("tut")));
  }
}

// The start shortcut from the help page: the picture fades out with the menu
// and is not left standing in the level.
TEST(Menu, HowToPlayPictureGoesWithTheMenuIntoALevel) {
  FrontEndGame t;
  ToSecondMenu(t);
  ClickAt(t, 100, 245, 40);
  ASSERT_EQ(t.s.menuPage, "tut");
  ASSERT_TRUE(engine::IsImageShown(*t.Image("tut")));
  t.Down("J");
  t.Pass(5);
  ASSERT_EQ(t.s.menuPage, "m1");
  EXPECT_LT(t.Image("tut")->tint.r, 250) << "fades with the menu";
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 300));
  t.Up("J");
  t.Pass(3);
  ASSERT_NE(t.Image("tut"), nullptr);
  EXPECT_FALSE(engine::IsImageShown(*t.Image("tut")));
}

}  // namespace
}  // namespace quorl::test
