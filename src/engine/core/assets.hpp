#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

// Finds a media file the way the original's file system did: backslashes
// are separators and letter case does not matter when the exact name is
// missing. Returns the path to open, or "" when nothing is there.
std::string ResolvePath(const std::string& path);

// BMP (and anything stb reads). With colourKey, pure black becomes transparent.
// Pictures claiming more than their file holds, or far more than any picture
// of the game, are refused as unreadable.
std::shared_ptr<const Pixels> LoadPicture(const std::string& path, bool colourKey, std::string* error = nullptr);
// The same from bytes in memory; path only names the picture in the error.
std::shared_ptr<const Pixels> PictureFromBytes(const std::vector<std::uint8_t>& bytes, bool colourKey,
                                               const std::string& path, std::string* error = nullptr);

// Milkshape 3D model: every group joined into one triangle list.
std::shared_ptr<const Geometry> LoadModel(const std::string& path, std::string* error = nullptr);

// RIFF WAVE with PCM samples; keeps the bytes for the audio device.
std::shared_ptr<const SoundData> LoadWave(const std::string& path, std::string* error = nullptr);

}  // namespace quorl::engine
