#pragma once
#include "engine/sdl/gl_api.hpp"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/backend.hpp"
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

  // Pictures stored in the byte order of the screen of a software rasteriser,
  // which copies them to it as memory (set before the first texture).
  void StorePicturesAsBgra(bool on) { bgraPictures_ = on; }
  // Model textures get mipmaps: they are mostly seen much smaller than they are.
  GLuint Texture(const std::shared_ptr<const Pixels>& pixels, bool mipmaps = false);
  const Model* Geometry(const std::shared_ptr<const engine::Geometry>& geometry);
  // Media decoded ahead of a level: sent to the GPU a little at a time, in the
  // frames before the level loads, rather than all in its first frame.
  void Queue(const std::vector<PreparedMedia>& media);
  // Sends queued media until about bytes went (at least one item). Gives the
  // models sent and a model texture among them, for drawing them once.
  void SendQueued(std::size_t bytes, std::vector<const Model*>& models, GLuint& modelTexture);
  bool HasQueued() const { return !queued_.empty(); }
  bool Holds(const std::shared_ptr<const engine::Geometry>& geometry) const;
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
    bool bgra = false;
  };
  struct ModelEntry {
    std::weak_ptr<const engine::Geometry> owner;
    Model model;
  };
  std::unordered_map<const Pixels*, TextureEntry> textures_;
  std::unordered_map<const engine::Geometry*, ModelEntry> models_;
  struct Queued {
    std::weak_ptr<const Pixels> picture;
    bool mipmaps = false;
    std::weak_ptr<const engine::Geometry> model;
  };
  std::deque<Queued> queued_;
  std::size_t uploads_ = 0;
  bool bgraPictures_ = false;
};

}  // namespace quorl::engine
