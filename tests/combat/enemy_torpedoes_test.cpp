// Launching enemy torpedoes, and the timers that launch them.
#include "combat_fixture.hpp"

namespace quorl::test {
namespace {

std::string Torpedo(int i) { return "enemytor" + std::to_string(i); }

struct RangeCase {
  float launcherX;
  bool launches;
};

TEST_F(CombatTest, MissionLaunchOnlyLeftOfX180) {
  const RangeCase cases[] = {{179.9f, true}, {-5000, true}, {180, false}, {250, false}};
  for (const RangeCase& c : cases) {
    for (int i = 1; i <= 10; ++i) {
      s.enemyTorpedoX[i] = -1000;
      s.enemyTorpedoY[i] = -1000;
      s.enemyTorpedoActive[i] = 0;
    }
    // Slots 1 and 4 are in flight, so slot 2 is the first free one.
    s.enemyTorpedoActive[1] = -1;
    s.enemyTorpedoActive[4] = -1;
    s.enemyTorpedoY[1] = 7;
    s.enemyTorpedoY[4] = 7;
    s.enemyTorpedoesFired = 3;
    s.enemyPitch[5] = 0.4f;
    s.enemyTorpedoX[2] = -77;
    s.enemyTorpedoY[2] = -88;
    Put(Enemy(5), {c.launcherX, -30, 195});
    Put(Torpedo(2), {-800, 0, 200});  // spent, waiting out of view
    LaunchEnemyTorpedoInRange(g, 5);
    // The mesh is never brought back to where the last flight left it (at the
    // left edge, in view): a launch shows it at its start point, a refused
    // one leaves it waiting.
    EXPECT_EQ(Pos(Torpedo(2)).x, c.launches ? c.launcherX : -800.0f);
    EXPECT_EQ(Pos(Torpedo(2)).y, c.launches ? -33.0f : 0.0f);
    EXPECT_EQ(Pos(Torpedo(2)).z, c.launches ? 205.0f : 200.0f);
    if (c.launches) {
      EXPECT_EQ(s.enemyTorpedoActive[2], -1.0f);
      EXPECT_EQ(s.enemyTorpedoX[2], c.launcherX);
      EXPECT_EQ(s.enemyTorpedoY[2], -33.0f);
      EXPECT_EQ(s.enemyTorpedoTurn[2], 0.4f);
      EXPECT_EQ(double(s.enemyTorpedoesFired), 4);
      EXPECT_EQ(s.enemyTorpedoY[3], -1000.0f) << "only one slot is used";
    } else {
      EXPECT_EQ(double(s.enemyTorpedoesFired), 3);
      for (int i = 1; i <= 10; ++i) {
        const bool free = i != 1 && i != 4;
        EXPECT_EQ(s.enemyTorpedoActive[i], free ? 0.0f : -1.0f) << i;
        EXPECT_EQ(s.enemyTorpedoY[i], free ? 1000.0f : 7.0f) << i;
      }
    }
  }
}

TEST_F(CombatTest, MissionLauncherZeroIsTheExaminedSubmarineAndStartsLevel) {
  Put(Enemy(3), {40, -50, 210});
  s.enemyPitch[3] = 0.8f;
  g.r3d.mesh.Select(Enemy(3));
  LaunchEnemyTorpedoInRange(g, 0);
  EXPECT_EQ(s.enemyTorpedoActive[1], -1.0f);
  EXPECT_EQ(s.enemyTorpedoX[1], 40.0f);
  EXPECT_EQ(s.enemyTorpedoY[1], -53.0f);
  EXPECT_EQ(s.enemyTorpedoTurn[1], 0.0f);
}

TEST_F(CombatTest, DepthChargeLaunchHasNoRangeAndPlacesTheMesh) {
  struct Case {
    int launcher;
    float x, pitch, expectedTurn;
  };
  // Launcher 0 fires from submarine 1 but starts level.
  const Case cases[] = {{2, 250, 1, 1}, {6, -400, -0.5f, -0.5f}, {0, 30, 0.9f, 0}};
  int slot = 0;
  for (const Case& c : cases) {
    ++slot;
    const int from = c.launcher == 0 ? 1 : c.launcher;
    Put(Enemy(from), {c.x, 20, 200});
    s.enemyPitch[from] = c.pitch;
    LaunchEnemyTorpedo(g, c.launcher);
    EXPECT_EQ(s.enemyTorpedoActive[slot], -1.0f);
    EXPECT_EQ(s.enemyTorpedoX[slot], c.x);
    EXPECT_EQ(s.enemyTorpedoY[slot], 17.0f);
    EXPECT_EQ(s.enemyTorpedoTurn[slot], c.expectedTurn);
    EXPECT_EQ(Pos(Torpedo(slot)).x, c.x);
    EXPECT_EQ(Pos(Torpedo(slot)).y, 17.0f);
    EXPECT_EQ(Pos(Torpedo(slot)).z, 205.0f);
    EXPECT_EQ(double(s.enemyTorpedoesFired), slot);
  }
}

TEST_F(CombatTest, AllTenSlotsBusyLaunchNothing) {
  for (int i = 1; i <= 10; ++i) {
    s.enemyTorpedoActive[i] = -1;
    s.enemyTorpedoX[i] = float(i);
    s.enemyTorpedoY[i] = float(-i);
  }
  s.enemyTorpedoesFired = 5;
  Put(Enemy(1), {0, -40, 200});
  for (auto launch : {LaunchEnemyTorpedoInRange, LaunchEnemyTorpedo}) {
    for (int launcher = 0; launcher <= 6; ++launcher) {
      g.r3d.mesh.Select(Enemy(1));
      launch(g, launcher);
    }
  }
  EXPECT_EQ(double(s.enemyTorpedoesFired), 5);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(s.enemyTorpedoX[i], float(i));
    EXPECT_EQ(s.enemyTorpedoY[i], float(-i));
    EXPECT_EQ(Pos(Torpedo(i)).x, -1000.0f);
  }
}

TEST_F(CombatTest, Timer5FiresFromEveryDeepSubmarine) {
  for (int n = 1; n <= 6; ++n) Put(Enemy(n), {10, -20, 200});
  Timer5Tick(g);
  // Whatever launchers were drawn, all six stand at the same point.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(s.enemyTorpedoActive[i], i <= 6 ? -1.0f : 0.0f) << i;
    if (i <= 6) {
      EXPECT_EQ(s.enemyTorpedoY[i], -23.0f);
    }
  }
  EXPECT_EQ(double(s.enemyTorpedoesFired), 6);
  // At y -15 or above nobody fires.
  for (int n = 1; n <= 6; ++n) Put(Enemy(n), {10, -15, 200});
  Timer5Tick(g);
  EXPECT_EQ(double(s.enemyTorpedoesFired), 6);
}

TEST_F(CombatTest, Timer2LaunchesAndRocksTheShip) {
  for (int n = 1; n <= 6; ++n) Put(Enemy(n), {300, 50, 200});
  s.shipRockPhase = false;
  Timer2Tick(g);
  EXPECT_TRUE(s.shipRockPhase);
  EXPECT_EQ(s.enemyTorpedoActive[1], -1.0f);
  EXPECT_EQ(s.enemyTorpedoX[1], 300.0f);
  Timer2Tick(g);
  EXPECT_FALSE(s.shipRockPhase);
  EXPECT_EQ(double(s.enemyTorpedoesFired), 2);
}

// After a level's teardown the meshes are gone but the timers tick on: no
// launch, no count, no explosion over the menu, no sound.
TEST(NoLevel, TimersTickHarmlessly) {
  TestGame t{Quorlan(), 1000.0 / 60.0};
  Game& g = *t.game;
  InitTestExplosions(g.explosions, t.r3d(), t.media);
  for (int i = 0; i <= 10; ++i) {
    t.s.enemyTorpedoX[i] = -1000;
    t.s.enemyTorpedoY[i] = -1000;
    t.s.enemyTorpedoActive[i] = 0;
  }
  t.s.playerY = 0;
  t.s.shipRockPhase = false;
  t.r3d().window.SetTimer(3, true);
  struct Tick {
    const char* name;
    void (*tick)(Game&);
  };
  const Tick ticks[] = {{"Timer2", Timer2Tick}, {"Timer3", Timer3Tick}, {"Timer5", Timer5Tick}};
  for (const Tick& k : ticks) {
    for (int n = 0; n < 20; ++n) k.tick(g);
    EXPECT_TRUE(t.s.enemyTorpedoesFired.empty()) << k.name;
    for (int i = 0; i <= 10; ++i) {
      EXPECT_EQ(t.s.enemyTorpedoActive[i], 0.0f) << k.name;
      EXPECT_EQ(t.s.enemyTorpedoY[i], -1000.0f) << k.name;
    }
    EXPECT_EQ(FindFreeExplosion(g.explosions), 0) << k.name;
  }
  EXPECT_FALSE(t.s.shipRockPhase) << "twenty flips of Timer2";
  EXPECT_FALSE(t.TimerOn(3)) << "nothing to sink: Timer3 stops itself";
}

}  // namespace
}  // namespace quorl::test
