#include <algorithm>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/sdl/readback.hpp"
#include "render_fixture.hpp"

namespace quorl::test {
namespace {

const Rgb kGrey{100, 100, 100};

// Where the camera puts a point of the plane z 205.
int ScreenX(float x) { return int(2.7f * (x + 155.0f)); }
int ScreenY(float y) { return int(2.7f * (110.0f - y)); }

TEST_F(RenderTest, MeshAtDepth205LandsOnTheMappedPixel) {
  const engine::Vec3 points[] = {{0, 0, 205}, {-120, 90, 205}, {120, -90, 205}, {-6.85f, -1.11f, 205}};
  for (const auto& p : points) {
    SetUp();
    Cube("box", p, 2.0f, {255, 255, 255, 255});
    Frame();
    SCOPED_TRACE(testing::Message() << "mesh at (" << p.x << ", " << p.y << ")");
    EXPECT_TRUE(Near(Pixel(ScreenX(p.x), ScreenY(p.y)), {255, 255, 255}));
    // Half size 2 covers about 2.7 x 2 pixels each side; 12 pixels off is background.
    EXPECT_TRUE(Near(Pixel(ScreenX(p.x) + 12, ScreenY(p.y)), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(ScreenX(p.x), ScreenY(p.y) - 12), {0, 0, 0}));
  }
}

TEST_F(RenderTest, BackdropLayerBehindMeshesAndLowLayerInFront) {
  Place("mapa", Bmp("red.bmp", 800, 600, {{200, 0, 0}}), 0, 0, 0, 255);
  Place("panel", Bmp("blue.bmp", 20, 20, {{0, 0, 200}}), 0, float(ScreenX(0)), float(ScreenY(0)), 9);
  Cube("box", {0, 0, 205}, 10.0f, {0, 200, 0, 255});
  Frame();
  EXPECT_TRUE(Near(Pixel(ScreenX(0) + 10, ScreenY(0) + 10), {0, 0, 200}));  // panel over the mesh
  EXPECT_TRUE(Near(Pixel(ScreenX(0) - 10, ScreenY(0) - 10), {0, 200, 0}));  // mesh over the backdrop
  EXPECT_TRUE(Near(Pixel(10, 10), {200, 0, 0}));
}

TEST_F(RenderTest, EqualLayersDrawInLoadOrderAndLargerLayersFirst) {
  Place("low", Bmp("a.bmp", 40, 40, {{200, 0, 0}}), 0, 100, 100, 5);
  Place("later", Bmp("b.bmp", 40, 40, {{0, 200, 0}}), 0, 110, 110, 5);  // same layer, loaded later: on top
  Place("front", Bmp("c.bmp", 40, 40, {{0, 0, 200}}), 0, 120, 120, 0);  // smaller layer: on top
  Frame();
  EXPECT_TRUE(Near(Pixel(105, 105), {200, 0, 0}));
  EXPECT_TRUE(Near(Pixel(115, 115), {0, 200, 0}));
  EXPECT_TRUE(Near(Pixel(125, 125), {0, 0, 200}));
}

// One picture over a grey backdrop: its column 0 is black, column 1 coloured.
struct ModeCase {
  const char* what;
  int flag, mode;
  Rgb colour;
  engine::Color tint;
  Rgb onBlack, onColour;
};

TEST_F(RenderTest, ColourKeyModesAndTint) {
  const ModeCase cases[] = {
      {"flag 0 is opaque", 0, 0, {200, 50, 50}, {255, 255, 255, 255}, {0, 0, 0}, {200, 50, 50}},
      {"flag 1 keys out black", 1, 0, {200, 50, 50}, {255, 255, 255, 255}, kGrey, {200, 50, 50}},
      {"flag 6 keys out black", 6, 1, {200, 50, 50}, {255, 255, 255, 255}, kGrey, {200, 50, 50}},
      {"mode 5 adds", 1, 5, {100, 20, 0}, {255, 255, 255, 255}, kGrey, {200, 120, 100}},
      {"mode 5 adds the tinted colour", 1, 5, {200, 40, 0}, {128, 128, 128, 255}, kGrey, {200, 120, 100}},
      {"mode 6 is half opacity", 0, 6, {200, 0, 0}, {255, 255, 255, 255}, {50, 50, 50}, {150, 50, 50}},
      {"tint multiplies", 0, 0, {200, 100, 50}, {128, 128, 128, 255}, {0, 0, 0}, {100, 50, 25}},
      {"grey 0 is black", 6, 0, {200, 100, 50}, {0, 0, 0, 255}, kGrey, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Place("back", Bmp("grey.bmp", 800, 600, {kGrey}), 0, 0, 0, 255);
    Place("pic", Bmp("pic.bmp", 40, 40, {{0, 0, 0}, c.colour}), c.flag, 100, 100, 0);
    r3d().interface5D.SetImageMode(c.mode);
    r3d().interface5D.SetImageColor(c.tint, 255);
    Frame();
    EXPECT_TRUE(Near(Pixel(110, 110), c.onBlack));
    EXPECT_TRUE(Near(Pixel(111, 110), c.onColour));
  }
}

TEST_F(RenderTest, DrawnSizeStretchesAndZeroSizeHides) {
  Place("pic", Bmp("s.bmp", 10, 10, {{0, 200, 0}}), 0, 100, 100, 0);
  r3d().interface5D.SetImageSize(50, 20);
  Frame();
  EXPECT_TRUE(Near(Pixel(148, 118), {0, 200, 0}));
  EXPECT_TRUE(Near(Pixel(152, 110), {0, 0, 0}));
  EXPECT_TRUE(Near(Pixel(120, 122), {0, 0, 0}));
  r3d().interface5D.SetImageSize(0, 20);
  Frame();
  EXPECT_TRUE(Near(Pixel(105, 105), {0, 0, 0}));
}

TEST_F(RenderTest, SpriteSheetShowsTheFrameOfItsClock) {
  // Four frames across, two rows, each 10 x 10 in its own colour.
  const Rgb colours[8] = {{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0},
                          {0, 250, 250}, {250, 0, 250}, {120, 60, 30}, {30, 60, 120}};
  std::vector<std::uint8_t> rgb(40 * 20 * 3);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb& c = colours[(y / 10) * 4 + x / 10];
      std::uint8_t* p = &rgb[(std::size_t(y) * 40 + x) * 3];
      p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b);
    }
  std::string path = (dir_ / "sheet.bmp").string();
  ASSERT_TRUE(stbi_write_bmp(path.c_str(), 40, 20, 3, rgb.data()));
  Place("boom", path, 1, 200, 200, 0);
  auto& i5 = r3d().interface5D;
  i5.SetFrameSize({10, 10}, {30, 30});
  i5.SetFrameRows(2);
  i5.SetAnimationLength(800);
  i5.SetAnimationPlaying(true);
  auto* img = &world().images.Find("boom")->item;
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(testing::Message() << "frame " << k);
    img->animClock = float(k) * 800.0f / 8.0f + 1.0f;
    Frame();
    EXPECT_TRUE(Near(Pixel(201, 201), colours[k]));
    EXPECT_TRUE(Near(Pixel(228, 228), colours[k]));  // drawn at 30 x 30
    EXPECT_TRUE(Near(Pixel(231, 215), {0, 0, 0}));
  }
  img->animClock = 5000;  // past the end: the last frame stays
  Frame();
  EXPECT_TRUE(Near(Pixel(210, 210), colours[7]));
  i5.SetAnimationPlaying(false);  // stopped: not drawn at all
  Frame();
  EXPECT_TRUE(Near(Pixel(210, 210), {0, 0, 0}));
}

TEST_F(RenderTest, TextIsDrawnInItsColourAtItsTopLeft) {
  auto Lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Pixel(x, y).r > 60;
    return n;
  };
  r3d().interface5D.SetTextColor({255, 40, 40, 255});
  r3d().interface5D.DrawText({100, 100}, "cccc");
  r3d().interface5D.DrawText({100, 300}, "čččč");  // the háček shows above the letters
  Frame();
  int plain = Lit(100, 100, 200, 120), czech = Lit(100, 300, 200, 320);
  EXPECT_GT(plain, 20);
  EXPECT_GT(czech, plain + 8);
  EXPECT_EQ(Lit(0, 0, 800, 98) + Lit(0, 122, 800, 298), 0);
  EXPECT_EQ(Lit(0, 100, 99, 120), 0);
  bool reddish = false;
  for (int x = 100; x < 160; ++x) reddish |= Pixel(x, 110).r > 200 && Pixel(x, 110).g < 80;
  EXPECT_TRUE(reddish);
  // Texts last one frame.
  Frame();
  EXPECT_EQ(Lit(100, 100, 200, 120), 0);
}

TEST_F(RenderTest, OffScreenImagesAreNotDrawnAndCostNothing) {
  engine::RenderStats before, after;
  Frame();
  ASSERT_TRUE(engine::GetRenderStats(*r3d().core.backend, before));
  Place("gone", Bmp("off.bmp", 64, 64, {{0, 200, 0}}), 0, 800, 10, 0);
  Place("above", Bmp("off2.bmp", 64, 64, {{0, 200, 0}}), 0, 10, -64, 0);
  Frame();
  ASSERT_TRUE(engine::GetRenderStats(*r3d().core.backend, after));
  EXPECT_EQ(after.uploads, before.uploads);  // never uploaded
  Place("edge", Bmp("edge.bmp", 64, 64, {{0, 200, 0}}), 0, 799, 10, 0);
  Frame();
  EXPECT_TRUE(Near(Pixel(799, 20), {0, 200, 0}));
}

TEST_F(RenderTest, FacesWoundAwayFromTheViewerAreCulled) {
  // A square in the plane z 205, counter-clockwise seen from the camera (outside
  // is towards -z) or the other way round; a mirroring scale keeps the face's side.
  struct Case {
    const char* what;
    bool towardsViewer;
    float scaleX;
    bool shown;
  };
  const Case cases[] = {{"facing the camera", true, 1, true},
                        {"facing away", false, 1, false},
                        {"facing the camera, mirrored", true, -1, true},
                        {"facing away, mirrored", false, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Cube("sq", {0, 0, 205}, 5.0f, {255, 255, 255, 255});
    auto g = std::make_shared<engine::Geometry>();
    for (auto [x, y] : {std::pair{-5.f, -5.f}, {-5.f, 5.f}, {5.f, -5.f}, {5.f, 5.f}})
      g->vertices.push_back({x, y, 0, 0, 0, -1, 0, 0});
    g->indices = c.towardsViewer ? std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3} : std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1};
    g->minX = g->minY = -5, g->maxX = g->maxY = 5;
    auto& m = world().meshes.Find("sq")->item;
    m.geometry = g;
    m.scale = {c.scaleX, 1, 1};
    Frame();
    EXPECT_TRUE(Near(Pixel(ScreenX(0), ScreenY(0)), c.shown ? Rgb{255, 255, 255} : Rgb{0, 0, 0}));
  }
}

TEST_F(RenderTest, MeshShowsItsTextureModulatedByItsMaterial) {
  ASSERT_GE(r3d().textureLib.Load("skin", Bmp("skin.bmp", 64, 64, {{0, 200, 100}})), 0);
  Cube("box", {0, 0, 205}, 10.0f, {255, 255, 255, 255});
  world().meshes.Find("box")->item.texture = "skin";
  Frame();
  EXPECT_TRUE(Near(Pixel(ScreenX(0), ScreenY(0)), {0, 200, 100}));
  r3d().materialLib.SetColor3({128, 128, 128, 255});  // half the glow: half the texel
  Frame();
  EXPECT_TRUE(Near(Pixel(ScreenX(0), ScreenY(0)), {0, 100, 50}));
}

TEST_F(RenderTest, SmallMeshShowsTheAverageOfAFineTexture) {
  // Red and blue columns a texel wide, on a cube a few pixels across: only a
  // complete, averaged mipmap chain gives purple here (level 0 gives red or blue).
  ASSERT_GE(r3d().textureLib.Load("stripes", Bmp("stripes.bmp", 64, 64, {{255, 0, 0}, {0, 0, 255}})), 0);
  Cube("box", {0, 0, 205}, 2.0f, {255, 255, 255, 255});
  world().meshes.Find("box")->item.texture = "stripes";
  Frame();
  EXPECT_TRUE(Near(Pixel(ScreenX(0), ScreenY(0)), {128, 0, 128}));
}

TEST_F(RenderTest, LightAndFogShadeMeshes) {
  // Diffuse only: dark without a light, lit by the point light at the origin.
  Cube("box", {0, 0, 205}, 10.0f, {0, 0, 0, 255});
  r3d().materialLib.SetColor2({255, 255, 255, 255});
  Frame();
  Rgb dark = Pixel(ScreenX(0), ScreenY(0));
  r3d().lightLib.Create("light", 1500, 0, 0, 0, 0);
  Frame();
  Rgb lit = Pixel(ScreenX(0), ScreenY(0));
  EXPECT_LT(dark.r, 10);
  EXPECT_GT(lit.r, 200);
  // Fog ending before the mesh hides it in the fog colour.
  r3d().pipeline.SetFog({0, 0, 180, 255}, 0, 0, 10, 100, 0);
  Frame();
  EXPECT_TRUE(Near(Pixel(ScreenX(0), ScreenY(0)), {0, 0, 180}));
}

TEST_F(RenderTest, LitModelKeepsItsTextureColoursWhereTheEnemiesPass) {
  // The level's light and material: a white point light at the origin, no ambient,
  // a faint glow, white diffuse and white specular colours.
  const Rgb a{150, 120, 60}, b{90, 140, 170};
  const Rgb top{std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b)};
  // Near the middle of the view, where the light is closest, at the depths enemies keep.
  const engine::Vec3 places[] = {{0, 0, 190}, {-10, 5, 200}, {25, -15, 215}, {-60, 40, 205}};
  for (const auto& p : places) {
    SetUp();
    r3d().lightLib.Create("light", 1500, 1, 0, 0, 0);
    ASSERT_GE(r3d().textureLib.Load("hull", Bmp("hull.bmp", 64, 64, {a, a, b, b})), 0);
    Cube("sub", p, 8.0f, {40, 40, 40, 255});
    r3d().materialLib.SetColor1({0, 0, 0, 255});
    r3d().materialLib.SetColor2({255, 255, 255, 255});
    r3d().materialLib.SetColor4({255, 255, 255, 255});
    auto& mesh = world().meshes.Find("sub")->item;
    mesh.texture = "hull";
    for (const engine::Vec3 turn : {engine::Vec3{0, 0, 0}, {30, 40, 0}, {-35, -25, 15}}) {  // faces towards light and eye
      mesh.rotation = turn;
      Frame();
      SCOPED_TRACE(testing::Message() << "model at (" << p.x << ", " << p.y << ", " << p.z << ") turned (" << turn.x
                                      << ", " << turn.y << ", " << turn.z << ")");
      int lit = 0, over = 0;
      Rgb worst;
      for (int y = ScreenY(p.y) - 40; y <= ScreenY(p.y) + 40; ++y)
        for (int x = ScreenX(p.x) - 40; x <= ScreenX(p.x) + 40; ++x) {
          Rgb c = Pixel(x, y);
          lit += c.r + c.g + c.b > 60;
          if (c.r > top.r + 6 || c.g > top.g + 6 || c.b > top.b + 6) {
            ++over;
            worst = c;
          }
        }
      EXPECT_GT(lit, 400) << "the model is lit";
      EXPECT_EQ(over, 0) << "pixels brighter than any texel, as (" << worst.r << ", " << worst.g << ", " << worst.b
                         << ")";
    }
  }
}

TEST_F(RenderTest, ScreenshotIsThePresentedFrame) {
  Place("pic", Bmp("shot.bmp", 100, 50, {{10, 200, 30}}), 0, 0, 0, 0);
  r3d().interface5D.DrawText({300, 300}, "shot");
  Frame();
  std::string path = (dir_ / "shot.png").string(), error;
  ASSERT_TRUE(r3d().core.backend->SaveScreenshot(path, error)) << error;
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_TRUE(Near({data[0], data[1], data[2]}, {10, 200, 30}));  // top row first
  std::size_t bottom = (std::size_t(599) * 800) * 4;
  EXPECT_TRUE(Near({data[bottom], data[bottom + 1], data[bottom + 2]}, {0, 0, 0}));
  int textPixels = 0;
  for (int y = 300; y < 318; ++y)
    for (int x = 300; x < 340; ++x) textPixels += data[(std::size_t(y) * 800 + x) * 4] > 100;
  EXPECT_GT(textPixels, 10);  // the frame's text is in the picture too
  stbi_image_free(data);
  // A folder that is not there: refused with the file named, nothing left behind.
  std::string missing = (dir_ / "no-such-folder" / "shot.png").string();
  EXPECT_FALSE(r3d().core.backend->SaveScreenshot(missing, error));
  EXPECT_NE(error.find("cannot write " + missing), std::string::npos) << error;
}

}  // namespace
}  // namespace quorl::test
