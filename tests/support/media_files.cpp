/*
 * Builds small BMP and WAV files as byte strings and puts them on disk. BmpBytes and WavBytes lay
 * out header and data with Put16 and Put32; the Write functions hand the result to WriteFileBytes,
 * which replaces whatever stood at the path.
 */
#include "media_files.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace quorl::test {

namespace {

// Low byte first, as both formats want it: 0x1234 becomes 34 12.
void Put16(std::string& s, std::uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string BmpBytes(int width, int height, const std::vector<engine::Color>& pixels) {
  // Rows are padded to a multiple of 4 bytes: width 3 needs 9 and takes 12.
  const int row = (width * 3 + 3) / 4 * 4;
  std::string s = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header.
  Put32(s, 54u + std::uint32_t(row * height));
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, std::uint32_t(width));
  Put32(s, std::uint32_t(height));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, std::uint32_t(row * height));
  for (int i = 0; i < 4; ++i) Put32(s, 0);
  // A positive height means bottom row first, so the top-first pixels are read backwards. They are
  // indexed unchecked and must number width * height.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color& c = pixels[std::size_t(y * width + x)];
      s += char(c.b);
      s += char(c.g);
      s += char(c.r);
    }
    s += std::string(std::size_t(row - width * 3), '\0');
  }
  return s;
}

void WriteBmp(const std::filesystem::path& file, int width, int height, const std::vector<engine::Color>& pixels) {
  WriteFileBytes(file, BmpBytes(width, height, pixels));
}

void WriteBmp(const std::filesystem::path& file, int width, int height, engine::Color colour) {
  WriteBmp(file, width, height, std::vector<engine::Color>(std::size_t(width * height), colour));
}

std::string WavBytes(int rate, int samples, int bits) {
  const int bytesPer = bits / 8;
  const std::uint32_t data = std::uint32_t(samples * bytesPer);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  Put32(s, 36 + data);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, std::uint32_t(rate));
  Put32(s, std::uint32_t(rate * bytesPer));
  Put16(s, std::uint32_t(bytesPer));
  Put16(s, std::uint32_t(bits));
  s += "data";
  Put32(s, data);
  // 8-bit samples are unsigned with their middle at 0x80; 16-bit ones are signed, so silence is 0.
  s += std::string(data, bits == 8 ? char(0x80) : '\0');
  return s;
}

void WriteWav(const std::filesystem::path& file, int rate, int samples, int bits) {
  WriteFileBytes(file, WavBytes(rate, samples, bits));
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::remove(file, ec);  // never write through a link into the built media
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace quorl::test
