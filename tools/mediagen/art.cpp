/*
 * Paints water, sky, panels, menu entries and a submarine straight into the caller's Canvas, and
 * prepares text styles for Lettering. Painting starts with base colours and then adds or blends
 * light and detail over them. Water and sky meet at surfaceY, and skyBand also brightens a few
 * rows below it, so underwater has to run first or it overwrites that part of the bright line.
 */
#include "art.hpp"

#include "media.hpp"

#include <algorithm>
#include <cmath>

namespace mediagen {

void underwater(Canvas& c, int surfaceY, uint32_t seed, bool wrap, float rays) {
  const int w = c.width(), h = c.height();
  for (int y = std::max(0, surfaceY); y < h; ++y) {
    float t = float(y - surfaceY) / float(std::max(1, h - surfaceY));
    Rgb col = t < 0.35f ? mix(pal::teal, pal::ocean, t / 0.35f) : mix(pal::ocean, pal::deep, (t - 0.35f) / 0.65f);
    for (int x = 0; x < w; ++x) c.at(x, y) = col;
  }
  // Light shafts: slanted, soft bands whose strength follows periodic noise.
  const int period = wrap ? w : 0;
  for (int y = std::max(0, surfaceY); y < h; ++y) {
    float depth = float(y - surfaceY) / float(std::max(1, h - surfaceY));
    float fade = std::pow(1 - depth, 1.8f) * 0.22f * rays;
    for (int x = 0; x < w; ++x) {
      // Adding 0.35 of the depth slants the bands: 100 rows further down, the same noise value
      // lies 35 pixels further left.
      float sx = float(x) + float(y - surfaceY) * 0.35f;
      float n = wrap ? valueNoise(sx / 60.f, 0.5f, period / 60, seed) : valueNoise(sx / 60.f, 0.5f, 0, seed);
      // Noise up to 0.45 gives no shaft and the rest is stretched to 0 to 1, so 0.725 becomes 0.5
      // and, after the power, about 0.35.
      float shaft = std::pow(std::max(0.f, n - 0.45f) / 0.55f, 1.5f);
      c.add(x, y, rgb(0.45f, 0.85f, 0.95f), shaft * fade);
      float murk = fbm(float(x) / 90.f, float(y) / 70.f, wrap ? period / 90 : 0, 3, seed + 7);
      // Canvas::add ignores amounts of zero or less, so murk shows just where it exceeds 0.5, as a
      // faint lightening.
      c.add(x, y, rgb(0.02f, 0.08f, 0.10f), (murk - 0.5f) * 0.8f);
    }
  }
  // Specks of plankton.
  Rng rng(seed);
  // One speck per 900 pixels of water, 533 for an 800 by 600 picture with surfaceY 0. A surface
  // below the picture gives a negative count and no specks.
  int specks = w * (h - surfaceY) / 900;
  for (int i = 0; i < specks; ++i) {
    float x = rng.range(0, float(w)), y = rng.range(float(surfaceY), float(h));
    float b = rng.range(0.05f, 0.25f) * (1 - (y - float(surfaceY)) / float(h));
    c.add(int(x), int(y), rgb(0.6f, 0.9f, 1.f), b, wrap);
  }
}

void skyBand(Canvas& c, int surfaceY) {
  for (int y = 0; y < std::min(surfaceY, c.height()); ++y) {
    float t = float(y) / float(std::max(1, surfaceY - 1));
    Rgb col = mix(pal::skyTop, rgb(0.85f, 0.93f, 1.f), std::pow(t, 1.6f));
    for (int x = 0; x < c.width(); ++x) c.at(x, y) = col;
  }
  // Soft clouds, periodic across the width so scrolling skies stay seamless.
  const int period = std::max(1, c.width() / 100);
  for (int y = 0; y < std::min(surfaceY - 6, c.height()); ++y)
    for (int x = 0; x < c.width(); ++x) {
      float n = fbm(float(x) / 100.f, float(y) / 22.f, period, 4, 913);
      // Noise of 0.52 or less stays clear sky, and the cover thins towards the horizon: 0.62
      // halfway down gives 0.3 * 0.5 = 0.15.
      float k = std::clamp((n - 0.52f) * 3.f, 0.f, 1.f) * (1 - float(y) / float(surfaceY));
      c.blend(x, y, rgb(0.97f, 0.98f, 1.f), k * 0.8f);
    }
  // The bright line of the surface itself.
  for (int dy = -2; dy <= 3; ++dy) {
    int y = surfaceY + dy;
    if (y < 0 || y >= c.height()) continue;
    float k = dy <= 0 ? 0.9f - 0.25f * float(-dy) : 0.6f / float(dy);
    for (int x = 0; x < c.width(); ++x) c.add(x, y, rgb(0.8f, 0.97f, 1.f), k * 0.6f);
  }
}

void menuPanel(Canvas& c, float glow) {
  const float w = float(c.width()), h = float(c.height());
  for (int y = 0; y < c.height(); ++y) {
    float t = float(y) / h;
    for (int x = 0; x < c.width(); ++x) c.at(x, y) = mix(rgb(0.06f, 0.17f, 0.26f), rgb(0.02f, 0.07f, 0.13f), t);
  }
  // A diagonal sheen like glass.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      // d is zero on a line from 0.3 h at the left edge up to the top at x = 0.6 h; the light
      // falls to 1/e about 28 rows away from it.
      float d = float(x) * 0.5f + float(y) - h * 0.3f;
      c.add(x, y, rgb(0.2f, 0.5f, 0.6f), 0.05f * std::exp(-d * d / 800.f));
    }
  c.frame(2, 2, w - 2, h - 2, 3, 2.5f, pal::glowTeal, 0.75f * glow);
  c.frame(6, 6, w - 6, h - 6, 2, 1, rgb(0.15f, 0.45f, 0.55f), 0.6f);
}

TextStyle titleStyle(int size, Align align) {
  TextStyle s;
  s.size = size;
  s.align = align;
  s.top = rgb(1, 1, 1);
  s.bottom = rgb(0.65f, 0.92f, 1);
  s.glow = rgb(0.1f, 0.7f, 1);
  s.glowRadius = std::max(2, size / 7);
  return s;
}

TextStyle warmStyle(int size, Align align) {
  TextStyle s = titleStyle(size, align);
  s.top = rgb(1, 0.97f, 0.8f);
  s.bottom = rgb(1, 0.7f, 0.3f);
  s.glow = rgb(1, 0.45f, 0.1f);
  return s;
}

void menuEntry(Canvas& c, Lettering& f, const std::string& text, int x0, int y0, int x1, int y1, bool lit, int size) {
  Rgb bar = lit ? rgb(0.08f, 0.30f, 0.40f) : rgb(0.06f, 0.10f, 0.14f);
  c.roundedRect(float(x0), float(y0), float(x1), float(y1), 6, bar, 0.9f);
  c.frame(float(x0), float(y0), float(x1), float(y1), 6, 1.2f, lit ? pal::glowTeal : rgb(0.25f, 0.3f, 0.35f),
          lit ? 0.7f : 0.5f);
  TextStyle s = titleStyle(size, Align::Left);
  if (!lit) {
    s.top = rgb(0.45f, 0.5f, 0.55f);
    s.bottom = rgb(0.35f, 0.4f, 0.45f);
    s.glowStrength = 0.15f;
  }
  // An estimated line height of 1.2 times the size centres the text: size 19 gives 22, so a box
  // from y 100 to 140 draws at 109.
  int textH = size * 6 / 5;
  f.draw(c, text, float(x0 + 12), float((y0 + y1) / 2 - textH / 2), s);
}

void subSilhouette(Canvas& c, float cx, float cy, float len, Rgb col, float a, bool wrap) {
  float h = len * 0.16f;
  std::vector<std::pair<float, float>> hull;
  // Upper edge from bow to stern; y grows downwards, so the sine is subtracted. The stern half
  // tapers by up to 40 percent at its tip.
  for (int i = 0; i <= 24; ++i) {
    float t = float(i) / 24.f * 3.14159265f;
    float x = std::cos(t), y = std::sin(t);
    float rx = x > 0 ? len * 0.5f : len * 0.5f;
    hull.push_back({cx + rx * x * (x > 0 ? 1.f : 1.f), cy - h * y * (x < 0 ? 1 - 0.4f * -x : 1.f)});
  }
  // Back along the lower edge from stern to bow, 0.8 as deep, so the points form one closed
  // outline for polygon.
  for (int i = 0; i <= 24; ++i) {
    float t = 3.14159265f + float(i) / 24.f * 3.14159265f;
    hull.push_back({cx + len * 0.5f * std::cos(t), cy - h * 0.8f * std::sin(t) * (std::cos(t) < 0 ? 1 + 0.4f * std::cos(t) : 1.f)});
  }
  c.polygon(hull, col, a, wrap);
  c.polygon({{cx - len * 0.05f, cy - h * 0.9f}, {cx - len * 0.02f, cy - h * 2.1f}, {cx + len * 0.16f, cy - h * 2.1f},
             {cx + len * 0.2f, cy - h * 0.9f}},
            col, a, wrap);
  c.line(cx + len * 0.07f, cy - h * 2.1f, cx + len * 0.07f, cy - h * 2.9f, std::max(1.f, len * 0.015f), col, a, wrap);
  c.polygon({{cx - len * 0.5f, cy}, {cx - len * 0.6f, cy - h * 1.2f}, {cx - len * 0.52f, cy - h * 1.2f},
             {cx - len * 0.4f, cy}},
            col, a, wrap);
}

}  // namespace mediagen
