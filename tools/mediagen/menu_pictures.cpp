// The front end's pictures: intro logos, menu backdrop, stripes, menu pages and their companions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art.hpp"
#include "media.hpp"
#include "picture_words.hpp"

namespace mediagen {
namespace {

// Page sizes follow the click rectangles the menu tests: the left pages stand at (20, 150),
// the right-hand pages at (350, 170) or (400, 250), the companions at (0, 362).
constexpr int kMenuW = 320, kMenuH = 200;
constexpr int kPageW = 440, kPageH = 310;
constexpr int kInfoW = 380, kInfoH = 250;
constexpr int kSmallW = 340, kSmallH = 150;
// Stripes: wider than the screen, with dark ends and a soft rise into the lines.
constexpr int kStripeW = 816, kStripeDark = 8, kStripeFade = 56;

Canvas backdrop(MediaSet& m) {
  Canvas c(800, 600);
  underwater(c, 0, 11, false, 1.3f);
  // Distant seabed and a sunken hull far away, so the panels sit in a scene.
  std::vector<std::pair<float, float>> ridge{{0, 600}};
  for (int x = 0; x <= 800; x += 10)
    ridge.push_back({float(x), 540 - 40 * fbm(float(x) / 120.f, 1, 0, 3, 5) - 20 * std::sin(float(x) / 130.f)});
  ridge.push_back({800, 600});
  c.polygon(ridge, rgb(0.02f, 0.06f, 0.10f), 0.9f);
  subSilhouette(c, 610, 130, 260, rgb(0.04f, 0.14f, 0.22f), 0.8f);
  Rng rng(3);
  for (int i = 0; i < 70; ++i) {
    float x = rng.range(0, 800), y = rng.range(90, 560), r = rng.range(1.5f, 4.5f);
    c.disc(x, y, r, rgb(0.5f, 0.85f, 0.95f), 0.12f);
    c.disc(x - r * 0.3f, y - r * 0.3f, r * 0.35f, rgb(0.9f, 1, 1), 0.25f);
  }
  m.font.draw(c, Say("back").sign("name"), 400, 84, titleStyle(52));
  c.clamp();
  return c;
}

Canvas stripe(bool lower) {
  // Additive, so black adds nothing: glowing wave lines that sway with the menu.
  // The sway moves a stripe up to 6.5 px either way (5 and 4 px plus one long
  // frame's step), so the picture reaches 16 px past the right edge; the left
  // edge cannot be reached from a picture standing right of it, so the lines
  // rise out of black there, and fade out the same way at the right.
  Canvas c(kStripeW, 84);
  for (int k = 0; k < 3; ++k) {
    float base = lower ? 30.f + 14.f * float(k) : 54.f - 14.f * float(k);
    float amp = 5.f + 3.f * float(k), freq = 0.010f + 0.004f * float(k);
    Rgb col = k == 0 ? pal::glowTeal : (k == 1 ? rgb(0.1f, 0.5f, 0.9f) : rgb(0.05f, 0.3f, 0.5f));
    for (int x = 0; x < kStripeW; ++x) {
      float y = base + amp * std::sin(float(x) * freq + float(k) * 1.7f);
      for (int yy = 0; yy < 84; ++yy) {
        float d = std::abs(float(yy) - y);
        float v = std::exp(-d * d / (k == 0 ? 3.f : 6.f)) + 0.25f * std::exp(-d * d / 120.f);
        c.add(x, yy, col, v * (k == 0 ? 0.9f : 0.5f));
      }
    }
  }
  // The side with the screen edge fades out so the sway shows no seam.
  for (int y = 0; y < 84; ++y) {
    float edge = lower ? float(84 - y) / 84.f : float(y) / 84.f;
    for (int x = 0; x < kStripeW; ++x) {
      float ends = std::min(float(x), float(kStripeW - 1 - x)) - float(kStripeDark);
      float rise = std::clamp(ends / float(kStripeFade), 0.f, 1.f);
      c.at(x, y) = c.at(x, y) * (0.35f + 0.65f * (1 - edge * edge)) * rise * rise * (3 - 2 * rise);
    }
  }
  c.clamp();
  c.keyCut(1.5f / 255.f);
  return c;
}

void mainMenu(MediaSet& m, const std::string& name) {
  // One edition's own page: its words in its language.
  Say say(name);
  const Lang lang = name == "menu" ? Lang::Czech : Lang::English;
  Canvas c(kMenuW, kMenuH);
  menuPanel(c);
  // Entries at the rectangles the clicks test (page drawn at (20, 150)).
  menuEntry(c, m.font, say.text("play", lang), 25, 25, 282, 50, true);
  menuEntry(c, m.font, say.text("credits", lang), 25, 85, 282, 110, true);
  menuEntry(c, m.font, say.text("quit", lang), 25, 115, 282, 140, true);
  m.font.draw(c, say.sign("version"), float(kMenuW - 14), float(kMenuH - 24), titleStyle(11, Align::Right));
  c.clamp();
  m.picture(name, c);
}

void secondMenu(MediaSet& m) {
  // Both editions come here: each entry in both languages on one line, inside
  // the rectangle its click answers to.
  Say say("menu2");
  Canvas c(kMenuW, kMenuH);
  menuPanel(c);
  auto entry = [&](const char* key, int y0, int x1) {
    menuEntry(c, m.font, say.en(key) + kApart + say.cs(key), 25, y0, x1, y0 + 25, true, 15);
  };
  entry("missions", 25, 282);
  entry("charges", 55, 202);
  entry("tutorial", 85, 282);
  entry("back", 115, 202);
  m.font.draw(c, say.en("footer"), kMenuW / 2.f, 150, titleStyle(13));
  m.font.draw(c, say.cs("footer"), kMenuW / 2.f, 170, titleStyle(13));
  c.clamp();
  m.picture("menu2", c);
}

// A title and pairs of lines, each pair the same words in English and in Czech.
Canvas infoPage(MediaSet& m, const std::string& name, int lines) {
  Say say(name);
  Canvas c(kInfoW, kInfoH);
  menuPanel(c);
  const std::string oneLine = say.en("title") + kApart + say.cs("title");
  float y = 14;
  if (m.font.width(oneLine, 24, true) <= kInfoW - 40) {
    m.font.draw(c, oneLine, kInfoW / 2.f, y, titleStyle(24));
    y = 62;
  } else {
    m.font.draw(c, say.en("title"), kInfoW / 2.f, 10, titleStyle(22));
    m.font.draw(c, say.cs("title"), kInfoW / 2.f, 38, titleStyle(22));
    y = 80;
  }
  for (int k = 1; k <= lines; ++k) {
    TextStyle s = titleStyle(14);
    s.bold = false;
    s.glowStrength = 0.4f;
    const std::string key = "line" + std::to_string(k);
    m.font.draw(c, say.en(key), kInfoW / 2.f, y, s);
    m.font.draw(c, say.cs(key), kInfoW / 2.f, y + 17, s);
    y += 42;
  }
  c.clamp();
  return c;
}

void lockIcon(Canvas& c, float x, float y) {
  c.frame(x + 3, y - 14, x + 17, y + 2, 6, 3, rgb(0.45f, 0.5f, 0.55f));
  c.roundedRect(x, y - 4, x + 20, y + 12, 3, rgb(0.45f, 0.5f, 0.55f));
  c.disc(x + 10, y + 4, 2.5f, rgb(0.1f, 0.12f, 0.15f));
}

void missionPage(MediaSet& m, int reached) {
  const std::string name = "misemenu" + std::to_string(reached);
  Say say(name);
  Canvas c(kPageW, kPageH);
  menuPanel(c);
  for (int k = 0; k < 5; ++k) {
    // Rows as the clicks test them: x 360..800 and y 180 + 60 k .. 230 + 60 k on screen.
    int y0 = 10 + 60 * k, y1 = y0 + 50;
    bool open = k < reached;
    menuEntry(c, m.font, "", 12, y0 + 2, kPageW - 12, y1 - 2, open);
    TextStyle num = open ? warmStyle(30, Align::Left) : titleStyle(30, Align::Left);
    if (!open) num.top = num.bottom = rgb(0.35f, 0.38f, 0.42f), num.glowStrength = 0.1f;
    const std::string n = std::to_string(k + 1);
    m.font.draw(c, say.sign("number" + n), 28, float(y0 + 7), num);
    // The mission's name in both languages; a locked one is dimmed under its lock.
    TextStyle s = titleStyle(16, Align::Left);
    if (!open) s.top = s.bottom = rgb(0.4f, 0.44f, 0.48f), s.glowStrength = 0.1f;
    m.font.draw(c, say.en("name" + n), 70, float(y0 + 5), s);
    m.font.draw(c, say.cs("name" + n), 70, float(y0 + 26), s);
    if (!open) lockIcon(c, kPageW - 50, float(y0 + 20));
  }
  c.clamp();
  m.picture(name, c);
}

// Two rows to choose from, as the clicks test them: x 380..800, y 190..310 and 320..430
// on screen. With `light` each row is a sample of the water it offers, bright or dark.
void twoRowPage(MediaSet& m, const std::string& name, bool light) {
  Say say(name);
  Canvas c(kPageW, kPageH);
  menuPanel(c);
  struct Row { int y0, y1; std::string key; float light; };
  const Row rows[2] = {{22, 138, "1", 1.f}, {152, 258, "2", 0.4f}};
  for (const auto& r : rows) {
    Canvas sample(kPageW - 64, r.y1 - r.y0 - 8);
    underwater(sample, 0, uint32_t(r.y0), false);
    for (int y = 0; y < sample.height(); ++y)
      for (int x = 0; x < sample.width(); ++x) sample.at(x, y) = sample.at(x, y) * (light ? r.light : 0.8f);
    subSilhouette(sample, sample.width() * 0.7f, sample.height() * 0.6f, 110, rgb(0.02f, 0.05f, 0.08f), 0.85f);
    c.draw(sample, 32, r.y0 + 4);
    c.frame(30, float(r.y0 + 2), float(kPageW - 30), float(r.y1 - 2), 6, 2, pal::glowTeal, 0.7f);
    TextStyle sub = titleStyle(14, Align::Left);
    sub.bold = false;
    const std::string row = "row" + r.key;
    if (light) {
      // The choice's name in both languages on one line, what it means below.
      m.font.draw(c, say.en(row) + kApart + say.cs(row), 46, float(r.y0 + 14), titleStyle(20, Align::Left));
      m.font.draw(c, say.en(row + "sub"), 48, float(r.y0 + 48), sub);
      m.font.draw(c, say.cs(row + "sub"), 48, float(r.y0 + 68), sub);
    } else {
      // The run's number, what it is in both languages beside it.
      m.font.draw(c, say.sign("number" + r.key), 46, float(r.y0 + 12), warmStyle(40, Align::Left));
      m.font.draw(c, say.en(row), 48, float(r.y0 + 62), sub);
      m.font.draw(c, say.cs(row), 48, float(r.y0 + 82), sub);
    }
  }
  const std::string title = say.en("title") + kApart + say.cs("title");
  int size = 16;
  while (size > 14 && m.font.width(title, size, true) > kPageW - 60) --size;
  if (m.font.width(title, size, true) <= kPageW - 60) {
    m.font.draw(c, title, kPageW / 2.f, 274, titleStyle(size));
  } else {
    m.font.draw(c, say.en("title"), kPageW / 2.f, 265, titleStyle(14));
    m.font.draw(c, say.cs("title"), kPageW / 2.f, 284, titleStyle(14));
  }
  c.clamp();
  m.picture(name, c);
}

void small(MediaSet& m, const std::string& name, int motif) {
  // Drawn with a colour key: black stays transparent, every solid part is brighter than the key.
  Say say(name);
  Canvas c(kSmallW, kSmallH);
  const float cx = 60, cy = 75;
  if (motif == 0) {
    for (int r = 1; r <= 4; ++r) c.frame(cx - 12.f * r, cy - 12.f * r, cx + 12.f * r, cy + 12.f * r, 12.f * r, 2, pal::glowTeal, 0.9f - 0.18f * r);
    c.disc(cx + 20, cy - 14, 4, pal::amber);
  } else if (motif == 1) {
    subSilhouette(c, cx, cy + 8, 100, rgb(0.2f, 0.6f, 0.7f));
  } else if (motif == 2) {
    c.disc(cx, cy, 26, rgb(0.25f, 0.3f, 0.3f));
    c.disc(cx, cy, 22, rgb(0.45f, 0.5f, 0.5f));
    for (int i = 0; i < 8; ++i) {
      float a = float(i) * 0.785f;
      c.line(cx + 26 * std::cos(a), cy + 26 * std::sin(a), cx + 34 * std::cos(a), cy + 34 * std::sin(a), 5, rgb(0.45f, 0.5f, 0.5f));
    }
    c.glowDisc(cx, cy - 30, 14, pal::amber, 0.8f);
  } else {
    c.line(cx - 30, cy + 30, cx + 30, cy - 30, 6, pal::amber);
    c.line(cx - 30, cy - 30, cx + 30, cy + 30, 6, pal::amber);
    c.disc(cx, cy, 14, rgb(0.9f, 0.5f, 0.15f));
  }
  // English above, Czech below, each a title and its line.
  TextStyle title = titleStyle(16, Align::Left);
  TextStyle line = titleStyle(13, Align::Left);
  line.bold = false;
  line.glowStrength = 0.5f;
  m.font.draw(c, say.en("title"), 118, 22, title);
  m.font.draw(c, say.en("line"), 118, 43, line);
  m.font.draw(c, say.cs("title"), 118, 74, title);
  m.font.draw(c, say.cs("line"), 118, 95, line);
  c.clamp();
  c.keyCut(14.f / 255.f);
  m.picture(name, c);
}

void logo(MediaSet& m, bool first) {
  const std::string name = first ? "logo1" : "logo2";
  Say say(name);
  Canvas c(800, 600);
  underwater(c, 0, first ? 21 : 22, false, first ? 0.6f : 1.4f);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float d = std::hypot(float(x) - 400, float(y) - 280) / 500.f;
      c.at(x, y) = c.at(x, y) * (first ? 0.55f : 1.f) * (1 - 0.5f * d * d);
    }
  if (first) {
    for (int r = 1; r <= 6; ++r) c.frame(400.f - 30 * r, 270.f - 30 * r, 400.f + 30 * r, 270.f + 30 * r, 30.f * r, 2, pal::glowTeal, 0.6f - 0.08f * r);
    m.font.draw(c, say.sign("maker"), 400, 232, titleStyle(64));
    m.font.draw(c, say.en("presents"), 400, 318, titleStyle(22));
    m.font.draw(c, say.cs("presents"), 400, 348, titleStyle(22));
  } else {
    subSilhouette(c, 400, 380, 360, rgb(0.02f, 0.07f, 0.11f), 0.9f);
    m.font.draw(c, say.sign("name"), 400, 150, titleStyle(110));
    m.font.draw(c, say.en("tagline"), 400, 286, titleStyle(24));
    m.font.draw(c, say.cs("tagline"), 400, 318, titleStyle(24));
  }
  m.font.draw(c, say.en("hint"), 400, 500, warmStyle(22));
  m.font.draw(c, say.cs("hint"), 400, 530, warmStyle(22));
  c.clamp();
  m.picture(name, c);
}

// A key as printed on the keyboard: a cap with its sign, or a blank bar.
float keyCap(MediaSet& m, Canvas& c, const std::string& label, float x, float y, float w = 0) {
  if (w <= 0) w = float(std::max(15, m.font.width(label, 11, true) + 10));
  c.roundedRect(x, y, x + w, y + 17, 3, rgb(0.10f, 0.22f, 0.30f));
  c.frame(x, y, x + w, y + 17, 3, 1, rgb(0.45f, 0.75f, 0.85f), 0.8f);
  TextStyle s = titleStyle(11);
  s.glowStrength = 0.2f;
  if (!label.empty()) m.font.draw(c, label, x + w / 2, y + 1, s);
  return x + w + 3;
}

void gamepadIcon(Canvas& c, float x, float y) {
  const Rgb body = rgb(0.45f, 0.75f, 0.85f);
  c.roundedRect(x, y + 2, x + 44, y + 16, 7, body);
  c.disc(x + 8, y + 14, 5, body);
  c.disc(x + 36, y + 14, 5, body);
  c.fillRect(int(x + 6), int(y + 8), int(x + 14), int(y + 10), rgb(0.08f, 0.15f, 0.2f));
  c.fillRect(int(x + 9), int(y + 5), int(x + 11), int(y + 13), rgb(0.08f, 0.15f, 0.2f));
  c.disc(x + 33, y + 7, 1.8f, rgb(0.9f, 0.5f, 0.2f));
  c.disc(x + 37, y + 10, 1.8f, rgb(0.9f, 0.5f, 0.2f));
}

void howToPlay(MediaSet& m) {
  // Every key the game and its window answer to, with what it does in both
  // languages side by side.
  Say say("tut");
  Canvas c(kPageW, kPageH);
  menuPanel(c);
  m.font.draw(c, say.en("title") + kApart + say.cs("title"), kPageW / 2.f, 10, titleStyle(20));
  constexpr float kKeysX = 14, kEnglishX = 106, kCzechX = 274, kRight = kPageW - 9;
  struct Row {
    std::vector<std::string> caps;  // signs of the caps; "" a blank space bar
    const char* what;
  };
  const Row rows[] = {
      {{"left", "up", "right", "down"}, "arrows"}, {{"ctrl"}, "fire"},
      {{""}, "space"},                              {{"esc"}, "pause"},
      {{"enter"}, "go on"},                         {{"r"}, "jump"},
      {{"minus", "equals"}, "volume"},              {{"alt", "enter"}, "fullscreen"},
      {{"f12"}, "screenshot"},                      {{}, "gamepad"},
      {{}, "surface"},
  };
  float y = 42;
  TextStyle s = titleStyle(12, Align::Left);
  s.bold = false;
  s.glowStrength = 0.35f;
  for (const auto& r : rows) {
    float x = kKeysX;
    for (const auto& cap : r.caps) x = keyCap(m, c, cap.empty() ? "" : say.sign(cap), x, y, cap.empty() ? 64 : 0);
    if (std::string(r.what) == "gamepad") gamepadIcon(c, kKeysX, y);
    if (std::string(r.what) == "surface") {
      c.glowDisc(kKeysX + 9, y + 8, 8, pal::glowTeal, 0.5f);
      m.font.draw(c, say.sign("oxygen"), kKeysX + 9, y, titleStyle(12));
    }
    m.font.draw(c, say.en(r.what), kEnglishX, y + 1, s);
    m.font.draw(c, say.cs(r.what), kCzechX, y + 1, s);
    if (kEnglishX + float(m.font.width(say.en(r.what), 12, false)) > kCzechX - 6 ||
        kCzechX + float(m.font.width(say.cs(r.what), 12, false)) > kRight)
      m.faults.push_back(std::string("tut: \"") + r.what + "\" runs into the next column");
    y += 23;
  }
  c.clamp();
  m.picture("tut", c);
}

}  // namespace

void makeMenuPictures(MediaSet& m) {
  logo(m, true);
  logo(m, false);
  m.picture("back", backdrop(m));
  m.picture("pruh1", stripe(false));  // the upper stripe (image "pruh2")
  m.picture("pruh2", stripe(true));   // the lower stripe (image "pruh1")
  mainMenu(m, "menua");
  mainMenu(m, "menu");
  secondMenu(m);
  m.picture("autori", infoPage(m, "autori", 4));
  m.picture("load1", infoPage(m, "load1", 3));
  m.picture("load2", infoPage(m, "load2", 3));
  small(m, "smal1", 0);
  small(m, "smal2", 1);
  small(m, "smal3", 0);
  small(m, "smal4", 1);
  small(m, "smal5", 3);
  small(m, "smal6", 2);
  for (int k = 1; k <= 5; ++k) missionPage(m, k);
  twoRowPage(m, "dead", false);
  twoRowPage(m, "dead1", true);
  twoRowPage(m, "dead2", true);
  howToPlay(m);
}

}  // namespace mediagen
