#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "support/media_files.hpp"
#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl::engine {
namespace {

void Put32At(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// A BMP whose header claims width x height but whose rows stop after `rows` bytes.
std::string ClaimingBmp(std::uint32_t width, std::uint32_t height, std::size_t rows = 0) {
  std::string s = test::BmpBytes(1, 1, {Color{9, 9, 9, 255}}).substr(0, 54);
  Put32At(s, 18, width);
  Put32At(s, 22, height);
  s.append(rows, '\x40');
  return s;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(PictureLimits, HeadersClaimingMoreThanTheFileOrTheGameAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case refused[] = {
      {"23000 x 23000 in 54 bytes", ClaimingBmp(23000, 23000)},
      {"15 x 16646194", ClaimingBmp(15, 16646194)},
      {"16646163 x 11", ClaimingBmp(16646163, 11)},
      {"300 x 300 without rows", ClaimingBmp(300, 300)},
      {"300 x 300 with half its rows", ClaimingBmp(300, 300, 300 * 900 / 2)},
      {"complete but 9000 wide", ClaimingBmp(9000, 1, 27000)},
      {"complete but 5000 x 5000", ClaimingBmp(5000, 5000, 5000u * 15000u)},
  };
  for (const auto& c : refused) {
    std::string err;
    EXPECT_EQ(PictureFromBytes(Bytes(c.bytes), false, "x.bmp", &err), nullptr) << c.what;
    EXPECT_NE(err.find("x.bmp"), std::string::npos) << c.what << ": " << err;
    EXPECT_LT(err.size(), 120u) << err;
  }
  // The widest picture of the game, whole, still loads.
  std::string wide = ClaimingBmp(2400, 600, std::size_t(2400 * 3) * 600);
  auto px = PictureFromBytes(Bytes(wide), false, "wide.bmp");
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->width, 2400);
  EXPECT_EQ(px->height, 600);
  EXPECT_EQ(px->rgba.size(), std::size_t(2400) * 600 * 4);
  EXPECT_EQ(px->rgba[0], 0x40);
  EXPECT_EQ(px->rgba[3], 255);
}

TEST(PictureLimits, AFileOverTheSizeLimitIsRefusedUnread) {
  // Sparse files: a good header, then zeros up to one byte past each limit.
  // Read whole, the picture would decode as 1 x 1 and the sound would play.
  fs::path dir = test::MakeMediaCopy();
  struct Case {
    const char* file;
    std::string head;
    std::uintmax_t size;
    const char* kind;
  };
  const Case cases[] = {
      {"huge.bmp", test::BmpBytes(1, 1, {Color{9, 9, 9, 255}}), (std::uintmax_t(256) << 20) + 1, "picture"},
      {"huge.wav", test::WavBytes(22050, 100, 16), (std::uintmax_t(64) << 20) + 1, "sound"},
  };
  for (const auto& c : cases) {
    fs::path path = dir / c.file;
    test::WriteFileBytes(path, c.head);
    fs::resize_file(path, c.size);
    std::string err;
    bool loaded = std::string(c.kind) == "picture" ? LoadPicture(path.string(), false, &err) != nullptr
                                                   : LoadWave(path.string(), &err) != nullptr;
    EXPECT_FALSE(loaded) << c.file;
    EXPECT_NE(err.find(std::string("oversized ") + c.kind), std::string::npos) << err;
    // One byte less is within the limit: the same header then loads.
    fs::resize_file(path, c.size - 1);
    err.clear();
    loaded = std::string(c.kind) == "picture" ? LoadPicture(path.string(), false, &err) != nullptr
                                              : LoadWave(path.string(), &err) != nullptr;
    EXPECT_TRUE(loaded) << c.file << ": " << err;
  }
  fs::remove_all(dir);
}

TEST(PictureLimits, ABadPictureInTheMediaIsTreatedAsAMissingOne) {
  // The intro shows logo1.bmp; with a lying header the game carries on without it.
  auto media = test::MakeMediaCopy();
  test::WriteFileBytes(media / "logo1.bmp", ClaimingBmp(23000, 23000));
  test::TestGame t(Quorlan(), 16.667, media);
  ASSERT_TRUE(t.StartUp());
  t.Pass(3);
  EXPECT_EQ(t.s.screenMode, "intro");
  EXPECT_EQ(t.Image("back"), nullptr) << "as when logo1.bmp is missing";

  // The same as a model's texture: the texture library refuses it.
  test::WriteFileBytes(media / "lie.bmp", ClaimingBmp(16646163, 11));
  EXPECT_EQ(t.r3d().textureLib.Load("lie", (media / "lie.bmp").string(), 0, ""), -1);
}

}  // namespace
}  // namespace quorl::engine
