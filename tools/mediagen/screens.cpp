/*
 * Composes the generated pictures into 800 by 600 canvases and writes each as a PNG: a menu, a
 * mission list and two level screens. Every screen is built from the back forwards, because a
 * later put covers, tints or brightens what is already on the canvas. A name the set lacks is
 * skipped without a message, so a preview may come out with a gap. The canvas is clamped just
 * before it is written.
 */
#include "screens.hpp"

#include <algorithm>

namespace mediagen {
namespace {

const Canvas* find(const MediaSet& m, const std::string& name) {
  for (auto& [n, c] : m.pictures)
    if (n == name) return &c;
  return nullptr;
}

enum class Mode { Opaque, Keyed, Additive, KeyedHalf };

// Only the width can be stretched, by picking source columns: a picture 100 wide drawn with w =
// 200 reads column 75 for x = 150. Rows are copied one to one, and a negative w keeps the
// picture's own width.
void put(Canvas& screen, const MediaSet& m, const std::string& name, int x0, int y0, Mode mode, int w = -1,
         float tint = 1) {
  const Canvas* c = find(m, name);
  if (!c) return;
  int dw = w < 0 ? c->width() : w;
  for (int y = 0; y < c->height(); ++y)
    for (int x = 0; x < dw; ++x) {
      int sx = w < 0 ? x : x * c->width() / std::max(1, dw);
      const Rgb& p = c->at(sx, y);
      int X = x0 + x, Y = y0 + y;
      // Clipping here lets callers place pictures partly off the screen, at negative positions for
      // instance.
      if (!screen.inside(X, Y)) continue;
      // The black key is tested on the untinted pixel, so a tint that darkens a colour cannot make
      // it transparent.
      bool key = c->byte(p.r) == 0 && c->byte(p.g) == 0 && c->byte(p.b) == 0;
      Rgb v = p * tint;
      switch (mode) {
        case Mode::Opaque: screen.at(X, Y) = v; break;
        case Mode::Keyed: if (!key) screen.at(X, Y) = v; break;
        case Mode::KeyedHalf: if (!key) screen.blend(X, Y, v, 0.5f); break;
        case Mode::Additive: screen.add(X, Y, v, 1); break;
      }
    }
}

}  // namespace

void writeScreenPreviews(MediaSet& m, const std::string& dir) {
  {
    Canvas s(800, 600);
    put(s, m, "back", 0, 0, Mode::Opaque);
    put(s, m, "pruh1", 0, -2, Mode::Additive);
    put(s, m, "pruh2", 0, 520, Mode::Additive);
    put(s, m, "menua", 20, 150, Mode::Opaque);
    put(s, m, "autori", 400, 250, Mode::Opaque);
    put(s, m, "smal1", 0, 362, Mode::Keyed);
    s.clamp();
    s.writePng(dir + "/screen_menu.png");
  }
  {
    Canvas s(800, 600);
    put(s, m, "back", 0, 0, Mode::Opaque);
    put(s, m, "pruh1", 0, -2, Mode::Additive);
    put(s, m, "pruh2", 0, 520, Mode::Additive);
    put(s, m, "menu2", 20, 150, Mode::Opaque);
    put(s, m, "misemenu3", 350, 170, Mode::Opaque);
    put(s, m, "smal6", 0, 362, Mode::Keyed);
    // The click rectangles of the mission rows and the left entries, outlined.
    for (int k = 0; k < 5; ++k) s.frame(360, float(180 + 60 * k), 800, float(230 + 60 * k), 0, 1, rgb(1, 0, 1), 0.8f);
    // Each triple is top, bottom and right edge; the left edge is 45 for all.
    for (auto [y1, y2, x2] : {std::tuple{175, 200, 300}, {205, 230, 220}, {235, 260, 300}, {265, 290, 220}})
      s.frame(45, float(y1), float(x2), float(y2), 0, 1, rgb(1, 0, 1), 0.8f);
    s.clamp();
    s.writePng(dir + "/screen_missions.png");
  }
  for (int set = 1; set <= 2; ++set) {
    Canvas s(800, 600);
    const std::string n = std::to_string(set);
    // The second level shows its map from column 500 on, dimmed to 0.7.
    put(s, m, "mapa" + n, set == 1 ? 0 : -500, 0, Mode::Opaque, -1, set == 1 ? 1.f : 0.7f);
    put(s, m, "voda", 0, 65, Mode::Additive);
    put(s, m, n + "v1", -300, 548, Mode::Keyed);
    put(s, m, n + "v2", -700, 550, Mode::Keyed);
    put(s, m, "opt", -2, 560, Mode::KeyedHalf);
    put(s, m, "green", 6, 563, Mode::Keyed, 200);
    put(s, m, "blue", 6, 578, Mode::Keyed, 120);
    put(s, m, "panel", 400, 543, Mode::KeyedHalf);
    put(s, m, "message", 415, 563, Mode::Keyed);
    m.font.draw(s, "Enemy boats! Sink them", 485, 570, TextStyle{15, false, rgb(1, 1, 1), rgb(1, 1, 1), rgb(0, 0, 0), 0, 1, Align::Left});
    if (set == 1) put(s, m, "h", 320, 278, Mode::Keyed);
    else put(s, m, "go", 200, 100, Mode::Additive);
    for (int y = 0; y < 600; ++y)  // mark world y 80 (screen 81) and the seabed (screen 540)
      for (int x : {0, 1, 2}) s.at(x, y) = (y == 81 || y == 540) ? rgb(1, 0, 1) : s.at(x, y);
    s.clamp();
    s.writePng(dir + "/screen_level" + n + ".png");
  }
}

}  // namespace mediagen
