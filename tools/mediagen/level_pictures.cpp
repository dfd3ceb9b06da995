// The level's pictures: backdrops, water layers, panels, bars and the end-of-play pictures.
#include <cmath>
#include <string>
#include <vector>

#include "art.hpp"
#include "media.hpp"
#include "picture_words.hpp"

namespace mediagen {
namespace {

constexpr int kPeriod = 1200;     // the course repeats every 1200 pixels
constexpr int kScrollW = 2400;    // wide enough to cover the screen at every offset
constexpr int kSurfaceY = 81;     // world y 80 on screen
constexpr float kKey = 14.f / 255.f;
constexpr int kGameOverW = 580;
constexpr int kWarningW = 160, kWarningH = 86, kWarningClear = 22;  // clear rows above the warning's box

Canvas repeated(const Canvas& tile) {
  Canvas c(kScrollW, tile.height());
  c.draw(tile, 0, 0);
  c.repeatColumns(kPeriod);
  return c;
}

void rock(Canvas& c, float cx, float base, float w, float h, Rgb col, uint32_t seed) {
  std::vector<std::pair<float, float>> pts;
  for (int i = 0; i <= 16; ++i) {
    float t = float(i) / 16.f;
    float x = cx - w / 2 + w * t;
    float bump = 0.6f + 0.4f * valueNoise(t * 5, 0, 0, seed);
    pts.push_back({x, base - h * std::sin(t * 3.14159f) * bump});
  }
  pts.push_back({cx + w / 2, base + 4});
  pts.push_back({cx - w / 2, base + 4});
  c.polygon(pts, col, 1, true);
  // Lit from above: a rim of light along the top.
  for (size_t i = 1; i + 2 < pts.size(); ++i)
    c.line(pts[i - 1].first, pts[i - 1].second + 1.5f, pts[i].first, pts[i].second + 1.5f, 2,
           col * 1.8f + rgb(0.02f, 0.05f, 0.05f), 0.6f, true);
}

void kelp(Canvas& c, float x, float base, float h, Rgb col, uint32_t seed) {
  Rng rng(seed);
  float phase = rng.range(0, 6.28f);
  for (float t = 0; t < 1; t += 0.02f) {
    float y0 = base - h * t, y1 = base - h * (t + 0.02f);
    float x0 = x + 8 * std::sin(phase + t * 7) * t, x1 = x + 8 * std::sin(phase + (t + 0.02f) * 7) * (t + 0.02f);
    c.line(x0, y0, x1, y1, 3.5f * (1 - t * 0.6f), col, 1, true);
    if (int(t * 50) % 6 == 0) c.disc(x1 + 4, y1, 3, col * 1.2f, 1, true);
  }
}

void seabed(Canvas& c, float top, Rgb col, uint32_t seed) {
  std::vector<std::pair<float, float>> pts{{0, float(c.height())}};
  for (int x = 0; x <= c.width(); x += 8)
    pts.push_back({float(x), top - 18 * fbm(float(x) / 150.f, 3, c.width() / 150, 3, seed)});
  pts.push_back({float(c.width()), float(c.height())});
  c.polygon(pts, col, 1, true);
  for (int y = int(top) - 20; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      float n = fbm(float(x) / 6.f, float(y) / 6.f, c.width() / 6, 2, seed + 3);
      if (c.at(x, y).r > 0.05f) c.at(x, y) = c.at(x, y) * (0.85f + 0.3f * n);
    }
}

Canvas openSea() {
  Canvas c(kPeriod, 600);
  underwater(c, kSurfaceY, 101, true);
  skyBand(c, kSurfaceY);
  Rng rng(7);
  // Far rocks, pale with distance; near rocks darker.
  for (int i = 0; i < 9; ++i)
    rock(c, rng.range(0, kPeriod), 560, rng.range(120, 260), rng.range(60, 150), rgb(0.05f, 0.20f, 0.27f), 10 + i);
  for (int i = 0; i < 24; ++i)
    kelp(c, rng.range(0, kPeriod), 560, rng.range(60, 180), rgb(0.08f, 0.30f, 0.16f), 40 + i);
  seabed(c, 548, rgb(0.32f, 0.30f, 0.22f), 5);
  for (int i = 0; i < 14; ++i)
    rock(c, rng.range(0, kPeriod), 580, rng.range(40, 110), rng.range(20, 50), rgb(0.10f, 0.14f, 0.16f), 70 + i);
  // Fish shoals far off.
  for (int s = 0; s < 4; ++s) {
    float sx = rng.range(0, kPeriod), sy = rng.range(160, 420);
    for (int f = 0; f < 14; ++f) {
      float fx = sx + rng.range(-50, 50), fy = sy + rng.range(-20, 20);
      c.polygon({{fx - 5, fy}, {fx + 4, fy - 2}, {fx + 6, fy}, {fx + 4, fy + 2}}, rgb(0.3f, 0.55f, 0.6f), 0.7f, true);
    }
  }
  c.clamp();
  return c;
}

Canvas industrial() {
  Canvas c(kPeriod, 600);
  underwater(c, kSurfaceY, 202, true, 0.6f);
  skyBand(c, kSurfaceY);
  // Darker, murkier water than the open sea.
  for (int y = kSurfaceY + 3; y < 600; ++y)
    for (int x = 0; x < kPeriod; ++x) c.at(x, y) = c.at(x, y) * 0.55f + rgb(0.02f, 0.035f, 0.015f);
  Rng rng(9);
  Rgb steel = rgb(0.10f, 0.16f, 0.18f), rust = rgb(0.30f, 0.16f, 0.08f);
  // Pipelines running along the course, with flanges.
  for (int p = 0; p < 3; ++p) {
    float y = 420.f + 45.f * float(p);
    for (int x = 0; x < kPeriod; x += 4) c.line(float(x), y, float(x + 5), y, 14.f - 3 * float(p), steel * (1 + 0.3f * float(p)), 1, true);
    for (int x = 0; x < kPeriod; x += 4) c.line(float(x), y - 4, float(x + 5), y - 4, 2, rgb(0.25f, 0.35f, 0.38f), 0.8f, true);
    for (int x = int(rng.range(0, 100)); x < kPeriod; x += 160) c.fillRect(x, int(y) - 10, x + 8, int(y) + 10, rust);
  }
  // Wrecks: tilted hulls settled into the mud.
  for (int w = 0; w < 3; ++w) {
    float cx = 200.f + 400.f * float(w) + rng.range(-60, 60), base = 545;
    float len = rng.range(200, 300), tilt = rng.range(-0.15f, 0.15f);
    std::vector<std::pair<float, float>> hull{{cx - len / 2, base - 10}, {cx + len / 2, base - 40},
                                              {cx + len / 2 - 30, base + 10}, {cx - len / 2 + 20, base + 10}};
    for (auto& [x, y] : hull) y += (x - cx) * tilt;
    c.polygon(hull, rgb(0.12f, 0.10f, 0.09f), 1, true);
    c.polygon({{cx - 40, base - 20 - 40 * tilt}, {cx - 30, base - 70}, {cx + 20, base - 70}, {cx + 30, base - 25}},
              rgb(0.14f, 0.11f, 0.09f), 1, true);
    for (int k = 0; k < 5; ++k) c.disc(cx - len / 3 + float(k) * len / 6, base - 14 + (float(k) * len / 6 - len / 3) * tilt, 4, rgb(0.03f, 0.05f, 0.06f), 1, true);
  }
  // Girders of an old rig.
  for (int g = 0; g < 4; ++g) {
    float x = rng.range(0, kPeriod);
    c.line(x, 560, x + 20, 200, 6, steel, 1, true);
    c.line(x + 80, 560, x + 60, 200, 6, steel, 1, true);
    for (float y = 240; y < 560; y += 70) c.line(x + 5, y, x + 75, y + 60, 3, steel, 1, true);
  }
  seabed(c, 555, rgb(0.18f, 0.17f, 0.13f), 8);
  c.clamp();
  return c;
}

// Foreground strips in front of the boats: colour-keyed, black above the ridge.
Canvas waterLayer(int h, bool industrialSet, bool nearer) {
  Canvas c(kPeriod, h);
  uint32_t seed = (industrialSet ? 300u : 200u) + (nearer ? 1u : 0u);
  Rgb col = industrialSet ? rgb(0.16f, 0.14f, 0.11f) : rgb(0.36f, 0.32f, 0.22f);
  if (nearer) col = col * 0.7f;
  std::vector<std::pair<float, float>> pts{{0, float(h)}};
  for (int x = 0; x <= kPeriod; x += 6)
    pts.push_back({float(x), float(h) * (nearer ? 0.55f : 0.45f) - float(h) * 0.35f * fbm(float(x) / 80.f, 1, kPeriod / 80, 3, seed)});
  pts.push_back({float(kPeriod), float(h)});
  c.polygon(pts, col, 1, true);
  Rng rng(seed);
  for (int i = 0; i < 30; ++i) {
    float x = rng.range(0, kPeriod), r = rng.range(5, nearer ? 16 : 11);
    Rgb rc = industrialSet ? (i % 3 == 0 ? rgb(0.32f, 0.17f, 0.08f) : rgb(0.2f, 0.22f, 0.24f)) : rgb(0.22f, 0.24f, 0.25f);
    c.disc(x, float(h) - r * 0.6f - rng.range(0, float(h) * 0.3f), r, rc * (nearer ? 0.8f : 1.f), 1, true);
    c.disc(x - r * 0.3f, float(h) - r * 0.9f - 0, r * 0.3f, rc * 1.5f, 0.5f, true);
  }
  if (!industrialSet)
    for (int i = 0; i < 18; ++i) kelp(c, rng.range(0, kPeriod), float(h), rng.range(20, float(h) * 0.9f), rgb(0.10f, 0.36f, 0.18f), seed + 50 + i);
  else
    for (int i = 0; i < 6; ++i) {
      float x = rng.range(0, kPeriod);
      c.line(x, float(h), x + 40, float(h) * 0.4f, 8, rgb(0.22f, 0.24f, 0.26f), 1, true);
    }
  c.clamp();
  c.keyCut(kKey);
  return c;
}

Canvas surfaceLight() {
  // Additive over the backdrop: the glitter of the surface and caustics just below it.
  Canvas c(800, 120);
  const int line = kSurfaceY - 65;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 800; ++x) {
      float d = float(y - line);
      float glint = std::exp(-d * d / 6.f) * 0.35f;
      float caustic = 0;
      if (d > 0) {
        float n = valueNoise(float(x) / 14.f, float(y) / 9.f, 0, 77);
        caustic = std::pow(std::max(0.f, 1 - std::abs(n - 0.5f) * 6), 2.f) * 0.07f * std::exp(-d / 30.f);
      }
      c.add(x, y, rgb(0.6f, 0.9f, 1.f), glint + caustic);
    }
  c.clamp();
  return c;
}


// Additive: bright on black; the middle stays dark for the texts drawn over it. Each of
// title, sub and hint is written in every language the table gives the picture, English
// first: a title on one line when both fit it, else one line each.
Canvas endPicture(MediaSet& m, const std::string& name, int w, int h, bool warm, int titleY, int subY, int hintY,
                  int titleSize = 34) {
  Say say(name);
  Canvas c(w, h);
  c.frame(3, 3, float(w - 3), float(h - 3), 14, 2, warm ? pal::amber : pal::glowTeal, 0.55f);
  std::vector<std::string> titles = say.all("title");
  std::string joined;
  for (const auto& t : titles) joined += (joined.empty() ? "" : kApart) + t;
  int size = titleSize;
  while (size > 24 && m.font.width(joined, size, true) > w - 40) --size;
  if (m.font.width(joined, size, true) <= w - 40) titles = {joined};
  size = titleSize;
  for (const auto& t : titles)
    while (size > 12 && m.font.width(t, size, true) > w - 40) --size;
  float y = float(titleY);
  for (const auto& t : titles) {
    m.font.draw(c, t, w / 2.f, y + float(titleSize - size) / 2, warm ? warmStyle(size) : titleStyle(size), true);
    y += float(size) + 8;
  }
  y = float(subY);
  for (const auto& t : say.all("sub")) m.font.draw(c, t, w / 2.f, y, titleStyle(18), true), y += 24;
  y = float(hintY);
  for (const auto& t : say.all("hint")) m.font.draw(c, t, w / 2.f, y, titleStyle(15), true), y += 21;
  c.clamp();
  c.keyCut(2.f / 255.f);
  return c;
}

// The little hull of the bars' labels: the boat itself.
void hullSign(Canvas& c, float cx, float cy, float len, Rgb colour) { subSilhouette(c, cx, cy, len, colour); }

// A bar's label without words: the boat for the hull, the symbol of oxygen.
Canvas barLabel(MediaSet& m, const std::string& name, Rgb colour) {
  Canvas c(80, 16);
  if (name == "health") {
    hullSign(c, 40, 10, 30, colour);
  } else {
    TextStyle s = titleStyle(12, Align::Center);
    s.top = colour;
    s.bottom = colour * 0.8f;
    s.glowStrength = 0.3f;
    m.font.draw(c, Say(name).sign("oxygen"), 40, 0, s);
  }
  c.clamp();
  c.keyCut(kKey);
  return c;
}

void bar(MediaSet& m, const std::string& name, Rgb col) {
  Canvas c(241, 10);
  for (int y = 0; y < 10; ++y) {
    float k = 1.15f - std::abs(float(y) - 3.f) * 0.09f;
    for (int x = 0; x < 241; ++x) c.at(x, y) = col * k;
  }
  c.clamp();
  m.picture(name, c);
}

}  // namespace

void makeLevelPictures(MediaSet& m) {
  m.picture("mapa1", repeated(openSea()));
  m.picture("mapa2", repeated(industrial()));
  m.picture("1v1", repeated(waterLayer(55, false, false)));
  m.picture("1v2", repeated(waterLayer(50, false, true)));
  m.picture("2v1", repeated(waterLayer(55, true, false)));
  m.picture("2v2", repeated(waterLayer(50, true, true)));
  m.picture("voda", surfaceLight());

  {  // Message panel at (400, 543): marker at x 415, text from x 485.
    Canvas c(400, 57);
    c.roundedRect(2, 2, 420, 70, 12, rgb(0.06f, 0.16f, 0.24f));
    c.frame(2, 2, 420, 70, 12, 2, pal::glowTeal, 0.8f);
    c.fillRect(78, 12, 80, 52, rgb(0.15f, 0.45f, 0.55f));
    c.clamp();
    c.keyCut(kKey);
    m.picture("panel", c);
  }
  {  // Status panel at (-2, 560): bar troughs under the bars at x 6 and y 563 and 578,
     // each labelled by a sign: the boat's hull (green bar) and oxygen (blue bar).
    Canvas c(340, 40);
    c.roundedRect(-20, 0, 338, 60, 10, rgb(0.06f, 0.16f, 0.24f));
    c.frame(-20, 0, 338, 60, 10, 2, pal::glowTeal, 0.8f);
    c.fillRect(7, 2, 251, 14, rgb(0.10f, 0.10f, 0.12f));
    c.fillRect(7, 17, 251, 29, rgb(0.10f, 0.10f, 0.12f));
    hullSign(c, 280, 11, 26, rgb(0.5f, 1, 0.5f));
    TextStyle s = titleStyle(12, Align::Center);
    s.top = rgb(0.5f, 0.8f, 1);
    s.bottom = s.top * 0.8f;
    s.glowStrength = 0.3f;
    m.font.draw(c, Say("opt").sign("oxygen"), 280, 16, s);
    c.clamp();
    c.keyCut(kKey);
    m.picture("opt", c);
  }
  {  // The marker beside a message: a sonar blip.
    Canvas c(60, 30);
    c.roundedRect(1, 1, 59, 29, 6, rgb(0.05f, 0.25f, 0.30f));
    for (int r = 1; r <= 3; ++r) c.frame(30.f - 8 * r, 15.f - 5 * r, 30.f + 8 * r, 15.f + 5 * r, 5.f * r, 1.5f, pal::glowTeal, 1.f - 0.2f * r);
    c.disc(30, 15, 3, pal::amber);
    c.clamp();
    c.keyCut(kKey);
    m.picture("message", c);
  }
  m.picture("health", barLabel(m, "health", rgb(0.5f, 1, 0.5f)));
  m.picture("oxygen", barLabel(m, "oxygen", rgb(0.5f, 0.8f, 1)));
  bar(m, "blue", rgb(0.2f, 0.55f, 1.f));
  bar(m, "green", rgb(0.25f, 0.9f, 0.35f));
  {  // Low-oxygen warning at (320, 278). Its top rows stay clear (the colour key), so
     // over the statistics after a death its box starts below their last line, which
     // ends at y 298; the rest of the screen sees the box just below where it stood.
    Canvas c(kWarningW, kWarningH);
    Say say("h");
    const float top = float(kWarningClear);
    c.roundedRect(1, top, float(kWarningW - 1), float(kWarningH - 1), 8, rgb(0.35f, 0.05f, 0.04f));
    c.frame(1, top, float(kWarningW - 1), float(kWarningH - 1), 8, 2, pal::red, 1);
    TextStyle s = warmStyle(15);
    s.glow = pal::red;
    m.font.draw(c, say.en("title"), kWarningW / 2.f, top + 4, s);
    m.font.draw(c, say.cs("title"), kWarningW / 2.f, top + 22, s);
    TextStyle t = titleStyle(11);
    t.bold = false;
    m.font.draw(c, say.en("hint") + kApart + say.cs("hint"), kWarningW / 2.f, top + 41, t);
    c.clamp();
    c.keyCut(kKey);
    m.picture("h", c);
  }
  m.picture("pause", endPicture(m, "pause", 400, 200, false, 34, 0, 114));
  // Game over at (200, 100): the statistics are written from x 350 (and at x 150 and 250)
  // over y 140 to 298, their longest line running to about x 765; the picture reaches x 780.
  // The title stays above y 36, clear of the first statistics line at y 40.
  m.picture("go", endPicture(m, "go", kGameOverW, 300, true, 4, 0, 240, 26));
  m.picture("totalwina", endPicture(m, "totalwina", 400, 300, true, 40, 150, 226));
  for (int k = 2; k <= 5; ++k) {
    m.picture("mise" + std::to_string(k) + "a", endPicture(m, "mise" + std::to_string(k) + "a", 400, 300, true, 80, 130, 230));
    m.picture("mise" + std::to_string(k), endPicture(m, "mise" + std::to_string(k), 400, 300, true, 80, 130, 230));
  }
}

}  // namespace mediagen
