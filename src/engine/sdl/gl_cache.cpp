#include "engine/sdl/gl_cache.hpp"

#include <cstddef>

namespace quorl::engine {

namespace {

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
    if (mipmaps && !it->second.mipmapped) {  // a picture also used on a model
      glBindTexture(GL_TEXTURE_2D, it->second.id);
      glGenerateMipmap(GL_TEXTURE_2D);
      it->second.mipmapped = true;
    }
    return it->second.id;
  }
  GLuint id = it != textures_.end() ? it->second.id : 0;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels->rgba.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  textures_[pixels.get()] = TextureEntry{pixels, id, mipmaps};
  ++uploads_;
  return id;
}

const GlCache::Model* GlCache::Geometry(const std::shared_ptr<const engine::Geometry>& g) {
  if (!g || g->indices.empty() || g->vertices.empty()) return nullptr;
  auto it = models_.find(g.get());
  if (it != models_.end() && it->second.owner.lock() == g) return &it->second.model;
  Model m;
  if (it != models_.end()) m = it->second.model;
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
  }
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g->vertices.size() * sizeof(Vertex)), g->vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g->indices.size() * sizeof(std::uint32_t)), g->indices.data(),
               GL_STATIC_DRAW);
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
  return &e.model;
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
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  for (auto& [key, e] : models_) Free(e.model);
  textures_.clear();
  models_.clear();
}

}  // namespace quorl::engine
