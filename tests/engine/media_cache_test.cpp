// The media kept for the run: a file loaded again is not decoded again unless
// it changed on disk, and a load gives what a fresh load of the file gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/media_cache.hpp"
#include "engine/core/r3d.hpp"
#include "engine/headless/headless_backend.hpp"
#include "support/media_files.hpp"

namespace fs = std::filesystem;

namespace quorl::engine {
namespace {

using test::WriteBmp;

// Gives each test a folder of its own, named after the process and the test. Its pic.bmp has one
// black pixel and one coloured one, so that loading with the colour key gives other bytes than
// loading without it.
class MediaCacheTest : public ::testing::Test {
 protected:
  MediaCacheTest() {
    dir = fs::temp_directory_path() / ("quorl-cache-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would bring old files into the
    // test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteBmp(dir / "pic.bmp", 2, 1, {Color{0, 0, 0, 255}, Color{10, 20, 30, 255}});
  }
  ~MediaCacheTest() override { fs::remove_all(dir); }
  std::string P(const std::string& f) const { return (dir / f).string(); }
  // The file's time of change moved on, as a later save would leave it.
  void Touch(const std::string& f) const {
    // The step is taken from the file's own time, so the time differs however soon after the last
    // write this runs.
    fs::last_write_time(dir / f, fs::last_write_time(dir / f) + std::chrono::seconds(2));
  }
  fs::path dir;
};

// A null picture becomes an empty list, so two failed loads compare equal and a failed load
// differs from one with pixels.
std::vector<std::uint8_t> Rgba(const std::shared_ptr<const Pixels>& p) { return p ? std::vector<std::uint8_t>(p->rgba) : std::vector<std::uint8_t>{}; }

TEST_F(MediaCacheTest, ALoadAgainIsServedFromTheCacheByAnyNameOfTheFile) {
  MediaCache cache;
  auto first = cache.Picture(P("pic.bmp"), false);
  ASSERT_NE(first, nullptr);
  // This compares pointers, not pixels: the cache must hand out the same object again.
  EXPECT_EQ(cache.Picture(P("pic.bmp"), false), first);
  EXPECT_EQ(cache.Picture(P("PIC.BMP"), false), first) << "the name as the game spells it, letter case aside";
  EXPECT_EQ(cache.counts().decodes, 1);
  EXPECT_EQ(cache.counts().hits, 2);
  // The colour key makes another picture of the same file.
  auto keyed = cache.Picture(P("pic.bmp"), true);
  ASSERT_NE(keyed, nullptr);
  EXPECT_NE(keyed, first);
  EXPECT_EQ(Rgba(keyed), Rgba(LoadPicture(P("pic.bmp"), true)));
  EXPECT_EQ(Rgba(first), Rgba(LoadPicture(P("pic.bmp"), false)));
}

// What the file became between two loads, and what the second load must give.
TEST_F(MediaCacheTest, AFileChangedOnDiskIsReadAgain) {
  struct Case {
    const char* what;
    // The lambdas below capture nothing, which is what lets them convert to this plain function
    // pointer.
    void (*change)(const fs::path& file);
    bool touch;  // the time of change moves on too (a same-size rewrite within a clock tick would not show)
  };
  const Case cases[] = {
      {"other pixels, other size", [](const fs::path& f) { WriteBmp(f, 3, 1, Color{200, 0, 0, 255}); }, false},
      {"other pixels, same size", [](const fs::path& f) { WriteBmp(f, 2, 1, Color{0, 200, 0, 255}); }, true},
      {"damaged", [](const fs::path& f) { test::WriteFileBytes(f, "BM broken"); }, false},
      {"gone", [](const fs::path& f) { fs::remove(f); }, false},
  };
  for (const Case& c : cases) {
    WriteBmp(dir / "pic.bmp", 2, 1, {Color{0, 0, 0, 255}, Color{10, 20, 30, 255}});
    // A new cache for each case lets the counts below start from zero.
    MediaCache cache;
    auto before = cache.Picture(P("pic.bmp"), false);
    ASSERT_NE(before, nullptr) << c.what;
    c.change(dir / "pic.bmp");
    if (c.touch) Touch("pic.bmp");
    std::string cachedError, freshError;
    auto after = cache.Picture(P("pic.bmp"), false, &cachedError);
    // This load goes past the cache and sets the yardstick for the result, the pixels and the
    // error text alike.
    auto fresh = LoadPicture(P("pic.bmp"), false, &freshError);
    EXPECT_EQ(after == nullptr, fresh == nullptr) << c.what;
    EXPECT_EQ(Rgba(after), Rgba(fresh)) << c.what;
    EXPECT_EQ(cachedError, freshError) << c.what;
    // The second attempt counts as a decode even where the file is damaged or gone and yields no
    // picture.
    EXPECT_EQ(cache.counts().decodes, 2) << c.what;
    EXPECT_EQ(cache.counts().hits, 0) << c.what;
    // 2 x 1 pixels of 4 bytes make 8. The caller's pointer keeps the old picture alive after the
    // cache has moved on to the new file.
    EXPECT_EQ(Rgba(before).size(), 8u) << c.what << ": what was loaded first stays as it was";
  }
}

TEST_F(MediaCacheTest, AFileThatFailsIsNotKeptAndFailsAgainTheSameWay) {
  MediaCache cache;
  test::WriteFileBytes(dir / "bad.bmp", "not a picture");
  std::string first, second;
  EXPECT_EQ(cache.Picture(P("bad.bmp"), false, &first), nullptr);
  EXPECT_EQ(cache.Picture(P("bad.bmp"), false, &second), nullptr);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_EQ(cache.Model(P("none.ms3d"), &first), nullptr);
  EXPECT_EQ(first, "missing model " + P("none.ms3d"));
  // No hit after two tries at the same bad file means the second try went to the disk again rather
  // than to a remembered failure.
  EXPECT_EQ(cache.counts().hits, 0);
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(MediaCacheTest, ModelsAndSoundsAreKeptAsWell) {
  MediaCache cache;
  const std::string model = std::string(QUORL_MEDIA_DIR) + "/enemy.ms3d";
  auto geo = cache.Model(model);
  ASSERT_NE(geo, nullptr);
  EXPECT_EQ(cache.Model(model), geo) << "one decode for a file two meshes load";
  auto fresh = LoadModel(model);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(geo->indices, fresh->indices);
  EXPECT_EQ(geo->vertices.size(), fresh->vertices.size());
  EXPECT_EQ(geo->texturePath, fresh->texturePath);
  test::WriteWav(dir / "blip.wav", 1000, 100);
  auto snd = cache.Sound(P("blip.wav"));
  ASSERT_NE(snd, nullptr);
  EXPECT_EQ(cache.Sound(P("blip.wav")), snd);
  // One decode is for the model and one for the sound. The direct LoadModel above does not pass
  // through this cache and is not counted.
  EXPECT_EQ(cache.counts().decodes, 2);
}

TEST_F(MediaCacheTest, WhatNoOneHoldsIsKeptUpToTheBudgetMostRecentFirst) {
  // Each picture is 4 x 4 x 4 = 64 bytes; room for two that no one holds.
  MediaCache cache(true, 128);
  for (const char* f : {"a.bmp", "b.bmp", "c.bmp"}) WriteBmp(dir / f, 4, 4, Color{1, 2, 3, 255});
  // Keeping this pointer is what makes the picture held. The results for b and c are dropped at
  // once, so they count against the budget.
  auto held = cache.Picture(P("a.bmp"), false);
  cache.Picture(P("b.bmp"), false);
  cache.Picture(P("c.bmp"), false);
  EXPECT_EQ(cache.Bytes(), 3u * 64) << "a is held, b and c fit";
  WriteBmp(dir / "d.bmp", 4, 4, Color{1, 2, 3, 255});
  cache.Picture(P("d.bmp"), false);
  // The budget holds at every load, for what no one holds by then.
  EXPECT_EQ(cache.Picture(P("a.bmp"), false), held);
  EXPECT_EQ(cache.Bytes(), 3u * 64) << "b, the least recently used, made room";
  long decodes = cache.counts().decodes;
  // c and d are asked for before b, because loading b needs room again and could push one of them
  // out before it was checked.
  cache.Picture(P("c.bmp"), false);
  cache.Picture(P("d.bmp"), false);
  EXPECT_EQ(cache.counts().decodes, decodes);
  cache.Picture(P("b.bmp"), false);
  EXPECT_EQ(cache.counts().decodes, decodes + 1);
}

TEST_F(MediaCacheTest, WithoutKeepingEveryLoadDecodes) {
  MediaCache cache(false);
  auto a = cache.Picture(P("pic.bmp"), false);
  auto b = cache.Picture(P("pic.bmp"), false);
  ASSERT_NE(a, nullptr);
  // Different objects with equal pixels: the file was decoded twice and nothing was shared.
  EXPECT_NE(a, b);
  EXPECT_EQ(Rgba(a), Rgba(b));
  EXPECT_EQ(cache.counts().decodes, 2);
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(MediaCacheTest, FilesPreparedAheadAreReadyForTheirLoad) {
  MediaCache cache;
  test::WriteFileBytes(dir / "bad.bmp", "not a picture");
  cache.Prepare(MediaCache::Kind::KeyedPicture, P("pic.bmp"));
  cache.Prepare(MediaCache::Kind::Model, std::string(QUORL_MEDIA_DIR) + "/tor.ms3d");
  cache.Prepare(MediaCache::Kind::Picture, P("bad.bmp"));
  cache.Prepare(MediaCache::Kind::Picture, P("none.bmp"));
  // Prepared files are read by a worker, so without this wait the counts below would depend on how
  // far it had come.
  cache.WaitUntilPrepared();
  // Four files were asked for, but the broken one and the missing one do not count as prepared.
  EXPECT_EQ(cache.counts().prepared, 2);
  auto keyed = cache.Picture(P("pic.bmp"), true);
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(Rgba(keyed), Rgba(LoadPicture(P("pic.bmp"), true)));
  EXPECT_NE(cache.Model(std::string(QUORL_MEDIA_DIR) + "/tor.ms3d"), nullptr);
  // Work done ahead is not counted as a decode, and the first load of a prepared file is already a
  // hit.
  EXPECT_EQ(cache.counts().decodes, 0);
  EXPECT_EQ(cache.counts().hits, 2);
  // What the worker could not read, the load reads and reports itself.
  std::string error;
  EXPECT_EQ(cache.Picture(P("bad.bmp"), false, &error), nullptr);
  EXPECT_NE(error.find("unreadable picture"), std::string::npos) << error;
  EXPECT_EQ(cache.Picture(P("none.bmp"), false, &error), nullptr);
  EXPECT_EQ(error, "missing picture " + P("none.bmp"));
  std::vector<PreparedMedia> ready;
  cache.TakePrepared(ready);
  EXPECT_EQ(ready.size(), 2u) << "the picture and the model, for the backend's own copies";
  // The list still holds the two entries from the call above. Finding it empty shows that the call
  // replaces the content and that what was taken is not handed out again.
  cache.TakePrepared(ready);
  EXPECT_TRUE(ready.empty());
}

TEST_F(MediaCacheTest, AFileChangedAfterItWasPreparedIsReadAgainByItsLoad) {
  MediaCache cache;
  cache.Prepare(MediaCache::Kind::Picture, P("pic.bmp"));
  cache.WaitUntilPrepared();
  // The wider picture also changes the file's size, so the change shows without moving the time
  // on.
  WriteBmp(dir / "pic.bmp", 3, 1, Color{0, 0, 200, 255});
  auto px = cache.Picture(P("pic.bmp"), false);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->width, 3);
  // This one decode is the load's own, as the preparation before it is not counted here.
  EXPECT_EQ(cache.counts().decodes, 1);
}

TEST_F(MediaCacheTest, TheEngineLoadsThroughTheCache) {
  R3D r(std::make_unique<HeadlessBackend>(), CoreOptions{16, false});
  ASSERT_GE(r.interface5D.LoadImage(P("pic.bmp"), "one", 0), 0);
  ASSERT_GE(r.interface5D.LoadImage(P("pic.bmp"), "two", 0), 0);
  ASSERT_GE(r.textureLib.Load("tex", P("pic.bmp")), 0);
  const World& w = r.core.world;
  // Pointers are compared here and below: two images and a texture share a single decoded picture.
  EXPECT_EQ(w.images.Find("one")->item.pixels, w.images.Find("two")->item.pixels);
  EXPECT_EQ(w.images.Find("one")->item.pixels, w.textures.Find("tex")->item.pixels);
  EXPECT_EQ(r.core.media.counts().decodes, 1);
  // A picture that cannot be read still leaves no image of that name behind.
  test::WriteFileBytes(dir / "pic.bmp", "broken");
  // The name "one" still has a good image at this point, so the failed load must remove it and not
  // merely add nothing.
  EXPECT_LT(r.interface5D.LoadImage(P("pic.bmp"), "one", 0), 0);
  EXPECT_EQ(w.images.Find("one"), nullptr);
}

}  // namespace
}  // namespace quorl::engine
