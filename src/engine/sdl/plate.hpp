#pragma once
// The screen's 2-D pictures put together in memory. A software rasteriser
// shades every pixel of every picture, at a cost of some ten nanoseconds a
// pixel; a backdrop and the pictures that only copy, key out or add their
// texels are the same picture when put together here, in a small fraction of
// that, and go to the screen as one copy.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

// Where a picture at `at` lands when copied one to one: screen pixels
// [x0, x1) x [y0, y1), y down, from texel (u, v). False where drawing and
// copying might round a position differently.
struct BlockCopy {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, u = 0, v = 0;
  static bool For(Vec2 at, int width, int height, BlockCopy& out);
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  // The part on screen rows [top, bottom).
  BlockCopy Rows(int top, int bottom) const;
};

// Screen pixels [x0, x1) x [y0, y1), y down.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// How a picture meets what is under it, where that is exact in memory.
enum class PlateBlend { None, Copy, Key, Add };

// Only untinted pictures whose texels are wholly opaque or wholly clear: the
// rasteriser's blend then keeps or replaces each byte, or adds it with a cap.
// blended and additive are what the renderer would ask of the blend stage.
PlateBlend PlateBlendFor(const Image& img, bool blended, bool additive);

// 800 x 600 pixels in the screen's byte order (B, G, R, A), rows top first.
class Plate {
 public:
  // All black.
  void Clear();
  void Put(const Pixels& picture, const BlockCopy& where, PlateBlend blend);
  const std::uint32_t* Data() const { return bgra_.data(); }

 private:
  std::vector<std::uint32_t> bgra_;
};

}  // namespace quorl::engine
