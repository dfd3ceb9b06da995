/*
 * Checks the engine's services on a headless backend: meshes, images, sprite frames, sounds,
 * timers and random numbers. Many of them work on a current item that is selected first, and do
 * nothing when there is none. Time moves on through BeginFrame by the fixed step given in
 * CoreOptions, so the tests count milliseconds in frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/r3d.hpp"
#include "engine/headless/headless_backend.hpp"
#include "support/media_files.hpp"

namespace fs = std::filesystem;

namespace quorl::engine {
namespace {

using test::WriteBmp;
using test::WriteWav;

// Runs the engine at 60 frames a second with a folder of small files. Pic.bmp is written with a
// capital and has a black first pixel, for the checks of letter case and of the transparent
// colour.
class Services : public ::testing::Test {
 protected:
  Services() : r(std::make_unique<HeadlessBackend>(), CoreOptions{1000.0 / 60.0, false}) {
    dir = fs::temp_directory_path() / ("quorl-engine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    WriteBmp(dir / "Pic.bmp", 2, 1, {Color{0, 0, 0, 255}, Color{10, 20, 30, 255}});
    WriteWav(dir / "blip.wav", 1000, 500);  // half a second
  }
  ~Services() override { fs::remove_all(dir); }
  std::string P(const std::string& f) { return (dir / f).string(); }
  R3D r;
  fs::path dir;
};

TEST_F(Services, NothingCurrentMeansNothingHappens) {
  r.mesh.Select("nope");
  r.mesh.SetPosition({1, 2, 3});
  // A clone needs a current mesh to copy, so this must not add a mesh, which the count below
  // confirms.
  r.mesh.Clone("copy", 0);
  r.mesh.Remove();
  EXPECT_EQ(r.mesh.CurrentIndex(), -1);
  EXPECT_FLOAT_EQ(r.mesh.GetPosition().x, 0);
  EXPECT_EQ(r.core.world.meshes.size(), 0u);

  r.interface5D.SelectImage("nope");
  r.interface5D.DrawImage({5, 5});
  EXPECT_EQ(r.interface5D.CurrentImageIndex(), -1);
  EXPECT_FLOAT_EQ(r.interface5D.GetImagePosition().x, 0);
  r.soundlib.Select("nope");
  r.soundlib.Play(0, 0);
  r.soundlib.SetVolume(10);
  r.soundlib.Remove();
  EXPECT_EQ(r.core.world.sounds.size(), 0u);
}

TEST_F(Services, ImagesLoadReplaceSelectAndUnload) {
  int id = r.interface5D.LoadImage(P("pic.bmp"), "a", 6);  // letter case resolved
  ASSERT_GE(id, 0);
  const Image& img = r.core.world.images.Find("a")->item;
  // Index 3 is the alpha of the black pixel and index 7 that of the coloured one.
  EXPECT_EQ(img.pixels->rgba[3], 0) << "pure black is transparent with flag 6";
  EXPECT_EQ(img.pixels->rgba[7], 255);
  EXPECT_FLOAT_EQ(img.position.x, 0);

  // Loading again under the same name replaces in place: same id, one image.
  r.interface5D.DrawImage({50, 60});
  EXPECT_EQ(r.interface5D.LoadImage(P("Pic.bmp"), "a", 0), id);
  EXPECT_EQ(r.core.world.images.size(), 1u);
  EXPECT_EQ(r.core.world.images.Find("a")->item.pixels->rgba[3], 255) << "flag 0 is opaque";

  // Selection is by name only: the decimal text of an id names nothing.
  r.interface5D.SelectImage(std::to_string(id));
  EXPECT_EQ(r.interface5D.CurrentImageIndex(), -1);
  EXPECT_EQ(r.interface5D.SelectImageIndex(id), id);
  r.interface5D.UnloadImage(id);
  EXPECT_EQ(r.interface5D.CurrentImageIndex(), -1);
  EXPECT_EQ(r.core.world.images.size(), 0u);

  // A missing file leaves no image behind and nothing current.
  EXPECT_LT(r.interface5D.LoadImage(P("missing.bmp"), "b", 0), 0);
  EXPECT_EQ(r.core.world.images.Find("b"), nullptr);
}

TEST_F(Services, ImageShownRules) {
  r.interface5D.LoadImage(P("pic.bmp"), "a", 0);
  Image& img = r.core.world.images.Find("a")->item;
  // A picture shows when some part of it lies within 800 x 600. With width 2, x = -2 ends exactly
  // at the edge and is hidden, while x = -1.5 leaves half a pixel in view. A zero or negative size
  // hides it anywhere.
  struct Case {
    Vec2 at;
    float w, h;
    bool shown;
  } cases[] = {{{0, 0}, 2, 1, true},      {{799, 0}, 2, 1, true},   {{800, 0}, 2, 1, false},
               {{0, 600}, 2, 1, false},   {{-2, 0}, 2, 1, false},   {{-1.5f, 0}, 2, 1, true},
               {{10, 10}, 0, 10, false},  {{10, 10}, 10, -1, false}};
  for (const auto& c : cases) {
    r.interface5D.DrawImage(c.at);
    r.interface5D.SetImageSize(c.w, c.h);
    EXPECT_EQ(IsImageShown(img), c.shown) << c.at.x << "," << c.at.y << " " << c.w << "x" << c.h;
  }
  r.interface5D.SetImageSize(2, 1);
  r.interface5D.DrawImage({0, 0});
  r.interface5D.SetAnimationPlaying(false);
  EXPECT_FALSE(IsImageShown(img)) << "a stopped animation is not drawn";
}

TEST_F(Services, SpriteFramesFollowTheClock) {
  Image img;
  auto px = std::make_shared<Pixels>();
  px->width = 500;
  px->height = 200;
  img.pixels = px;
  img.animated = true;
  img.frameSize = {100, 100};
  img.frameRows = 2;
  img.animLength = 10;
  // The sheet has 500 / 100 = 5 columns and 2 rows.
  EXPECT_EQ(SpriteFrameCount(img), 10);
  for (int k = 0; k < 10; ++k) {
    img.animClock = float(k) / 10.0f * 10.0f;
    EXPECT_EQ(SpriteFrame(img), k);
  }
  // Ten frames over a length of 10 take one unit each, so the full length would give frame 10, one
  // past the last.
  img.animClock = 10;
  EXPECT_EQ(SpriteFrame(img), 9) << "capped at the last frame";
}

TEST_F(Services, MeshesCloneMoveAndRemove) {
  r.core.world.meshes.Put("m", Mesh{});
  r.mesh.Select("m");
  int id = r.mesh.CurrentIndex();
  r.mesh.SetRotation({0, 180, 0});
  r.mesh.RotateZ(10, 2);
  r.mesh.MoveForward(2, -1, -1);
  // Turned 180 degrees about y and 10 about z, the step of 2 has an x part of -2 * cos(10), about
  // -1.97.
  EXPECT_NEAR(r.mesh.GetPosition().x, -2 * std::cos(10 * 3.14159265f / 180), 1e-4f);
  r.mesh.Clone("copy", 0);
  EXPECT_EQ(r.mesh.CurrentIndex(), id) << "cloning keeps the original current";
  r.mesh.Select("copy");
  EXPECT_FLOAT_EQ(r.mesh.GetRotation().z, 10);
  // The copy is the current mesh here, so it is the one removed, and m remains for the checks
  // below.
  r.mesh.Remove();
  EXPECT_EQ(r.mesh.CurrentIndex(), -1);
  EXPECT_EQ(r.core.world.meshes.size(), 1u);
  // A failed open leaves no mesh current, so the row's copies make nothing.
  r.mesh.Select("m");
  EXPECT_LT(r.milkshape3D.Open(P("missing.ms3d")), 0);
  r.milkshape3D.CreateMesh("x");
  r.mesh.Clone("y", 0);
  EXPECT_EQ(r.core.world.meshes.size(), 1u);
}

TEST_F(Services, SoundsPlayOnLoopAndStop) {
  ASSERT_GE(r.soundlib.Load("s", P("blip.wav"), 2, 0), 0);
  const Sound& s = r.core.world.sounds.Find("s")->item;
  EXPECT_NEAR(s.data->seconds, 0.5, 1e-9);
  // Volumes are held within 0 to 10000, and values outside go to the nearer end.
  r.soundlib.SetVolume(-5);
  EXPECT_EQ(s.volume, 0);
  r.soundlib.SetVolume(20000);
  EXPECT_EQ(s.volume, 10000);
  r.soundlib.Play(0, 0);
  EXPECT_TRUE(s.playing);
  const double started = s.startedAt;
  // Ten frames are 167 ms, well within the half second, so the sound is still playing at every one
  // of these calls.
  for (int i = 0; i < 10; ++i) {  // asked for on ten passes in a row, as a message's chime is
    r.pipeline.BeginFrame();
    r.soundlib.Play(0, 0);
  }
  // playCount counts the calls, one before the loop and ten in it, while starts counts the times
  // the sound really began.
  EXPECT_EQ(s.playCount, 11u);
  EXPECT_EQ(s.starts, 1u) << "a sound still playing plays on";
  EXPECT_EQ(s.startedAt, started);
  // With the ten frames above this makes 40 since the start, or 667 ms, which is past the sound's
  // 500 ms.
  for (int i = 0; i < 30; ++i) r.pipeline.BeginFrame();
  EXPECT_FALSE(s.playing) << "a one-shot ends when its length has passed, counted from its one start";
  r.soundlib.Play(0, 0);
  EXPECT_EQ(s.starts, 2u) << "a finished sound starts again";
  r.soundlib.StopAll();
  r.soundlib.Play(-1, 0);
  EXPECT_EQ(s.starts, 3u) << "a stopped sound starts again";
  // 40 frames outlast the sound's length, so it would have ended by now if -1 did not make it
  // loop.
  for (int i = 0; i < 40; ++i) {
    r.pipeline.BeginFrame();
    r.soundlib.Play(-1, 0);
  }
  EXPECT_TRUE(s.playing && s.looping);
  EXPECT_EQ(s.starts, 3u) << "a looping sound keeps looping";
  r.soundlib.StopAll();
  EXPECT_FALSE(s.playing);
  // A failed load takes away the sound that had the name, so s must not be read after this line.
  EXPECT_LT(r.soundlib.Load("s", P("missing.wav"), 2, 0), 0);
  EXPECT_EQ(r.core.world.sounds.Find("s"), nullptr);
}

TEST_F(Services, ScaleIsPerSixtiethAndCapped) {
  struct Case {
    // The result is the value times the frame's length in sixtieths of a second, with the factor
    // capped at 3: 8 ms gives 4 * 0.48 = 1.92, and both 50 and 200 ms give 4 * 3 = 12.
    double dt, expect;
  } cases[] = {{1000.0 / 60, 4}, {50, 12}, {200, 12}, {8, 1.92}};
  for (const auto& c : cases) {
    R3D e(std::make_unique<HeadlessBackend>(), CoreOptions{c.dt, false});
    EXPECT_DOUBLE_EQ(e.powerMonitor.Scale(4), 0) << "no frame yet";
    e.pipeline.BeginFrame();
    EXPECT_NEAR(e.powerMonitor.Scale(4), c.expect, 1e-9) << c.dt;
  }
  // Two seconds of frames, so that the rate is read after a full second has been counted.
  for (int i = 0; i < 120; ++i) r.pipeline.BeginFrame();
  EXPECT_EQ(r.powerMonitor.FramesPerSecond(), 60);
}

// Counts the ticks of each timer.
struct Ticks : EventSink {
  // Indexed by the timer's own number, with room for 0 to 6.
  int ticks[7] = {};
  void OnKeyDown(int) override {}
  void OnKeyUp(int) override {}
  void OnMouseDown() override {}
  void OnUnload() override {}
  void OnTimer(int n) override { ++ticks[n]; }
};

TEST_F(Services, TimersTickOncePerIntervalAndRestartFresh) {
  Ticks t;
  R3D e(std::make_unique<HeadlessBackend>(), CoreOptions{100, false});
  e.core.sink = &t;
  e.window.SetTimer(3, true);  // 200 ms
  for (int i = 0; i < 10; ++i) e.pipeline.BeginFrame();  // 1 s
  EXPECT_EQ(t.ticks[3], 5);
  EXPECT_EQ(t.ticks[1], 0);
  e.window.SetTimer(3, true);  // already on: nothing changes
  // The fifth tick fell at 1000 ms and the next is due at 1200, so the frame at 1100 brings none
  // and the one after it does.
  e.pipeline.BeginFrame();
  EXPECT_EQ(t.ticks[3], 5);
  e.pipeline.BeginFrame();
  EXPECT_EQ(t.ticks[3], 6);

  // A late timer fires once, then one interval after that tick.
  R3D slow(std::make_unique<HeadlessBackend>(), CoreOptions{700, false});
  Ticks u;
  slow.core.sink = &u;
  slow.window.SetTimer(3, true);
  slow.pipeline.BeginFrame();  // 700 ms: due three times over
  EXPECT_EQ(u.ticks[3], 1);
  slow.window.SetTimer(3, false);
  // Another 700 ms pass with the timer off, more than three intervals, and none of them may tick.
  slow.pipeline.BeginFrame();
  EXPECT_EQ(u.ticks[3], 1);
  // With the two frames above these make 6 * 700 = 4200 ms since the engine was made.
  for (int i = 0; i < 4; ++i) slow.pipeline.BeginFrame();  // 4200 ms
  EXPECT_EQ(u.ticks[1], 1) << "Timer1 runs from the window's creation";
}

TEST_F(Services, RandomIsUniformAndReseedsApartWithinAPass) {
  // Both limits start at the wrong end, so that the draws pull them to the real lowest and highest
  // values.
  float lo = 1, hi = 0;
  for (int i = 0; i < 1000; ++i) {
    float v = r.random.Rnd();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LT(hi, 1.0f);
  r.random.Randomize();
  float a = r.random.Rnd();
  r.random.Randomize();
  EXPECT_NE(a, r.random.Rnd()) << "two reseeds in one pass give fresh draws";
  // And a run is repeatable.
  R3D e1(std::make_unique<HeadlessBackend>(), CoreOptions{10, false});
  R3D e2(std::make_unique<HeadlessBackend>(), CoreOptions{10, false});
  // Both engines run the same single frame before they reseed, so equal draws mean that the seed
  // follows the run's own state and not the time of day.
  e1.pipeline.BeginFrame();
  e2.pipeline.BeginFrame();
  e1.random.Randomize();
  e2.random.Randomize();
  EXPECT_EQ(e1.random.Rnd(), e2.random.Rnd());
}

TEST_F(Services, BrokenFilesFailCleanly) {
  std::ofstream(dir / "bad.bmp") << "not a picture";
  // The sound and the model start with the right marks and go wrong after them, so a check of the
  // first bytes alone would let them through.
  std::ofstream(dir / "bad.wav") << "RIFF....WAVEjunk";
  std::ofstream(dir / "bad.ms3d") << "MS3D000000 short";
  std::string err;
  EXPECT_EQ(LoadPicture(P("bad.bmp"), false, &err), nullptr);
  EXPECT_NE(err.find("bad.bmp"), std::string::npos);
  EXPECT_EQ(LoadWave(P("bad.wav"), &err), nullptr);
  EXPECT_EQ(LoadModel(P("bad.ms3d"), &err), nullptr);
  EXPECT_EQ(LoadModel(P("none.ms3d"), &err), nullptr);
}

}  // namespace
}  // namespace quorl::engine
