// The steps both frames share, with their exact bounds.
#include "play/frame_steps.hpp"
#include "play_fixture.hpp"

namespace quorl::test {
namespace {

using FrameSteps = PlayTest;

// Steering changes the speed by 0.2 a frame and releasing takes 0.2 off towards zero. The result
// may cross zero, which is why -0.1 becomes 0.1 and a speed of 0.1 never settles at 0. Past a side
// bound, steering further outwards sets the speed to 0 at once instead of easing it off.
TEST_F(FrameSteps, HorizontalSpeedClampsReleasesAndStopsAtTheSides) {
  struct Case {
    const char* steer;
    double speed, startX, expected;
  } cases[] = {
      {"right", 1.0, 0, 1.2},
      {"right", 1.9, 0, 2},      // advances at 2 at most
      {"left", -2.9, 0, -3},     // backs up at 3 at most
      {"", 1.0, 0, 0.8},
      {"", -1.0, 0, -0.8},
      {"", 0.1, 0, 0.1},         // the drift remainder: back to itself
      {"", -0.1, 0, 0.1},        // ... or slightly positive
      {"", 0, 0, 0},
      {"left", -1, -115, -1.2},  // still backs up at the bound
      {"left", -1, -115.01f, 0},
      {"right", 1, 115, 1.2},
      {"right", 1, 115.01f, 0},
      {"right", 1, -120, 1.2},   // the left edge stops only backing up
  };
  for (const auto& c : cases) {
    s.steerX = c.steer;
    s.speedX = c.speed;
    // The position is passed in and not read from the player's state, so a case needs no placed
    // boat. The f suffix on 115.01 keeps the start a float just beyond the bound.
    SteerHorizontally(g, {float(c.startX), 0, 205});
    EXPECT_NEAR(s.speedX, c.expected, 1e-9) << c.steer << " " << c.speed << " at " << c.startX;
  }
}

// The bounds are 81 at the top and -90 at the bottom, and both still allow one more step outwards.
// Speed is limited to 2 either way: 1.9 + 0.2 gives 2.1, which is cut to 2.
TEST_F(FrameSteps, VerticalSpeedStopsAtSurfaceAndBottomAndReleases) {
  struct Case {
    const char* steer;
    double speed, startY, expected;
  } cases[] = {
      {"up", 0, 81, 0.2},  // may still rise at the bound
      {"up", 0, 81.01f, 0},
      {"up", 1.9, 0, 2},
      {"down", -1.9, 0, -2},
      {"down", 0, -90, -0.2},
      {"down", 0, -90.01f, 0},  // the bottom
      {"", 0.1, 0, 0.1},
      {"", -0.1, 0, 0.1},
      {"", -1.5, 0, -1.3},
  };
  for (const auto& c : cases) {
    s.steerY = c.steer;
    s.speedY = c.speed;
    const engine::Vec3 start{0, float(c.startY), 205};
    SteerVertically(g, start);
    // The expected speed holds only after both calls, in this order and with the same start
    // position: steering changes the speed first, then this step limits it or lets it run down.
    LimitAndReleaseVerticalSpeed(g, start);
    EXPECT_NEAR(s.speedY, c.expected, 1e-9) << c.steer << " " << c.speed << " at " << c.startY;
  }
}

TEST_F(FrameSteps, SubmarineMovesByItsSpeedsAndTilts) {
  PlaceBoat(-100, 0);
  s.speedX = 1.5;
  s.speedY = -2;
  MoveSubmarine(g);
  // At a sixtieth of a second the speeds apply unscaled: -100 + 1.5 = -98.5 across and 0 - 2 = -2
  // down. State and mesh must agree, since other steps read the state while the mesh is what gets
  // drawn.
  EXPECT_NEAR(s.playerX, -98.5, 1e-5);
  EXPECT_NEAR(s.playerY, -2, 1e-5);
  const auto* boat = t.Mesh("ponorka");
  EXPECT_NEAR(boat->position.x, -98.5, 1e-5);
  EXPECT_FLOAT_EQ(boat->position.z, 205);
  EXPECT_FLOAT_EQ(boat->rotation.x, 270);
  EXPECT_FLOAT_EQ(boat->rotation.y, 8);
  EXPECT_FLOAT_EQ(boat->rotation.z, 270);
}

// A torpedo moves 4 left before its edge is tested, so a start of -146.5 is judged at -150.5. That
// is spent under the mission rules but still flying under the depth-charge rules, where a start of
// -156.5 ends at -160.5 and is spent.
TEST_F(FrameSteps, EnemyTorpedoLeftEdgeAndSelectionDifferByLevel) {
  struct Case {
    EnemyTorpedoRules rules;
    float x;
    bool stillFlying;
    bool boatSelected;
  } cases[] = {
      {kMissionEnemyTorpedoes, -145.5f, true, true},  // -149.5
      {kMissionEnemyTorpedoes, -146.5f, false, true},
      {kDepthChargeEnemyTorpedoes, -146.5f, true, false},
      {kDepthChargeEnemyTorpedoes, -155.5f, true, false},
      {kDepthChargeEnemyTorpedoes, -156.5f, false, false},
  };
  for (const auto& c : cases) {
    s.enemyTorpedoActive[3] = -1;
    s.enemyTorpedoX[3] = c.x;
    s.enemyTorpedoY[3] = 10;
    s.enemyTorpedoTurn[3] = 0;
    s.playerY = 0;
    FlyEnemyTorpedoes(g, c.rules);
    EXPECT_EQ(s.enemyTorpedoActive[3] == -1, c.stillFlying) << c.x << " edge " << c.rules.leftEdge;
    // The selected mesh is shared state that later mesh calls can depend on, so which rules leave
    // the boat selected is part of the result and not a side detail.
    EXPECT_EQ(CurrentMesh() == MeshId("ponorka"), c.boatSelected);
    // A spent torpedo keeps its numbers; its mesh waits out of view.
    EXPECT_NEAR(s.enemyTorpedoX[3], c.x - 4, 1e-4);
    EXPECT_NEAR(t.Mesh("enemytor3")->position.x, c.stillFlying ? c.x - 4 : -800, 1e-4);
  }
}

// Homing adds 0.04 a frame towards the boat's height. The limit of 0.5 is tested before the step,
// so -0.48 may still go on to -0.52, while -0.5 stays as it is. Near the surface a further 0.1 is
// taken off: 0.04 - 0.1 = -0.06.
TEST_F(FrameSteps, EnemyTorpedoHomesOnTheBoatAndIsPushedOffTheSurface) {
  struct Case {
    float y, turn, playerY;
    double expectedTurn;
  } cases[] = {
      {10, 0, 0, -0.04},        // above the boat: steers down
      {-10, 0, 0, 0.04},        // below: steers up
      {10, -0.5f, 0, -0.5},     // already steering down hard enough
      {10, -0.48f, 0, -0.52},   // just inside the limit: one more step
      {85, 0, 100, 0.04 - 0.1}, // homing up, but the surface pushes down
  };
  for (const auto& c : cases) {
    s.enemyTorpedoActive[1] = -1;
    s.enemyTorpedoX[1] = 0;
    s.enemyTorpedoY[1] = c.y;
    s.enemyTorpedoTurn[1] = c.turn;
    s.playerY = c.playerY;
    FlyEnemyTorpedoes(g, kMissionEnemyTorpedoes);
    EXPECT_NEAR(s.enemyTorpedoTurn[1], c.expectedTurn, 1e-5) << c.y << " " << c.turn;
    // Placed and turned with the turn it had before homing.
    EXPECT_NEAR(t.Mesh("enemytor1")->position.y, c.y + c.turn, 1e-5);
    // For a turn of -0.5 the old value gives 90 + 5 = 95 degrees and a height of 9.5 from 10.
    // Homing first would change both.
    EXPECT_NEAR(t.Mesh("enemytor1")->rotation.z, 90 - 10 * c.turn, 1e-4);
  }
}

// The angle is counted from level flight at -90 and rounded to a whole degree, with halves going
// to the even one. At -80 it is 10 degrees with a sine of 0.1736, so the torpedo moves 2.566 right
// and 1.0416 up. Climbing and diving slow the forward movement equally.
TEST_F(FrameSteps, PlayerTorpedoClimbsByTheTableAtTheNearestDegree) {
  struct Case {
    float pitch;
    double dx, dy;
  } cases[] = {
      {-90, 3, 0},
      {-80, (0.6 - 0.1736 / 2) * 5, 0.1736 * 6},
      {-100, (0.6 - 0.1736 / 2) * 5, -0.1736 * 6},
      {-89.5f, 3, 0},                                  // 0.5 goes to 0
      {-88.5f, (0.6 - 0.0349 / 2) * 5, 0.0349 * 6},   // 1.5 goes to 2
  };
  for (const auto& c : cases) {
    s.torpedoActive[4] = -1;
    s.torpedoX[4] = 0;
    s.torpedoY[4] = 0;
    s.torpedoPitch[4] = c.pitch;
    FlyPlayerTorpedoes(g, PlayerTorpedoRules::kMission);
    EXPECT_NEAR(s.torpedoX[4], c.dx, 1e-5) << c.pitch;
    EXPECT_NEAR(s.torpedoY[4], c.dy, 1e-5) << c.pitch;
    EXPECT_NEAR(t.Mesh("tor4")->position.x, c.dx, 1e-5);
    EXPECT_FLOAT_EQ(t.Mesh("tor4")->rotation.z, c.pitch);
  }
}

// A level torpedo moves 3 right, so 156 ends at 159 and flies on, while 158 ends at 161 and is
// spent. Mission rules then send both state and mesh to -500; depth-charge rules free the slot but
// leave both at 161.
TEST_F(FrameSteps, PlayerTorpedoRightEdgeDiffersByLevel) {
  struct Case {
    PlayerTorpedoRules rules;
    float x;
    bool flying;
    float stateX, meshX;
  } cases[] = {
      {PlayerTorpedoRules::kMission, 156, true, 159, 159},
      {PlayerTorpedoRules::kMission, 158, false, -500, -500},
      {PlayerTorpedoRules::kDepthCharge, 156, true, 159, 159},
      {PlayerTorpedoRules::kDepthCharge, 158, false, 161, 161},  // stays just beyond the edge
  };
  for (const auto& c : cases) {
    s.torpedoActive[0] = -1;
    s.torpedoX[0] = c.x;
    s.torpedoY[0] = 0;
    s.torpedoPitch[0] = -90;
    FlyPlayerTorpedoes(g, c.rules);
    EXPECT_EQ(s.torpedoActive[0] == -1, c.flying) << c.x;
    EXPECT_NEAR(s.torpedoX[0], c.stateX, 1e-4) << c.x;
    EXPECT_NEAR(t.Mesh("tor0")->position.x, c.meshX, 1e-4) << c.x;
  }
}

TEST_F(FrameSteps, ElevenTorpedoesAllFlyAndEveryPitchLevelsOff) {
  for (int i = 0; i <= 10; ++i) {
    s.torpedoActive[i] = -1;
    s.torpedoX[i] = float(-100 + 10 * i);
    s.torpedoPitch[i] = -90;
  }
  // A free slot near the surface or the bottom still has its pitch turned.
  s.torpedoActive[9] = 0;
  s.torpedoY[9] = 61;
  s.torpedoPitch[9] = -80;
  s.torpedoActive[10] = 0;
  s.torpedoY[10] = -81;
  s.torpedoPitch[10] = -100;
  FlyPlayerTorpedoes(g, PlayerTorpedoRules::kMission);
  for (int i = 0; i <= 8; ++i) EXPECT_NEAR(s.torpedoX[i], -97 + 10 * i, 1e-4) << i;
  EXPECT_FLOAT_EQ(s.torpedoX[9], -10);  // free slots do not move
  // Both free slots turn by 0.75 towards the level pitch of -90, from opposite sides: -80 goes to
  // -80.75 and -100 to -99.25.
  EXPECT_NEAR(s.torpedoPitch[9], -80.75, 1e-5);
  EXPECT_NEAR(s.torpedoPitch[10], -99.25, 1e-5);
  EXPECT_FLOAT_EQ(s.torpedoPitch[0], -90);
}

// The three layers scroll by 4, 6 and 8 a frame. Reaching -1200 or less puts an offset back to
// exactly 0, so -1198 - 4 = -1202 restarts at 0 and not at -2. Only a terrain wrap raises the
// segment.
TEST_F(FrameSteps, BackdropIsPlacedThenScrolledAndWrapsDroppingTheOvershoot) {
  struct Case {
    double terrain, water1, water2;
    double terrainAfter, segmentAfter, water1After, water2After;
  } cases[] = {
      {-100, -100, -100, -104, 3, -106, -108},
      {-1196, -1194, -1192, 0, 4, 0, 0},   // landing on -1200 exactly wraps
      {-1198, -1197, -1195, 0, 4, 0, 0},   // overshoot is lost
      {-1195, -1193, -1191, -1199, 3, -1199, -1199},
  };
  for (const auto& c : cases) {
    s.terrainSegment = 3;
    s.terrainOffset = c.terrain;
    s.waterOffset1 = c.water1;
    s.waterOffset2 = c.water2;
    s.lightLevel = 90;
    ScrollBackdropAndWater(g);
    EXPECT_NEAR(s.terrainOffset, c.terrainAfter, 1e-9) << c.terrain;
    EXPECT_DOUBLE_EQ(s.terrainSegment, c.segmentAfter) << c.terrain;
    EXPECT_NEAR(s.waterOffset1, c.water1After, 1e-9) << c.water1;
    EXPECT_NEAR(s.waterOffset2, c.water2After, 1e-9) << c.water2;
    // Pictures are placed from the offsets before scrolling, so the state is already one step
    // ahead of what is shown.
    EXPECT_FLOAT_EQ(t.Image("mapa")->position.x, float(c.terrain));
    EXPECT_FLOAT_EQ(t.Image("v1")->position.y, 548);
    EXPECT_FLOAT_EQ(t.Image("v2")->position.x, float(c.water2));
  }
  for (const char* name : {"mapa", "v1", "v2", "voda"}) EXPECT_EQ(t.Image(name)->tint, Grey(90)) << name;
}

}  // namespace
}  // namespace quorl::test
