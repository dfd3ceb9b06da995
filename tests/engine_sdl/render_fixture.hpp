#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/r3d.hpp"

namespace quorl::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// One window backend on the offscreen driver for the whole suite; each test
// starts from an empty scene and draws one frame.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  engine::R3D& r3d() { return *r3d_; }
  engine::World& world() { return r3d_->core.world; }
  // A solid or patterned BMP in the temporary folder.
  std::string Bmp(const std::string& name, int w, int h, const std::vector<Rgb>& pattern);
  // Loads a picture and places it; leaves it current.
  void Place(const std::string& name, const std::string& file, int flag, float x, float y, int layer);
  // A cube of half size h at p, glowing in its emissive colour.
  void Cube(const std::string& name, engine::Vec3 p, float h, engine::Color emissive);
  void Frame();
  Rgb Pixel(int x, int y) const;

  static std::unique_ptr<engine::R3D> r3d_;
  static std::filesystem::path dir_;
  std::vector<std::uint8_t> rgba_;
  int width_ = 0, height_ = 0;
};

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 3);

}  // namespace quorl::test
