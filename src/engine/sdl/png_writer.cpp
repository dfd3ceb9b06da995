/*
 * Encodes RGBA rows as a PNG in memory, then writes the finished bytes in one go, so a failed
 * encoding leaves an existing file untouched.
 */
#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/core/utf8_path.hpp"
#include "engine/sdl/readback.hpp"

namespace quorl::engine {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
  // Widened before multiplying, so large sizes don't overflow int; 800 x 600 needs 1,920,000
  // bytes.
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
    error = "no picture to save";
    return false;
  }
  // Made in memory and written here: the file is opened by its UTF-8 name on every system.
  std::string png;
  auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), std::size_t(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    error = "cannot make the picture for " + path;
    return false;
  }
  std::ofstream out(Utf8Path(path), std::ios::binary | std::ios::trunc);
  out.write(png.data(), std::streamsize(png.size()));
  out.close();
  // Checked after close, which flushes, so one test covers a failed open, write or flush.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace quorl::engine
