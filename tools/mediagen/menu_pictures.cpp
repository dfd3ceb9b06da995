// The front end's pictures: intro logos, menu backdrop, stripes, menu pages and their companions.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.hpp"
#include "media.hpp"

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
  m.font.draw(c, "QUORL", 400, 84, titleStyle(52));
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

void mainMenu(MediaSet& m, const std::string& name, const std::string& play, const std::string& credits,
              const std::string& quit, const std::string& heading) {
  Canvas c(kMenuW, kMenuH);
  menuPanel(c);
  // Entries at the rectangles the clicks test (page drawn at (20, 150)).
  menuEntry(c, m.font, play, 25, 25, 282, 50, true);
  m.font.draw(c, heading, kMenuW / 2.f, 60, titleStyle(13));
  menuEntry(c, m.font, credits, 25, 85, 282, 110, true);
  menuEntry(c, m.font, quit, 25, 115, 282, 140, true);
  m.font.draw(c, "v0.1", float(kMenuW - 14), float(kMenuH - 24), titleStyle(11, Align::Right));
  c.clamp();
  m.picture(name, c);
}

void secondMenu(MediaSet& m) {
  Canvas c(kMenuW, kMenuH);
  menuPanel(c);
  menuEntry(c, m.font, "Missions", 25, 25, 282, 50, true);
  menuEntry(c, m.font, "Depth charge", 25, 55, 202, 80, true);
  menuEntry(c, m.font, "How to play", 25, 85, 282, 110, true);
  menuEntry(c, m.font, "Main menu", 25, 115, 202, 140, true);
  m.font.draw(c, "Choose your course", kMenuW / 2.f, 160, titleStyle(13));
  c.clamp();
  m.picture("menu2", c);
}

Canvas infoPage(MediaSet& m, const std::string& title, const std::vector<std::string>& lines) {
  Canvas c(kInfoW, kInfoH);
  menuPanel(c);
  m.font.draw(c, title, kInfoW / 2.f, 18, titleStyle(28));
  float y = 78;
  for (auto& l : lines) {
    TextStyle s = titleStyle(16);
    s.bold = false;
    s.glowStrength = 0.4f;
    m.font.draw(c, l, kInfoW / 2.f, y, s);
    y += 26;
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
  static const char* names[5] = {"Open Sea Patrol", "Night Convoy", "The Oil Fields", "Escort Duty",
                                 "Strike the Base"};
  Canvas c(kPageW, kPageH);
  menuPanel(c);
  for (int k = 0; k < 5; ++k) {
    // Rows as the clicks test them: x 360..800 and y 180 + 60 k .. 230 + 60 k on screen.
    int y0 = 10 + 60 * k, y1 = y0 + 50;
    bool open = k < reached;
    menuEntry(c, m.font, "", 12, y0 + 2, kPageW - 12, y1 - 2, open);
    TextStyle num = open ? warmStyle(30, Align::Left) : titleStyle(30, Align::Left);
    if (!open) num.top = num.bottom = rgb(0.35f, 0.38f, 0.42f), num.glowStrength = 0.1f;
    m.font.draw(c, std::to_string(k + 1), 28, float(y0 + 7), num);
    TextStyle s = titleStyle(20, Align::Left);
    if (!open) s.top = s.bottom = rgb(0.4f, 0.44f, 0.48f), s.glowStrength = 0.1f;
    m.font.draw(c, std::string("Mission ") + std::to_string(k + 1), 70, float(y0 + 4), s);
    TextStyle sub = s;
    sub.size = 13;
    sub.bold = false;
    m.font.draw(c, open ? names[k] : "Locked: win the mission before", 70, float(y0 + 29), sub);
    if (!open) lockIcon(c, kPageW - 50, float(y0 + 20));
  }
  c.clamp();
  m.picture("misemenu" + std::to_string(reached), c);
}

void twoRowPage(MediaSet& m, const std::string& name, const std::string& title, const std::string& a,
                const std::string& aSub, const std::string& b, const std::string& bSub, bool lightChoice) {
  Canvas c(kPageW, kPageH);
  menuPanel(c);
  // Rows as the clicks test them: x 380..800, y 190..310 and 320..430 on screen.
  struct Row { int y0, y1; const std::string* t; const std::string* s; float light; };
  Row rows[2] = {{22, 138, &a, &aSub, 1.f}, {152, 258, &b, &bSub, 0.4f}};
  for (auto& r : rows) {
    Canvas sample(kPageW - 64, r.y1 - r.y0 - 8);
    underwater(sample, 0, uint32_t(r.y0), false);
    for (int y = 0; y < sample.height(); ++y)
      for (int x = 0; x < sample.width(); ++x) sample.at(x, y) = sample.at(x, y) * (lightChoice ? r.light : 0.8f);
    subSilhouette(sample, sample.width() * 0.7f, sample.height() * 0.6f, 110, rgb(0.02f, 0.05f, 0.08f), 0.85f);
    c.draw(sample, 32, r.y0 + 4);
    c.frame(30, float(r.y0 + 2), float(kPageW - 30), float(r.y1 - 2), 6, 2, pal::glowTeal, 0.7f);
    m.font.draw(c, *r.t, 46, float(r.y0 + 14), titleStyle(24, Align::Left));
    TextStyle sub = titleStyle(14, Align::Left);
    sub.bold = false;
    m.font.draw(c, *r.s, 48, float(r.y0 + 50), sub);
  }
  m.font.draw(c, title, kPageW / 2.f, 272, titleStyle(16));
  c.clamp();
  m.picture(name, c);
}

void small(MediaSet& m, const std::string& name, const std::string& line1, const std::string& line2, int motif) {
  // Drawn with a colour key: black stays transparent, every solid part is brighter than the key.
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
  TextStyle s = titleStyle(18, Align::Left);
  m.font.draw(c, line1, 118, 48, s);
  s.size = 14;
  s.bold = false;
  s.glowStrength = 0.5f;
  m.font.draw(c, line2, 118, 80, s);
  c.clamp();
  c.keyCut(14.f / 255.f);
  m.picture(name, c);
}

void logo(MediaSet& m, bool first) {
  Canvas c(800, 600);
  underwater(c, 0, first ? 21 : 22, false, first ? 0.6f : 1.4f);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      float d = std::hypot(float(x) - 400, float(y) - 280) / 500.f;
      c.at(x, y) = c.at(x, y) * (first ? 0.55f : 1.f) * (1 - 0.5f * d * d);
    }
  if (first) {
    for (int r = 1; r <= 6; ++r) c.frame(400.f - 30 * r, 270.f - 30 * r, 400.f + 30 * r, 270.f + 30 * r, 30.f * r, 2, pal::glowTeal, 0.6f - 0.08f * r);
    m.font.draw(c, "TIVMAR", 400, 232, titleStyle(64));
    m.font.draw(c, "presents", 400, 322, titleStyle(22));
  } else {
    subSilhouette(c, 400, 380, 360, rgb(0.02f, 0.07f, 0.11f), 0.9f);
    m.font.draw(c, "QUORL", 400, 150, titleStyle(110));
    m.font.draw(c, "a submarine action game", 400, 290, titleStyle(24));
  }
  m.font.draw(c, "Press Enter", 400, 520, warmStyle(22));
  c.clamp();
  m.picture(first ? "logo1" : "logo2", c);
}

}  // namespace

void makeMenuPictures(MediaSet& m) {
  logo(m, true);
  logo(m, false);
  m.picture("back", backdrop(m));
  m.picture("pruh1", stripe(false));  // the upper stripe (image "pruh2")
  m.picture("pruh2", stripe(true));   // the lower stripe (image "pruh1")
  mainMenu(m, "menua", "New game", "Credits", "Quit", "");
  mainMenu(m, "menu", "Nová hra", "Autoři", "Konec", "");
  secondMenu(m);
  m.picture("autori", infoPage(m, "CREDITS", {"Game and code: the Quorl crew", "Pictures, models and sound:",
                                               "made by mediagen", "Lettering: DejaVu fonts",
                                               "Thanks for diving with us"}));
  m.picture("load1", infoPage(m, "NEW GAME", {"Flooding the ballast tanks...", "Sonar warming up",
                                              "Torpedoes loaded"}));
  m.picture("load2", infoPage(m, "ALL HANDS READY", {"Periscope down", "Silent running", "Choose your course"}));
  small(m, "smal1", "Dive in", "New game starts the patrol", 0);
  small(m, "smal2", "Your course", "Missions or a depth-charge run", 1);
  small(m, "smal3", "Sonar online", "Contacts will show here", 0);
  small(m, "smal4", "The crew", "Thank you for playing", 1);
  small(m, "smal5", "Depth charges", "Outlast the ship above", 3);
  small(m, "smal6", "Missions", "Win one to open the next", 2);
  for (int k = 1; k <= 5; ++k) missionPage(m, k);
  twoRowPage(m, "dead", "Depth-charge runs", "Run 1", "Industrial waters, pipes and wrecks", "Run 2",
             "Open sea, rocks and kelp", false);
  twoRowPage(m, "dead1", "Run 1: choose the light", "Bright water", "Clear day, full light", "Dark water",
             "Dusk, the ship is harder to see", true);
  twoRowPage(m, "dead2", "Run 2: choose the light", "Bright water", "Clear day, full light", "Dark water",
             "Dusk, the ship is harder to see", true);
  {
    Canvas c(kPageW, kPageH);
    menuPanel(c);
    m.font.draw(c, "HOW TO PLAY", kPageW / 2.f, 16, titleStyle(26));
    const char* lines[] = {"Arrows: steer and dive", "Ctrl: fire a torpedo", "Space: status panel",
                           "Esc: pause, Enter: leave", "Surface to refill oxygen", "Each hit costs 6 hull"};
    float y = 66;
    for (auto* l : lines) {
      TextStyle s = titleStyle(17, Align::Left);
      s.bold = false;
      m.font.draw(c, l, 40, y, s);
      y += 36;
    }
    c.clamp();
    m.picture("tut", c);
  }
}

}  // namespace mediagen
