#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/backend.hpp"

namespace quorl::engine {

// The frame last presented by the window backend, RGBA rows top first, at
// the window's drawn size (800 x 600 times the scale). False for other backends.
bool ReadPixels(Backend& backend, std::vector<std::uint8_t>& rgba, int& width, int& height);

// What the renderer holds on the GPU: pictures and rendered text lines.
struct RenderStats {
  std::size_t textures = 0, texts = 0;
  std::size_t uploads = 0;  // pictures sent to the GPU since the start
  std::size_t plated = 0;   // pictures of the last frame put together in memory
};
bool GetRenderStats(Backend& backend, RenderStats& stats);

// For tests: with false, every picture is drawn on the GPU, even where a
// software rasteriser would put it together in memory. False for other backends.
bool UsePlate(Backend& backend, bool on);

// Writes RGBA rows (top first) as PNG.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error);

}  // namespace quorl::engine
