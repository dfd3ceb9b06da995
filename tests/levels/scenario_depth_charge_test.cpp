// The depth-charge levels through whole passes from the menu click.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenario_support.hpp"

namespace quorl {
namespace {

using test::TestGame;

// A player torpedo just short of the ship, flying level: it hits next pass.
void AimTorpedoAtShip(TestGame& t, int slot) {
  const engine::Vec3 ship = t.Mesh("elod")->position;
  t.s.torpedoX[slot] = ship.x - 3;
  t.s.torpedoY[slot] = ship.y;
  t.s.torpedoPitch[slot] = -90;
  t.s.torpedoActive[slot] = -1;
}

bool ShowsText(TestGame& t, const std::string& text) {
  const auto& texts = t.world().lastTexts;
  return std::any_of(texts.begin(), texts.end(), [&](const engine::Text& x) { return x.text == text; });
}

TEST(DepthChargeScenario, FromTheMenuUntilTheBoatIsLost) {
  struct Case {
    const char* id;
    bool bright;
  } cases[] = {{"d1", true}, {"d1", false}, {"d2", true}, {"d2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.bright ? " bright" : " dim"));
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 3));
    // What an earlier game would have left.
    t.s.score = 99;
    t.s.enemiesTotal = 5;
    t.s.enemyTorpedoesFired = 5;
    t.s.torpedoesFired = 5;
    ASSERT_NO_FATAL_FAILURE(test::StartDepthChargeFromMenu(t, c.id, c.bright));
    EXPECT_DOUBLE_EQ(t.s.score, 0);
    EXPECT_DOUBLE_EQ(t.s.enemiesTotal, 0);
    EXPECT_DOUBLE_EQ(t.s.enemyTorpedoesFired, 0);
    EXPECT_DOUBLE_EQ(t.s.torpedoesFired, 0);
    EXPECT_GE(t.s.shipX, 1498);
    EXPECT_DOUBLE_EQ(t.s.lightLevel, c.bright ? 255 : 100);
    EXPECT_EQ(t.Image("panel")->mode, c.bright ? 6 : 1);
    EXPECT_EQ(test::FileOf(t.Image("mapa")), std::string(c.id) == "d1" ? "mapa2" : "mapa1");

    // Sail in and over the middle, dropping, on to the far left and back in
    // at 200; on the second crossing take two hits, sink, and come back again.
    int drops = 0, hits = 0, resets = 0, passes = 0;
    bool sank = false, back = false;
    while (!back && passes++ < 8000) {
      test::KeepAlive(t);
      const double shipBefore = t.s.shipX;
      bool activeBefore[8];
      for (int i = 1; i <= 7; ++i) activeBefore[i] = t.s.chargeActive[i];
      if (resets == 1 && hits < 2 && t.s.shipX < -20 && passes % 20 == 0) AimTorpedoAtShip(t, hits++);
      t.Pass();
      for (int i = 1; i <= 7; ++i) {
        if (activeBefore[i] || !t.s.chargeActive[i]) continue;
        ++drops;
        EXPECT_GT(shipBefore, -100);
        EXPECT_LT(shipBefore, 100);
        EXPECT_FALSE(t.s.shipSinking);
        EXPECT_NEAR(t.s.chargeX[i], shipBefore + 30, 2);  // dropped there, then one step on
      }
      if (hits == 1) {
        EXPECT_FALSE(t.s.shipSinking);  // one hit is not enough
      }
      if (t.s.shipX == 200 && shipBefore < -990) {
        ++resets;
        EXPECT_DOUBLE_EQ(t.s.shipHitPoints, 2);
      }
      if (t.s.shipSinking) sank = true;
      back = sank && !t.s.shipSinking;
    }
    EXPECT_EQ(resets, 2);
    EXPECT_GT(drops, 0);
    EXPECT_EQ(hits, 2);
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(t.s.shipX, 200);
    EXPECT_DOUBLE_EQ(t.s.shipHitPoints, 2);
    EXPECT_FLOAT_EQ(t.Mesh("elod")->rotation.x, -10);
    EXPECT_FLOAT_EQ(t.Mesh("elod")->rotation.y, 180);
    EXPECT_FLOAT_EQ(t.Mesh("elod")->rotation.z, 0);
    t.Pass();
    EXPECT_FLOAT_EQ(t.Mesh("elod")->position.x, 200);
    EXPECT_FLOAT_EQ(t.Mesh("elod")->position.y, 87);
    // Two of the count are the ship's hits; the rest came back in on the right.
    EXPECT_GT(t.s.enemiesTotal, 2);

    // Now left to drown: the level runs on until the boat is lost and has sunk.
    ASSERT_TRUE(test::PassUntil(t, [&] { return t.s.isDead && t.s.paused; }, 20000));
    EXPECT_EQ(t.s.missionId, c.id);
    EXPECT_FALSE(t.s.missionWon);
    t.Pass();
    EXPECT_TRUE(ShowsText(t, "Score : " + t.s.score.Text()));
    EXPECT_TRUE(ShowsText(t, "Nepřátel - celkově : " + t.s.enemiesTotal.Text()));
    EXPECT_TRUE(ShowsText(t, "Tvých torpéd : " + t.s.torpedoesFired.Text()));
    EXPECT_FLOAT_EQ(t.Image("go")->position.x, 200);
  }
}

}  // namespace
}  // namespace quorl

namespace quorl {
namespace {

using test::TestGame;

bool InView(const engine::Mesh* m) {
  if (!m) return false;
  const engine::Vec3 p = m->position;
  return p.x > -175 && p.x < 165 && p.y > -130 && p.y < 140;
}

// A story mission's props (the platforms, the factory, the base, the
// companion) are gone from a depth-charge level played after it.
TEST(DepthChargeScenario, NoPropsOfTheLastStoryMission) {
  const char* props[] = {"enemy2", "plosina", "plosina2", "zakladna", "tovarna"};
  struct Case {
    int mission;
    bool jump;
    double from;
    const char* level;
  } cases[] = {{3, false, 13000, "d1"}, {4, false, 10000, "d2"}, {5, true, 16000, "d1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    TestGame t;
    ASSERT_NO_FATAL_FAILURE(test::ToMainMenu(t, 5));
    ASSERT_NO_FATAL_FAILURE(test::StartMissionFromMenu(t, c.mission));
    t.Pass();
    if (c.jump) t.Press("R");
    // On until a prop has come into view.
    ASSERT_TRUE(test::PassUntil(t, [&] {
      test::KeepAlive(t);
      int seen = 0;
      for (const char* p : props) seen += InView(t.Mesh(p));
      return t.s.MissionDistance() > c.from && seen > 0;
    }, 5000));
    t.Pass(60);
    t.Press("Esc");
    t.Pass();
    t.Press("Enter");
    t.Pass();
    ASSERT_EQ(t.s.screenMode, "menu");
    ASSERT_NO_FATAL_FAILURE(test::StartDepthChargeFromMenu(t, c.level, true));
    for (int pass = 0; pass < 200; ++pass) {
      t.Pass();
      for (const char* p : props) ASSERT_FALSE(InView(t.Mesh(p))) << p << " in " << c.level << " at pass " << pass;
    }
  }
}

}  // namespace
}  // namespace quorl
