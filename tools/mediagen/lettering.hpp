// Text for the pictures: DejaVu Sans through SDL2_ttf, drawn bold with a soft glow.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"

struct _TTF_Font;

namespace mediagen {

enum class Align { Left, Center, Right };

struct TextStyle {
  int size = 24;
  bool bold = true;
  Rgb top = rgb(1, 1, 1);      // fill colour at the top of the letters
  Rgb bottom = rgb(0.7f, 0.9f, 1);
  Rgb glow = rgb(0.2f, 0.7f, 1);
  float glowStrength = 0.9f;
  int glowRadius = 4;
  Align align = Align::Left;
};

class Lettering {
 public:
  explicit Lettering(std::string fontDir);
  ~Lettering();
  Lettering(const Lettering&) = delete;
  Lettering& operator=(const Lettering&) = delete;
  bool ok() const { return ok_; }

  Mask render(const std::string& utf8, int size, bool bold);
  int width(const std::string& utf8, int size, bool bold);
  // Draws the text with its top-left (or centre/right, by style) at x and its top at y.
  void draw(Canvas& c, const std::string& utf8, float x, float y, const TextStyle& style, bool additive = false);
  // The texts drawn since the last call, and those of them whose letters ran off their canvas.
  std::vector<std::string> takeDrawn() { return std::exchange(drawn_, {}); }
  std::vector<std::string> takeCut() { return std::exchange(cut_, {}); }

 private:
  _TTF_Font* font(int size, bool bold);
  std::string dir_;
  bool ok_ = false;
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
  std::vector<std::string> drawn_, cut_;
};

}  // namespace mediagen
