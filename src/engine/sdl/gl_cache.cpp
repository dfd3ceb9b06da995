/*
 * Uploads pictures and models to the GPU on first use and hands back the same GL objects
 * afterwards. Entries are keyed by the asset's address and checked through a weak pointer, so the
 * cache keeps no asset alive and notices when an address has passed to a new one. Queued media
 * goes through the same Texture and Geometry calls, only earlier. Sweep deletes the copies of dead
 * assets. Everything that uploads or deletes needs the GL context current.
 */
#include "engine/sdl/gl_cache.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorl::engine {

namespace {

// Each smaller level averages 2 x 2 texels of the one above, across then down and
// rounded as the driver's own mipmaps are (edges repeat on odd sizes).
// Made here, not by glGenerateMipmap: llvmpipe makes such a texture a render
// target, and then every switch to it flushes the frame drawn so far (~90 us).
void UploadMipmaps(const Pixels& p) {
  // Fills levels 1 and up of the texture now bound; the caller has sent level 0 and set the unpack
  // alignment to 1. A 5 x 3 picture gets levels of 2 x 1 and 1 x 1.
  std::vector<std::uint8_t> above = p.rgba, below;
  int w = p.width, h = p.height;
  for (int level = 1; w > 1 || h > 1; ++level) {
    int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    below.resize(std::size_t(nw) * std::size_t(nh) * 4);
    for (int y = 0; y < nh; ++y) {
      // The clamps matter once a side is down to 1: a 4 x 1 level reads its only row twice.
      const std::uint8_t* r0 = above.data() + std::size_t(std::min(2 * y, h - 1)) * std::size_t(w) * 4;
      const std::uint8_t* r1 = above.data() + std::size_t(std::min(2 * y + 1, h - 1)) * std::size_t(w) * 4;
      std::uint8_t* out = below.data() + std::size_t(y) * std::size_t(nw) * 4;
      for (int x = 0; x < nw; ++x) {
        std::size_t a = std::size_t(std::min(2 * x, w - 1)) * 4, b = std::size_t(std::min(2 * x + 1, w - 1)) * 4;
        for (std::size_t c = 0; c < 4; ++c) {
          // Each of the three averages rounds halves up, so the order shows: 0 and 1 over 0 and 0
          // give top 1, bottom 0 and a result of 1, where one average of all four would round to
          // 0.
          int top = (r0[a + c] + r0[b + c] + 1) / 2, bottom = (r1[a + c] + r1[b + c] + 1) / 2;
          out[std::size_t(x) * 4 + c] = std::uint8_t((top + bottom + 1) / 2);
        }
      }
    }
    // The level just made is both what is sent now and the source of the next one.
    above.swap(below);
    w = nw, h = nh;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, above.data());
  }
}

void Free(GlCache::Model& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
  m = {};
}

}  // namespace

GLuint GlCache::Texture(const std::shared_ptr<const Pixels>& pixels, bool mipmaps) {
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) return 0;
  auto it = textures_.find(pixels.get());
  // The address alone could belong to a newer picture once the old one died.
  if (it != textures_.end() && it->second.owner.lock() == pixels) {
    // Mipmaps are added once and then stay; later calls without them get the same texture.
    if (mipmaps && !it->second.mipmapped) {  // a picture also used on a model
      glBindTexture(GL_TEXTURE_2D, it->second.id);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Every level in one format, or the texture is incomplete.
      if (it->second.bgra)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels->rgba.data());
      it->second.bgra = false;
      UploadMipmaps(*pixels);
      it->second.mipmapped = true;
    }
    return it->second.id;
  }
  // An entry whose picture died gives its texture name to the new one at that address, so nothing
  // leaks when the entry is overwritten below.
  GLuint id = it != textures_.end() ? it->second.id : 0;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Unpack settings belong to the whole context, and a row length left by another upload would
  // skew this one.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  bool bgra = false;
#ifndef __EMSCRIPTEN__
  if (bgraPictures_ && !mipmaps) {
    // Kept in the screen's own byte order: a software rasteriser then copies
    // the picture to the screen as plain memory. The texels read the same.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->width, pixels->height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The call before only reserves storage; here the driver reorders the RGBA bytes as it copies
    // them in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->width, pixels->height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels->rgba.data());
    bgra = true;
  }
#endif
  if (!bgra)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->rgba.data());
  if (mipmaps) UploadMipmaps(*pixels);
  textures_[pixels.get()] = TextureEntry{pixels, id, mipmaps, bgra};
  ++uploads_;
  return id;
}

const GlCache::Model* GlCache::Geometry(const std::shared_ptr<const engine::Geometry>& g) {
  if (!g || g->indices.empty() || g->vertices.empty()) return nullptr;
  auto it = models_.find(g.get());
  if (it != models_.end() && it->second.owner.lock() == g) return &it->second.model;
  Model m;
  if (it != models_.end()) m = it->second.model;
  // A dead model's buffers are refilled under their old names; only a new entry generates them.
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
  }
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g->vertices.size() * sizeof(Vertex)), g->vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound here and still be bound when
  // drawing is set up. The attribute calls below likewise take their buffer from GL_ARRAY_BUFFER.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g->indices.size() * sizeof(std::uint32_t)), g->indices.data(),
               GL_STATIC_DRAW);
  // Locations 0, 1 and 2 must match position, normal and texCoord in the mesh vertex shader.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, px)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glBindVertexArray(0);
  m.count = GLsizei(g->indices.size());
  auto& e = models_[g.get()];
  e.owner = g;
  e.model = m;
  // The map never moves its elements, even when it grows, so this pointer holds until Sweep or
  // Clear erases the entry. SendQueued relies on that while it collects several.
  return &e.model;
}

void GlCache::Queue(const std::vector<PreparedMedia>& media) {
  // The queue holds weak pointers, so waiting here keeps no media in memory.
  for (const PreparedMedia& m : media) queued_.push_back(Queued{m.picture, m.mipmaps, m.model});
}

void GlCache::SendQueued(std::size_t bytes, std::vector<const Model*>& models, GLuint& modelTexture) {
  std::size_t sent = 0;
  // The budget is checked before each item, so the last may overshoot it. With 3 MiB, 512 x 512
  // pictures of 1 MiB go three to a call, while one of 4 MiB goes alone. Items already gone cost
  // nothing.
  while (!queued_.empty() && (sent == 0 || sent < bytes)) {
    Queued q = queued_.front();
    queued_.pop_front();
    // Gone already: the level never loaded it.
    if (auto px = q.picture.lock()) {
      GLuint id = Texture(px, q.mipmaps);
      if (q.mipmaps && id) modelTexture = id;
      sent += px->rgba.size();
    } else if (auto g = q.model.lock()) {
      if (const Model* m = Geometry(g)) models.push_back(m);
      sent += g->vertices.size() * sizeof(Vertex);
    }
  }
}

bool GlCache::Holds(const std::shared_ptr<const engine::Geometry>& g) const {
  // Looks without uploading, so the renderer can tell a model not yet sent from one it may skip.
  auto it = models_.find(g.get());
  return it != models_.end() && it->second.owner.lock() == g;
}

void GlCache::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = models_.begin(); it != models_.end();) {
    if (it->second.owner.expired()) {
      Free(it->second.model);
      it = models_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlCache::Clear() {
  // Emptying the maps makes a second Clear free of GL calls, so the destructor can follow an
  // earlier Clear after the context has gone.
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  for (auto& [key, e] : models_) Free(e.model);
  textures_.clear();
  models_.clear();
}

}  // namespace quorl::engine
