#pragma once
#include <SDL_ttf.h>
#include "engine/sdl/gl_api.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/types.hpp"

namespace quorl::engine {

// Rendered lines of text, kept while they keep being drawn: the same text
// in the same colour is rasterised once, not every frame.
class TextCache {
 public:
  struct Line {
    GLuint texture = 0;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  TextCache() = default;
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The font at 15 px; false when no font file can be opened (texts are then skipped).
  bool Open(const std::string& mediaDir, std::string& error);
  void Close();
  // Null for empty text or when there is no font.
  const Line* Get(const std::string& text, Color color, std::uint64_t frame);
  // Forgets lines not drawn for a while (counters, clocks).
  void Sweep(std::uint64_t frame);
  std::size_t size() const { return lines_.size(); }

 private:
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  std::string key_;  // reused so a lookup allocates nothing
  std::unordered_map<std::string, Line> lines_;
};

}  // namespace quorl::engine
