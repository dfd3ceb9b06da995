// The media folder as the game reads it: every file present, pictures, models, sounds and
// message files in the shape the loaders depend on, and the generator deterministic.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <stb_image.h>

#include "editions/edition.hpp"
#include "messages.hpp"
#include "picture_words.hpp"

namespace fs = std::filesystem;

namespace {

const std::string kMedia = QUORL_MEDIA_DIR;

// A file that cannot be opened gives an empty string, so readers that index the bytes check the
// size first.
std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Each byte goes through uint8_t because char may be signed: 0xFF would otherwise widen to -1 and
// set all the upper bits. The bytes 36 00 00 00 give 54. The caller must make sure that four bytes
// exist at this place.
uint32_t le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// A decoded picture without row padding, so pixel (x, y) starts at byte (y * w + x) * 3; in a
// picture 2400 wide, (0, 1) starts at 7200. The accessors check no bounds.
struct Bmp {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // top row first
  const uint8_t* px(int x, int y) const { return &rgb[(size_t(y) * w + x) * 3]; }
  bool black(int x, int y) const { return px(x, y)[0] == 0 && px(x, y)[1] == 0 && px(x, y)[2] == 0; }
  int maxChannel(int x, int y) const { return std::max({px(x, y)[0], px(x, y)[1], px(x, y)[2]}); }
};

// Reads a 24-bit uncompressed bottom-up BMP with the 54-byte header; fails the test otherwise.
Bmp readBmp(const std::string& name) {
  Bmp b;
  std::string f = readFile(kMedia + "/" + name + ".bmp");
  EXPECT_GE(f.size(), 54u) << name;
  // EXPECT only records a failure and goes on, so a short file must leave here before its header
  // is read. Callers recognise the failure by the empty rgb.
  if (f.size() < 54) return b;
  EXPECT_EQ(f.substr(0, 2), "BM") << name;
  // By offset: 10 is where the pixels start, 14 the info header's size, 28 the bits per pixel and
  // 30 the compression, 0 for none.
  EXPECT_EQ(le32(f, 10), 54u) << name;
  EXPECT_EQ(le32(f, 14), 40u) << name;
  EXPECT_EQ(le16(f, 28), 24) << name;
  EXPECT_EQ(le32(f, 30), 0u) << name;
  b.w = int(le32(f, 18));
  b.h = int(int32_t(le32(f, 22)));
  EXPECT_GT(b.h, 0) << name << " rows must be bottom-up";
  // Rounds a row up to a multiple of 4 bytes: 241 pixels take 723 bytes and are stored in 724.
  size_t row = (size_t(b.w) * 3 + 3) & ~size_t(3);
  EXPECT_EQ(f.size(), 54 + row * size_t(b.h)) << name;
  EXPECT_EQ(le32(f, 2), f.size()) << name;
  // The checks above do not stop the function, so this one keeps the copy below inside the file.
  // The size test comes last because a negative height would turn into a huge size_t.
  if (b.w <= 0 || b.h <= 0 || f.size() < 54 + row * size_t(b.h)) return Bmp{};
  b.rgb.resize(size_t(b.w) * b.h * 3);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      // The file holds the bottom row first and each pixel as blue, green, red; this turns both
      // round to top row first and red, green, blue.
      const char* p = &f[54 + row * size_t(b.h - 1 - y) + size_t(x) * 3];
      uint8_t* q = &b.rgb[(size_t(y) * b.w + x) * 3];
      q[0] = uint8_t(p[2]), q[1] = uint8_t(p[1]), q[2] = uint8_t(p[0]);
    }
  return b;
}

// Base names without the extension, 56 in all. The picture and lettering tests walk this list, so
// a picture missing here is not checked by them.
std::vector<std::string> allPictures() {
  std::vector<std::string> v = {"back", "pruh1", "pruh2", "menua", "menu", "menu2", "autori", "load1", "load2",
                                "dead", "dead1", "dead2", "tut", "logo1", "logo2", "voda", "totalwina", "panel",
                                "opt", "message", "health", "oxygen", "blue", "green", "h", "pause", "go", "1v1",
                                "1v2", "2v1", "2v2", "mapa1", "mapa2", "explo1_65x65", "explo2_500x200", "icon",
                                "pointer"};
  for (int k = 1; k <= 6; ++k) v.push_back("smal" + std::to_string(k));
  for (int k = 1; k <= 5; ++k) v.push_back("misemenu" + std::to_string(k));
  for (int k = 2; k <= 5; ++k) v.push_back("mise" + std::to_string(k) + "a"), v.push_back("mise" + std::to_string(k));
  return v;
}
// Each model comes as an .ms3d file and a texture .bmp of the same name, so one name here adds two
// files to allFiles.
const std::vector<std::string> kModels = {"ponorka", "enemy", "enemytor", "tor", "elod",
                                          "sud", "plosina", "zakladna", "tovarna"};

// The full contents of the media folder: 56 pictures, 18 model files, 8 sounds, 10 level texts and
// 4 single files make 96. The generator test compares its file count with this list, so a new
// media file must be added here too.
std::vector<std::string> allFiles() {
  std::vector<std::string> v;
  for (auto& p : allPictures()) v.push_back(p + ".bmp");
  for (auto& m : kModels) v.push_back(m + ".ms3d"), v.push_back(m + ".bmp");
  for (auto s : {"music4", "musicOK", "beep1", "beep2", "beep3", "mes", "ex", "ex2"}) v.push_back(std::string(s) + ".wav");
  for (int k = 1; k <= 5; ++k) v.push_back("m" + std::to_string(k) + ".atxt"), v.push_back("m" + std::to_string(k) + ".txt");
  for (auto s : {"d1.txt", "d2.txt", "mise.ini", "DejaVuSans.ttf"}) v.push_back(s);
  return v;
}

TEST(MediaFolder, HoldsEveryFileTheGameReads) {
  for (auto& f : allFiles()) EXPECT_TRUE(fs::is_regular_file(kMedia + "/" + f)) << f;
  // One spelling only for the level music, whatever case the loaders ask for.
  int music = 0;
  for (auto& e : fs::directory_iterator(kMedia)) {
    std::string n = e.path().filename().string();
    // Lower case makes musicOK.wav and musicok.wav count as the same name, so a folder holding
    // both gives 2 and fails.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    music += n == "musicok.wav";
  }
  EXPECT_EQ(music, 1);
  // Compared byte for byte, line ends included: a new player starts at mission 1 with score 0.
  EXPECT_EQ(readFile(kMedia + "/mise.ini"), "[menu]\r\nmise=1\r\nscore=0\r\n");
}

TEST(MediaPictures, AreBmpsWithTheSizesTheScreensUse) {
  const std::map<std::string, std::pair<int, int>> sizes = {
      {"back", {800, 600}},      {"logo1", {800, 600}},    {"logo2", {800, 600}},   {"menua", {320, 200}},
      {"menu", {320, 200}},      {"menu2", {320, 200}},    {"misemenu1", {440, 310}}, {"dead", {440, 310}},
      {"dead1", {440, 310}},     {"dead2", {440, 310}},    {"pruh1", {816, 84}},    {"pruh2", {816, 84}},
      {"blue", {241, 10}},       {"green", {241, 10}},     {"panel", {400, 57}},    {"opt", {340, 40}},
      {"explo1_65x65", {195, 195}}, {"explo2_500x200", {500, 200}}, {"icon", {32, 32}}, {"pointer", {32, 32}},
      {"mapa1", {2400, 600}},    {"mapa2", {2400, 600}},   {"1v1", {2400, 55}},     {"2v1", {2400, 55}},
      {"1v2", {2400, 50}},       {"2v2", {2400, 50}},      {"go", {580, 300}},      {"mise2a", {400, 300}}};
  for (auto& name : allPictures()) {
    Bmp b = readBmp(name);
    ASSERT_FALSE(b.rgb.empty()) << name;
    // A picture without an entry in sizes only has to be a readable BMP.
    auto it = sizes.find(name);
    if (it != sizes.end()) {
      EXPECT_EQ(std::make_pair(b.w, b.h), it->second) << name;
    }
  }
}

TEST(MediaPictures, ScrollingPicturesRepeatEvery1200Pixels) {
  for (auto name : {"mapa1", "mapa2", "1v1", "1v2", "2v1", "2v2"}) {
    Bmp b = readBmp(name);
    ASSERT_EQ(b.w, 2400) << name;
    // Mismatches are counted and reported once per picture, as a check on each pixel could print
    // thousands of failures. The left half must equal the right half exactly, or the scrolling
    // would show a jump where it starts over.
    size_t mismatches = 0;
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < 1200; ++x) mismatches += !std::equal(b.px(x, y), b.px(x, y) + 3, b.px(x + 1200, y));
    EXPECT_EQ(mismatches, 0u) << name;
  }
  // The sky band ends at the surface line, screen y 81.
  Bmp sea = readBmp("mapa1");
  // Channel 2 is blue: bright at y 40 above the line, darker at y 300 below it.
  EXPECT_GT(sea.px(100, 40)[2], 180);
  EXPECT_LT(sea.px(100, 300)[2], 140);
}

TEST(MediaPictures, ColourKeyedPicturesUseBlackOnlyWhereTransparent) {
  // No near-black fringe: a keyed pixel is either the key or clearly visible.
  for (auto name : {"panel", "opt", "message", "h", "smal1", "smal2", "smal3", "smal4", "smal5", "smal6", "1v1",
                    "1v2", "2v1", "2v2", "icon", "pointer", "health", "oxygen"}) {
    Bmp b = readBmp(name);
    // The brightest channel decides: 0 is the key, 1 to 13 is fringe, 14 and up is visible. A
    // pixel of (5, 0, 0) would not be keyed out and would show as a dark speck.
    int fringe = 0, key = 0;
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) {
        int m = b.maxChannel(x, y);
        fringe += m > 0 && m < 14;
        key += m == 0;
      }
    EXPECT_EQ(fringe, 0) << name;
    EXPECT_GT(key, 0) << name;
  }
  struct Spot { const char* name; int x, y; bool transparent; };
  // Single pixels with a known answer. The strip 1v1 is 55 rows high, so y 0 is its clear top row
  // and y 54 its solid bottom row.
  const Spot spots[] = {{"panel", 200, 30, false}, {"opt", 150, 35, false}, {"pointer", 0, 0, false},
                        {"pointer", 31, 31, true},  {"icon", 0, 0, true},     {"icon", 16, 16, false},
                        {"1v1", 600, 0, true},      {"1v1", 600, 54, false},  {"2v2", 600, 0, true},
                        {"h", 80, 22, false},       {"smal1", 330, 5, true}};
  for (auto& s : spots) EXPECT_EQ(readBmp(s.name).black(s.x, s.y), s.transparent) << s.name << " " << s.x << "," << s.y;
  // These two must hold no black at all, since a single key pixel would be a hole in them.
  for (auto name : {"blue", "green"}) {
    Bmp b = readBmp(name);
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) ASSERT_FALSE(b.black(x, y)) << name;
  }
}

TEST(MediaPictures, ExplosionSheetsBurnWarmOnBlack) {
  struct Sheet { const char* name; int frame; };
  for (auto s : {Sheet{"explo1_65x65", 65}, Sheet{"explo2_500x200", 100}}) {
    Bmp b = readBmp(s.name);
    // explo1 is 195 x 195 with frames of 65, so 3 x 3 = 9 frames; explo2 is 500 x 200 with frames
    // of 100, so 5 x 2 = 10.
    const int across = b.w / s.frame, rows = b.h / s.frame;
    std::vector<double> energy;
    for (int f = 0; f < across * rows; ++f) {
      double r = 0, bl = 0;
      for (int y = 0; y < s.frame; ++y)
        for (int x = 0; x < s.frame; ++x) {
          // Frames run left to right, then down: with 3 across, frame 4 is column 1, row 1 and
          // starts at pixel (65, 65).
          const uint8_t* p = b.px((f % across) * s.frame + x, (f / across) * s.frame + y);
          r += p[0], bl += p[2];
        }
      EXPECT_GT(r, bl) << s.name << " frame " << f << " should be fire, not ice";
      EXPECT_TRUE(b.black((f % across) * s.frame, (f / across) * s.frame)) << s.name << " corners stay black";
      energy.push_back(r);
    }
    // energy holds the red total of each frame. A peak after index 0 means the fire grows, and a
    // last frame under 60 percent of the peak also rules out a peak at the very end.
    auto peak = std::max_element(energy.begin(), energy.end()) - energy.begin();
    EXPECT_GT(peak, 0) << s.name << " grows first";
    EXPECT_LT(energy.back(), energy[size_t(peak)] * 0.6) << s.name << " then fades";
  }
}

// Model checks after the loader's scale, on the axes the game turns them by.
struct ModelCase {
  const char* name;
  float scale;
  int lengthAxis;  // 0 x, 1 y, 2 z
  float length;    // world units
  // Gets the vertices in the file's own units, before scale is applied, so limits such as z > 30
  // are not world units.
  std::function<bool(const std::vector<aiVector3D>&)> oriented;
};

// Averages one coordinate over the vertices that pick accepts, which tells on which side a part
// such as a tower or fin lies. With nothing picked it gives 0, which fails the checks that ask for
// strictly more or less than 0.
float meanOf(const std::vector<aiVector3D>& v, std::function<bool(const aiVector3D&)> pick, int axis) {
  double s = 0;
  int n = 0;
  for (auto& p : v)
    if (pick(p)) s += p[unsigned(axis)], ++n;
  return n ? float(s / n) : 0.f;
}

TEST(MediaModels, LoadWithAssimpAtTheirSizesAndAxes) {
  // Dividing length by scale gives the size in the file: 30 / 0.15 means that ponorka is about 200
  // units long on y.
  const ModelCase cases[] = {
      // Player boat: nose +y, tower +z, so the tower stands above and leans to the nose.
      {"ponorka", 0.15f, 1, 30, [](auto& v) { return meanOf(v, [](auto& p) { return p.z > 30; }, 1) > 0; }},
      // Enemy boat: bow +x, top +y.
      {"enemy", 0.13f, 0, 45, [](auto& v) { return meanOf(v, [](auto& p) { return p.y > 40; }, 0) > 0; }},
      // Torpedoes: nose +y, fins at the tail.
      {"enemytor", 0.05f, 1, 8, [](auto& v) { return meanOf(v, [](auto& p) { return std::abs(p.x) > 12; }, 1) < 0; }},
      {"tor", 0.05f, 1, 8, [](auto& v) { return meanOf(v, [](auto& p) { return std::abs(p.x) > 12; }, 1) < 0; }},
      // Ship: bow +x (pointed), top +y (the mast).
      {"elod", 0.2f, 0, 45, [](auto& v) { return meanOf(v, [](auto& p) { return p.x > 100; }, 2) < 5 &&
                                                 meanOf(v, [](auto& p) { return p.y > 50; }, 1) > 50; }},
      {"sud", 0.2f, 1, 3, [](auto&) { return true; }},
      // Props stand upright on +y: the rig is tall, the base and the factory wide and low.
      {"plosina", 0.3f, 1, 108, [](auto& v) { return meanOf(v, [](auto& p) { return p.y > -80; }, 1) > -60; }},
      {"zakladna", 0.3f, 0, 102, [](auto& v) { return meanOf(v, [](auto& p) { return p.y > 100; }, 1) > 100; }},
      {"tovarna", 0.13f, 0, 60, [](auto& v) { return meanOf(v, [](auto& p) { return p.y > 200; }, 1) > 200; }},
  };
  for (auto& c : cases) {
    // The importer owns the scene, so s and its meshes are valid only within this turn of the
    // loop.
    Assimp::Importer imp;
    const aiScene* s = imp.ReadFile(kMedia + "/" + c.name + ".ms3d",
                                    aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_FlipUVs);
    ASSERT_NE(s, nullptr) << c.name << ": " << imp.GetErrorString();
    ASSERT_GT(s->mNumMeshes, 0u) << c.name;
    std::vector<aiVector3D> verts;
    for (unsigned i = 0; i < s->mNumMeshes; ++i) {
      const aiMesh* m = s->mMeshes[i];
      EXPECT_TRUE(m->HasNormals()) << c.name;
      EXPECT_TRUE(m->HasTextureCoords(0)) << c.name;
      EXPECT_LT(m->mNumFaces, 3000u) << c.name << " should stay low-poly";
      verts.insert(verts.end(), m->mVertices, m->mVertices + m->mNumVertices);
      aiString tex;
      EXPECT_EQ(s->mMaterials[m->mMaterialIndex]->GetTexture(aiTextureType_DIFFUSE, 0, &tex), aiReturn_SUCCESS);
      // The stored texture name must be the bare file name: a folder in front of it would fail
      // here.
      EXPECT_EQ(std::string(tex.C_Str()), std::string(c.name) + ".bmp");
    }
    // The box starts inside out, so the first vertex sets both of its ends.
    aiVector3D lo(1e9f), hi(-1e9f);
    for (auto& p : verts)
      for (unsigned a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    const float len = (hi[unsigned(c.lengthAxis)] - lo[unsigned(c.lengthAxis)]) * c.scale;
    // The tolerance is 12 percent: a length of 30 may come out between 26.4 and 33.6.
    EXPECT_NEAR(len, c.length, c.length * 0.12f) << c.name;
    // The length axis is compared with itself here too, and the factor 1.0001 absorbs the
    // rounding.
    for (unsigned a = 0; a < 3; ++a)
      EXPECT_LE((hi[a] - lo[a]) * c.scale, len * 1.0001f) << c.name << " is longest along its length axis";
    EXPECT_TRUE(c.oriented(verts)) << c.name << " is turned the wrong way";
    EXPECT_TRUE(fs::is_regular_file(kMedia + "/" + c.name + ".bmp"));
  }
}

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> s;
  // s holds the values of all channels in turn, so both divisions are needed: 88200 values in
  // stereo at 44100 are one second. An unread header gives 0 instead of dividing by zero.
  double seconds() const { return channels && rate ? double(s.size()) / channels / rate : 0; }
};

Wav readWav(const std::string& name) {
  Wav w;
  std::string f = readFile(kMedia + "/" + name + ".wav");
  // 44 bytes are the RIFF header (12), a plain fmt chunk (24) and the data chunk's header (8).
  // Anything less gives an empty Wav, whose zero rate and bits then fail the sound test.
  if (f.size() < 44 || f.substr(0, 4) != "RIFF" || f.substr(8, 4) != "WAVE") return w;
  // Walks the chunks, each with a 4-byte id, a 4-byte length and a body. Unknown ids are stepped
  // over, so extra chunks before the data do no harm.
  for (size_t at = 12; at + 8 <= f.size();) {
    std::string id = f.substr(at, 4);
    uint32_t len = le32(f, at + 4);
    if (id == "fmt ") {
      EXPECT_EQ(le16(f, at + 8), 1) << name << " is PCM";
      // Counted from the chunk's start: 8 is the format, 10 the channels, 12 the rate and 22 the
      // bits per sample.
      w.channels = le16(f, at + 10), w.rate = int(le32(f, at + 12)), w.bits = le16(f, at + 22);
    } else if (id == "data") {
      // Bounded by the chunk's length and by the end of the file, so a length that claims too much
      // reads nothing beyond it.
      for (size_t i = 0; i + 1 < len && at + 8 + i + 1 < f.size(); i += 2) w.s.push_back(int16_t(le16(f, at + 8 + i)));
    }
    // Bodies are padded to an even length: 16 bytes move on by 24, 5 bytes by 14.
    at += 8 + len + (len & 1);
  }
  return w;
}

TEST(MediaSounds, Are16BitPcmWithTheirLengths) {
  struct Case { const char* name; double minS, maxS; };
  const Case cases[] = {{"music4", 30, 45}, {"musicOK", 30, 45}, {"beep1", 0.03, 0.5}, {"beep2", 0.03, 0.6},
                        {"beep3", 0.03, 0.3}, {"mes", 0.35, 0.7},  {"ex", 1.2, 1.8},     {"ex2", 1.6, 2.4}};
  for (auto& c : cases) {
    Wav w = readWav(c.name);
    EXPECT_EQ(w.bits, 16) << c.name;
    EXPECT_EQ(w.rate, 44100) << c.name;
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << c.name;
    EXPECT_GE(w.seconds(), c.minS) << c.name;
    EXPECT_LE(w.seconds(), c.maxS) << c.name;
    int peak = 0;
    for (auto v : w.s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << c.name << " is audible";
  }
  // The loops join without a click: the step over the seam is no bigger than the steps inside.
  for (auto name : {"music4", "musicOK"}) {
    Wav w = readWav(name);
    ASSERT_GT(w.s.size(), 2u);
    int maxStep = 0;
    for (size_t i = 1; i < w.s.size(); ++i) maxStep = std::max(maxStep, std::abs(w.s[i] - w.s[i - 1]));
    EXPECT_LE(std::abs(w.s.front() - w.s.back()), maxStep) << name;
  }
  // The sonar ping is restarted every frame: it must start from silence, not with a click.
  Wav ping = readWav("mes");
  ASSERT_FALSE(ping.s.empty());
  // 200 is under one percent of the 16-bit range.
  EXPECT_LT(std::abs(ping.s[0]), 200);
}

struct Message { std::string text, trigger; };

// Reads a level file the way the game does: 6 lead-in characters, then text//NNNNN.
std::vector<Message> parseMessages(const std::string& content, std::vector<size_t>* markers) {
  std::vector<Message> out;
  size_t p = 0;  // 1-based position of the previous marker
  for (size_t i = 1; i < content.size(); ++i) {
    if (content.compare(i - 1, 2, "//") != 0) continue;
    markers->push_back(i);
    // One formula serves both cases. At the start p is 0 and the text begins at 7, after the 6
    // lead-in characters. Later the marker's two slashes and five digits fill p to p + 6, so the
    // next text again begins at p + 7.
    size_t start = p + 7;
    // i counts from 1 and substr from 0, so i + 1 is the first digit after the two slashes.
    // Markers too close together give an empty text instead of a negative length.
    out.push_back({i >= start ? content.substr(start - 1, i - start) : "", content.substr(i + 1, 5)});
    p = i;
  }
  return out;
}

TEST(MediaMessages, ParseIntoTheWrittenMessagesWithUsableTriggers) {
  // Each trigger must lie below its level's value, or the message would come too late to be read.
  // 99999 is the largest number that five digits hold.
  const std::map<std::string, int> end = {{"m1", 34500}, {"m2", 31000}, {"m3", 25000}, {"m4", 21800},
                                          {"m5", 19000}, {"d1", 99999}, {"d2", 99999}};
  const auto expected = mediagen::allMessages();
  ASSERT_EQ(TTF_Init(), 0);
  // Text widths depend on the font and its size, so the test needs this font installed at this
  // path.
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 15);
  ASSERT_NE(font, nullptr);
  struct File { std::string name, level; bool czech; };
  std::vector<File> files;
  // The extension alone does not tell the language: for m1 to m5, .atxt is English and .txt Czech,
  // while d1.txt and d2.txt are English.
  for (int k = 1; k <= 5; ++k)
    files.push_back({"m" + std::to_string(k) + ".atxt", "m" + std::to_string(k), false}),
        files.push_back({"m" + std::to_string(k) + ".txt", "m" + std::to_string(k), true});
  files.push_back({"d1.txt", "d1", false});
  files.push_back({"d2.txt", "d2", false});
  for (auto& f : files) {
    std::string content = readFile(kMedia + "/" + f.name);
    std::vector<size_t> markers;
    auto msgs = parseMessages(content, &markers);
    // Keeps the table's order, and the file must hold its messages in that same order, as they are
    // compared by index.
    std::vector<mediagen::MessageLine> want;
    for (auto& e : expected)
      if (e.level == f.level) want.push_back(e);
    ASSERT_EQ(msgs.size(), want.size()) << f.name;
    ASSERT_FALSE(markers.empty());
    // A first marker at 7 or later leaves room for the lead-in, and gaps of at least 7 keep one
    // message from starting inside the digits of the marker before it.
    EXPECT_GE(markers[0], 7u) << f.name;
    for (size_t i = 1; i < markers.size(); ++i) EXPECT_GE(markers[i] - markers[i - 1], 7u) << f.name;
    // Chosen so that the first trigger passes the gap check only from 10000 up, the smallest
    // number with five digits.
    int previous = 10000 - 610;
    for (size_t k = 0; k < msgs.size(); ++k) {
      const std::string utf8 = f.czech ? want[k].czech : want[k].english;
      // Czech files are stored in Windows-1250, so the UTF-8 text of the table is converted before
      // the bytes are compared.
      EXPECT_EQ(msgs[k].text, f.czech ? mediagen::toWindows1250(utf8) : utf8) << f.name;
      // Must stop the test here, since stoi throws on an empty string.
      ASSERT_EQ(msgs[k].trigger.size(), 5u) << f.name;
      EXPECT_TRUE(std::all_of(msgs[k].trigger.begin(), msgs[k].trigger.end(), ::isdigit)) << f.name;
      int t = std::stoi(msgs[k].trigger);
      EXPECT_EQ(t, want[k].trigger);
      // Each message has its panel to itself: rises at T - 50, gone at T + 560.
      EXPECT_GE(t - previous, 610) << f.name << " " << t;
      EXPECT_LT(t, end.at(f.level)) << f.name;
      previous = t;
      int w = 0, h = 0;
      TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
      // The text starts at x 485 on a screen 800 wide, which leaves 315 pixels.
      EXPECT_LE(w, 800 - 485) << f.name << ": \"" << utf8 << "\" runs off the screen";
      if (!f.czech) {
        EXPECT_TRUE(std::all_of(utf8.begin(), utf8.end(), [](char c) { return c > 31 && c < 127; }));
      }
    }
    if (f.czech) {
      // F8 is the letter ř in Windows-1250 and never occurs in valid UTF-8, so a file saved in the
      // wrong encoding fails.
      EXPECT_NE(content.find('\xF8'), std::string::npos) << f.name << " keeps its Czech letters";
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

// The desktop icons: PNG with alpha in hicolor's sizes, drawn like the window icon. A desktop
// shows them on any background, so the corners must be clear and the disc solid.
TEST(MediaIcons, ArePngsWithAlphaDrawnLikeTheWindowIcon) {
  const Bmp window = readBmp("icon");
  ASSERT_EQ(window.w, 32);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    std::string path = std::string(QUORL_ICON_DIR) + "/" + name + "/apps/quorl.png";
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, so the pixel steps of 4
    // below always fit; n still reports the file's own count.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << path;
    EXPECT_EQ(w, size) << name;
    EXPECT_EQ(h, size) << name;
    EXPECT_EQ(n, 4) << name << " needs its own alpha channel";
    auto at = [&](int x, int y) { return px + (size_t(y) * w + x) * 4; };
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(at(x, y)[3], 0) << name;
    EXPECT_EQ(at(w / 2, h / 2)[3], 255) << name;
    // An eighth of the way down on the middle line, (128, 32) at size 256: the disc must already
    // be solid this near the top.
    EXPECT_EQ(at(w / 2, h / 8)[3], 255) << name;
    if (size == 32) {
      // Where the disc is solid, the same pixels as the window icon.
      int same = 0, solid = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          // Pixels that are partly clear are left out, as the window icon has no alpha to blend
          // its edge with.
          if (at(x, y)[3] != 255) continue;
          ++solid;
          const uint8_t* b = window.px(x, y);
          same += std::abs(at(x, y)[0] - b[0]) <= 1 && std::abs(at(x, y)[1] - b[1]) <= 1 && std::abs(at(x, y)[2] - b[2]) <= 1;
        }
      // Of 1024 pixels more than 600 must be compared, or the equality below could hold for an
      // almost empty icon.
      EXPECT_GT(solid, 600);
      EXPECT_EQ(same, solid);
    }
    stbi_image_free(px);
  }
}

// The words on the pictures, from the generator's own table, which the generator
// holds every picture's lettering to.
TEST(MediaLettering, SharedPicturesSpeakBothLanguagesAndAnEditionsOwnPicturesItsLanguage) {
  using mediagen::Lang;
  // The pictures only one edition loads; every other picture both load.
  std::map<std::string, Lang> own;
  for (auto [edition, lang] : {std::pair{&quorl::Quorlan(), Lang::English}, std::pair{&quorl::Quorlcz(), Lang::Czech}}) {
    // A picture named by both editions would be kept once, with the language of the later one.
    own[edition->menuPicture] = lang;
    for (const auto& win : edition->winPictures) own[win] = lang;
  }
  int shared = 0, lettered = 0;
  for (const auto& name : allPictures()) {
    SCOPED_TRACE(name);
    const mediagen::PictureWords* p = mediagen::FindPictureWords(name);
    ASSERT_NE(p, nullptr) << "every picture is in the table, with no words or with its words";
    const Lang readers = own.count(name) ? own[name] : Lang::None;
    EXPECT_EQ(p->edition, readers);
    // A multiset, so that a key listed twice in one language shows up as a double entry and fails
    // the comparisons below.
    std::map<std::string, std::multiset<Lang>> keys;
    std::map<std::pair<std::string, Lang>, std::string> texts;
    for (const auto& w : p->words) {
      EXPECT_FALSE(w.text.empty()) << w.key;
      keys[w.key].insert(w.lang);
      texts[{w.key, w.lang}] = w.text;
      if (w.lang == Lang::English) {
        EXPECT_TRUE(std::all_of(w.text.begin(), w.text.end(), [](char c) { return c > 31 && c < 127; })) << w.text;
      }
    }
    for (const auto& [key, langs] : keys) {
      SCOPED_TRACE(key);
      if (langs == std::multiset<Lang>{Lang::None}) continue;  // a name, a number or a sign
      if (readers == Lang::None) {
        // Each text both ways, never one language alone.
        EXPECT_EQ(langs, (std::multiset<Lang>{Lang::English, Lang::Czech}));
        EXPECT_NE(texts[std::pair(key, Lang::English)], texts[std::pair(key, Lang::Czech)]) << "a Czech text is not the English one";
      } else {
        // Exactly one text in the edition's language: a second language or a repeated entry fails.
        EXPECT_EQ(langs, std::multiset<Lang>{readers});
      }
    }
    shared += readers == Lang::None;
    lettered += !p->words.empty();
  }
  EXPECT_EQ(own.size(), 10u);
  // The lower limits keep the loop from passing on a table that is nearly empty.
  EXPECT_GT(shared, 30);
  EXPECT_GT(lettered, 30);
  // The Czech texts are Czech: they carry its letters.
  std::string czech;
  for (const auto& p : mediagen::AllPictureWords())
    for (const auto& w : p.words)
      if (w.lang == Lang::Czech) czech += w.text;
  // In UTF-8 each of these letters takes more than one byte, so they are searched as strings and
  // not as single chars.
  for (const char* letter : {"ř", "ě", "š", "í", "á", "ů"}) EXPECT_NE(czech.find(letter), std::string::npos) << letter;
}

// The generator refuses a picture whose lettering the table does not list, or
// whose letters run off it: the media it made pass both checks.
TEST(MediaLettering, TheTableIsWhatThePicturesShow) {
  const fs::path out = fs::temp_directory_path() / ("quorl-lettering-" + std::to_string(::getpid()));
  // The quotes keep a path with spaces in one piece, and 2>&1 brings the error output into the
  // same pipe, so said holds both.
  std::string cmd = std::string("\"") + MEDIAGEN_EXE + "\" \"" + out.string() + "\" 2>&1";
  FILE* run = popen(cmd.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  char buf[256];
  while (fgets(buf, sizeof buf, run)) said += buf;
  // pclose returns the wait status, which is 0 only when the command exited normally with 0.
  EXPECT_EQ(pclose(run), 0) << said;
  EXPECT_EQ(said.find("lettering"), std::string::npos) << said;
  EXPECT_EQ(said.find("runs off"), std::string::npos) << said;
  fs::remove_all(out);
}

TEST(MediaGenerator, WritesIdenticalFilesOnEveryRun) {
  const fs::path base = fs::temp_directory_path() / ("quorl-mediagen-" + std::to_string(::getpid()));
  // Files left by an earlier process with the same id would upset the counts below.
  fs::remove_all(base);
  for (auto run : {"a", "b"}) {
    std::string cmd = std::string("\"") + MEDIAGEN_EXE + "\" \"" + (base / run).string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  size_t files = 0;
  for (auto& e : fs::directory_iterator(base / "a")) {
    const fs::path other = base / "b" / e.path().filename();
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_EQ(readFile(e.path()), readFile(other)) << e.path().filename();
    ++files;
  }
  // The loop only proves that each file of a is in b; equal counts prove that b holds nothing
  // more.
  EXPECT_EQ(files, size_t(std::distance(fs::directory_iterator(base / "b"), fs::directory_iterator())));
  // The generator does not write the font, so it must make 95 of the 96 listed files.
  EXPECT_EQ(files + 1, allFiles().size()) << "everything but the copied font";
  fs::remove_all(base);
}

}  // namespace
