/*
 * Turns text into OpenGL textures kept in a map, so a line asked for each frame is rendered only
 * on a miss. Open must succeed before Get returns anything. The caller's frame number stamps a
 * line at each request, and Sweep drops lines by that stamp. A returned pointer holds until Sweep
 * or Close erases its entry.
 */
#include "engine/sdl/text_cache.hpp"

#include "engine/core/assets.hpp"

namespace quorl::engine {

namespace {
constexpr int kFontPixels = 15;
constexpr std::uint64_t kKeepFrames = 300;
}  // namespace

TextCache::~TextCache() { Close(); }

bool TextCache::Open(const std::string& mediaDir, std::string& error) {
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      error = std::string("no font engine: ") + TTF_GetError();
      return false;
    }
    ttfStarted_ = true;
  }
  std::string candidates[] = {ResolvePath(mediaDir + "/DejaVuSans.ttf"),
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  for (const auto& path : candidates) {
    if (path.empty()) continue;
    font_ = TTF_OpenFont(path.c_str(), kFontPixels);
    if (font_) return true;
  }
  error = "no DejaVuSans.ttf in the media folder or the system fonts";
  return false;
}

void TextCache::Close() {
  for (auto& [key, line] : lines_) glDeleteTextures(1, &line.texture);
  lines_.clear();
  // The font is closed before TTF_Quit shuts its library down; the cleared pointer and flag let
  // the destructor call Close again.
  if (font_) TTF_CloseFont(font_);
  font_ = nullptr;
  if (ttfStarted_) TTF_Quit();
  ttfStarted_ = false;
}

const TextCache::Line* TextCache::Get(const std::string& text, Color color, std::uint64_t frame) {
  if (!font_ || text.empty()) return nullptr;
  // The key is the text, a zero byte and three colour bytes; alpha is left out because lines are
  // rendered at 255.
  key_.assign(text);
  key_.push_back('\0');
  key_.push_back(char(color.r));
  key_.push_back(char(color.g));
  key_.push_back(char(color.b));
  auto it = lines_.find(key_);
  if (it != lines_.end()) {
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
  }
  Line line;
  line.lastUsed = frame;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba && rgba->w > 0 && rgba->h > 0) {
    glGenTextures(1, &line.texture);
    glBindTexture(GL_TEXTURE_2D, line.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, hence pitch / 4 for four-byte RGBA; it returns to 0 so later
    // uploads are not skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);  // rows are padded
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    line.width = rgba->w;
    line.height = rgba->h;
  }
  if (rgba) SDL_FreeSurface(rgba);
  if (s) SDL_FreeSurface(s);
  // A line that cannot be rendered is remembered too, so it is not retried each frame.
  auto& stored = lines_.emplace(key_, line).first->second;
  return stored.texture ? &stored : nullptr;
}

void TextCache::Sweep(std::uint64_t frame) {
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last requested at frame 100 stays at 400 and goes at 401; glDeleteTextures ignores
    // the texture 0 of a failed line.
    if (frame - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace quorl::engine
