/*
 * Exercises the memory-side arithmetic of the plate, the 800 x 600 picture that pictures are
 * copied into, without opening a window. BlockCopy::For turns a position and size into a screen
 * rectangle and a first texel, PlateBlendFor picks a blend from the image and its decoded pixels,
 * and Plate::Put takes both results. The tests share no state, so each can run alone.
 */
#include "engine/sdl/plate.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/assets.hpp"

namespace quorl::test {
namespace {

using engine::BlockCopy;

// The writer hands its encoded output over in chunks that belong to it, so each one is copied onto
// the end of the vector passed as the context pointer.
void Append(void* to, void* data, int n) {
  auto* bytes = static_cast<std::uint8_t*>(data);
  auto* out = static_cast<std::vector<std::uint8_t>*>(to);
  out->insert(out->end(), bytes, bytes + n);
}

// In the expected blocks x1 and y1 are one past the last pixel, and u, v is the first texel shown.
// A 340 wide picture at x = -2 loses two columns: it covers 0 to 338 and starts at texel 2.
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
  // A position off the screen is still accepted, so a true result doesn't promise any pixels;
  // Empty() tells that case apart.
  ASSERT_TRUE(BlockCopy::For({900, 0}, 64, 64, b));  // wholly off the screen
  EXPECT_TRUE(b.Empty());
}

TEST(Plate, OnlyUntintedPicturesOfWhollyClearOrOpaqueTexels) {
  // The image shares this object, so changing clearOrOpaque below changes what PlateBlendFor sees.
  auto px = std::make_shared<engine::Pixels>();
  px->clearOrOpaque = true;
  engine::Image img;
  img.pixels = px;
  EXPECT_EQ(engine::PlateBlendFor(img, false, false), engine::PlateBlend::Copy);
  EXPECT_EQ(engine::PlateBlendFor(img, true, false), engine::PlateBlend::Key);
  EXPECT_EQ(engine::PlateBlendFor(img, true, true), engine::PlateBlend::Add);
  img.mode = 6;  // half opacity
  EXPECT_EQ(engine::PlateBlendFor(img, true, false), engine::PlateBlend::None);
  img.mode = 0;
  px->clearOrOpaque = false;  // soft edges blend
  EXPECT_EQ(engine::PlateBlendFor(img, true, false), engine::PlateBlend::None);
  EXPECT_EQ(engine::PlateBlendFor(img, false, false), engine::PlateBlend::Copy);
  img.tint = {128, 128, 128, 255};
  EXPECT_EQ(engine::PlateBlendFor(img, false, false), engine::PlateBlend::None);
}

TEST(Plate, TheDecoderSaysWhetherEveryTexelIsWhollyClearOrOpaque) {
  // Two texels, black and red; the red one at the alpha given.
  auto Png = [](std::uint8_t alpha) {
    // The black texel comes first, so byte 3 of the decoded picture shows whether keying cleared
    // it.
    const std::uint8_t rgba[8] = {0, 0, 0, 255, 200, 0, 0, alpha};
    std::vector<std::uint8_t> out;
    stbi_write_png_to_func(Append, &out, 2, 1, 4, rgba, 8);
    return out;
  };
  struct Case {
    std::uint8_t alpha;
    bool keyed, want;
  } cases[] = {{255, true, true}, {0, true, true}, {128, true, false}, {128, false, true}};  // unkeyed is opaque
  for (const auto& c : cases) {
    auto px = engine::PictureFromBytes(Png(c.alpha), c.keyed, "a.png");
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->clearOrOpaque, c.want) << int(c.alpha) << (c.keyed ? " keyed" : "");
    EXPECT_EQ(px->rgba[3], c.keyed ? 0 : 255);  // black is clear only when keyed
  }
}

TEST(Plate, KeysOutClearTexelsAndAddsWithACap) {
  engine::Pixels back{800, 600, {}};
  back.rgba = engine::PixelBytes::Adopt(static_cast<std::uint8_t*>(std::malloc(800 * 600 * 4)), 800 * 600 * 4);
  for (std::size_t i = 0; i < back.rgba.size(); i += 4)
    back.rgba[i] = 10, back.rgba[i + 1] = 200, back.rgba[i + 2] = 30, back.rgba[i + 3] = 255;
  engine::Plate plate;
  plate.Clear();
  plate.Put(back, engine::BlockCopy{0, 0, 800, 600, 0, 0}.Rows(0, 2), engine::PlateBlend::Copy);
  // Two texels: a clear one, then an opaque one (R 100, G 100, B 250).
  engine::Pixels over{2, 1, {9, 9, 9, 0, 100, 100, 250, 255}};
  plate.Put(over, {0, 0, 2, 1, 0, 0}, engine::PlateBlend::Key);
  // The same two texels go to row 1. The clear one has colour 9, 9, 9, so adding it despite its
  // alpha would give R 19 instead of 10.
  plate.Put(over, {0, 1, 2, 2, 0, 0}, engine::PlateBlend::Add);
  auto at = [&](int x, int y) { return plate.Data()[std::size_t(y) * 800 + std::size_t(x)]; };
  // Stored B, G, R, A from the lowest byte up.
  EXPECT_EQ(at(0, 0), 0xff0ac81eu);  // kept: R 10, G 200, B 30
  EXPECT_EQ(at(1, 0), 0xff6464fau);  // replaced
  EXPECT_EQ(at(0, 1), 0xff0ac81eu);
  // Red is 10 + 100 = 110, or 0x6e; green would be 300 and blue 280, and both stop at 255 without
  // carrying into the next byte.
  EXPECT_EQ(at(1, 1), 0xff6effffu);  // R 110, G 255 (capped), B 255 (capped)
}

}  // namespace
}  // namespace quorl::test
