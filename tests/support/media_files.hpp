#pragma once
// Tiny picture and sound files written by the tests themselves.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/types.hpp"

namespace quorl::test {

// A 24-bit bottom-up BMP; pixels are given top row first.
std::string BmpBytes(int width, int height, const std::vector<engine::Color>& pixels);
void WriteBmp(const std::filesystem::path& file, int width, int height, const std::vector<engine::Color>& pixels);
// One colour all over.
void WriteBmp(const std::filesystem::path& file, int width, int height, engine::Color colour);

// PCM mono silence of `samples` samples at `rate` with 8 or 16 bits.
std::string WavBytes(int rate, int samples, int bits);
void WriteWav(const std::filesystem::path& file, int rate, int samples, int bits = 16);

// Replaces the file (or the link to the built one) with these bytes.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
// The whole file; "" when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

}  // namespace quorl::test
