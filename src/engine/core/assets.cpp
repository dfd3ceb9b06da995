/*
 * Turns media files into pictures, models and sounds held in memory. The path loaders go through
 * ReadMediaFile, which finds the file with ResolvePath and refuses one over the limit for its
 * kind; decoding then works on those bytes, so no decoder opens a file itself. A failure returns
 * null and puts the reason in error when the caller gave a string. Results are shared as const
 * objects.
 */
#include "engine/core/assets.hpp"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/text.hpp"
#include "engine/core/utf8_path.hpp"

namespace fs = std::filesystem;

namespace quorl::engine {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

// Tries the name as given first and scans the directory only when that fails. Only the last part
// of the path is matched without regard to case; the directories must already be spelled right.
std::string ResolvePath(const std::string& raw) {
  std::string path = raw;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::error_code ec;
  if (fs::is_regular_file(Utf8Path(path), ec)) return path;
  fs::path p = Utf8Path(path);
  // A bare file name has no parent, so the current directory is scanned.
  fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  std::string want = AsciiLower(PathUtf8(p.filename()));
  // A path ending in a separator has no file name to look for.
  if (want.empty() || !fs::is_directory(dir, ec)) return "";
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    // If two names differ only in case, whichever the directory lists first wins, and that order
    // is not fixed.
    if (AsciiLower(PathUtf8(entry.path().filename())) == want && entry.is_regular_file(ec)) return PathUtf8(entry.path());
  }
  return "";
}

namespace {

// No picture of the game is near these; the widest backdrop is 2400 pixels.
constexpr int kMaxPictureSide = 8192;
// 16,777,216 pixels, or 64 MiB once decoded to four bytes each. This binds tighter than the side
// limit: 8192 x 2048 just fits, 8192 x 8192 does not.
constexpr std::size_t kMaxPicturePixels = std::size_t(4096) * 4096;
constexpr std::size_t kMaxPictureFile = std::size_t(256) << 20;
constexpr std::size_t kMaxSoundFile = std::size_t(64) << 20;
constexpr std::size_t kMaxModelFile = std::size_t(64) << 20;

// The whole file, refused when larger than limit (bytes stays empty then).
bool ReadFileBytes(const std::string& file, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  auto size = fs::file_size(Utf8Path(file), ec);
  if (ec || size > limit) return false;
  std::ifstream in(Utf8Path(file), std::ios::binary);
  if (!in) return false;
  bytes.resize(std::size_t(size));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  // Keeps only what was really read, in case the file shrank after its size was taken.
  bytes.resize(std::size_t(in.gcount()));
  return !in.bad();
}

// The media file's bytes, found as the game names it; false with the reason
// ("missing picture ...", "unreadable or oversized sound ...") otherwise.
bool ReadMediaFile(const std::string& path, const char* kind, std::size_t limit, std::vector<std::uint8_t>& bytes,
                   std::string* error) {
  std::string file = ResolvePath(path);
  if (file.empty()) {
    SetError(error, std::string("missing ") + kind + " " + path);
    return false;
  }
  if (!ReadFileBytes(file, limit, bytes)) {
    SetError(error, std::string("unreadable or oversized ") + kind + " " + path);
    return false;
  }
  return true;
}

// The bytes an uncompressed BMP's rows take, or 0 when the header does not say.
std::size_t BmpRowBytes(const std::vector<std::uint8_t>& b, int width, int height) {
  // 34 bytes reach just past the compression field, the last one read here.
  if (b.size() < 34 || b[0] != 'B' || b[1] != 'M') return 0;
  int bits = b[28] | (b[29] << 8);
  int compression = b[30] | (b[31] << 8) | (b[32] << 16) | (b[33] << 24);
  if (bits <= 0 || (compression != 0 && compression != 3)) return 0;
  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
  // 3 words, so 12 bytes.
  std::size_t row = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
  return row * std::size_t(height);
}

}  // namespace

std::shared_ptr<const Pixels> PictureFromBytes(const std::vector<std::uint8_t>& bytes, bool colourKey,
                                               const std::string& path, std::string* error) {
  // stb takes the length as an int, so a larger buffer cannot be passed on.
  if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) {
    SetError(error, "unreadable picture " + path);
    return nullptr;
  }
  // Ask for the size first: a damaged header can claim gigabytes that the
  // decoder would fill with zeros.
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n)) {
    SetError(error, "unreadable picture " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
    return nullptr;
  }
  std::size_t pixels = std::size_t(w) * std::size_t(h);
  // When this is 0 the test below falls back to the ratio: a 1024 x 1024 picture must then come
  // from at least 1024 bytes.
  std::size_t rows = BmpRowBytes(bytes, w, h);
  // Compressed formats shrink at most about a thousandfold.
  bool holds = rows ? rows <= bytes.size() : pixels / 1024 <= bytes.size();
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide || pixels > kMaxPicturePixels || !holds) {
    SetError(error, "picture too large or cut short " + path + " (" + std::to_string(w) + " x " + std::to_string(h) + ")");
    return nullptr;
  }
  int dw = 0, dh = 0;
  unsigned char* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &dw, &dh, &n, 4);
  // The size checked above must be the size decoded, because the buffer's length is worked out
  // from it below.
  if (!data || dw != w || dh != h) {
    if (data) stbi_image_free(data);
    SetError(error, "unreadable picture " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
    return nullptr;
  }
  auto px = std::make_shared<Pixels>();
  px->width = w;
  px->height = h;
  // The pixel buffer takes over the decoder's memory, so it is not freed here as it is on the
  // failure path.
  px->rgba = PixelBytes::Adopt(data, pixels * 4);
  bool partial = false;
  for (std::size_t i = 0; i < px->rgba.size(); i += 4) {
    // With the colour key, pixels that are not black keep the file's own alpha; without it every
    // pixel becomes opaque. So partial can only turn true with the key.
    if (colourKey && px->rgba[i] == 0 && px->rgba[i + 1] == 0 && px->rgba[i + 2] == 0) px->rgba[i + 3] = 0;
    else if (!colourKey) px->rgba[i + 3] = 255;
    partial |= px->rgba[i + 3] != 0 && px->rgba[i + 3] != 255;
  }
  px->clearOrOpaque = !partial;
  return px;
}

std::shared_ptr<const Pixels> LoadPicture(const std::string& path, bool colourKey, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadMediaFile(path, "picture", kMaxPictureFile, bytes, error)) return nullptr;
  return PictureFromBytes(bytes, colourKey, path, error);
}

std::shared_ptr<const Geometry> LoadModel(const std::string& path, std::string* error) {
  // Read once here: Assimp opening the file itself reads it three times.
  std::vector<std::uint8_t> bytes;
  if (!ReadMediaFile(path, "model", kMaxModelFile, bytes, error)) return nullptr;
  if (bytes.empty()) {
    SetError(error, "unreadable model " + path + ": empty file");
    return nullptr;
  }
  // The name's extension tells Assimp which reader to try first.
  std::size_t dot = path.find_last_of("./\\");
  // "models/boat.MS3D" gives "ms3d". Searching for separators too keeps a dot in a directory name,
  // as in "a.b/boat", from being taken for an extension.
  std::string hint = dot != std::string::npos && path[dot] == '.' ? AsciiLower(path.substr(dot + 1)) : "";
  if (hint.size() > 8) hint.clear();
  // An importer of its own (not the C interface, whose last error is shared):
  // models may load on two threads at once.
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(),
                                                     aiProcess_Triangulate | aiProcess_FlipUVs |
                                                         aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices,
                                                     hint.c_str());
  if (!scene || !scene->mRootNode) {
    SetError(error, "unreadable model " + path + ": " + importer.GetErrorString());
    return nullptr;
  }
  auto geo = std::make_shared<Geometry>();
  bool first = true;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    const aiMesh* mesh = scene->mMeshes[m];
    // Each mesh counts its vertices from 0, so its indices are shifted by those already stored:
    // after a mesh of 100 vertices, index 5 becomes 105.
    auto base = std::uint32_t(geo->vertices.size());
    for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
      Vertex vx{};
      vx.px = mesh->mVertices[v].x;
      vx.py = mesh->mVertices[v].y;
      vx.pz = mesh->mVertices[v].z;
      if (mesh->mNormals) {
        vx.nx = mesh->mNormals[v].x;
        vx.ny = mesh->mNormals[v].y;
        vx.nz = mesh->mNormals[v].z;
      }
      if (mesh->mTextureCoords[0]) {
        vx.u = mesh->mTextureCoords[0][v].x;
        vx.v = mesh->mTextureCoords[0][v].y;
      }
      // The bounds start at the first vertex; starting at zero would stretch the box to the origin
      // even for a model that lies away from it.
      if (first) {
        geo->minX = geo->maxX = vx.px;
        geo->minY = geo->maxY = vx.py;
        geo->minZ = geo->maxZ = vx.pz;
        first = false;
      }
      geo->minX = std::min(geo->minX, vx.px);
      geo->maxX = std::max(geo->maxX, vx.px);
      geo->minY = std::min(geo->minY, vx.py);
      geo->maxY = std::max(geo->maxY, vx.py);
      geo->minZ = std::min(geo->minZ, vx.pz);
      geo->maxZ = std::max(geo->maxZ, vx.pz);
      geo->vertices.push_back(vx);
    }
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
      const aiFace& face = mesh->mFaces[f];
      // Triangulation leaves points and lines as they are; they are dropped here to keep the index
      // list in whole triangles.
      if (face.mNumIndices != 3) continue;
      for (int k = 0; k < 3; ++k) geo->indices.push_back(base + face.mIndices[k]);
    }
    // The joined model has one texture path: the first diffuse texture found, in mesh order.
    if (geo->texturePath.empty() && mesh->mMaterialIndex < scene->mNumMaterials) {
      aiString tex;
      if (scene->mMaterials[mesh->mMaterialIndex]->GetTexture(aiTextureType_DIFFUSE, 0, &tex) == AI_SUCCESS)
        geo->texturePath = tex.C_Str();
    }
  }
  if (geo->vertices.empty()) {
    SetError(error, "model without triangles " + path);
    return nullptr;
  }
  return geo;
}

namespace {

// Wave files store numbers lowest byte first: 1, 2, 0, 0 reads as 513. The top byte is widened to
// unsigned before the shift so that it cannot land in an int's sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

// Walks the file's chunks, taking the format and the size of the samples and passing over other
// kinds. The two may come in either order, as they are checked only after the walk.
std::shared_ptr<const SoundData> LoadWave(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadMediaFile(path, "sound", kMaxSoundFile, bytes, error)) return nullptr;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    SetError(error, "not a wave file " + path);
    return nullptr;
  }
  auto snd = std::make_shared<SoundData>();
  std::size_t pos = 12;
  std::uint32_t dataBytes = 0;
  bool haveFormat = false, haveData = false;
  while (pos + 8 <= bytes.size()) {
    std::uint32_t size = U32(&bytes[pos + 4]);
    const std::uint8_t* body = &bytes[pos + 8];
    std::size_t avail = bytes.size() - pos - 8;
    // 16 bytes are needed because the bits per sample sit at offsets 14 and 15.
    if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && avail >= 16) {
      if (U16(body) != 1) {
        SetError(error, "wave file is not PCM " + path);
        return nullptr;
      }
      snd->channels = U16(body + 2);
      snd->rate = int(U32(body + 4));
      snd->bitsPerSample = U16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
      // A chunk may claim more than the file holds; only the bytes present count towards the
      // length.
      dataBytes = std::uint32_t(std::min<std::size_t>(size, avail));
      haveData = true;
    }
    // Chunks start on even offsets, so an odd size is followed by a padding byte: size 5 moves on
    // by 8 + 5 + 1 = 14.
    pos += 8 + std::size_t(size) + (size & 1);
  }
  // Rejecting zeros here also keeps the division below from dividing by zero.
  if (!haveFormat || !haveData || snd->channels <= 0 || snd->rate <= 0 || snd->bitsPerSample <= 0) {
    SetError(error, "broken wave file " + path);
    return nullptr;
  }
  // For example, 176,400 bytes at 44,100 Hz with 2 channels of 16 bits last 176,400 / (44,100 x 2
  // x 2) = 1 second.
  snd->seconds = double(dataBytes) / (double(snd->rate) * snd->channels * (snd->bitsPerSample / 8.0));
  // The whole file is kept, headers included, not just the samples.
  snd->bytes = std::move(bytes);
  return snd;
}

}  // namespace quorl::engine
