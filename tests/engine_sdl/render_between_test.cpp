// Frames drawn between two passes, read back pixel by pixel.
#include <vector>

#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "render_fixture.hpp"

namespace quorl::test {
namespace {

// Maps world x on the plane z = 205 to a pixel column: x = 5 gives 2.7 * 160 = 432.
int ScreenX(float x) { return int(2.7f * (x + 155.0f)); }
int ScreenY(float y) { return int(2.7f * (110.0f - y)); }

// Rows are 800 pixels of four bytes, top row first; alpha is dropped.
Rgb At(const std::vector<std::uint8_t>& rgba, int x, int y) {
  const std::uint8_t* p = &rgba[(std::size_t(y) * 800 + std::size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

TEST_F(RenderTest, AFrameBetweenPassesDrawsThingsPartWayAndTheLastPassesTexts) {
  Place("pic", Bmp("between.bmp", 20, 20, {{0, 200, 0}}), 0, 100, 100, 0);
  Cube("box", {0, 0, 205}, 2.0f, {255, 255, 255, 255});
  Frame();
  r3d().interface5D.SelectImage("pic");
  r3d().interface5D.DrawImage({140, 100});
  // At z = 205 the cube's centre goes from column 418 to 445, so half way it stands at 432.
  world().meshes.Find("box")->item.position = {10, 0, 205};
  r3d().interface5D.DrawText({300, 400}, "between");
  Frame();

  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(engine::DrawBetweenPasses(*r3d().core.backend, 0.5, &rgba));
  ASSERT_EQ(rgba.size(), 800u * 600 * 4);
  // Half way the 20 pixel wide picture covers columns 120 to 139, so 118 and 145 on either side
  // must be black.
  EXPECT_TRUE(Near(At(rgba, 121, 110), {0, 200, 0})) << "half way from 100 to 140";
  EXPECT_TRUE(Near(At(rgba, 118, 110), {0, 0, 0}));
  EXPECT_TRUE(Near(At(rgba, 145, 110), {0, 0, 0}));
  EXPECT_TRUE(Near(At(rgba, ScreenX(5), ScreenY(0)), {255, 255, 255})) << "the model half way too";
  // Column 449 is inside the cube at its final place but clear of it half way, so black here shows
  // that the model was not drawn at its end position.
  EXPECT_TRUE(Near(At(rgba, ScreenX(10) + 4, ScreenY(0)), {0, 0, 0}));
  int text = 0;
  // The text exists only in the second pass, so there is nothing to blend it from. Counting bright
  // pixels avoids depending on exact glyph shapes.
  for (int y = 400; y < 418; ++y)
    for (int x = 300; x < 360; ++x) text += At(rgba, x, y).r > 100;
  EXPECT_GT(text, 10) << "the last pass's text, whole";

  // The saved picture is the last pass's, as the headless and browser runs have it.
  int w = 0, h = 0;
  ASSERT_TRUE(engine::ReadPixels(*r3d().core.backend, rgba, w, h));
  EXPECT_TRUE(Near(At(rgba, 141, 110), {0, 200, 0}));
  EXPECT_TRUE(Near(At(rgba, 138, 110), {0, 0, 0}));

  // A jump is drawn at the new place at once.
  r3d().interface5D.SelectImage("pic");
  r3d().interface5D.DrawImage({700, 100});
  Frame();
  ASSERT_TRUE(engine::DrawBetweenPasses(*r3d().core.backend, 0.1, &rgba));
  EXPECT_TRUE(Near(At(rgba, 705, 110), {0, 200, 0}));
  // Steps of 20 match the picture's width, so wherever it stood between the two places it would
  // cover a sampled column. A tenth of the way would be x = 196, which the sample at 200 catches.
  for (int x = 140; x < 700; x += 20) EXPECT_TRUE(Near(At(rgba, x, 110), {0, 0, 0})) << x;
}

}  // namespace
}  // namespace quorl::test
