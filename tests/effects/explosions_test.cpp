// The explosion pool: set-up, slot order, the eleventh explosion, and when
// an explosion ends.
#include <gtest/gtest.h>

#include <string>

#include "effects/explosions.hpp"
#include "sheet_files.hpp"
#include "support/test_game.hpp"

namespace quorl::test {
namespace {

// With a frame step of 1 each update moves a playing explosion's clock by 1, so the numbers of
// updates in these tests can be read as clock values.
class ExplosionsTest : public ::testing::Test {
 protected:
  ExplosionsTest() : pool(t.game->explosions), r3d(t.r3d()) {
    SetFrameStep(r3d, 1);
    InitTestExplosions(pool, r3d, t.media);
  }
  const engine::Image& Img(int k) const { return *t.Image("complex_explosion" + std::to_string(k)); }
  int InUse() const {
    int n = 0;
    for (const auto& slot : pool.explosionSlots) n += slot.inUse;
    return n;
  }
  void Update(int times = 1) {
    for (int k = 0; k < times; ++k) UpdateExplosions(pool, r3d);
  }

  // The game must be declared before the two references, since members are initialised in
  // declaration order and both refer to parts of it.
  TestGame t{Quorlan(), 1000.0 / 60.0};
  ExplosionPool& pool;
  engine::R3D& r3d;
};

// The sheets differ in frame size and rows, but both are drawn at 160 by 160. Half of that is the
// 80 between an explosion's centre and its corner.
TEST_F(ExplosionsTest, SetUpGivesSlotZeroTheLargeSheet) {
  for (int k = 0; k < 10; ++k) {
    const engine::Image& img = Img(k);
    const bool large = k == 0;
    EXPECT_EQ(pool.explosionSlots[k].inUse, 0);
    EXPECT_EQ(pool.explosionSlots[k].imageIndex, r3d.core.world.images.IdOf("complex_explosion" + std::to_string(k)));
    EXPECT_EQ(img.frameSize.x, large ? 100.0f : 65.0f) << k;
    EXPECT_EQ(img.frameSize.y, large ? 100.0f : 65.0f) << k;
    EXPECT_EQ(img.frameRows, large ? 2 : 3) << k;
    EXPECT_EQ(img.frameDrawSize.x, 160.0f);
    EXPECT_EQ(img.frameDrawSize.y, 160.0f);
    EXPECT_EQ(img.mode, 5);
    EXPECT_EQ(img.animLength, 10.0f);
    EXPECT_FALSE(img.animPlaying) << "not shown before its first start";
    EXPECT_TRUE(img.animStopped);
  }
  EXPECT_EQ(FindFreeExplosion(pool), 0);
}

TEST_F(ExplosionsTest, LowestFreeSlotFirst) {
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(400, 300));
  EXPECT_TRUE(Img(0).animPlaying);
  EXPECT_EQ(Img(0).animClock, 0.0f);
  EXPECT_EQ(Img(0).position.x, 320.0f);
  EXPECT_EQ(Img(0).position.y, 220.0f);
  // Slot 0 is at clock 5 when slot 1 starts. Six more updates take it to 10 and then end it, while
  // slot 1 has only reached 6 and plays on.
  Update(5);
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(10, 700));  // slot 1, partly off screen
  // Positions are not clamped to the screen: 10 - 80 gives -70.
  EXPECT_EQ(Img(1).position.x, -70.0f);
  EXPECT_EQ(Img(1).position.y, 620.0f);
  Update(6);  // slot 0 ends in its eleventh update
  EXPECT_EQ(pool.explosionSlots[0].inUse, 0);
  EXPECT_EQ(pool.explosionSlots[1].inUse, 1);
  EXPECT_EQ(FindFreeExplosion(pool), 0);
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(100, 100));
  EXPECT_EQ(Img(0).position.x, 20.0f) << "the freed large slot is taken again";
  EXPECT_EQ(Img(0).animClock, 0.0f);
  EXPECT_EQ(FindFreeExplosion(pool), 2);
}

// The dropped spawn must not restart or move an explosion that is already playing, so each corner
// stays at its own 100 + k - 80.
TEST_F(ExplosionsTest, EleventhExplosionIsDropped) {
  for (int k = 0; k < 10; ++k) SpawnExplosion(pool, r3d, engine::Helper::Vector2(float(100 + k), 200));
  EXPECT_EQ(FindFreeExplosion(pool), -1);
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(700, 500));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Img(k).position.x, float(20 + k)) << k;
    EXPECT_TRUE(Img(k).animPlaying);
  }
  EXPECT_EQ(InUse(), 10);
}

TEST_F(ExplosionsTest, AnExplosionEndsInTheUpdateThatWouldPassTen) {
  struct Case {
    double step;
    int advances;  // updates that move the clock; the next one frees the slot
  };
  // A step of 3 is the longest frame (50 ms); 2.5 lands exactly on 10.
  const Case cases[] = {{1, 10}, {0.9, 11}, {2.5, 4}, {3, 3}};
  for (const Case& c : cases) {
    InitTestExplosions(pool, r3d, t.media);
    SetFrameStep(r3d, c.step);
    SpawnExplosion(pool, r3d, engine::Helper::Vector2(400, 300));
    Update(c.advances);
    EXPECT_TRUE(Img(0).animPlaying) << c.step;
    EXPECT_NEAR(Img(0).animClock, c.step * c.advances, 1e-4) << c.step;
    EXPECT_EQ(pool.explosionSlots[0].inUse, 1) << c.step;
    Update();
    EXPECT_FALSE(Img(0).animPlaying) << c.step;
    EXPECT_EQ(pool.explosionSlots[0].inUse, 0) << c.step;
  }
}

// The first explosion starts the twelve updates at clock 4 and ends in the seventh; the second
// starts at 0 and ends in the eleventh. Slots are thus freed midway without disturbing the others.
TEST_F(ExplosionsTest, TwelveUpdatesInARowFreeWhatEndsOnTheWay) {
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(400, 300));
  Update(4);
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(300, 300));
  Update(12);
  EXPECT_EQ(InUse(), 0);
  EXPECT_FALSE(Img(0).animPlaying);
  EXPECT_FALSE(Img(1).animPlaying);
  // Once stopped, updates leave a slot alone.
  Update(12);
  // The update that ends an explosion does not move its clock, which therefore rests at 10.
  EXPECT_EQ(Img(1).animClock, 10.0f);
  EXPECT_EQ(FindFreeExplosion(pool), 0);
}

TEST_F(ExplosionsTest, TheGamesSelectedPictureStaysSelected) {
  WriteBmp(t.media / "other.bmp", 4, 4);
  // The test relies on loading to leave the new picture selected. Spawning and updating must both
  // keep that selection, or later calls on the current image would reach an explosion instead.
  const int other = r3d.interface5D.LoadImage((t.media / "other.bmp").string(), "other", 0);
  SpawnExplosion(pool, r3d, engine::Helper::Vector2(400, 300));
  EXPECT_EQ(r3d.interface5D.CurrentImageIndex(), other);
  Update();
  EXPECT_EQ(r3d.interface5D.CurrentImageIndex(), other);
}

// Missing sheets leave the pool without images, and spawning and updating must cope with that.
// Twelve rounds are more than the pool has slots.
TEST(ExplosionsWithoutSheets, NothingShowsAndNothingCrashes) {
  TestGame t{Quorlan(), 1000.0 / 60.0};
  ExplosionPool& pool = t.game->explosions;
  InitExplosions(pool, t.r3d(), (t.media / "no_such_small.bmp").string(), (t.media / "no_such_large.bmp").string());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(t.Image("complex_explosion" + std::to_string(k)), nullptr);
  for (int k = 0; k < 12; ++k) {
    SpawnExplosion(pool, t.r3d(), engine::Helper::Vector2(400, 300));
    UpdateExplosions(pool, t.r3d());
  }
  EXPECT_EQ(t.world().images.size(), 0u);
}

}  // namespace
}  // namespace quorl::test

namespace quorl::test {
namespace {

TEST(ExplosionsAtStartUp, PoolIsBuiltFromTheGamesSheets) {
  TestGame t{Quorlan(), 1000.0 / 60.0};
  // This one sheet stands for the whole generated media set; without it the test is skipped, not
  // failed.
  if (!std::filesystem::exists(t.media / "explo2_500x200.bmp")) GTEST_SKIP() << "media not generated yet";
  ASSERT_TRUE(t.StartUp());
  for (int k = 0; k < 10; ++k) {
    const engine::Image* img = t.Image("complex_explosion" + std::to_string(k));
    ASSERT_NE(img, nullptr) << k;
    // Slot 0 must come from the large sheet and the other nine from the small one, as in the pool
    // the tests build themselves.
    EXPECT_NE(img->path.find(k == 0 ? "explo2_500x200.bmp" : "explo1_65x65.bmp"), std::string::npos) << k;
    EXPECT_FALSE(img->animPlaying);
  }
  EXPECT_EQ(FindFreeExplosion(t.game->explosions), 0);
}

}  // namespace
}  // namespace quorl::test
