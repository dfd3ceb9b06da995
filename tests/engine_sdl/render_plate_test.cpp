// Pictures a software rasteriser puts together in memory look exactly as the
// same pictures drawn on the GPU, pixel for pixel.
#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/sdl/readback.hpp"
#include "render_fixture.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

// One row of a scene table. The name also names the generated file, and the tint can be left out
// because it comes last with a default.
struct Picture {
  const char* name;
  int w, h, flag, mode;
  float x, y;
  int layer;
  int grey = 255;  // tint
};

struct Scene {
  const char* what;
  std::vector<Picture> pictures;
  bool cube = false;  // a model at the middle of the screen, about 54 pixels across
  // Compared with the backend's own count, so a scene can't pass merely because both frames were
  // drawn on the GPU.
  std::size_t plated;  // pictures the plate takes
};

class PlateTest : public RenderTest {
 protected:
  // Texels of every colour, a third of them black (clear when keyed).
  std::string Noise(const std::string& name, int w, int h) {
    std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3);
    // The seed depends only on the size, so a picture has the same texels in each run. It must not
    // be zero, since the shifts and xors below would then yield zero for ever.
    std::uint32_t s = 2463534242u + std::uint32_t(w * 31 + h);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
      s ^= s << 13, s ^= s >> 17, s ^= s << 5;
      bool black = s % 3 == 0;
      // The shifts are 5, 13 and 21, so the three channels take separate bits of the 32.
      for (int c = 0; c < 3; ++c) rgb[i + c] = black ? 0 : std::uint8_t(s >> (8 * c + 5));
    }
    std::string path = (dir_ / name).string();
    EXPECT_TRUE(stbi_write_bmp(path.c_str(), w, h, 3, rgb.data()));
    return path;
  }
  void Show(const Scene& scene) {
    for (const Picture& p : scene.pictures) {
      Place(p.name, Noise(std::string(p.name) + ".bmp", p.w, p.h), p.flag, p.x, p.y, p.layer);
      // Mode and tint apply to the current picture, which is the one Place has just selected.
      r3d().interface5D.SetImageMode(p.mode);
      r3d().interface5D.SetImageColor({std::uint8_t(p.grey), std::uint8_t(p.grey), std::uint8_t(p.grey), 255}, 255);
    }
    if (scene.cube) Cube("box", {0, 0, 205}, 10.0f, {0, 200, 0, 255});
  }
};

TEST_F(PlateTest, PicturesPutTogetherInMemoryLookAsDrawn) {
  const Picture backdrop{"mapa", 2400, 600, 0, 0, -1140.0228f, 0, 255};
  // The last field is worked out by overlap. In the strips scene the backdrop, v1, v2 and voda
  // make 4. In the model scene "on" spans columns 370 to 470 across the cube, which is centred
  // near 418, and must be drawn over it, so only the backdrop and "beside" count.
  const Scene scenes[] = {
      {"a backdrop scrolled by a fraction", {backdrop}, false, 1},
      {"a backdrop rounded the other way", {{"mapa", 2400, 600, 0, 0, -1140.7f, 0, 255}}, false, 1},
      {"a backdrop on a half pixel is drawn", {{"mapa", 2400, 600, 0, 0, -100.5f, 0, 255}}, false, 0},
      {"a dimmed backdrop is drawn", {{"mapa", 2400, 600, 0, 0, -40, 0, 255, 128}}, false, 0},
      {"strips, a light band and the panels",
       {backdrop,
        {"v1", 2400, 55, 6, 0, -510.01f, 548, 9},
        {"v2", 2400, 50, 6, 0, -1080.02f, 550, 9},
        {"voda", 800, 120, 0, 5, 0, 65, 16},
        {"panel", 400, 57, 6, 6, 400, 540, 2},   // half opacity: drawn
        {"blue", 241, 10, 6, 1, 6, 578, 2, 200},  // tinted: drawn
        {"over", 60, 30, 1, 0, 415, 563, 2}},    // over the drawn panel: drawn too
       false, 4},
      {"a keyed picture over a model is drawn, one beside it is not",
       {backdrop, {"on", 100, 80, 1, 0, 370, 260, 5}, {"beside", 100, 80, 1, 0, 40, 40, 5}}, true, 2},
      {"pictures behind the models go on the plate over them",
       {backdrop, {"behind", 200, 150, 1, 5, 300, 220, 150}}, true, 2},
      {"pictures partly off the screen", {backdrop, {"edge", 300, 200, 6, 0, 650.25f, -80.75f, 3}}, false, 2},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    // All scenes run inside one test, for which the framework calls SetUp just once, so the
    // previous scene is cleared by hand.
    SetUp();
    Show(scene);
    ASSERT_TRUE(engine::UsePlate(*r3d().core.backend, false));
    Frame();
    // A copy, because the next Frame overwrites rgba_.
    std::vector<std::uint8_t> drawn = rgba_;
    engine::UsePlate(*r3d().core.backend, true);
    Frame();
    engine::RenderStats stats;
    ASSERT_TRUE(engine::GetRenderStats(*r3d().core.backend, stats));
    EXPECT_EQ(stats.plated, scene.plated);
    std::size_t differ = 0, first = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i] != rgba_[i] && differ++ == 0) first = i / 4;
    EXPECT_EQ(differ, 0u) << "first at (" << first % 800 << ", " << first / 800 << ")";
  }
}

// A window drawn larger than 800 x 600 is drawn on the GPU, as on any driver:
// the plate is one to one with the game's pixels.
TEST(PlateWindow, OnlyAWindowOfTheGamesOwnSizeUsesThePlate) {
  std::string bmp = (std::filesystem::temp_directory_path() / ("quorl-plate-" + std::to_string(getpid()) + ".bmp")).string();
  std::vector<std::uint8_t> rgb(800 * 600 * 3);
  // One flat colour, so that enlarging the picture cannot change any pixel and the corner can be
  // compared exactly.
  for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200, rgb[i + 1] = 40, rgb[i + 2] = 90;
  ASSERT_TRUE(stbi_write_bmp(bmp.c_str(), 800, 600, 3, rgb.data()));
  const struct {
    int scale;
    std::size_t plated;
  } cases[] = {{1, 1}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale);
    engine::SdlOptions o;
    o.scale = c.scale;
    o.uncapped = true;
    o.mute = true;
    auto r = StartWindowWith(o);
    ASSERT_TRUE(r->core.started);
    ASSERT_GE(r->interface5D.LoadImage(bmp, "mapa", 0), 0);
    r->interface5D.SelectImage("mapa");
    r->interface5D.DrawImage({0, 0});
    r->interface5D.SetImageLayer(255);
    r->pipeline.BeginFrame();
    r->pipeline.RenderScene();
    r->pipeline.EndFrame();
    engine::RenderStats stats;
    ASSERT_TRUE(engine::GetRenderStats(*r->core.backend, stats));
    // The backdrop qualifies by itself, as scale 1 shows, so the zero at scale 2 comes from the
    // window's size alone.
    EXPECT_EQ(stats.plated, c.plated);
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::ReadPixels(*r->core.backend, rgba, w, h));
    ASSERT_EQ(w, 800 * c.scale);
    // The last pixel of the last row, (1599, 1199) at scale 2, which a picture left at 800 x 600
    // would not reach.
    const std::uint8_t* p = &rgba[(std::size_t(h - 1) * std::size_t(w) + std::size_t(w - 1)) * 4];
    EXPECT_TRUE(Near({p[0], p[1], p[2]}, {200, 40, 90}, 0));  // the far corner: the backdrop fills the window
    // Shut down before the next case opens a window of another size.
    r->engine.Shutdown();
  }
  // Removed only after the loop, as both cases load the same file.
  std::filesystem::remove(bmp);
}

}  // namespace
}  // namespace quorl::test
