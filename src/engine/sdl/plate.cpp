#include "engine/sdl/plate.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorl::engine {

namespace {

constexpr int kWidth = 800, kHeight = 600;

// R and B change places; G and A stay.
inline std::uint32_t Swapped(std::uint32_t rgba) {
  return (rgba & 0xff00ff00u) | ((rgba >> 16) & 0xffu) | ((rgba & 0xffu) << 16);
}

// Each byte of B, G and R added with a cap at 255, in two lanes of 16 bits.
inline std::uint32_t Added(std::uint32_t under, std::uint32_t over) {
  std::uint32_t even = (under & 0x00ff00ffu) + (over & 0x00ff00ffu);
  std::uint32_t odd = ((under >> 8) & 0x00ff00ffu) + ((over >> 8) & 0x00ff00ffu);
  even = (even | (((even >> 8) & 0x00010001u) * 0xffu)) & 0x00ff00ffu;
  odd = (odd | (((odd >> 8) & 0x00010001u) * 0xffu)) & 0x00ff00ffu;
  return even | (odd << 8) | 0xff000000u;
}

// Rows of texels one to one onto the plate. Written without branches, so that
// the compiler does several pixels at once.
void CopyRow(const std::uint8_t* from, std::uint32_t* __restrict to, int n) {
  for (int x = 0; x < n; ++x) {
    std::uint32_t t;
    std::memcpy(&t, from + std::size_t(x) * 4, 4);
    to[x] = Swapped(t);
  }
}

// A texel wholly clear leaves what is under it: its alpha is 0 or 255, so its
// top bit says which.
void KeyRow(const std::uint8_t* from, std::uint32_t* __restrict to, int n) {
  for (int x = 0; x < n; ++x) {
    std::uint32_t t;
    std::memcpy(&t, from + std::size_t(x) * 4, 4);
    std::uint32_t shown = 0u - (t >> 31);
    to[x] = (Swapped(t) & shown) | (to[x] & ~shown);
  }
}

void AddRow(const std::uint8_t* from, std::uint32_t* __restrict to, int n) {
  for (int x = 0; x < n; ++x) {
    std::uint32_t t;
    std::memcpy(&t, from + std::size_t(x) * 4, 4);
    std::uint32_t shown = 0u - (t >> 31);
    to[x] = (Added(to[x], Swapped(t)) & shown) | (to[x] & ~shown);
  }
}

}  // namespace

bool BlockCopy::For(Vec2 at, int width, int height, BlockCopy& out) {
  // A quad drawn with nearest texels shows texel (x - k) at pixel x, with k the
  // position rounded; within a hair of a half pixel the rounding is the driver's.
  auto whole = [](float v, int& k) {
    if (!std::isfinite(v) || std::abs(v) > 1e6f) return false;
    float f = v - std::floor(v);
    if (std::abs(f - 0.5f) < 1.0f / 64) return false;
    k = int(std::floor(v + 0.5f));
    return true;
  };
  int kx = 0, ky = 0;
  if (width <= 0 || height <= 0 || !whole(at.x, kx) || !whole(at.y, ky)) return false;
  out.x0 = std::max(0, kx), out.x1 = std::min(kWidth, kx + width);
  out.y0 = std::max(0, ky), out.y1 = std::min(kHeight, ky + height);
  out.u = out.x0 - kx, out.v = out.y0 - ky;
  return true;
}

BlockCopy BlockCopy::Rows(int top, int bottom) const {
  BlockCopy b = *this;
  b.v += std::max(0, top - y0);
  b.y0 = std::max(y0, top);
  b.y1 = std::min(y1, bottom);
  return b;
}

PlateBlend PlateBlendFor(const Image& img, bool blended, bool additive) {
  if (!img.pixels || img.animated || img.mode == 6) return PlateBlend::None;
  if (img.tint.r != 255 || img.tint.g != 255 || img.tint.b != 255) return PlateBlend::None;
  if (!blended) return PlateBlend::Copy;
  if (!img.pixels->clearOrOpaque) return PlateBlend::None;
  return additive ? PlateBlend::Add : PlateBlend::Key;
}

void Plate::Clear() { bgra_.assign(std::size_t(kWidth) * kHeight, 0xff000000u); }

void Plate::Put(const Pixels& picture, const BlockCopy& where, PlateBlend blend) {
  if (where.Empty() || blend == PlateBlend::None) return;
  auto row = blend == PlateBlend::Copy ? CopyRow : blend == PlateBlend::Key ? KeyRow : AddRow;
  const int n = where.x1 - where.x0;
  for (int y = where.y0; y < where.y1; ++y) {
    std::size_t texel = std::size_t(where.v + y - where.y0) * std::size_t(picture.width) + std::size_t(where.u);
    row(picture.rgba.data() + texel * 4, bgra_.data() + std::size_t(y) * kWidth + std::size_t(where.x0), n);
  }
}

}  // namespace quorl::engine
