#pragma once
// Small explosion sheets written by the tests themselves, so the explosion
// tests do not wait for the generated media.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/r3d.hpp"
#include "effects/explosions.hpp"

namespace quorl::test {

// A 24-bit BMP of one colour that is not the transparent black.
inline void WriteBmp(const std::filesystem::path& file, int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54u + std::uint32_t(row * height);
  std::vector<std::uint8_t> b(size, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + std::size_t(k)] = std::uint8_t(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, std::uint32_t(width));
  put32(22, std::uint32_t(height));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::size_t at = 54 + std::size_t(y * row + x * 3);
      b[at] = 40;
      b[at + 1] = 120;
      b[at + 2] = 250;
    }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Writes both sheets into the folder and builds the pool from them.
inline void InitTestExplosions(ExplosionPool& pool, engine::R3D& r3d, const std::filesystem::path& dir) {
  WriteBmp(dir / "test_small_sheet.bmp", 325, 195);  // 5 x 3 frames of 65
  WriteBmp(dir / "test_large_sheet.bmp", 500, 200);  // 5 x 2 frames of 100
  InitExplosions(pool, r3d, (dir / "test_small_sheet.bmp").string(), (dir / "test_large_sheet.bmp").string());
}

// Sets the length of the last frame so that PowerMonitor.Scale(1) is `step`.
inline void SetFrameStep(engine::R3D& r3d, double step) { r3d.core.lastFrameSeconds = step / 60.0; }

}  // namespace quorl::test
