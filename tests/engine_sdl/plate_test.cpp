#include "engine/sdl/plate.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorl::test {
namespace {

using engine::BlockCopy;

TEST(BlockCopy, LandsWhereANearestQuadShowsItsTexels) {
  struct Case {
    engine::Vec2 at;
    int w, h;
    bool ok;
    BlockCopy want;
  } cases[] = {
      {{0, 0}, 800, 600, true, {0, 0, 800, 600, 0, 0}},
      {{-1140.0228f, 0}, 2400, 600, true, {0, 0, 800, 600, 1140, 0}},  // rounds up to -1140
      {{-1140.7f, 0}, 2400, 600, true, {0, 0, 800, 600, 1141, 0}},
      {{10.3f, 548}, 2400, 55, true, {10, 548, 800, 600, 0, 0}},  // clipped right and below
      {{-2, 560}, 340, 40, true, {0, 560, 338, 600, 2, 0}},
      {{-100.5f, 0}, 2400, 600, false, {}},  // on a half pixel: the driver's rounding
      {{0, 64.49f}, 800, 120, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
    BlockCopy b;
    ASSERT_EQ(BlockCopy::For(c.at, c.w, c.h, b), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(b.x0, c.want.x0);
    EXPECT_EQ(b.y0, c.want.y0);
    EXPECT_EQ(b.x1, c.want.x1);
    EXPECT_EQ(b.y1, c.want.y1);
    EXPECT_EQ(b.u, c.want.u);
    EXPECT_EQ(b.v, c.want.v);
  }
  BlockCopy b;
  ASSERT_TRUE(BlockCopy::For({900, 0}, 64, 64, b));  // wholly off the screen
  EXPECT_TRUE(b.Empty());
}

TEST(Plate, OnlyUntintedPicturesOfWhollyClearOrOpaqueTexels) {
  engine::Image img;
  EXPECT_EQ(engine::PlateBlendFor(img, false, false, false), engine::PlateBlend::Copy);
  EXPECT_EQ(engine::PlateBlendFor(img, true, false, true), engine::PlateBlend::Key);
  EXPECT_EQ(engine::PlateBlendFor(img, true, true, true), engine::PlateBlend::Add);
  EXPECT_EQ(engine::PlateBlendFor(img, true, false, false), engine::PlateBlend::None);  // soft edges blend
  img.mode = 6;  // half opacity
  EXPECT_EQ(engine::PlateBlendFor(img, true, false, true), engine::PlateBlend::None);
  img.mode = 0;
  img.tint = {128, 128, 128, 255};
  EXPECT_EQ(engine::PlateBlendFor(img, false, false, false), engine::PlateBlend::None);

  engine::Pixels p{2, 1, {1, 2, 3, 255, 4, 5, 6, 0}};
  EXPECT_TRUE(engine::ClearOrOpaque(p));
  p.rgba[7] = 128;
  EXPECT_FALSE(engine::ClearOrOpaque(p));
}

TEST(Plate, KeysOutClearTexelsAndAddsWithACap) {
  engine::Pixels back{800, 600, {}};
  back.rgba = engine::PixelBytes::Adopt(static_cast<std::uint8_t*>(std::malloc(800 * 600 * 4)), 800 * 600 * 4);
  for (std::size_t i = 0; i < back.rgba.size(); i += 4)
    back.rgba[i] = 10, back.rgba[i + 1] = 200, back.rgba[i + 2] = 30, back.rgba[i + 3] = 255;
  engine::Plate plate;
  plate.Start(back, {0, 0, 800, 600, 0, 0});
  // Two texels: a clear one, then an opaque one (R 100, G 100, B 250).
  engine::Pixels over{2, 1, {9, 9, 9, 0, 100, 100, 250, 255}};
  plate.Put(over, {0, 0, 2, 1, 0, 0}, engine::PlateBlend::Key);
  plate.Put(over, {0, 1, 2, 2, 0, 0}, engine::PlateBlend::Add);
  auto at = [&](int x, int y) { return plate.Data()[std::size_t(y) * 800 + std::size_t(x)]; };
  // Stored B, G, R, A from the lowest byte up.
  EXPECT_EQ(at(0, 0), 0xff0ac81eu);  // kept: R 10, G 200, B 30
  EXPECT_EQ(at(1, 0), 0xff6464fau);  // replaced
  EXPECT_EQ(at(0, 1), 0xff0ac81eu);
  EXPECT_EQ(at(1, 1), 0xff6effffu);  // R 110, G 255 (capped), B 255 (capped)
}

}  // namespace
}  // namespace quorl::test
