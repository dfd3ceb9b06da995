// The nine models and their textures. Axes as the game turns them: the player's boat and the
// torpedoes have their nose on +y (the boat's tower on +z); the enemy boat and the ship have
// their bow on +x and top on +y; props stand upright on +y with their front towards -z.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "art.hpp"
#include "media.hpp"
#include "mesh.hpp"

namespace mediagen {
namespace {

constexpr UvRect kHull{0, 0, 1, 0.5f};
constexpr UvRect kUpper{0, 0.5f, 0.5f, 1};
constexpr UvRect kMetal{0.5f, 0.5f, 1, 1};

struct Scheme {
  Rgb top, belly, stripe, upper, metal;
};

// 256 x 256 atlas: the hull band on top (u along the length, v around: 0 and 1 on top, 0.5 below),
// the upper works bottom left, bare metal bottom right.
Canvas texture(const Scheme& s, uint32_t seed, bool windows) {
  Canvas c(256, 256);
  for (int y = 0; y < 128; ++y) {
    float v = float(y) / 127.f;
    float up = std::cos(v * 6.2831853f) * 0.5f + 0.5f;  // 1 on top, 0 underneath
    Rgb col = mix(s.belly, s.top, std::clamp((up - 0.35f) * 3.f, 0.f, 1.f));
    for (int x = 0; x < 256; ++x) c.at(x, y) = col * (0.9f + 0.2f * fbm(float(x) / 16, float(y) / 16, 0, 2, seed));
  }
  for (int x = 16; x < 256; x += 32) c.fillRect(x, 0, x + 1, 128, rgb(0, 0, 0), 0.25f);  // plate seams
  c.fillRect(0, 38, 256, 44, s.stripe);
  c.fillRect(0, 84, 256, 90, s.stripe);
  for (int y = 128; y < 256; ++y)
    for (int x = 0; x < 128; ++x) c.at(x, y) = s.upper * (0.85f + 0.3f * fbm(float(x) / 12, float(y) / 12, 0, 2, seed + 1));
  if (windows)
    for (int wy = 140; wy < 250; wy += 22)
      for (int wx = 8; wx < 120; wx += 18) c.fillRect(wx, wy, wx + 9, wy + 10, rgb(1.f, 0.85f, 0.45f));
  c.frame(2, 130, 126, 254, 4, 3, s.stripe);
  for (int y = 128; y < 256; ++y)
    for (int x = 128; x < 256; ++x) {
      float n = fbm(float(x) / 8, float(y) / 8, 0, 3, seed + 2);
      c.at(x, y) = s.metal * (0.75f + 0.5f * n);
    }
  c.clamp();
  return c;
}

Mesh playerBoat() {
  Mesh m;
  m.lathe(v3(0, 0, 0), v3(0, 1, 0), v3(0, 0, 1),
          {{-100, 0}, {-96, 6}, {-85, 13}, {-60, 20}, {-20, 22}, {40, 22}, {70, 19}, {88, 13}, {97, 6}, {100, 0}}, 16,
          kHull);
  m.box(v3(-7, 2, 14), v3(7, 40, 44), kUpper);          // tower
  m.box(v3(-5, 36, 14), v3(5, 46, 40), kUpper);         // rounded front of the tower
  m.box(v3(-1.5f, 24, 44), v3(1.5f, 28, 58), kMetal);   // periscope
  m.box(v3(-19, 22, 33), v3(19, 30, 35), kMetal);       // tower planes
  m.plate(v3(-24, -98, 0), v3(24, -98, 0), v3(12, -80, 0), v3(-12, -80, 0), 3, kMetal);  // tail planes
  m.plate(v3(0, -98, -24), v3(0, -80, -12), v3(0, -80, 12), v3(0, -98, 24), 3, kMetal);  // rudder
  m.lathe(v3(0, -100, 0), v3(0, -1, 0), v3(0, 0, 1), {{0, 4}, {6, 4}, {8, 0}}, 8, kMetal);
  m.box(v3(-14, -104, -1), v3(14, -102, 1), kMetal);  // propeller blades
  m.box(v3(-1, -104, -14), v3(1, -102, 14), kMetal);
  m.textureFile = "ponorka.bmp";
  m.texture = texture({rgb(0.95f, 0.72f, 0.18f), rgb(0.55f, 0.22f, 0.12f), rgb(0.15f, 0.2f, 0.25f),
                       rgb(0.85f, 0.62f, 0.16f), rgb(0.6f, 0.62f, 0.62f)},
                      1, false);
  m.gameRotation = v3(270, 0, 270);
  m.gameScale = 0.15f;
  return m;
}

Mesh enemyBoat() {
  Mesh m;
  m.lathe(v3(0, 0, 0), v3(1, 0, 0), v3(0, 1, 0),
          {{-173, 0}, {-168, 8}, {-150, 20}, {-110, 28}, {-40, 30}, {80, 30}, {130, 26}, {158, 16}, {170, 6}, {173, 0}},
          16, kHull, 1, 1.1f);
  m.box(v3(-30, 20, -11), v3(45, 62, 11), kUpper);   // tower
  m.box(v3(45, 20, -8), v3(60, 50, 8), kUpper);      // sloped front, stepped
  m.box(v3(0, 62, -2), v3(4, 82, 2), kMetal);        // mast
  m.box(v3(-5, 45, -26), v3(20, 49, 26), kMetal);    // tower planes
  m.box(v3(-172, -2, -38), v3(-150, 2, 38), kMetal);  // tail planes
  m.box(v3(-172, -38, -2), v3(-150, 38, 2), kMetal);  // rudder
  m.lathe(v3(-173, 0, 0), v3(-1, 0, 0), v3(0, 1, 0), {{0, 6}, {8, 6}, {12, 0}}, 8, kMetal);
  m.box(v3(-183, -22, -2), v3(-180, 22, 2), kMetal);
  m.box(v3(-183, -2, -22), v3(-180, 2, 22), kMetal);
  m.textureFile = "enemy.bmp";
  m.texture = texture({rgb(0.30f, 0.33f, 0.36f), rgb(0.16f, 0.17f, 0.19f), rgb(0.85f, 0.15f, 0.1f),
                       rgb(0.24f, 0.26f, 0.29f), rgb(0.5f, 0.5f, 0.52f)},
                      2, false);
  m.gameRotation = v3(0, 180, 0);
  m.gameScale = 0.13f;
  return m;
}

Mesh torpedo(bool enemy) {
  Mesh m;
  m.lathe(v3(0, 0, 0), v3(0, 1, 0), v3(0, 0, 1),
          {{-80, 0}, {-79, 7}, {-62, 10}, {50, 10}, {66, 8.5f}, {75, 5}, {80, 0}}, 12, kHull);
  m.box(v3(-17, -82, -1), v3(17, -66, 1), kMetal);
  m.box(v3(-1, -82, -17), v3(1, -66, 17), kMetal);
  m.lathe(v3(0, -80, 0), v3(0, -1, 0), v3(0, 0, 1), {{0, 5}, {4, 5}, {4, 0}}, 8, kMetal);
  m.textureFile = enemy ? "enemytor.bmp" : "tor.bmp";
  Scheme s = enemy ? Scheme{rgb(0.28f, 0.3f, 0.32f), rgb(0.22f, 0.23f, 0.25f), rgb(0.9f, 0.15f, 0.1f),
                            rgb(0.3f, 0.3f, 0.3f), rgb(0.5f, 0.5f, 0.5f)}
                   : Scheme{rgb(0.8f, 0.82f, 0.85f), rgb(0.6f, 0.62f, 0.66f), rgb(1.f, 0.75f, 0.1f),
                            rgb(0.7f, 0.7f, 0.7f), rgb(0.6f, 0.6f, 0.6f)};
  m.texture = texture(s, enemy ? 3 : 4, false);
  // A bright warhead at the nose (u near 1 in the hull band).
  m.texture.fillRect(224, 0, 256, 128, enemy ? rgb(0.9f, 0.12f, 0.08f) : rgb(1.f, 0.8f, 0.15f));
  m.gameRotation = enemy ? v3(0, 0, 90) : v3(0, 0, -90);
  m.gameScale = 0.05f;
  return m;
}

Mesh ship() {
  Mesh m;
  // Hull by stations along x: (x, half width at the deck, half width at the keel, keel depth).
  struct St { float x, wd, wk, keel, deck; };
  const St st[] = {{-112, 18, 10, -30, 2}, {-80, 22, 12, -38, 0}, {40, 22, 12, -40, 0},
                   {88, 13, 4, -32, 4}, {112, 1, 0.5f, -18, 8}};
  auto uvAt = [](float x, float v) {
    Corner c;
    c.u = (x + 112) / 224.f;
    c.v = v;
    return c;
  };
  for (size_t i = 0; i + 1 < std::size(st); ++i) {
    const St &a = st[i], &b = st[i + 1];
    for (int side = -1; side <= 1; side += 2) {
      float sd = float(side);
      Corner p0 = uvAt(a.x, 0.02f), p1 = uvAt(b.x, 0.02f), p2 = uvAt(b.x, 0.45f), p3 = uvAt(a.x, 0.45f);
      p0.p = v3(a.x, a.deck, sd * a.wd), p1.p = v3(b.x, b.deck, sd * b.wd);
      p2.p = v3(b.x, b.keel, sd * b.wk), p3.p = v3(a.x, a.keel, sd * a.wk);
      V3 n = normalize(cross(p1.p - p0.p, p3.p - p0.p));
      if (n.z * sd < 0) n = n * -1;
      p0.n = p1.n = p2.n = p3.n = n;
      m.quad(p0, p1, p2, p3);
    }
    Corner k0 = uvAt(a.x, 0.5f), k1 = uvAt(b.x, 0.5f), k2 = uvAt(b.x, 0.5f), k3 = uvAt(a.x, 0.5f);
    k0.p = v3(a.x, a.keel, -a.wk), k1.p = v3(b.x, b.keel, -b.wk), k2.p = v3(b.x, b.keel, b.wk), k3.p = v3(a.x, a.keel, a.wk);
    k0.n = k1.n = k2.n = k3.n = v3(0, -1, 0);
    m.quad(k0, k1, k2, k3);
    Corner d0 = uvAt(a.x, 0.75f), d1 = uvAt(b.x, 0.75f), d2 = uvAt(b.x, 0.75f), d3 = uvAt(a.x, 0.75f);
    d0.u = d1.u = d2.u = d3.u = 0.6f;
    d0.v = d1.v = d2.v = d3.v = 0.7f;
    d0.p = v3(a.x, a.deck, -a.wd), d1.p = v3(b.x, b.deck, -b.wd), d2.p = v3(b.x, b.deck, b.wd), d3.p = v3(a.x, a.deck, a.wd);
    d0.n = d1.n = d2.n = d3.n = v3(0, 1, 0);
    m.quad(d0, d1, d2, d3);
  }
  {  // transom
    Corner t[4];
    const St& a = st[0];
    t[0].p = v3(a.x, a.deck, -a.wd), t[1].p = v3(a.x, a.deck, a.wd), t[2].p = v3(a.x, a.keel, a.wk), t[3].p = v3(a.x, a.keel, -a.wk);
    for (auto& c : t) c.n = v3(-1, 0, 0), c.u = 0.01f, c.v = 0.2f;
    m.quad(t[0], t[1], t[2], t[3]);
  }
  m.box(v3(-40, 0, -15), v3(12, 28, 15), kUpper);   // bridge deck house
  m.box(v3(-30, 28, -11), v3(6, 44, 11), kUpper);   // bridge
  m.box(v3(-72, 0, -8), v3(-52, 42, 8), kMetal);    // funnel
  m.box(v3(-74, 40, -9), v3(-50, 44, 9), kUpper);   // funnel cap
  m.box(v3(14, 0, -1.5f), v3(17, 70, 1.5f), kMetal);  // mast
  m.box(v3(6, 56, -12), v3(25, 58, 12), kMetal);      // yard
  m.box(v3(50, 2, -8), v3(68, 12, 8), kMetal);        // gun
  m.box(v3(68, 6, -1.5f), v3(95, 9, 1.5f), kMetal);
  m.box(v3(-110, 2, -14), v3(-92, 10, 14), kMetal);   // depth-charge rack
  m.textureFile = "elod.bmp";
  m.texture = texture({rgb(0.55f, 0.58f, 0.6f), rgb(0.55f, 0.15f, 0.1f), rgb(0.92f, 0.92f, 0.9f),
                       rgb(0.88f, 0.88f, 0.85f), rgb(0.35f, 0.36f, 0.38f)},
                      5, true);
  m.gameRotation = v3(-10, 180, 0);
  m.gameScale = 0.2f;
  return m;
}

Mesh charge() {
  Mesh m;
  m.lathe(v3(0, -7.5f, 0), v3(0, 1, 0), v3(0, 0, 1),
          {{0, 0}, {0, 5.4f}, {0.6f, 6}, {4, 6.3f}, {7.5f, 6.5f}, {11, 6.3f}, {14.4f, 6}, {15, 5.4f}, {15, 0}}, 14,
          kHull);
  m.textureFile = "sud.bmp";
  m.texture = texture({rgb(0.2f, 0.28f, 0.22f), rgb(0.2f, 0.28f, 0.22f), rgb(1.f, 0.8f, 0.1f),
                       rgb(0.2f, 0.2f, 0.2f), rgb(0.4f, 0.4f, 0.4f)},
                      6, false);
  // Bands around the barrel: columns across the hull band (u runs along the barrel).
  m.texture.fillRect(30, 0, 50, 128, rgb(1.f, 0.8f, 0.1f));
  m.texture.fillRect(206, 0, 226, 128, rgb(1.f, 0.8f, 0.1f));
  m.gameRotation = v3(20, 30, 0);
  m.gameScale = 0.2f;
  return m;
}

void leg(Mesh& m, float x, float z, float top, float bottom, float r) {
  m.lathe(v3(x, bottom, z), v3(0, 1, 0), v3(0, 0, -1), {{0, r}, {top - bottom, r}}, 8, kMetal);
}

Mesh platform() {
  Mesh m;
  // Derrick on the deck, legs down to pontoons: a semi-submersible rig, origin at the derrick top.
  // Lattice derrick: four corner posts leaning in, with cross bars.
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f}) m.beam(v3(-20 + 34 * sx, -90, 34 * sz), v3(-20 + 6 * sx, 0, 6 * sz), 4, kMetal);
  for (float y = -75; y < 0; y += 18) {
    float r = 34 - (y + 90) / 90 * 28;
    for (float s : {-1.f, 1.f}) {
      m.beam(v3(-20 - r, y, s * r), v3(-20 + r, y, s * r), 2.5f, kMetal);
      m.beam(v3(-20 + s * r, y, -r), v3(-20 + s * r, y, r), 2.5f, kMetal);
    }
  }
  m.box(v3(-28, -4, -8), v3(-12, 4, 8), kMetal);  // crown block
  m.box(v3(-112, -112, -50), v3(112, -90, 50), kUpper);   // deck with lit windows on the front
  m.box(v3(30, -90, -40), v3(100, -60, 10), kUpper);      // quarters
  m.box(v3(40, -60, -25), v3(110, -55, 25), kMetal);      // helideck
  m.box(v3(-110, -60, -3), v3(-40, -55, 3), kMetal);      // crane jib
  for (float x : {-90.f, 90.f})
    for (float z : {-35.f, 35.f}) leg(m, x, z, -112, -330, 11);
  m.box(v3(-112, -360, -48), v3(112, -330, -22), kMetal);  // pontoons
  m.box(v3(-112, -360, 22), v3(112, -330, 48), kMetal);
  for (float z : {-35.f, 35.f}) {  // X braces between the legs
    m.beam(v3(-90, -130, z), v3(90, -320, z), 5, kMetal);
    m.beam(v3(90, -130, z), v3(-90, -320, z), 5, kMetal);
  }
  m.textureFile = "plosina.bmp";
  m.texture = texture({rgb(0.8f, 0.4f, 0.15f), rgb(0.6f, 0.3f, 0.1f), rgb(0.95f, 0.85f, 0.2f),
                       rgb(0.75f, 0.75f, 0.7f), rgb(0.85f, 0.45f, 0.15f)},
                      7, true);
  m.gameRotation = v3(-15, 0, 0);
  m.gameScale = 0.3f;
  return m;
}

Mesh base() {
  Mesh m;
  // An undersea base on the seabed: domes joined by tubes, with an antenna mast.
  m.box(v3(-170, -10, -70), v3(170, 0, 70), kMetal);
  m.lathe(v3(0, 0, 0), v3(0, 1, 0), v3(0, 0, -1), {{0, 62}, {20, 58}, {40, 46}, {55, 26}, {62, 0}}, 14, kHull);
  for (float x : {-115.f, 115.f})
    m.lathe(v3(x, 0, 0), v3(0, 1, 0), v3(0, 0, -1), {{0, 42}, {14, 39}, {28, 30}, {37, 17}, {42, 0}}, 12, kHull);
  m.box(v3(-80, 8, -10), v3(-55, 26, 10), kUpper);   // tubes between the domes
  m.box(v3(55, 8, -10), v3(80, 26, 10), kUpper);
  m.box(v3(30, 40, -6), v3(42, 130, 6), kMetal);     // antenna mast
  m.box(v3(20, 120, -16), v3(52, 124, 16), kMetal);
  m.box(v3(-40, 0, -75), v3(40, 28, -60), kUpper);   // front lock with windows
  m.textureFile = "zakladna.bmp";
  m.texture = texture({rgb(0.7f, 0.75f, 0.78f), rgb(0.45f, 0.5f, 0.55f), rgb(1.f, 0.75f, 0.3f),
                       rgb(0.55f, 0.6f, 0.62f), rgb(0.4f, 0.42f, 0.45f)},
                      8, true);
  m.gameRotation = v3(0, 0, 0);
  m.gameScale = 0.3f;
  return m;
}

Mesh factory() {
  Mesh m;
  m.box(v3(-230, 0, -80), v3(110, 140, 80), kUpper);    // main hall, windows on the front
  m.box(v3(110, 0, -60), v3(230, 220, 60), kUpper);     // tower block
  m.box(v3(-230, 140, -70), v3(110, 160, 70), kMetal);  // roof
  for (float x : {-170.f, -100.f})
    m.lathe(v3(x, 160, 0), v3(0, 1, 0), v3(0, 0, -1), {{0, 16}, {170, 12}, {180, 14}}, 10, kMetal);
  m.lathe(v3(40, 160, 0), v3(0, 1, 0), v3(0, 0, -1), {{0, 40}, {40, 40}, {55, 25}, {60, 0}}, 12, kHull);  // tank
  m.textureFile = "tovarna.bmp";
  m.texture = texture({rgb(0.5f, 0.52f, 0.5f), rgb(0.35f, 0.36f, 0.35f), rgb(0.8f, 0.2f, 0.1f),
                       rgb(0.42f, 0.38f, 0.34f), rgb(0.45f, 0.3f, 0.22f)},
                      9, true);
  m.gameRotation = v3(10, 0, 0);
  m.gameScale = 0.13f;
  return m;
}

}  // namespace

void makeModels(MediaSet& media, std::vector<std::pair<std::string, Mesh>>* keep) {
  std::vector<std::pair<std::string, Mesh>> all;
  all.emplace_back("ponorka", playerBoat());
  all.emplace_back("enemy", enemyBoat());
  all.emplace_back("enemytor", torpedo(true));
  all.emplace_back("tor", torpedo(false));
  all.emplace_back("elod", ship());
  all.emplace_back("sud", charge());
  all.emplace_back("plosina", platform());
  all.emplace_back("zakladna", base());
  all.emplace_back("tovarna", factory());
  for (auto& [name, mesh] : all) {
    media.bytes(name + ".ms3d", ms3dBytes(mesh, name));
    media.picture(name, mesh.texture);
  }
  if (keep) *keep = std::move(all);
}

}  // namespace mediagen
