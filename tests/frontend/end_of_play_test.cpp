// The picture over a stopped level and the statistics after a death.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "frontend/frontend.hpp"
#include "frontend_fixture.hpp"

namespace quorl::test {
namespace {

using Texts = std::map<std::pair<int, int>, std::string>;

// A level screen with its end-of-play pictures, no level frame to run.
void ToStoppedLevel(FrontEndGame& t) {
  // ToMenu does the real start; from there the level state is set by hand, so no level has to be
  // played to reach its end.
  ToMenu(t);
  // (800, 200) is the parked place: the tests below take a picture still there as not shown, and
  // one that moved as brought up by the pass.
  for (const char* name : {"go", "win", "totalwin", "pauseI"}) LoadImageAt(*t.game, name, name, 800, 200, 1, 1, 1);
  t.s.screenMode = "game";
  t.s.playPhase = "game";
  t.s.missionId = "";
}

// Looks texts up by where they were drawn. Positions are cut to whole numbers, and of two texts at
// one point the later one stays.
Texts Shown(TestGame& t) {
  Texts out;
  for (const auto& text : t.world().lastTexts) out[{int(text.position.x), int(text.position.y)}] = text.text;
  return out;
}

// The line at (250, 220) is the previous best minus the final score: 20 - 10 = 10, 20 - 20 = 0, 20
// - 30.5 = -10.5. A score equal to the best counts as a new record.
TEST(EndOfPlay, StatisticsBelowEqualAndAboveTheSavedBest) {
  struct Case {
    const char* name;
    float finalScore, previousBest;
    Texts expected;
  } cases[] = {
      {"below", 10, 20,
       {{{250, 160}, "False"}, {{250, 180}, "20"}, {{250, 200}, "10"}, {{250, 220}, "10"}, {{250, 240}, "nic"},
        {{350, 140}, "Max. dosažené Score : 20 - nic"}}},
      {"equal", 20, 20,
       {{{250, 160}, "True"}, {{250, 180}, "20"}, {{250, 200}, "20"}, {{250, 220}, "0"}, {{250, 260}, "yes"},
        {{350, 140}, "Max. dosažené Score : 20 - nový rekord !!"}}},
      {"above", 30.5f, 20,
       {{{250, 160}, "True"}, {{250, 180}, "20"}, {{250, 200}, "30.5"}, {{250, 220}, "-10.5"}, {{250, 260}, "yes"},
        {{350, 140}, "Max. dosažené Score : 30.5 - nový rekord !!"}}},
  };
  for (const auto& c : cases) {
    FrontEndGame t;
    ToStoppedLevel(t);
    auto& s = t.s;
    // Both flags are needed: the statistics appear once the player is dead and the game has
    // stopped, not while the wreck still sinks.
    s.isDead = s.paused = true;
    s.finalScore = c.finalScore;
    s.previousBest = c.previousBest;
    s.newRecord = c.finalScore >= c.previousBest;
    s.bestScore = s.newRecord ? c.finalScore : c.previousBest;
    s.finalScoreText = SingleText(c.finalScore);
    s.previousBestText = SingleText(c.previousBest);
    // A hit is worth two points, so 6 points give 3 hits, and 5 torpedoes fired less 3 hits give 2
    // misses.
    s.score = 6;
    s.enemiesTotal = 9;
    s.enemyTorpedoesFired = 4;
    s.torpedoesFired = 5;
    t.Pass();
    Texts shown = Shown(t);
    SCOPED_TRACE(c.name);
    // Reading with [] puts an empty string where no text was drawn, so a missing text fails as a
    // mismatch. The counts below still find the unwanted line, as its position is not in the
    // case's list and was not touched here.
    for (const auto& [at, text] : c.expected) EXPECT_EQ(shown[at], text) << at.first << "," << at.second;
    bool behind = c.finalScore < c.previousBest;
    EXPECT_EQ(shown.count({250, 240}), behind ? 1u : 0u);
    EXPECT_EQ(shown.count({250, 260}), behind ? 0u : 1u);
    EXPECT_EQ(shown[(std::pair{150, 180})], s.finalScoreText);
    EXPECT_EQ(shown[(std::pair{150, 200})], s.previousBestText);
    EXPECT_EQ(shown[(std::pair{350, 160})], "Score : 6");
    EXPECT_EQ(shown[(std::pair{350, 180})], "Nepřátel - celkově : 9");
    EXPECT_EQ(shown[(std::pair{350, 200})], "Nepřátel - sestřelených : 3");
    EXPECT_EQ(shown[(std::pair{350, 220})], "Nepřátelských torpéd : 4");
    EXPECT_EQ(shown[(std::pair{350, 240})], "Tvých torpéd : 5");
    EXPECT_EQ(shown[(std::pair{350, 260})], "Strefil jses : 3");
    EXPECT_EQ(shown[(std::pair{350, 280})], "Minul jsi : 2");
    EXPECT_EQ(t.Image("go")->position.x, 200);
    EXPECT_EQ(t.Image("go")->position.y, 100);
  }
}

// Halves are kept and nothing is clamped at zero: 7 points give 3.5 hits and 5 - 3.5 = 1.5 misses,
// while 8 points from 1 torpedo give 4 hits and 1 - 4 = -3 misses.
TEST(EndOfPlay, OddScoresAndShipHitsShowTrueDivisions) {
  struct Case {
    double score, fired;
    const char* shot, *missed;
  } cases[] = {{7, 5, "3.5", "1.5"}, {8, 1, "4", "-3"}, {0, 0, "0", "0"}};
  for (const auto& c : cases) {
    FrontEndGame t;
    ToStoppedLevel(t);
    t.s.isDead = t.s.paused = true;
    t.s.score = c.score;
    t.s.torpedoesFired = c.fired;
    t.Pass();
    Texts shown = Shown(t);
    EXPECT_EQ(shown[(std::pair{350, 200})], std::string("Nepřátel - sestřelených : ") + c.shot);
    EXPECT_EQ(shown[(std::pair{350, 280})], std::string("Minul jsi : ") + c.missed);
  }
}

// Death hides the pause picture, but a win does not: "paused while won" shows both, one above the
// other at y 100 and 200. Each row lists only the pictures it checks.
TEST(EndOfPlay, PicturesForEachSituation) {
  struct Case {
    const char* name;
    bool dead, paused, won, complete;
    std::map<std::string, std::pair<float, float>> at;
    bool statistics;
  } cases[] = {
      {"wreck sinking", true, false, false, false, {{"go", {800, 200}}}, false},
      {"wreck sunk", true, true, false, false, {{"go", {200, 100}}, {"pauseI", {800, 200}}}, true},
      {"paused", false, true, false, false, {{"pauseI", {200, 200}}, {"win", {800, 200}}}, false},
      {"won", false, false, true, false, {{"win", {200, 100}}, {"totalwin", {800, 200}}, {"pauseI", {800, 200}}}, false},
      {"paused while won", false, true, true, false, {{"win", {200, 100}}, {"pauseI", {200, 200}}}, false},
      {"campaign complete", false, false, false, true, {{"totalwin", {200, 100}}, {"win", {800, 200}}}, false},
  };
  for (const auto& c : cases) {
    FrontEndGame t;
    ToStoppedLevel(t);
    t.s.isDead = c.dead;
    t.s.paused = c.paused;
    t.s.missionWon = c.won;
    t.s.campaignComplete = c.complete;
    t.Pass();
    SCOPED_TRACE(c.name);
    for (const auto& [image, xy] : c.at) {
      EXPECT_EQ(t.Image(image)->position.x, xy.first) << image;
      EXPECT_EQ(t.Image(image)->position.y, xy.second) << image;
    }
    // The score line at (350, 160) stands for the whole block of statistics.
    EXPECT_EQ(Shown(t).count({350, 160}), c.statistics ? 1u : 0u);
  }
}

// ToStoppedLevel is left out on purpose, so this test loads no end-of-play pictures. The passes
// must get by without them and still draw the statistics.
TEST(EndOfPlay, SurvivesMissingPictures) {
  FrontEndGame t;
  ToMenu(t);
  t.s.screenMode = t.s.playPhase = "game";
  t.s.isDead = t.s.paused = true;
  t.Pass(3);
  EXPECT_EQ(Shown(t).count({350, 140}), 1u);
}

}  // namespace
}  // namespace quorl::test
