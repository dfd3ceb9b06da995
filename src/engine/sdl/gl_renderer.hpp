#pragma once
#include "engine/sdl/gl_api.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/motion.hpp"
#include "engine/core/world.hpp"
#include "engine/sdl/gl_cache.hpp"
#include "engine/sdl/plate.hpp"
#include "engine/sdl/text_cache.hpp"

namespace quorl::engine {

// Where the 800 x 600 picture goes inside the drawable, in drawable pixels.
struct Viewport {
  int x = 0, y = 0, width = 800, height = 600;  // y counted from the bottom, as OpenGL does
  int drawableWidth = 800, drawableHeight = 600;
};

// Draws the engine's scene: back images, lit meshes, front images, texts.
class GlRenderer {
 public:
  bool Start(const std::string& mediaDir, bool verbose, std::string& error);
  void Shutdown();
  // With poses, pictures and meshes are drawn at those places instead of their own
  // (frames between passes); everything else is the world's as it stands.
  void Draw(const World& world, const std::vector<Text>& texts, const Viewport& viewport,
            const Poses* poses = nullptr);
  // Media decoded ahead of a level, sent to the GPU over the next frames.
  void Prepare(const std::vector<PreparedMedia>& media) { cache_.Queue(media); }
  // The picture just drawn, RGBA rows top first.
  void Read(const Viewport& viewport, std::vector<std::uint8_t>& rgba);

  // For tests and benchmarks: what is held on the GPU.
  std::size_t TextureCount() const { return cache_.TextureCount(); }
  std::size_t TextCount() const { return texts_.size(); }
  std::size_t Uploads() const { return cache_.Uploads(); }
  // For tests: every picture drawn as a quad, even where the plate would do.
  void UsePlate(bool on) { usePlate_ = on; }
  std::size_t PlatedCount() const { return plated_.size(); }  // in the last frame

 private:
  struct Placed {
    const Image* image;
    Vec2 at;  // where it is drawn
  };
  struct Plated {
    Placed placed;
    BlockCopy where;
    PlateBlend blend;
  };
  void DrawImages(const std::vector<Placed>& images);
  bool PlanPlate(const World& world, const Poses* poses, const Viewport& vp);
  void ShowPlate(const Viewport& vp);
  void BlitToScreen(GLuint texture, const BlockCopy& where, const Viewport& vp);
  void DrawMeshes(const World& world, const Poses* poses);
  void SendPrepared();
  void DrawQuad(GLuint texture, GLuint sampler, float x, float y, float w, float h, const float uv[4],
                const float tint[4]);

  GLuint quadProgram_ = 0, copyProgram_ = 0, meshProgram_ = 0;
  GLuint usedProgram_ = 0;  // the quad program bound last
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GLuint white_ = 0;
  GLuint nearest_ = 0, linear_ = 0, repeat_ = 0;
  struct {
    GLint rect, uvRect, tint;
  } q_{};
  struct {
    GLint rect, uvRect;
  } c_{};
  struct {
    GLint model, normal, viewProj, ambient, diffuse, emissive, lightCount, lightPos, lightColor, eye, fog,
        fogColor;
  } m_{};
  GlCache cache_;
  TextCache texts_;
  bool started_ = false;
  bool blending_ = false;
  bool mirrored_ = false;
  bool softwarePlate_ = false, usePlate_ = true;
  GLuint readFbo_ = 0, plateTexture_ = 0;
  Plate plate_;
  std::vector<Plated> plated_;
  std::vector<PixelRect> meshRects_, glRects_;
  std::vector<std::pair<int, int>> bands_;  // rows of the plate sent this frame
  std::uint64_t frame_ = 0;
  std::vector<Placed> back_, front_, backGl_, frontGl_;  // kept to reuse their storage
};

}  // namespace quorl::engine
