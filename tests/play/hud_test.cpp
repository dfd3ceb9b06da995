// Breathing, suffocation, the warning picture and the moment of death.
#include <fstream>
#include <sstream>

#include "play/play.hpp"
#include "play_fixture.hpp"

namespace quorl::test {
namespace {

using Hud = PlayTest;

TEST_F(Hud, BreathingAboveSeventyEightAndSuffocationBelow) {
  struct Case {
    float boatY, oxygen, health;
    double oxygenAfter, healthAfter;
    bool atSurface;
  } cases[] = {
      {78.01f, 50, 80, 50.7, 80, true},
      {78, 50, 80, 49.92, 80, false},     // at 78 the boat is under water
      {79, 100, 80, 100, 80, true},       // no refill beyond full
      {79, 99.9f, 80, 100.6, 80, true},   // one step may pass the bound
      {0, 0, 80, 0, 80, false},           // exactly 0 neither falls nor hurts
      {0, 0.05f, 80, -0.03, 79.3, false}, // falls below 0 and hurts at once
      {0, -0.03f, 80, -0.03, 79.3, false},
      {79, -0.03f, 80, 0.67, 80, true},   // surfacing ends it
  };
  for (const auto& c : cases) {
    PlaceBoat(0, c.boatY);
    s.oxygen = c.oxygen;
    s.health = c.health;
    UpdateHud(g);
    EXPECT_NEAR(s.oxygen, c.oxygenAfter, 1e-4) << c.boatY << " " << c.oxygen;
    EXPECT_NEAR(s.health, c.healthAfter, 1e-4) << c.boatY << " " << c.oxygen;
    EXPECT_EQ(s.atSurface, c.atSurface) << c.boatY;
  }
}

TEST_F(Hud, WarningPictureStrictlyBetweenSixAndFifteen) {
  FrameLasts(0);  // oxygen stays where the case puts it
  PlaceBoat(0, 0);
  s.health = 100;
  struct Case {
    float oxygen, x;
  } cases[] = {{6, 900}, {6.1f, 320}, {10, 320}, {14.9f, 320}, {15, 900}, {50, 900}};
  for (const auto& c : cases) {
    s.oxygen = c.oxygen;
    UpdateHud(g);
    EXPECT_FLOAT_EQ(t.Image("h")->position.x, c.x) << c.oxygen;
    EXPECT_FLOAT_EQ(t.Image("h")->position.y, c.x == 320 ? 278 : 256) << c.oxygen;
  }
}

TEST_F(Hud, BarsFollowOxygenAndHealthAndLowValuesWantThePanel) {
  FrameLasts(0);
  PlaceBoat(0, 0);
  struct Case {
    float oxygen, health;
    bool wanted;
  } cases[] = {{100, 100, false}, {20, 20, false}, {19.9f, 100, true}, {100, 19.9f, true}};
  for (const auto& c : cases) {
    s.statusPanelWanted = false;
    s.oxygen = c.oxygen;
    s.health = c.health;
    UpdateHud(g);
    EXPECT_EQ(s.statusPanelWanted, c.wanted) << c.oxygen << " " << c.health;
    EXPECT_NEAR(t.Image("blue")->width, c.oxygen * 2.41, 1e-3);
    EXPECT_NEAR(t.Image("green")->width, c.health * 2.41, 1e-3);
    EXPECT_FLOAT_EQ(t.Image("green")->height, 10);
  }
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(Hud, DeathRuleAgainstTheSavedBest) {
  struct Case {
    double score;
    const char* saved;
    bool record;
    float best;
    const char* savedAfter;
  } cases[] = {
      {10, "12", false, 12, "12"},
      {12, "12", true, 12, "12"},  // equal counts as a record
      {14, "12", true, 12, "14"},
      {5, "hodnota nenalezena", true, 0, "5"},  // no stored best reads as 0
  };
  for (const auto& c : cases) {
    const auto ini = t.media / "mise.ini";
    std::filesystem::remove(ini);
    { std::ofstream(ini) << "[menu]\nmise=1\nscore=" << c.saved << "\n"; }
    s.missionProgress = "3";  // shows whether the file was written
    s.savedBestScore = c.saved;
    s.score = c.score;
    s.isDead = false;
    s.steerY = "";
    s.health = -0.5f;
    PlaceBoat(0, 0);
    s.oxygen = 50;
    t.r3d().window.SetTimer(3, false);
    UpdateHud(g);
    EXPECT_TRUE(s.isDead);
    EXPECT_EQ(s.steerY, "down");
    EXPECT_TRUE(t.TimerOn(3));
    EXPECT_FLOAT_EQ(s.finalScore, float(c.score));
    EXPECT_EQ(s.finalScoreText, NumberText(c.score));
    EXPECT_EQ(s.newRecord, c.record) << c.score << " vs " << c.saved;
    EXPECT_FLOAT_EQ(s.bestScore, c.best) << c.score << " vs " << c.saved;
    EXPECT_EQ(s.savedBestScore, c.savedAfter);
    const std::string file = ReadFile(ini);
    EXPECT_EQ(file.find("mise=3") != std::string::npos, c.record) << file;
    EXPECT_NE(file.find(std::string("score=") + c.savedAfter), std::string::npos) << file;

    // The rule runs again on the next frame of the sinking: a record now
    // finds itself as the stored best.
    UpdateHud(g);
    EXPECT_EQ(s.newRecord, c.record);
    EXPECT_FLOAT_EQ(s.bestScore, c.record ? float(c.score) : c.best);
  }
}

TEST_F(Hud, HealthAtZeroIsNotYetDeath) {
  PlaceBoat(0, 0);
  s.oxygen = 50;
  s.health = 0;
  UpdateHud(g);
  EXPECT_FALSE(s.isDead);
  EXPECT_FALSE(t.TimerOn(3));
}

TEST_F(Hud, SurfaceCountDivesAfterFiveTicks) {
  t.r3d().window.SetTimer(6, true);
  for (int tick = 1; tick <= 4; ++tick) {
    Timer6Tick(g);
    EXPECT_FLOAT_EQ(s.surfaceSeconds, float(tick));
    EXPECT_FALSE(s.autoDive);
    EXPECT_TRUE(t.TimerOn(6));
  }
  Timer6Tick(g);
  EXPECT_TRUE(s.autoDive);
  EXPECT_FLOAT_EQ(s.surfaceSeconds, 0);
  EXPECT_FALSE(t.TimerOn(6));
}

}  // namespace
}  // namespace quorl::test
