/*
 * Turns UTF-8 text into coverage masks through SDL_ttf and paints them on a canvas as a blurred
 * glow under a vertical colour gradient. Fonts are opened on first use and kept until destruction.
 * A missing font or failed rendering yields a blank 1x1 mask, so drawing carries on without
 * letters.
 */
#include "lettering.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace mediagen {

Lettering::Lettering(std::string fontDir) : dir_(std::move(fontDir)) { ok_ = TTF_Init() == 0; }

Lettering::~Lettering() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  // Fonts must be closed before this, as SDL_ttf needs to be running to close them.
  if (ok_) TTF_Quit();
}

TTF_Font* Lettering::font(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string path = dir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* f = ok_ ? TTF_OpenFont(path.c_str(), size) : nullptr;
  // A failed open is stored as null too, so the same size and weight is not tried again.
  fonts_[key] = f;
  return f;
}

Mask Lettering::render(const std::string& utf8, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  if (!f || utf8.empty()) return Mask(1, 1);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
  if (!s) return Mask(1, 1);
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return Mask(1, 1);
  Mask m(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + size_t(y) * size_t(conv->pitch);
    for (int x = 0; x < conv->w; ++x) m.at(x, y) = float(row[x * 4 + 3]) / 255.f;
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return m;
}

int Lettering::width(const std::string& utf8, int size, bool bold) {
  TTF_Font* f = font(size, bold);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

void Lettering::draw(Canvas& c, const std::string& utf8, float x, float y, const TextStyle& st, bool additive) {
  Mask m = render(utf8, st.size, st.bold);
  // Room on each side for the glow to spread past the letters; radius 4 gives 14 pixels.
  int pad = st.glowRadius * 3 + 2;
  Mask padded(m.w + 2 * pad, m.h + 2 * pad);
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i) padded.at(i + pad, j + pad) = m.at(i, j);
  Mask glow = padded.blurred(std::max(1, st.glowRadius), 3);
  int ox = int(std::lround(x));
  if (st.align == Align::Center) ox -= m.w / 2;
  if (st.align == Align::Right) ox -= m.w;
  int oy = int(std::lround(y));
  if (!utf8.empty()) drawn_.push_back(utf8);
  bool cut = false;
  // Only letter pixels above 0.2 coverage count as cut off; faint edges and glow may leave the
  // canvas unreported.
  for (int j = 0; j < m.h && !cut; ++j)
    for (int i = 0; i < m.w && !cut; ++i) cut = m.at(i, j) > 0.2f && !c.inside(ox + i, oy + j);
  if (cut) cut_.push_back(utf8);
  for (int j = 0; j < padded.h; ++j)
    for (int i = 0; i < padded.w; ++i) {
      int px = ox + i - pad, py = oy + j - pad;
      if (!c.inside(px, py)) continue;
      float g = std::min(1.f, glow.at(i, j) * 2.2f) * st.glowStrength;
      float a = padded.at(i, j);
      // The gradient spans the letter mask alone, and the padding rows clamp to its end colours.
      // With m.h 21, row pad + 10 gives t = 0.5.
      float t = m.h > 1 ? std::clamp(float(j - pad) / float(m.h - 1), 0.f, 1.f) : 0.f;
      Rgb fill = mix(st.top, st.bottom, t);
      if (additive) {
        c.add(px, py, st.glow, g * 0.8f);
        c.add(px, py, fill, a);
      } else {
        // Glow goes down before the fill, otherwise it would tint the letters.
        c.blend(px, py, st.glow, g * 0.75f);
        c.blend(px, py, fill, a);
      }
    }
}

}  // namespace mediagen
