#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/types.hpp"

namespace quorl::engine {

// Bytes in a malloc'd block: a decoder's buffer is kept as it came, not copied.
class PixelBytes {
 public:
  PixelBytes() = default;
  PixelBytes(std::initializer_list<std::uint8_t> bytes) { Assign(bytes.begin(), bytes.size()); }
  // Takes a block from malloc (as stb's decoders return it).
  static PixelBytes Adopt(std::uint8_t* block, std::size_t size) {
    PixelBytes p;
    p.data_.reset(block);
    p.size_ = size;
    return p;
  }
  PixelBytes(const PixelBytes& o) { Assign(o.data(), o.size()); }
  PixelBytes& operator=(const PixelBytes& o) {
    if (this != &o) Assign(o.data(), o.size());
    return *this;
  }
  PixelBytes(PixelBytes&&) noexcept = default;
  PixelBytes& operator=(PixelBytes&&) noexcept = default;

  std::uint8_t* data() { return data_.get(); }
  const std::uint8_t* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint8_t& operator[](std::size_t i) { return data_.get()[i]; }
  std::uint8_t operator[](std::size_t i) const { return data_.get()[i]; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + size_; }
  operator std::vector<std::uint8_t>() const { return std::vector<std::uint8_t>(begin(), end()); }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  void Assign(const std::uint8_t* from, std::size_t size) {
    data_.reset(size ? static_cast<std::uint8_t*>(std::malloc(size)) : nullptr);
    if (size && !data_) throw std::bad_alloc();
    if (size) std::memcpy(data_.get(), from, size);
    size_ = size;
  }
  std::unique_ptr<std::uint8_t, Free> data_;
  std::size_t size_ = 0;
};

// Decoded picture, RGBA8 rows top first. Shared by every image made from it.
struct Pixels {
  int width = 0, height = 0;
  PixelBytes rgba;
  bool clearOrOpaque = false;  // every alpha 0 or 255, as the decoder found
};

// Load flags 1 and 6 make pure black transparent.
inline bool ColourKeyed(int loadFlag) { return loadFlag == 1 || loadFlag == 6; }

struct Image {
  std::shared_ptr<const Pixels> pixels;  // null when the file could not be read
  std::string path;  // the file it came from
  int loadFlag = 0;
  Vec2 position{0, 0};
  int layer = 0;
  int mode = 0;
  Color tint{255, 255, 255, 255};
  bool sizeSet = false;
  float width = 0, height = 0;  // drawn size once set
  // Sprite sheet animation.
  bool animated = false;  // frame size given
  Vec2 frameSize{0, 0};
  Vec2 frameDrawSize{0, 0};
  int frameRows = 1;
  float animLength = 0;
  float animClock = 0;
  bool animPlaying = false;
  bool animStopped = false;  // stopped images are not drawn
  bool animSwitch = false;
};

struct Vertex {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
};

struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::string texturePath;  // as the model names it
  float minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
};

struct Mesh {
  std::shared_ptr<const Geometry> geometry;
  std::string texture;   // name in the texture registry
  std::string material;  // name in the material registry
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // degrees
  Vec3 scale{1, 1, 1};
  Vec3 pivot{0, 0, 0};
};

struct Texture {
  std::shared_ptr<const Pixels> pixels;
};

struct Material {
  Color ambient{0, 0, 0, 255};   // colour 1
  Color diffuse{255, 255, 255, 255};  // colour 2
  Color emissive{0, 0, 0, 255};  // colour 3
  Color specular{0, 0, 0, 255};  // colour 4
};

struct Light {
  Vec3 position{0, 0, 0};
  float range = 0;
  Color color{255, 255, 255, 255};
};

struct SoundData {
  int channels = 0, rate = 0, bitsPerSample = 0;
  double seconds = 0;
  std::vector<std::uint8_t> bytes;  // the whole file, for the audio device
};

struct Sound {
  std::shared_ptr<const SoundData> data;  // null when the file could not be read
  bool playing = false;
  bool looping = false;
  int volume = 0;          // attenuation, hundredths of a decibel
  double startedAt = 0;    // engine clock, ms, of the last start from the beginning
  std::uint64_t playCount = 0;  // every Play the game asked for
  std::uint64_t starts = 0;     // how many of them started the sound from the beginning
};

struct Text {
  Vec2 position;
  Color color;
  std::string text;
};

struct Fog {
  Color color{0, 0, 0, 255};
  float start = 0, end = 0;
  bool enabled = false;
};

// Everything the engine holds; backends read it, nothing here knows of them.
struct World {
  Registry<Image> images;
  Registry<Mesh> meshes;
  Registry<Texture> textures;
  Registry<Material> materials;
  Registry<Light> lights;
  Registry<Sound> sounds;
  std::vector<Text> texts;      // this frame's, in call order
  std::vector<Text> lastTexts;  // the previous frame's
  Color background{0, 0, 0, 255};
  Color ambient{0, 0, 0, 255};
  Fog fog;
};

// Whether an image is drawn at all this frame (placed at its position, or at `at`).
bool IsImageShown(const Image& img);
bool IsImageShownAt(const Image& img, Vec2 at);
// Drawn size in pixels (frame size for sprites, set size, else the picture's).
Vec2 DrawnSize(const Image& img);
// Frame index a sprite sheet shows for its clock.
int SpriteFrame(const Image& img);
// Frames across and in all for a sprite sheet.
int SpriteFramesAcross(const Image& img);
int SpriteFrameCount(const Image& img);

}  // namespace quorl::engine
