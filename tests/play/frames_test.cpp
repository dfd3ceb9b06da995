// The two frames as the main loop runs them.
#include "play/play.hpp"
#include "play_fixture.hpp"

namespace quorl::test {
namespace {

using Frames = PlayTest;

// Freezing needs both a dead boat and a height strictly below -90: -90 itself plays on, and so
// does a living boat at -95.
TEST_F(Frames, SunkenBoatFreezesTheLevelOnTheNextPass) {
  struct Case {
    const char* level;
    float boatY;
    bool dead, paused;
  } cases[] = {
      {"m1", -90.5f, true, true},  {"d1", -90.5f, true, true}, {"m2", -90, true, false},
      {"d2", -90, true, false},    {"m1", -95, false, false},
  };
  for (const auto& c : cases) {
    StartPlaying(c.level);
    s.paused = false;
    s.isDead = c.dead;
    s.health = c.dead ? -1.0f : 100.0f;
    // Half-full oxygen keeps suffocation and the surface count out of these cases.
    s.oxygen = 50;
    s.speedY = 0;
    PlaceBoat(0, c.boatY);
    t.r3d().window.SetTimer(3, true);
    t.Pass();
    EXPECT_EQ(s.paused, c.paused) << c.level << " " << c.boatY;
    // The sinking stops the explosions, but the death rule later in the same
    // frame starts them again; the timer's own tick ends them below y -60.
    if (c.dead) {
      EXPECT_TRUE(t.TimerOn(3)) << c.level << " " << c.boatY;
    }
    if (c.paused) {
      const float y = s.playerY;
      t.Pass();
      EXPECT_FLOAT_EQ(s.playerY, y) << "no step runs once paused";
    }
  }
}

TEST_F(Frames, SurfaceRestStartsTheCountOnlyInMissions) {
  struct Case {
    const char* level;
    float oxygen, boatY;
    bool counting;
  } cases[] = {
      {"m1", 100, 76, true}, {"m1", 99, 76, false},  // must exceed 99
      {"m1", 100, 75, false}, {"d1", 100, 80, false},
  };
  for (const auto& c : cases) {
    // An earlier case may have left the count running, and StartPlaying does not stop it.
    t.r3d().window.SetTimer(6, false);
    StartPlaying(c.level);
    s.oxygen = c.oxygen;
    s.health = 100;
    // At 76 the boat rests high enough to count but is still below the breathing height of 78. One
    // frame uses 0.08 of oxygen, so 100 stays above 99.
    PlaceBoat(0, c.boatY);
    t.Pass();
    EXPECT_EQ(t.TimerOn(6), c.counting) << c.level << " " << c.oxygen << " " << c.boatY;
  }
}

TEST_F(Frames, AutomaticDiveHoldsDownUntilBelowZero) {
  struct Case {
    float playerY;
    const char* steerAfter;
    bool diving;
  } cases[] = {{10, "down", true}, {0, "down", true}, {-1, "", false}};
  for (const auto& c : cases) {
    StartPlaying("m1");
    s.oxygen = 50;
    s.health = 100;
    s.autoDive = true;
    // The steering is cleared so that a "down" after the pass can only come from the automatic
    // dive.
    s.steerY = "";
    s.speedY = 0;
    PlaceBoat(0, c.playerY);
    t.Pass();
    EXPECT_EQ(s.steerY, c.steerAfter) << c.playerY;
    EXPECT_EQ(s.autoDive, c.diving) << c.playerY;
    // The dive takes effect from the next frame's steering.
    EXPECT_NEAR(s.speedY, 0, 1e-9) << c.playerY;
  }
}

TEST_F(Frames, FiveSecondsAtTheSurfaceSendTheBoatDown) {
  StartPlaying("m1");
  s.oxygen = 100;
  s.health = 100;
  PlaceBoat(-100, 80);
  int passes = 0;
  while (!s.autoDive && passes < 400) t.Pass(), ++passes;
  EXPECT_TRUE(s.autoDive);
  EXPECT_NEAR(passes, 300, 6);  // five ticks of a second at 60 passes a second
  while (s.autoDive && passes < 600) t.Pass(), ++passes;
  EXPECT_FALSE(s.autoDive);
  EXPECT_LT(s.playerY, 0);
  EXPECT_EQ(s.steerY, "");
}

TEST_F(Frames, FrameRateLineIsBlackAndTheScoreLineAfterItWhite) {
  StartPlaying("d1");
  s.health = 100;
  s.score = 4;
  // A second pass is needed because the black rate line closes the first one: only then could its
  // colour carry over into the next score line.
  t.Pass(2);
  const auto& texts = t.world().lastTexts;
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Score : 4");
  EXPECT_EQ(texts[0].color, Rgb(255, 255, 255));
  // Searching backwards from position 0 tests for a prefix, since the rate itself varies.
  EXPECT_EQ(texts[1].text.rfind("fps : ", 0), 0u) << texts[1].text;
  EXPECT_EQ(texts[1].color, Rgb(0, 0, 0));
  EXPECT_FLOAT_EQ(texts[1].position.x, 700);
  EXPECT_FLOAT_EQ(texts[1].position.y, 40);
}

TEST_F(Frames, HeldGRestartsEnemyTorpedoOneEveryFrame) {
  StartPlaying("m1");
  s.health = 100;
  s.oxygen = 50;
  PlaceBoat(-100, 50);  // out of the torpedo's way
  t.Down("G");
  t.Pass(3);
  EXPECT_EQ(s.enemyTorpedoActive[1], -1);
  // Without the restart, three passes of 4 each would have brought the torpedo to -12.
  EXPECT_NEAR(s.enemyTorpedoX[1], -4, 1e-3);  // restarted at 0, then one step of flight
}

// The frame length goes to the constructor, so each case builds its own level in place of the
// shared fixture. A pass of 50 ms is three sixtieths and gives 3 * 4 = 12; 100 ms would give 24
// but is capped at the same 12.
TEST(FrameLength, DistanceGrowsByScaleFourAPassUpToTheCap) {
  struct Case {
    double dtMs, perPass;
  } cases[] = {{kSixtieth, 4}, {50, 12}, {100, 12}};
  for (const auto& c : cases) {
    PlayLevel l(c.dtMs);
    l.StartPlaying("m1");
    l.s.health = 100;
    l.s.oxygen = 50;
    l.PlaceBoat(-100, 0);
    // The constructor sets a frame length of a sixtieth whatever dtMs is, so the first pass is
    // kept out of the measurement.
    l.t.Pass();
    const double before = l.s.MissionDistance();
    l.t.Pass(10);
    EXPECT_NEAR((l.s.MissionDistance() - before) / 10, c.perPass, 1e-6) << c.dtMs;
  }
}

}  // namespace
}  // namespace quorl::test
