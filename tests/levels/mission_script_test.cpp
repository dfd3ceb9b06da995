// The mission scripts: what each table does at a given distance.
#include <gtest/gtest.h>

#include "level_fixture.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Loads a level, relabels it and sets its distance through At, then calls RunMissionScript
// directly, so no whole pass, mission start or key press comes between the setup and the script.
// Table rows give a mission, a distance and the expected outcome, and many sit on both sides of a
// boundary to pin down which distances count. What the script leaves alone must keep its seeded
// value, so the seeds are chosen to differ from the scripted values.
std::string Enemy(int k) { return "enemy(" + std::to_string(k) + ")"; }

// A loaded story level switched to mission id at distance d.
void At(TestGame& t, const std::string& id, double d) {
  // Only the id changes: StartMission is not called, so the start values, timers and win flag of
  // the loaded level stay as they are.
  t.s.missionId = id;
  test::SetDistance(t.s, d);
}

// Inside a window the script puts the enemy at x = 200 and sets its pitch to 0 and its dive mode
// to 3. Both ends are excluded: of the window from 19950 to 20050, the distances 19951 and 20049
// hold enemy 1, the ends do not.
TEST(MissionScript, SpawnWindowsHoldTheEnemyAtTheRightEdge) {
  struct Case {
    const char* id;
    double d;
    int k;
    bool held;
    // Read only when held is true; otherwise the enemy must still be at the seeded height of 10.
    float y;
  } cases[] = {
      {"m1", 19950, 1, false, 0},   {"m1", 19951, 1, true, 0},    {"m1", 20049, 1, true, 0},
      {"m1", 20050, 1, false, 0},   {"m1", 20100, 3, true, -30},  {"m1", 21000, 5, true, -50},
      {"m1", 32500, 6, true, -10},  {"m2", 11000, 6, true, -20},  {"m2", 22000, 5, true, -20},
      {"m3", 19000, 1, true, -50},  {"m3", 18000, 6, true, 50},   {"m4", 13000, 6, true, -20},
      {"m5", 15000, 4, true, 30},   {"m5", 15000, 1, false, 0},
      // The distance is rounded, halves to the even neighbour.
      {"m1", 19950.5, 1, false, 0}, {"m1", 19951.5, 1, true, 0},  {"m1", 20049.5, 1, false, 0},
      {"m1", 20048.5, 1, true, 0},
      // No table for other levels.
      {"d1", 20000, 1, false, 0},   {"", 20000, 1, false, 0},
  };
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.d));
    t.r3d().mesh.Select(Enemy(c.k));
    // One game serves all rows, so position, pitch and dive mode are seeded again each time. No
    // held row expects x = -50 or y = 10; z is 200 either way.
    t.r3d().mesh.SetPosition({-50, 10, 200});
    t.s.enemyPitch[c.k] = 7;
    t.s.enemyDiveMode[c.k] = 1;
    At(t, c.id, c.d);
    RunMissionScript(*t.game);
    const engine::Mesh* m = t.Mesh(Enemy(c.k));
    EXPECT_FLOAT_EQ(m->position.x, c.held ? 200 : -50);
    EXPECT_FLOAT_EQ(m->position.y, c.held ? c.y : 10);
    EXPECT_FLOAT_EQ(m->position.z, 200);
    EXPECT_FLOAT_EQ(t.s.enemyPitch[c.k], c.held ? 0 : 7);
    EXPECT_FLOAT_EQ(t.s.enemyDiveMode[c.k], c.held ? 3 : 1);
  }
}

// The flag is seeded both ways because the script leaves it alone between its on and off
// distances: at 30550 in m1 true stays true and false stays false, while at 30600 true becomes
// false.
TEST(MissionScript, EndlessStreamSwitchesOnAndOff) {
  struct Case {
    const char* id;
    double d;
    bool before, after;
  } cases[] = {
      {"m1", 22450, false, false}, {"m1", 22451, false, true}, {"m1", 30549, false, true},
      {"m1", 30550, true, true},   {"m1", 30550, false, false}, {"m1", 30600, true, false},
      {"m2", 16000, false, true},  {"m2", 20000, true, false},  {"m2", 25049, false, true},
      {"m2", 28000, true, false},  {"m3", 13000, false, true},  {"m3", 15000, true, false},
      {"m3", 19500, false, true},  {"m3", 23500, true, false},  {"m4", 13000, false, true},
      {"m4", 20000, true, false},  {"m5", 10000, false, true},  {"m5", 13000, true, false},
  };
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1", 255, false));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.d));
    t.s.enemyRespawn = c.before;
    At(t, c.id, c.d);
    RunMissionScript(*t.game);
    EXPECT_EQ(t.s.enemyRespawn, c.after);
  }
}

// Each run moves the light by 0.1, and it stops only once strictly past the limit, so it ends less
// than one step beyond: m1 settles between 89.9 and 90, not at 90.
TEST(MissionScript, LightChangesStopAtTheFirstValueBeyondTheLimit) {
  struct Case {
    const char* id;
    double d, start, limit;
  } cases[] = {{"m1", 20000, 255, 90}, {"m2", 15000, 90, 255}, {"m3", 10000, 255, 60}, {"m4", 10000, 60, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1", 255, false));
    At(t, c.id, c.d - 50);  // not yet
    t.s.lightLevel = c.start;
    RunMissionScript(*t.game);
    EXPECT_DOUBLE_EQ(t.s.lightLevel, c.start);
    At(t, c.id, c.d);
    // The direction follows from the row: 255 to 90 dims, 90 to 255 brightens.
    const double step = c.limit < c.start ? -0.1 : 0.1;
    RunMissionScript(*t.game);
    EXPECT_NEAR(t.s.lightLevel, c.start + step, 1e-9);
    // The longest change, 195 units from 255 to 60 in m3, takes about 1950 runs. The rest of the
    // 5000 show that the light then stays put.
    for (int i = 0; i < 5000; ++i) RunMissionScript(*t.game);
    if (step < 0) {
      EXPECT_LT(t.s.lightLevel, c.limit);
      EXPECT_GT(t.s.lightLevel, c.limit - 0.1);
    } else {
      EXPECT_GT(t.s.lightLevel, c.limit);
      EXPECT_LT(t.s.lightLevel, c.limit + 0.1);
    }
  }
}

// Placement and drift happen in the same run, placement first. An untouched prop stays at {800, 0,
// 200}, so 799 is one step of drift alone, and 239 is a placement at 240 followed by that step.
// The step differs by prop: 1 for plosina, 0.8 for plosina2, 2 for zakladna.
TEST(MissionScript, PropsArePlacedThenDriftLeft) {
  struct Case {
    const char* id;
    double d;
    const char* mesh;
    engine::Vec3 expected;
  } cases[] = {
      {"m2", 28000, "plosina", {239, 125, 250}},   {"m2", 29000, "plosina", {799, 0, 200}},
      {"m2", 27950, "plosina", {800, 0, 200}},     {"m3", 11000, "plosina", {239, 125, 250}},
      {"m3", 14999, "plosina", {799, 0, 200}},     {"m3", 15000, "plosina", {800, 0, 200}},
      {"m3", 13000, "plosina2", {239.2f, 125, 260}}, {"m3", 24600, "tovarna", {248, -100, 220}},
      {"m4", 10000, "tovarna", {98, -100, 220}},   {"m4", 13000, "plosina2", {239.2f, 125, 260}},
      {"m4", 17999, "plosina2", {799.2f, 0, 200}}, {"m4", 18000, "plosina2", {800, 0, 200}},
      {"m5", 16000, "zakladna", {258, -95, 260}},  {"m5", 25000, "zakladna", {798, 0, 200}},
      {"m1", 28000, "plosina", {800, 0, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.mesh + " at " + std::to_string(c.d));
    // A fresh game per row, because drift left over from one row would shift the x expected in the
    // next.
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1"));
    At(t, c.id, c.d);
    RunMissionScript(*t.game);
    const engine::Mesh* m = t.Mesh(c.mesh);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->position.x, c.expected.x, 1e-3);
    EXPECT_NEAR(m->position.y, c.expected.y, 1e-3);
    EXPECT_NEAR(m->position.z, c.expected.z, 1e-3);
  }
}

// A win needs a scripted distance and a player who is not dead. One run then sets the flag, shows
// the edition's picture and stores the next mission in the progress file.
TEST(MissionScript, WinRowsShowTheEditionsPictureOfTheNextMission) {
  struct Case {
    const Edition& edition;
    const char* id;
    double d;
    const char* picture;  // "" for no win
  } cases[] = {
      {Quorlan(), "m1", 34500, "mise2a"}, {Quorlcz(), "m1", 34500, "mise2"}, {Quorlan(), "m1", 34450, ""},
      {Quorlan(), "m1", 34549, "mise2a"}, {Quorlan(), "m2", 31000, "mise3a"}, {Quorlan(), "m3", 25000, "mise4a"},
      {Quorlan(), "m4", 21800, "mise5a"}, {Quorlcz(), "m4", 21800, "mise5"},  {Quorlan(), "m5", 19000, ""},
  };
  for (const Case& c : cases) {
    for (bool dead : {false, true}) {
      SCOPED_TRACE(c.edition.name + " " + c.id + " at " + std::to_string(c.d) + (dead ? " dead" : ""));
      TestGame t(c.edition);
      ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m1"));
      At(t, c.id, c.d);
      t.s.isDead = dead;  // a wreck still sinking wins nothing
      RunMissionScript(*t.game);
      // An empty picture name marks a row without a win; a dead player turns the other rows into
      // the same case.
      const bool won = *c.picture != 0 && !dead;
      EXPECT_EQ(t.s.missionWon, won);
      // The next mission opens with the win picture, not only at its start.
      const int n = c.id[1] - '0';
      // For m3 a win stores 3 + 1, so "4"; without a win the file still says "1".
      EXPECT_EQ(test::SavedMise(t), won ? std::to_string(n + 1) : "1");
      const engine::Image* win = t.Image("win");
      ASSERT_EQ(win != nullptr, won);
      // Without a win the image pointer is null, so the checks below must not run.
      if (!won) continue;
      EXPECT_EQ(test::FileOf(win), c.picture);
      EXPECT_FLOAT_EQ(win->position.x, 200);
      EXPECT_FLOAT_EQ(win->position.y, 100);
      EXPECT_EQ(win->mode, 5);
      EXPECT_EQ(win->layer, 9);
      EXPECT_EQ(win->loadFlag, 0);
      EXPECT_FALSE(t.s.campaignComplete);
    }
  }
}

// 18950 is still short, 18951 completes the campaign. The last mission sets its own flag and
// leaves missionWon and the win picture alone.
TEST(MissionScript, MissionFiveCompletesTheCampaign) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m5", 255, false));
  At(t, "m5", 18950);
  RunMissionScript(*t.game);
  EXPECT_FALSE(t.s.campaignComplete);
  At(t, "m5", 18951);
  RunMissionScript(*t.game);
  EXPECT_TRUE(t.s.campaignComplete);
  EXPECT_FALSE(t.s.missionWon);
  EXPECT_EQ(t.Image("win"), nullptr);
}

// Sums the inUse flags, which gives a count as long as each flag adds 0 or 1.
int ExplosionsInUse(const Game& g) {
  int n = 0;
  for (const auto& slot : g.explosions.explosionSlots) n += slot.inUse;
  return n;
}

// The blasts come only between 16450 and 18000, both excluded, while the base moves 2 to the left
// in every row.
TEST(MissionScript, BaseExplosionsReadTheBaseBeforeItMoves) {
  struct Case {
    double d;
    bool blasts;
  } cases[] = {{16450, false}, {16451, true}, {17999, true}, {18000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::LoadLevel(t, "m5"));
    t.r3d().mesh.Select("zakladna");
    t.r3d().mesh.SetPosition({100, -95, 260});
    At(t, "m5", c.d);
    RunMissionScript(*t.game);
    EXPECT_NEAR(t.Mesh("zakladna")->position.x, 98, 1e-4);
    ASSERT_EQ(ExplosionsInUse(*t.game), c.blasts ? 4 : 0);
    if (!c.blasts) continue;
    // Centred on (2.7 (X + a), 2.7 (b - Y)) of the base before its move.
    const float expected[4][2] = {{135, 110}, {200, 100}, {105, 100}, {175, 150}};
    // For k = 0 the centre is 2.7 * (100 + 135) = 634.5 across and 2.7 * (110 + 95) = 553.5 down.
    // Reading the base after its move to 98 would give 629.1 across, far outside the tolerance.
    for (int k = 0; k < 4; ++k) {
      const engine::Image* img = t.Image("complex_explosion" + std::to_string(k));
      ASSERT_NE(img, nullptr);
      // An image's position is its corner, so half the drawn size is added to compare centres.
      engine::Vec2 size = engine::DrawnSize(*img);
      EXPECT_NEAR(img->position.x + size.x / 2, 2.7 * (100 + expected[k][0]), 1e-3) << k;
      EXPECT_NEAR(img->position.y + size.y / 2, 2.7 * (expected[k][1] + 95), 1e-3) << k;
    }
  }
}

}  // namespace
}  // namespace quorl
