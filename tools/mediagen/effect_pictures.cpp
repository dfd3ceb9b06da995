// Explosion sprite sheets, the window icon (and the desktop icons drawn like it) and the mouse pointer.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "art.hpp"
#include "media.hpp"

namespace mediagen {
namespace {

Rgb fireColour(float heat) {
  // Black, deep red, orange, yellow, white as the heat rises.
  heat = std::clamp(heat, 0.f, 1.f);
  if (heat < 0.3f) return rgb(0.6f, 0.08f, 0.02f) * (heat / 0.3f);
  if (heat < 0.6f) return mix(rgb(0.6f, 0.08f, 0.02f), rgb(1.f, 0.45f, 0.08f), (heat - 0.3f) / 0.3f);
  if (heat < 0.85f) return mix(rgb(1.f, 0.45f, 0.08f), rgb(1.f, 0.85f, 0.3f), (heat - 0.6f) / 0.25f);
  return mix(rgb(1.f, 0.85f, 0.3f), rgb(1.f, 1.f, 0.9f), (heat - 0.85f) / 0.15f);
}

// One frame: a fireball that swells, flares and burns out; drawn for additive use on black.
void fireFrame(Canvas& c, int x0, int y0, int size, float p, uint32_t seed) {
  const float cx = float(x0) + size / 2.f, cy = float(y0) + size / 2.f;
  const float radius = size * 0.33f * (0.3f + 0.7f * std::sqrt(p));  // turbulence reaches 1.4 radius
  const float flare = p < 0.15f ? 0.5f + p / 0.3f : std::pow(1 - (p - 0.15f) / 0.85f, 1.3f);
  for (int y = y0; y < y0 + size; ++y)
    for (int x = x0; x < x0 + size; ++x) {
      float dx = (float(x) + 0.5f - cx) / radius, dy = (float(y) + 0.5f - cy) / radius;
      float d = std::hypot(dx, dy);
      float ang = std::atan2(dy, dx);
      float turb = fbm((ang + 3.1416f) * 1.6f, d * 3 - p * 4, 10, 3, seed);
      float edge = 1 - d + (turb - 0.5f) * 0.8f;
      if (edge <= 0) continue;
      float heat = std::clamp(edge * 1.6f, 0.f, 1.f) * flare * (1.1f - 0.5f * p);
      Rgb col = fireColour(heat);
      // Sparks and smoke take over as it burns out.
      float smoke = std::clamp(edge * 2, 0.f, 1.f) * p * 0.12f * (1 - p);
      c.add(x, y, col + rgb(0.25f, 0.2f, 0.18f) * smoke, 1);
    }
  Rng rng(seed + 9);
  for (int s = 0; s < 10; ++s) {
    float a = rng.range(0, 6.283f), v = rng.range(0.4f, 1.f);
    float r = radius * (0.6f + 0.9f * p * v);
    float sx = cx + std::cos(a) * r, sy = cy + std::sin(a) * r;
    if (sx > float(x0) + 2 && sx < float(x0 + size - 2) && sy > float(y0) + 2 && sy < float(y0 + size - 2))
      c.glowDisc(sx, sy, 3.f, rgb(1, 0.7f, 0.3f), 0.9f * flare);
  }
}

Canvas sheet(int frame, int across, int rows, uint32_t seed) {
  Canvas c(frame * across, frame * rows);
  const int frames = across * rows;
  for (int i = 0; i < frames; ++i)
    fireFrame(c, (i % across) * frame, (i / across) * frame, frame, (float(i) + 0.5f) / float(frames), seed);
  c.clamp();
  c.keyCut(3.f / 255.f);
  return c;
}

}  // namespace

Canvas iconDrawing(int size, Mask* alpha) {
  // Laid out on a 32-unit square, so the window icon keeps its exact pixels at 32.
  const float k = float(size) / 32.f;
  const Rgb sea = rgb(0.05f, 0.30f, 0.42f);
  Canvas c(size, size);
  if (alpha) {
    // The disc's soft edge goes into the alpha, its colour stays whole up to the rim.
    *alpha = Mask(size, size);
    c.fillRect(0, 0, size, size, sea);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float d = std::hypot(float(x) + 0.5f - 16 * k, float(y) + 0.5f - 16 * k);
        alpha->at(x, y) = std::clamp(15.5f * k - d + 0.5f, 0.f, 1.f);
      }
  } else {
    c.disc(16 * k, 16 * k, 15.5f * k, sea);
  }
  c.frame(1 * k, 1 * k, 31 * k, 31 * k, 15 * k, 1.5f * k, pal::glowTeal);
  subSilhouette(c, 16 * k, 19 * k, 22 * k, rgb(1.f, 0.75f, 0.25f));
  c.clamp();
  return c;
}

bool writeIcons(const std::string& dir) {
  bool ok = true;
  for (int size : kIconSizes) {
    Mask alpha;
    Canvas c = iconDrawing(size, &alpha);
    std::string sub = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(sub, ec);
    ok = c.writePng(sub + "/quorl.png", &alpha) && ok;
  }
  return ok;
}

void makeEffectPictures(MediaSet& m) {
  m.picture("explo1_65x65", sheet(65, 3, 3, 31));
  m.picture("explo2_500x200", sheet(100, 5, 2, 47));

  {  // Window icon: pure black corners are transparent.
    Canvas c = iconDrawing(32, nullptr);
    c.keyCut(14.f / 255.f);
    m.picture("icon", c);
  }
  {  // Pointer: an arrow whose tip is the top-left pixel.
    Canvas c(32, 32);
    std::vector<std::pair<float, float>> arrow{{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 16}, {17, 16}};
    c.polygon(arrow, rgb(0.05f, 0.25f, 0.32f));
    std::vector<std::pair<float, float>> inner{{1.5f, 3.5f}, {1.5f, 18.5f}, {6.5f, 14.5f}, {10.5f, 23}, {12, 22.3f}, {8, 14}, {13.5f, 14}};
    c.polygon(inner, rgb(0.6f, 1.f, 1.f));
    c.at(0, 0) = rgb(0.6f, 1.f, 1.f);
    c.clamp();
    c.keyCut(14.f / 255.f);
    m.picture("pointer", c);
  }
}

}  // namespace mediagen
