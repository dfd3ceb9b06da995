// Where pictures and meshes are drawn between two passes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/motion.hpp"

namespace quorl::engine {
namespace {

// Each call makes a new object with the same content. The jump test uses this to swap a picture
// for one that differs by identity alone.
std::shared_ptr<const Pixels> Picture() {
  auto p = std::make_shared<Pixels>();
  p->width = p->height = 16;
  p->rgba = PixelBytes(std::initializer_list<std::uint8_t>{1, 2, 3, 255});
  return p;
}

// One image and one mesh, enough to check that each is judged apart from the other. The mesh
// starts at 350 degrees, so that a turn to 10 passes through 0.
World TwoThings() {
  World w;
  Image img;
  img.pixels = Picture();
  img.position = {100, 100};
  w.images.Put("picture", img);
  Mesh m;
  m.geometry = std::make_shared<Geometry>();
  m.position = {10, 20, 205};
  m.rotation = {0, 0, 350};
  w.meshes.Put("model", m);
  return w;
}

TEST(Motion, ASteadyMoveIsDrawnTheShareOfTheWayAlong) {
  World w = TwoThings();
  Motion motion;
  motion.Take(w);
  w.images.Find("picture")->item.position = {104, 98};
  w.meshes.Find("model")->item.position = {12, 20, 205};
  w.meshes.Find("model")->item.rotation = {0, 0, 10};  // through 0, the short way
  motion.Take(w);
  Poses p;
  // The share runs from the earlier Take (0) to the later one (1). At 0.25 the image is at 100 +
  // 0.25 * 4 = 101 and 100 - 0.25 * 2 = 99.5, and the turn is at -10 + 0.25 * 20 = -5.
  motion.Blend(0.25, p);
  ASSERT_EQ(p.images.size(), 1u);
  ASSERT_EQ(p.meshes.size(), 1u);
  EXPECT_FLOAT_EQ(p.images[0].x, 101);
  EXPECT_FLOAT_EQ(p.images[0].y, 99.5f);
  EXPECT_FLOAT_EQ(p.meshes[0].position.x, 10.5f);
  EXPECT_FLOAT_EQ(p.meshes[0].rotation.z, -5);  // from 350 (as -10) to 10: a 20 degree turn
  motion.Blend(1, p);
  EXPECT_FLOAT_EQ(p.images[0].x, 104);
  EXPECT_FLOAT_EQ(p.meshes[0].position.x, 12);
  motion.Blend(0, p);
  EXPECT_FLOAT_EQ(p.images[0].x, 100);
  EXPECT_FLOAT_EQ(p.meshes[0].rotation.z, -10);  // 350 drawn as -10, the same turn
}

TEST(Motion, WhatJumpedIsDrawnAtItsNewPlace) {
  const struct {
    const char* what;
    std::function<void(World&)> change;
    bool imageJumps, meshJumps;
  } cases[] = {
      {"a move far beyond any speed", [](World& w) { w.images.Find("picture")->item.position.x = 700; }, true, false},
      {"placed off-screen", [](World& w) { w.images.Find("picture")->item.position.x = 800; }, true, false},
      {"a new picture under the same name", [](World& w) { w.images.Find("picture")->item.pixels = Picture(); },
       true, false},
      {"a model placed anew",
       [](World& w) { w.meshes.Find("model")->item.position = {-800, 20, 205}; }, false, true},
      {"a model turned around", [](World& w) { w.meshes.Find("model")->item.rotation.y = 180; }, false, true},
      {"a level's new model", [](World& w) { w.meshes.Find("model")->item.geometry = std::make_shared<Geometry>(); },
       false, true},
      {"the same picture loaded again (a level restarts)",
       [](World& w) {
         Image img = w.images.Find("picture")->item;
         img.position.x = 101;
         // One pixel is an ordinary step, so it is the new Put that makes this a jump. Slid, the
         // picture would be drawn at 100.1 instead of 101.
         w.images.Put("picture", img);
       },
       true, false},
      {"the same model made again",
       [](World& w) {
         Mesh m = w.meshes.Find("model")->item;
         m.position.x = 11;
         w.meshes.Put("model", m);
       },
       false, true},
      {"removed and loaded again",
       [](World& w) {
         Image img = w.images.Find("picture")->item;
         // Both the removal and the new Put fall between two Takes, so Motion sees a picture of
         // that name before and after, with no pass without it. The image has to be copied out
         // before its entry goes.
         w.images.Remove(w.images.IdOf("picture"));
         img.position.x = 102;
         w.images.Put("picture", img);
       },
       true, false},
  };
  for (const auto& c : cases) {
    World w = TwoThings();
    Motion motion;
    motion.Take(w);
    // The change edits the world in place, so the old places needed for the thing that did not
    // jump are copied first.
    World before = w;
    c.change(w);
    motion.Take(w);
    Poses p;
    // A share this near the earlier pass sets the two outcomes well apart: a picture moved from
    // 100 to 700 would be at 160 if slid, and is at 700 if it jumped.
    motion.Blend(0.1, p);
    const Image& img = w.images.begin()->item;
    const Mesh& mesh = w.meshes.begin()->item;
    if (c.imageJumps) {
      EXPECT_EQ(p.images[0].x, img.position.x) << c.what;
    } else {
      EXPECT_EQ(p.images[0].x, before.images.begin()->item.position.x) << c.what;
    }
    if (c.meshJumps) {
      EXPECT_EQ(p.meshes[0].position.x, mesh.position.x) << c.what;
      EXPECT_EQ(p.meshes[0].rotation.y, mesh.rotation.y) << c.what;
    } else {
      EXPECT_EQ(p.meshes[0].position.x, before.meshes.begin()->item.position.x) << c.what;
    }
  }
}

TEST(Motion, APictureThatOnlyNowShowsIsNotSlidIn) {
  World w = TwoThings();
  Image& img = w.images.Find("picture")->item;
  img.animated = true;  // an explosion: stopped until it is placed and started
  img.frameSize = img.frameDrawSize = {16, 16};
  img.animStopped = true;
  Motion motion;
  // The picture is stopped at this Take and so not shown. Its old place must not serve as a start:
  // halfway from there would be 115, 95 instead of 130, 90.
  motion.Take(w);
  img.animStopped = false;
  img.animPlaying = true;
  img.position = {130, 90};
  motion.Take(w);
  Poses p;
  motion.Blend(0.5, p);
  EXPECT_EQ(p.images[0].x, 130);
  EXPECT_EQ(p.images[0].y, 90);
}

TEST(Motion, TheFirstPassAndAClearedMotionDrawThingsWhereTheyAre) {
  World w = TwoThings();
  Motion motion;
  Poses p;
  // Nothing has been taken yet, so there are no poses at all. After a single Take there is one
  // place for each thing, and the share makes no difference.
  motion.Blend(0.5, p);
  EXPECT_TRUE(p.images.empty());
  motion.Take(w);
  motion.Blend(0.5, p);
  EXPECT_EQ(p.images[0].x, 100);
  w.images.Find("picture")->item.position.x = 104;
  // Clearing forgets the place at 100, so the next Take counts as a first one and the picture is
  // at 104, not halfway at 102.
  motion.Clear();
  motion.Take(w);
  motion.Blend(0.5, p);
  EXPECT_EQ(p.images[0].x, 104);
}

}  // namespace
}  // namespace quorl::engine
