/*
 * A small software painter: shapes are worked out per pixel as coverage from 0 to 1 and mixed into
 * float colours, then turned into bytes for BMP or PNG. Most drawing goes through blend or add,
 * which wrap x on request and drop whatever still lies outside, so shapes may hang over the edges.
 * Colours may pass 1 while painting and are limited by clamp or on export. The noise functions
 * depend on coordinates and seed alone, so the same input repeats the same picture.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <stb_image_write.h>

namespace mediagen {

namespace {
// Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products still
// give a fixed result.
uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
float lattice(int x, int y, int period, uint32_t seed) {
  // The second modulo brings negative columns into range: with period 8, x = -1 becomes 7, the
  // left neighbour of column 0.
  if (period > 0) x = ((x % period) + period) % period;
  return float(hash3(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF);
}
// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
float smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

// Blends the random values at the four corners of the cell around the point, so the result stays
// within 0 to 1. periodX counts cells, not pixels, and 0 means no repeat.
float valueNoise(float x, float y, int periodX, uint32_t seed) {
  int xi = int(std::floor(x)), yi = int(std::floor(y));
  float fx = smooth(x - float(xi)), fy = smooth(y - float(yi));
  float a = lattice(xi, yi, periodX, seed), b = lattice(xi + 1, yi, periodX, seed);
  float c = lattice(xi, yi + 1, periodX, seed), d = lattice(xi + 1, yi + 1, periodX, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float fbm(float x, float y, int periodX, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, periodX, seed + uint32_t(o) * 101u);
    norm += amp;
    x *= 2;
    y *= 2;
    // The period doubles along with the frequency, so each octave repeats over the same width as
    // the first. Dividing by norm at the end keeps the sum within 0 to 1; three octaves weigh 0.5
    // + 0.25 + 0.125 = 0.875. At least one octave is needed, or this divides zero by zero.
    periodX *= 2;
    amp *= 0.5f;
  }
  return sum / norm;
}

Canvas::Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(size_t(w) * h, fill) {}

void Canvas::blend(int x, int y, Rgb c, float a, bool wrapX) {
  if (wrapX) x = ((x % w_) + w_) % w_;
  if (!inside(x, y) || a <= 0) return;
  a = std::min(a, 1.f);
  Rgb& p = at(x, y);
  p = mix(p, c, a);
}

void Canvas::add(int x, int y, Rgb c, float a, bool wrapX) {
  if (wrapX) x = ((x % w_) + w_) % w_;
  if (!inside(x, y) || a <= 0) return;
  Rgb& p = at(x, y);
  // No upper limit here, so overlapping lights keep summing beyond 1 until clamp or byte cuts
  // them.
  p = p + c * a;
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, Rgb c, float a) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) blend(x, y, c, a);
}

void Canvas::verticalGradient(int y0, int y1, Rgb top, Rgb bottom) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
    // Dividing by one less than the row count gives the last row exactly the bottom colour: four
    // rows get 0, 1/3, 2/3 and 1. A single row gets the top colour.
    float t = y1 > y0 + 1 ? float(y - y0) / float(y1 - y0 - 1) : 0.f;
    Rgb c = mix(top, bottom, t);
    for (int x = 0; x < w_; ++x) at(x, y) = c;
  }
}

void Canvas::disc(float cx, float cy, float r, Rgb c, float a, bool wrapX) {
  int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
  int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      // The edge fades over one pixel: with r = 5, a pixel centre at distance 4.5 is fully
      // covered, at 5 half and at 5.5 not at all.
      float cov = std::clamp(r - d + 0.5f, 0.f, 1.f);
      if (cov > 0) blend(x, y, c, a * cov, wrapX);
    }
}

void Canvas::glowDisc(float cx, float cy, float r, Rgb c, float a, bool wrapX) {
  int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
  int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
      if (d >= 1) continue;
      float k = (1 - d) * (1 - d);
      add(x, y, c, a * k, wrapX);
    }
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgb c, float a, bool wrapX) {
  float minx = std::min(x0, x1) - width, maxx = std::max(x0, x1) + width;
  float miny = std::min(y0, y1) - width, maxy = std::max(y0, y1) + width;
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y)
    for (int x = int(std::floor(minx)); x <= int(std::ceil(maxx)); ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      // Position of the nearest point on the segment. Clamping it rounds the ends, and a segment
      // of no length becomes a dot.
      float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.f, 1.f) : 0.f;
      float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
      float cov = std::clamp(width / 2 - d + 0.5f, 0.f, 1.f);
      if (cov > 0) blend(x, y, c, a * cov, wrapX);
    }
}

namespace {
// Signed distance to the outline: negative inside, zero on the edge, positive outside. For a box
// from 0 to 20 with r = 5, the centre gives -10 and the corner point (0, 0) about 2.07, outside
// the rounding.
float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
  float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}
}  // namespace

void Canvas::roundedRect(float x0, float y0, float x1, float y1, float radius, Rgb c, float a) {
  for (int y = std::max(0, int(y0) - 1); y < std::min(h_, int(y1) + 2); ++y)
    for (int x = std::max(0, int(x0) - 1); x < std::min(w_, int(x1) + 2); ++x) {
      float d = roundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, x0, y0, x1, y1, radius);
      float cov = std::clamp(0.5f - d, 0.f, 1.f);
      if (cov > 0) blend(x, y, c, a * cov);
    }
}

void Canvas::frame(float x0, float y0, float x1, float y1, float radius, float width, Rgb c, float a) {
  for (int y = std::max(0, int(y0) - 1); y < std::min(h_, int(y1) + 2); ++y)
    for (int x = std::max(0, int(x0) - 1); x < std::min(w_, int(x1) + 2); ++x) {
      float d = roundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, x0, y0, x1, y1, radius);
      // The band lies wholly inside the outline: with width 3 it is solid around d = -1.5, half
      // covered at d = 0 and d = -3, and gone half a pixel further.
      float cov = std::clamp(0.5f - std::abs(d + width / 2) + width / 2, 0.f, 1.f);
      if (cov > 0) blend(x, y, c, a * cov);
    }
}

void Canvas::polygon(const std::vector<std::pair<float, float>>& pts, Rgb c, float a, bool wrapX) {
  if (pts.size() < 3) return;
  float miny = 1e9f, maxy = -1e9f;
  for (auto& p : pts) miny = std::min(miny, p.second), maxy = std::max(maxy, p.second);
  // Four sub-scanlines per row give soft enough edges.
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    std::vector<float> cover;
    std::vector<std::pair<int, float>> spans;
    for (int s = 0; s < 4; ++s) {
      float sy = float(y) + (float(s) + 0.5f) / 4;
      std::vector<float> xs;
      for (size_t i = 0; i < pts.size(); ++i) {
        auto [ax, ay] = pts[i];
        auto [bx, by] = pts[(i + 1) % pts.size()];
        // The half-open comparison counts a corner shared by two edges once when the outline
        // passes through it, and skips horizontal edges, so crossings pair up and by - ay is never
        // zero.
        if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        for (int x = int(std::floor(xs[i])); x <= int(std::floor(xs[i + 1])); ++x) {
          // Each sub-scanline adds up to a quarter per column: a span from 2.25 to 4.5 gives
          // columns 2, 3 and 4 shares of 0.75, 1 and 0.5, each divided by 4.
          float l = std::max(xs[i], float(x)), r = std::min(xs[i + 1], float(x + 1));
          if (r > l) spans.push_back({x, (r - l) / 4});
        }
      }
    }
    // Sorting brings the shares of a column together so that it is blended once. Four separate
    // blends of a quarter would reach just 1 - 0.75^4, about 0.68, instead of full cover.
    std::sort(spans.begin(), spans.end(), [](auto& p, auto& q) { return p.first < q.first; });
    for (size_t i = 0; i < spans.size();) {
      int x = spans[i].first;
      float cov = 0;
      while (i < spans.size() && spans[i].first == x) cov += spans[i++].second;
      blend(x, y, c, a * std::min(cov, 1.f), wrapX);
    }
  }
}

void Canvas::draw(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x)
      if (inside(x + dx, y + dy)) at(x + dx, y + dy) = src.at(x, y);
}

void Canvas::clamp() {
  for (auto& p : px_) p = {std::clamp(p.r, 0.f, 1.f), std::clamp(p.g, 0.f, 1.f), std::clamp(p.b, 0.f, 1.f)};
}

// The brightest channel decides, so with threshold 0.1 a dark blue of (0, 0, 0.12) survives.
void Canvas::keyCut(float threshold) {
  for (auto& p : px_)
    if (std::max({p.r, p.g, p.b}) < threshold) p = {};
}

// Columns are filled from left to right because later ones read copies: with period 100, column
// 250 takes 150, which already holds column 50.
void Canvas::repeatColumns(int period) {
  for (int y = 0; y < h_; ++y)
    for (int x = period; x < w_; ++x) at(x, y) = at(x - period, y);
}

uint8_t Canvas::byte(float v) const { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::vector<uint8_t> Canvas::bmpBytes() const {
  // BMP rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16.
  const int rowBytes = (w_ * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(rowBytes) * uint32_t(h_);
  // The zero fill also supplies the row padding and the header fields not set below, such as
  // compression 0 for plain pixels.
  std::vector<uint8_t> out(54 + dataSize, 0);
  auto put16 = [&](size_t at, uint16_t v) { out[at] = uint8_t(v), out[at + 1] = uint8_t(v >> 8); };
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w_));
  put32(22, uint32_t(h_));
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < h_; ++y) {
    // A positive height means the rows are stored bottom up, and each pixel goes in as blue,
    // green, red.
    uint8_t* row = out.data() + 54 + size_t(h_ - 1 - y) * rowBytes;
    for (int x = 0; x < w_; ++x) {
      const Rgb& p = at(x, y);
      row[x * 3 + 0] = byte(p.b);
      row[x * 3 + 1] = byte(p.g);
      row[x * 3 + 2] = byte(p.r);
    }
  }
  return out;
}

bool Canvas::writeBmp(const std::string& path) const {
  auto bytes = bmpBytes();
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

bool Canvas::writePng(const std::string& path) const { return writePng(path, nullptr); }

bool Canvas::writePng(const std::string& path, const Mask* alpha) const {
  const int n = alpha ? 4 : 3;
  // The mask is read with the same index as the pixels, so a different size is refused before
  // anything is written.
  if (alpha && (alpha->w != w_ || alpha->h != h_)) return false;
  std::vector<uint8_t> out(size_t(w_) * h_ * n);
  for (size_t i = 0; i < px_.size(); ++i) {
    out[i * n] = byte(px_[i].r);
    out[i * n + 1] = byte(px_[i].g);
    out[i * n + 2] = byte(px_[i].b);
    if (alpha) out[i * n + 3] = byte(alpha->a[i]);
  }
  return stbi_write_png(path.c_str(), w_, h_, n, out.data(), w_ * n) != 0;
}

Canvas Canvas::scaled(int w, int h) const {
  // Box filter: every source pixel lands in one destination pixel.
  Canvas out(w, h);
  std::vector<float> count(size_t(w) * h, 0.f);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      int dx = std::min(w - 1, int(int64_t(x) * w / w_)), dy = std::min(h - 1, int(int64_t(y) * h / h_));
      out.at(dx, dy) = out.at(dx, dy) + at(x, y);
      count[size_t(dy) * w + dx] += 1;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float c = count[size_t(y) * w + x];
      if (c > 0) out.at(x, y) = out.at(x, y) * (1 / c);
      else {
        // When enlarging, some pixels receive no source and take the nearest one instead: from
        // width 2 to 5 the sources land in columns 0 and 2, while 1, 3 and 4 copy sources 0, 1 and
        // 1.
        int sx = std::min(w_ - 1, x * w_ / w), sy = std::min(h_ - 1, y * h_ / h);
        out.at(x, y) = at(sx, sy);
      }
    }
  return out;
}

Mask Mask::blurred(int radius, int passes) const {
  Mask cur = *this;
  for (int p = 0; p < passes; ++p) {
    Mask tmp(w, h);
    for (int y = 0; y < h; ++y) {
      float acc = 0;
      for (int x = -radius; x <= radius; ++x) acc += cur.get(x, y);
      for (int x = 0; x < w; ++x) {
        tmp.at(x, y) = acc / float(2 * radius + 1);
        // Sliding the window adds the entering column and drops the leaving one, so the cost does
        // not grow with the radius. With radius 2 at x = 0 it covers -2 to 2, then adds 3 and
        // drops -2. The second half does the same down the columns of tmp.
        acc += cur.get(x + radius + 1, y) - cur.get(x - radius, y);
      }
    }
    Mask out(w, h);
    for (int x = 0; x < w; ++x) {
      float acc = 0;
      for (int y = -radius; y <= radius; ++y) acc += tmp.get(x, y);
      for (int y = 0; y < h; ++y) {
        out.at(x, y) = acc / float(2 * radius + 1);
        acc += tmp.get(x, y + radius + 1) - tmp.get(x, y - radius);
      }
    }
    cur = std::move(out);
  }
  return cur;
}

}  // namespace mediagen
