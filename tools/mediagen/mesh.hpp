// Low-poly meshes built from a few solids, written as Milkshape 3D (version 4) files.
#pragma once
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"

namespace mediagen {

struct V3 {
  float x = 0, y = 0, z = 0;
};
inline V3 v3(float x, float y, float z) { return {x, y, z}; }
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline V3 normalize(V3 a) {
  float l = std::sqrt(dot(a, a));
  return l > 0 ? a * (1 / l) : V3{0, 0, 1};
}

struct Corner {
  V3 p, n;
  float u = 0, v = 0;  // v = 0 is the top row of the texture picture
};
struct Tri {
  Corner c[3];
};
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct Mesh {
  std::vector<Tri> tris;
  std::string textureFile;   // the material's texture, e.g. "ponorka.bmp"
  Canvas texture;            // kept for the contact sheet's views
  V3 gameRotation;           // Euler angles (degrees) the game shows it with
  float gameScale = 1;       // the loader's scale

  // Winding follows the normals: counter-clockwise seen from outside.
  void tri(Corner a, Corner b, Corner c) {
    V3 g = cross(b.p - a.p, c.p - a.p);
    if (dot(g, a.n + b.n + c.n) < 0) std::swap(b, c);
    tris.push_back({{a, b, c}});
  }
  void quad(Corner a, Corner b, Corner c, Corner d) { tri(a, b, c), tri(a, c, d); }
  // Solid of revolution around the axis from `origin` along `axis`; profile points are
  // (distance along the axis, radius), the radius stretched by sx and sy across the two sides.
  void lathe(V3 origin, V3 axis, V3 side, const std::vector<std::pair<float, float>>& profile, int segments,
             UvRect uv, float sx = 1, float sy = 1);
  // Box with flat faces between two corners.
  void box(V3 lo, V3 hi, UvRect uv);
  // A square beam of the given width from a to b.
  void beam(V3 a, V3 b, float width, UvRect uv);
  // A flat plate given by its four corners (both faces drawn).
  void plate(V3 a, V3 b, V3 c, V3 d, float thickness, UvRect uv);
  // Bounds of the vertices.
  void bounds(V3& lo, V3& hi) const;
};

// Milkshape 3D version 4: header, vertices, triangles, one group, one material, no joints.
std::vector<uint8_t> ms3dBytes(const Mesh& m, const std::string& name);

// Rotation the engine uses: R = Rx(a) * Ry(b) * Rz(c), angles in degrees.
V3 rotateEuler(V3 v, V3 eulerDeg);

// An orthographic side view of the mesh as the game turns it (x right, y up, viewer at -z).
Canvas modelView(const Mesh& m, int w, int h);

}  // namespace mediagen
