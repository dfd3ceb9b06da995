/*
 * Builds solids out of textured triangles, packs a finished mesh into the bytes of an MS3D model
 * file and draws a shaded preview of it. The shape builders turn a few points and sizes into
 * corners with position, normal and texture coordinates, and pass them on to tri and quad. The
 * packing and the preview then read the collected triangles without changing the mesh. The preview
 * also applies the mesh's game rotation, which the packed file leaves out.
 */
#include "mesh.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace mediagen {

// Turns a profile of (distance along axis, radius) pairs around the axis; sx and sy stretch the
// section into an ellipse. The profile must not be empty and must run forwards along the axis,
// since u is measured from its first point to its last. side should be perpendicular to axis, or
// the section is skewed.
void Mesh::lathe(V3 origin, V3 axis, V3 side, const std::vector<std::pair<float, float>>& profile, int segments,
                 UvRect uv, float sx, float sy) {
  axis = normalize(axis);
  V3 s1 = normalize(side), s2 = normalize(cross(axis, s1));
  const size_t n = profile.size();
  // Smooth normals from the slope of the profile.
  std::vector<std::pair<float, float>> slope(n);
  // Each slope is taken between the two neighbours of a point, or one-sided at the ends. For
  // (0,0), (1,1), (2,1) the middle point has dt 2 and dr 1, which gives (0.447, 0.894).
  for (size_t i = 0; i < n; ++i) {
    size_t a = i == 0 ? 0 : i - 1, b = std::min(n - 1, i + 1);
    float dt = profile[b].first - profile[a].first, dr = profile[b].second - profile[a].second;
    float l = std::hypot(dt, dr);
    slope[i] = l > 0 ? std::make_pair(dr / l, dt / l) : std::make_pair(0.f, 1.f);  // (axial, radial) of normal
    if (profile[i].second <= 0.001f) slope[i] = {i == 0 ? -1.f : 1.f, 0.f};
  }
  const float t0 = profile.front().first, t1 = profile.back().first;
  auto corner = [&](size_t i, int k) {
    float ang = float(k) / float(segments) * 6.2831853f;
    float ca = std::cos(ang), sa = std::sin(ang);
    float r = profile[i].second;
    Corner c;
    c.p = origin + axis * profile[i].first + s1 * (r * ca * sx) + s2 * (r * sa * sy);
    // An ellipse's normal leans towards its flatter side, hence the division by the stretch. With
    // sx 2 and sy 1 at 45 degrees it becomes (0.447, 0.894) instead of (0.707, 0.707). The lower
    // limit keeps a zero stretch from dividing by zero.
    V3 radial = normalize(s1 * (ca / std::max(sx, 0.01f)) + s2 * (sa / std::max(sy, 0.01f)));
    c.n = normalize(axis * -slope[i].first + radial * slope[i].second);
    c.u = uv.u0 + (uv.u1 - uv.u0) * (profile[i].first - t0) / std::max(1e-6f, t1 - t0);
    c.v = uv.v0 + (uv.v1 - uv.v0) * float(k) / float(segments);
    return c;
  };
  for (size_t i = 0; i + 1 < n; ++i)
    for (int k = 0; k < segments; ++k) {
      // k + 1 is not wrapped at the last segment: that corner has the place of corner 0 but v1
      // instead of v0, so the texture does not run backwards across the seam.
      Corner a = corner(i, k), b = corner(i + 1, k), c = corner(i + 1, k + 1), d = corner(i, k + 1);
      // Where the radius is zero, two corners of the quad fall together, so the triangle that
      // would have no area is left out.
      if (profile[i].second > 0.001f) tri(a, c, d);
      if (profile[i + 1].second > 0.001f) tri(a, b, c);
    }
}

void Mesh::box(V3 lo, V3 hi, UvRect uv) {
  struct Face { V3 n; int axis; float sign; };
  const Face faces[6] = {{{1, 0, 0}, 0, 1}, {{-1, 0, 0}, 0, -1}, {{0, 1, 0}, 1, 1},
                         {{0, -1, 0}, 1, -1}, {{0, 0, 1}, 2, 1}, {{0, 0, -1}, 2, -1}};
  for (const Face& f : faces) {
    // Corners of the face in counter-clockwise order seen from outside.
    V3 n = f.n;
    // The helper direction must not be parallel to the normal, or the cross product below would be
    // zero.
    V3 t = std::abs(n.y) > 0.5f ? V3{1, 0, 0} : V3{0, 1, 0};
    V3 b = cross(n, t);
    V3 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // Scales a unit axis to half the box's size. A box from (0,0,0) to (4,2,6) has half (2,1,3),
    // so its +x face is centred on (4,1,3).
    auto extent = [&](V3 d) { return V3{d.x * half.x, d.y * half.y, d.z * half.z}; };
    V3 center = c + extent(n);
    V3 et = extent(t), eb = extent(b);
    Corner q[4];
    const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    const float st[4] = {-1, 1, 1, -1}, sb[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      q[i].p = center + et * st[i] + eb * sb[i];
      q[i].n = n;
      q[i].u = uv.u0 + (uv.u1 - uv.u0) * us[i];
      q[i].v = uv.v0 + (uv.v1 - uv.v0) * vs[i];
    }
    // Keep the winding outward: (q1 - q0) x (q2 - q0) along n.
    if (dot(cross(q[1].p - q[0].p, q[2].p - q[0].p), n) < 0) std::swap(q[1], q[3]);
    quad(q[0], q[1], q[2], q[3]);
  }
}

void Mesh::beam(V3 a, V3 b, float width, UvRect uv) {
  V3 d = normalize(b - a);
  // A nearly vertical beam takes x as helper instead of y, which would be almost parallel to it. a
  // and b must differ, as d has no direction otherwise.
  V3 u = normalize(cross(d, std::abs(d.y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0}));
  V3 v = cross(d, u);
  const float r = width / 2;
  V3 ring[4] = {u * r + v * r, u * -r + v * r, u * -r + v * -r, u * r + v * -r};
  auto mk = [&](V3 p, V3 n, float uu, float vv) {
    Corner k;
    k.p = p, k.n = n;
    k.u = uv.u0 + (uv.u1 - uv.u0) * uu;
    k.v = uv.v0 + (uv.v1 - uv.v0) * vv;
    return k;
  };
  for (int i = 0; i < 4; ++i) {
    V3 p = ring[i], q = ring[(i + 1) % 4];
    // The sum of two neighbouring ring corners points to the middle of the side between them,
    // which is its flat normal.
    V3 n = normalize(p + q);
    quad(mk(a + p, n, 0, 0), mk(b + p, n, 1, 0), mk(b + q, n, 1, 1), mk(a + q, n, 0, 1));
  }
  quad(mk(b + ring[0], d, 0, 0), mk(b + ring[1], d, 1, 0), mk(b + ring[2], d, 1, 1), mk(b + ring[3], d, 0, 1));
  V3 back = d * -1;
  quad(mk(a + ring[0], back, 0, 0), mk(a + ring[3], back, 0, 1), mk(a + ring[2], back, 1, 1), mk(a + ring[1], back, 1, 0));
}

// a, b and c set the plane and must not lie on one line. Two faces are made, each half the
// thickness from it; the rim between them stays open.
void Mesh::plate(V3 a, V3 b, V3 c, V3 d, float thickness, UvRect uv) {
  V3 n = normalize(cross(b - a, c - a));
  V3 off = n * (thickness / 2);
  auto mk = [&](V3 p, V3 nn, float u, float v) {
    Corner k;
    k.p = p;
    k.n = nn;
    k.u = uv.u0 + (uv.u1 - uv.u0) * u;
    k.v = uv.v0 + (uv.v1 - uv.v0) * v;
    return k;
  };
  quad(mk(a + off, n, 0, 0), mk(b + off, n, 1, 0), mk(c + off, n, 1, 1), mk(d + off, n, 0, 1));
  V3 m = n * -1;
  // The corners go round the other way to suit the reversed normal, but each keeps its texture
  // coordinates.
  quad(mk(a - off, m, 0, 0), mk(d - off, m, 0, 1), mk(c - off, m, 1, 1), mk(b - off, m, 1, 0));
}

// A mesh without triangles leaves lo above hi, which a caller can test for.
void Mesh::bounds(V3& lo, V3& hi) const {
  const float inf = std::numeric_limits<float>::max();
  lo = {inf, inf, inf};
  hi = {-inf, -inf, -inf};
  for (auto& t : tris)
    for (auto& c : t.c) {
      lo = {std::min(lo.x, c.p.x), std::min(lo.y, c.p.y), std::min(lo.z, c.p.z)};
      hi = {std::max(hi.x, c.p.x), std::max(hi.y, c.p.y), std::max(hi.z, c.p.z)};
    }
}

namespace {
struct Writer {
  std::vector<uint8_t> b;
  void u8(uint8_t v) { b.push_back(v); }
  void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
  void i32(int32_t v) {
    // Low byte first whatever the host's byte order; the cast to unsigned makes the shift well
    // defined for negative values.
    for (int i = 0; i < 4; ++i) u8(uint8_t(uint32_t(v) >> (8 * i)));
  }
  void f32(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    i32(int32_t(u));
  }
  void text(const std::string& s, size_t n) {
    // Fills exactly n bytes and keeps the last one zero, so a 32-byte field holds at most 31
    // characters and longer text is cut.
    for (size_t i = 0; i < n; ++i) u8(i < s.size() && i + 1 < n ? uint8_t(s[i]) : 0);
  }
};
}  // namespace

// The fields have no tags, so their order and widths are the format. Corners are not shared
// between triangles, and the 16-bit counts limit a mesh to 21845 triangles, or 65535 corners.
std::vector<uint8_t> ms3dBytes(const Mesh& m, const std::string& name) {
  Writer w;
  for (char ch : std::string("MS3D000000")) w.u8(uint8_t(ch));  // no terminating zero
  w.i32(4);
  const size_t corners = m.tris.size() * 3;
  w.u16(uint16_t(corners));
  for (auto& t : m.tris)
    for (auto& c : t.c) {
      w.u8(0);  // flags
      w.f32(c.p.x), w.f32(c.p.y), w.f32(c.p.z);
      w.u8(0xFF);  // no bone
      w.u8(1);     // reference count
    }
  w.u16(uint16_t(m.tris.size()));
  for (size_t i = 0; i < m.tris.size(); ++i) {
    const Tri& t = m.tris[i];
    w.u16(0);
    // Matches the order in which the corners were written above: triangle 2 uses 6, 7 and 8.
    for (int k = 0; k < 3; ++k) w.u16(uint16_t(i * 3 + size_t(k)));
    for (int k = 0; k < 3; ++k) w.f32(t.c[k].n.x), w.f32(t.c[k].n.y), w.f32(t.c[k].n.z);
    for (int k = 0; k < 3; ++k) w.f32(t.c[k].u);
    for (int k = 0; k < 3; ++k) w.f32(t.c[k].v);
    w.u8(1);  // smoothing group
    w.u8(0);  // group index
  }
  w.u16(1);  // one group
  w.u8(0);
  w.text(name, 32);
  w.u16(uint16_t(m.tris.size()));
  for (size_t i = 0; i < m.tris.size(); ++i) w.u16(uint16_t(i));
  w.u8(0);   // material 0
  w.u16(1);  // one material
  w.text(name + "_mat", 32);
  const float ambient[4] = {0.3f, 0.3f, 0.3f, 1}, diffuse[4] = {1, 1, 1, 1}, specular[4] = {0.4f, 0.4f, 0.4f, 1},
              emissive[4] = {0, 0, 0, 1};
  for (float f : ambient) w.f32(f);
  for (float f : diffuse) w.f32(f);
  for (float f : specular) w.f32(f);
  for (float f : emissive) w.f32(f);
  w.f32(24);  // shininess
  w.f32(1);   // opaque
  w.u8(0);
  w.text(m.textureFile, 128);
  w.text("", 128);
  w.f32(24);  // animation frames per second
  w.f32(1);   // current time
  w.i32(1);   // total frames
  w.u16(0);   // no joints
  return w.b;
}

// Angles are in degrees and the order matters: (1,0,0) turned by (0,90,90) ends at (0,1,0), while
// y before z would give (0,0,-1).
V3 rotateEuler(V3 v, V3 e) {
  const float k = 3.14159265f / 180.f;
  float a = e.x * k, b = e.y * k, c = e.z * k;
  // Rz first, then Ry, then Rx (column vectors: R = Rx Ry Rz).
  V3 p{v.x * std::cos(c) - v.y * std::sin(c), v.x * std::sin(c) + v.y * std::cos(c), v.z};
  p = {p.x * std::cos(b) + p.z * std::sin(b), p.y, -p.x * std::sin(b) + p.z * std::cos(b)};
  p = {p.x, p.y * std::cos(a) - p.z * std::sin(a), p.y * std::sin(a) + p.z * std::cos(a)};
  return p;
}

Canvas modelView(const Mesh& m, int w, int h) {
  Canvas out(w, h, rgb(0.03f, 0.10f, 0.16f));
  std::vector<Tri> t = m.tris;
  V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (auto& tr : t)
    for (auto& c : tr.c) {
      c.p = rotateEuler(c.p, m.gameRotation);
      c.n = rotateEuler(c.n, m.gameRotation);
      lo = {std::min(lo.x, c.p.x), std::min(lo.y, c.p.y), std::min(lo.z, c.p.z)};
      hi = {std::max(hi.x, c.p.x), std::max(hi.y, c.p.y), std::max(hi.z, c.p.z)};
    }
  // The tighter direction sets the scale. A model 4 wide and 1 high in 320 x 200 gets 0.9 *
  // min(80, 200) = 72 pixels per unit. The lower limits guard against a flat or empty model.
  float scale = 0.9f * std::min(float(w) / std::max(1e-3f, hi.x - lo.x), float(h) / std::max(1e-3f, hi.y - lo.y));
  float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
  std::vector<float> depth(size_t(w) * h, 1e30f);
  const V3 light = normalize(v3(-0.35f, 0.75f, -0.55f));
  const Canvas& tex = m.texture;
  for (auto& tr : t) {
    float sx[3], sy[3];
    for (int k = 0; k < 3; ++k) {
      sx[k] = float(w) / 2 + (tr.c[k].p.x - cx) * scale;
      sy[k] = float(h) / 2 - (tr.c[k].p.y - cy) * scale;
    }
    float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    // A triangle seen edge-on covers nothing, and its area is the divisor below.
    if (std::abs(area) < 1e-6f) continue;
    int x0 = std::max(0, int(std::floor(std::min({sx[0], sx[1], sx[2]})))), x1 = std::min(w - 1, int(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
    int y0 = std::max(0, int(std::floor(std::min({sy[0], sy[1], sy[2]})))), y1 = std::min(h - 1, int(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float px = float(x) + 0.5f, py = float(y) + 0.5f;
        // Dividing by the signed area makes the weights positive inside for either winding, so
        // triangles facing away are drawn too.
        float b0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
        float b1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
        float b2 = 1 - b0 - b1;
        if (b0 < 0 || b1 < 0 || b2 < 0) continue;
        float z = b0 * tr.c[0].p.z + b1 * tr.c[1].p.z + b2 * tr.c[2].p.z;
        float& d = depth[size_t(y) * w + x];
        // Smaller z is nearer; at equal depth the earlier triangle stays.
        if (z >= d) continue;
        d = z;
        V3 n = normalize(tr.c[0].n * b0 + tr.c[1].n * b1 + tr.c[2].n * b2);
        float u = b0 * tr.c[0].u + b1 * tr.c[1].u + b2 * tr.c[2].u, v = b0 * tr.c[0].v + b1 * tr.c[1].v + b2 * tr.c[2].v;
        Rgb col = rgb(0.7f, 0.7f, 0.7f);
        if (tex.width() > 0) {
          // u = 1 on a texture 256 wide gives 256, which the clamp brings to column 255.
          // Coordinates outside 0..1 repeat the edge, not the picture.
          int tx = std::clamp(int(u * float(tex.width())), 0, tex.width() - 1);
          int ty = std::clamp(int(v * float(tex.height())), 0, tex.height() - 1);
          col = tex.at(tx, ty);
        }
        float lit = 0.3f + 0.85f * std::max(0.f, dot(n, light));
        out.at(x, y) = col * lit;
      }
  }
  out.clamp();
  return out;
}

}  // namespace mediagen
