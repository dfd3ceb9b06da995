/*
 * Draws small scenes through the SDL backend and reads the screen back into memory for checking.
 * The engine and the temporary folder are made once and shared by the suite's tests, while SetUp
 * empties the scene before each one. Bmp writes files that Place loads, Cube adds a model, and
 * Frame must run before Pixel, which reads the copy Frame stored.
 */
#include "render_fixture.hpp"

#include <stb/stb_image_write.h>

#include <cstdlib>
#include <glm/glm.hpp>

#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace quorl::test {

// Static because the suite's set-up and tear-down run without a test object.
std::unique_ptr<engine::R3D> RenderTest::r3d_;
std::filesystem::path RenderTest::dir_;

void RenderTest::SetUpTestSuite() {
  // Explicitly asked for, so the backend accepts running without a screen.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The dummy driver needs no sound device. Both variables are set before the backend is made.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The process id keeps test programs running at the same time out of each other's folder.
  dir_ = std::filesystem::temp_directory_path() / ("quorl-render-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir_);
  engine::SdlOptions o;
  o.mediaDir = dir_.string();  // no font here: the system's DejaVu Sans is used
  o.uncapped = true;
  o.mute = true;
  r3d_ = std::make_unique<engine::R3D>(engine::MakeSdlBackend(o), engine::CoreOptions{16.0, false});
  ASSERT_GE(r3d_->engine.Start(true), 0) << r3d_->engine.LastError();
}

void RenderTest::TearDownTestSuite() {
  // The pointer is null if set-up failed before the engine was made.
  if (r3d_) r3d_->engine.Shutdown();
  r3d_.reset();
  // With an error code a failed removal is ignored instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void RenderTest::SetUp() {
  // If the engine did not start, each test fails here instead of using a null pointer.
  ASSERT_TRUE(r3d_ && r3d_->core.started);
  auto& w = world();
  w.images.Clear();
  w.meshes.Clear();
  w.lights.Clear();
  w.materials.Clear();
  w.textures.Clear();
  w.fog = {};
  w.background = {0, 0, 0, 255};
  // Black ambient light, with no lights left, leaves a cube's emissive colour as what shows.
  w.ambient = {0, 0, 0, 255};
  r3d_->interface5D.SetTextColor({255, 255, 255, 255});
}

std::string RenderTest::Bmp(const std::string& name, int w, int h, const std::vector<Rgb>& pattern) {
  // pattern repeats across each row, one entry per pixel column
  std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Two entries give alternating columns, one gives a solid picture. The pattern must not be
      // empty, as the modulo would divide by zero.
      const Rgb& c = pattern[std::size_t(x) % pattern.size()];
      std::uint8_t* p = &rgb[(std::size_t(y) * w + x) * 3];
      p[0] = std::uint8_t(c.r), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.b);
    }
  std::string path = (dir_ / name).string();
  EXPECT_TRUE(stbi_write_bmp(path.c_str(), w, h, 3, rgb.data()));
  return path;
}

void RenderTest::Place(const std::string& name, const std::string& file, int flag, float x, float y, int layer) {
  auto& i5 = r3d_->interface5D;
  // A failed load returns from Place only; the calling test carries on.
  ASSERT_GE(i5.LoadImage(file, name, flag), 0) << file;
  i5.SelectImage(name);
  i5.DrawImage({x, y});
  i5.SetImageLayer(layer);
}

void RenderTest::Cube(const std::string& name, engine::Vec3 p, float h, engine::Color emissive) {
  auto g = std::make_shared<engine::Geometry>();
  // Six faces, outward normals.
  const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int f = 0; f < 6; ++f) {
    glm::vec3 normal(n[f][0], n[f][1], n[f][2]);
    // u is an axis at right angles to the normal: x for the two y faces, y for the rest. Since v
    // is normal x u, u x v points outward again and the triangles wind counter-clockwise seen from
    // outside.
    glm::vec3 u(normal.y != 0 ? 1 : 0, normal.y != 0 ? 0 : 1, 0), v = glm::cross(normal, u);
    auto base = std::uint32_t(g->vertices.size());
    for (int c = 0; c < 4; ++c) {
      // Bit 0 of c picks the side along u, bit 1 the side along v. For the +x face with h = 2, c =
      // 1 gives (2, 2, -2).
      glm::vec3 q = (normal + u * float(c & 1 ? 1 : -1) + v * float(c & 2 ? 1 : -1)) * h;
      g->vertices.push_back({q.x, q.y, q.z, normal.x, normal.y, normal.z, float(c & 1), float(c >> 1)});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) g->indices.push_back(base + i);
  }
  // The bounds are in the model's own space, so the position is not added.
  g->minX = g->minY = g->minZ = -h;
  g->maxX = g->maxY = g->maxZ = h;
  engine::Mesh m;
  m.geometry = g;
  m.position = p;
  m.material = name;
  world().meshes.Put(name, m);
  r3d_->materialLib.Create(name);
  r3d_->materialLib.SetColor2({0, 0, 0, 255});
  r3d_->materialLib.SetColor3(emissive);
}

void RenderTest::Frame() {
  r3d_->pipeline.BeginFrame();
  r3d_->pipeline.RenderScene();
  r3d_->pipeline.EndFrame();
  // Each call replaces rgba_, so a test comparing two frames must copy the first.
  ASSERT_TRUE(engine::ReadPixels(*r3d_->core.backend, rgba_, width_, height_));
  ASSERT_EQ(width_, 800);
  ASSERT_EQ(height_, 600);
}

Rgb RenderTest::Pixel(int x, int y) const {
  const std::uint8_t* p = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance) {
  // Each channel is judged alone: with a tolerance of 3, (3, 197, 3) matches (0, 200, 0), but one
  // channel off by 4 fails.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace quorl::test
