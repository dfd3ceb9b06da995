// A floating-point RGB picture with the few drawing tools the media need.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mediagen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};
inline Rgb rgb(float r, float g, float b) { return {r, g, b}; }
inline Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

// Small deterministic generator: the media must come out byte-identical on every run.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1Dull;
  }
  float uniform() { return float(next() >> 40) / float(1 << 24); }
  float range(float a, float b) { return a + (b - a) * uniform(); }

 private:
  uint64_t s_;
};

// Smooth value noise, periodic in x with the given period (in cells).
float valueNoise(float x, float y, int periodX, uint32_t seed);
float fbm(float x, float y, int periodX, int octaves, uint32_t seed);

struct Mask;

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, Rgb fill = {});
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb& at(int x, int y) { return px_[size_t(y) * w_ + x]; }
  const Rgb& at(int x, int y) const { return px_[size_t(y) * w_ + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  // Alpha-blend a colour into one pixel; wrapX makes x periodic (scrolling pictures).
  void blend(int x, int y, Rgb c, float a, bool wrapX = false);
  void add(int x, int y, Rgb c, float a, bool wrapX = false);
  void fillRect(int x0, int y0, int x1, int y1, Rgb c, float a = 1);
  void verticalGradient(int y0, int y1, Rgb top, Rgb bottom);
  void disc(float cx, float cy, float r, Rgb c, float a = 1, bool wrapX = false);
  void glowDisc(float cx, float cy, float r, Rgb c, float a, bool wrapX = false);
  void line(float x0, float y0, float x1, float y1, float width, Rgb c, float a = 1, bool wrapX = false);
  void roundedRect(float x0, float y0, float x1, float y1, float radius, Rgb c, float a = 1);
  void frame(float x0, float y0, float x1, float y1, float radius, float width, Rgb c, float a = 1);
  void polygon(const std::vector<std::pair<float, float>>& pts, Rgb c, float a = 1, bool wrapX = false);
  void draw(const Canvas& src, int dx, int dy);
  void clamp();
  // Colour-keyed pictures: pixels darker than the threshold become the pure black key, so no
  // dark fringe is left around soft edges; solid parts are drawn brighter than it.
  void keyCut(float threshold);
  // Copy column x to x + period so a scrolling picture repeats exactly.
  void repeatColumns(int period);

  // 24-bit uncompressed BMP, bottom-up rows.
  std::vector<uint8_t> bmpBytes() const;
  bool writeBmp(const std::string& path) const;
  bool writePng(const std::string& path) const;
  // With an alpha channel taken from the mask (the canvas's size).
  bool writePng(const std::string& path, const Mask* alpha) const;
  Canvas scaled(int w, int h) const;
  uint8_t byte(float v) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgb> px_;
};

// A grey mask (0..1) the size of a canvas: used for lettering and glow.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
  Mask() = default;
  Mask(int w_, int h_) : w(w_), h(h_), a(size_t(w_) * h_, 0.f) {}
  float& at(int x, int y) { return a[size_t(y) * w + x]; }
  float at(int x, int y) const { return a[size_t(y) * w + x]; }
  float get(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : at(x, y); }
  Mask blurred(int radius, int passes = 3) const;
};

}  // namespace mediagen
