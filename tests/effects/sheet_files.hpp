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
#include "support/media_files.hpp"

namespace quorl::test {

// A 24-bit BMP of one colour that is not the transparent black.
inline void WriteBmp(const std::filesystem::path& file, int width, int height) {
  WriteBmp(file, width, height, engine::Color{250, 120, 40, 255});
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
