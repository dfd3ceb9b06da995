#pragma once
#include "engine/sdl/gl_api.hpp"

#include <memory>
#include <unordered_map>

#include "engine/core/world.hpp"

namespace quorl::engine {

// GPU copies of pictures and models, made once per shared asset and dropped
// once the engine no longer holds the asset.
class GlCache {
 public:
  struct Model {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
  };

  GlCache() = default;
  GlCache(const GlCache&) = delete;
  GlCache& operator=(const GlCache&) = delete;
  ~GlCache() { Clear(); }

  // Model textures get mipmaps: they are mostly seen much smaller than they are.
  GLuint Texture(const std::shared_ptr<const Pixels>& pixels, bool mipmaps = false);
  const Model* Geometry(const std::shared_ptr<const engine::Geometry>& geometry);
  // Frees what belongs to assets that are gone.
  void Sweep();
  void Clear();
  std::size_t TextureCount() const { return textures_.size(); }
  std::size_t ModelCount() const { return models_.size(); }
  std::size_t Uploads() const { return uploads_; }  // pictures sent to the GPU so far

 private:
  struct TextureEntry {
    std::weak_ptr<const Pixels> owner;
    GLuint id = 0;
    bool mipmapped = false;
  };
  struct ModelEntry {
    std::weak_ptr<const engine::Geometry> owner;
    Model model;
  };
  std::unordered_map<const Pixels*, TextureEntry> textures_;
  std::unordered_map<const engine::Geometry*, ModelEntry> models_;
  std::size_t uploads_ = 0;
};

}  // namespace quorl::engine
