/*
 * Turns one fuzzer input into calls of the readers the game uses. Run picks a target by name. The
 * file readers take a path, so their targets first write the bytes to a scratch folder with Put,
 * while InputScript parses them from memory. Input that a loader turns down simply ends that
 * check; what it accepts must pass Require, which aborts the process otherwise.
 */
#include "targets.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editions/edition.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/r3d.hpp"
#include "engine/headless/headless_backend.hpp"
#include "frontend/frontend.hpp"
#include "frontend/ini_file.hpp"
#include "game/game.hpp"

namespace fs = std::filesystem;

namespace quorl::fuzz {

namespace {

// A folder of this process's own for the files the loaders open.
const fs::path& Scratch() {
  // Made on the first call and kept for the whole run; the process id in the name keeps fuzzers
  // running side by side from overwriting each other's input.
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("quorl-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// Truncating drops the last input, so a short one never ends in the tail of a longer one. The
// stream closes on return, so the bytes are written out before a reader opens the path.
std::string Put(const std::string& name, const std::uint8_t* data, std::size_t size) {
  fs::path file = Scratch() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return file.string();
}

// A broken promise of a reader: stops the run so the fuzzer saves the input.
void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

void Picture(const std::uint8_t* data, std::size_t size) {
  std::string path = Put("in.bmp", data, size);
  for (bool colourKey : {false, true}) {
    auto px = engine::LoadPicture(path, colourKey);
    if (!px) continue;
    Require(px->width > 0 && px->height > 0, "a picture without pixels");
    // Four bytes per pixel, with each side widened first so that the product is not worked out in
    // int.
    Require(px->rgba.size() == std::size_t(px->width) * std::size_t(px->height) * 4, "pixels of the wrong size");
    // Ties memory to the input: a 100-byte file may give at most 100 * 1024 + 4096 = 106,496
    // bytes, or 26,624 pixels, whatever size its header claims.
    Require(px->rgba.size() <= size * 1024 + 4096, "more pixels than the file could hold");
  }
}

void Model(const std::uint8_t* data, std::size_t size) {
  auto geo = engine::LoadModel(Put("in.ms3d", data, size));
  if (!geo) return;
  for (auto i : geo->indices) Require(i < geo->vertices.size(), "a triangle corner past the vertices");
}

void Sound(const std::uint8_t* data, std::size_t size) {
  auto snd = engine::LoadWave(Put("in.wav", data, size));
  if (!snd) return;
  Require(snd->channels > 0 && snd->rate > 0 && snd->bitsPerSample > 0, "a sound without a format");
  // A NaN length fails here too, since every ordered comparison with NaN is false.
  Require(snd->seconds >= 0 && snd->seconds < 1e12, "a sound of no sane length");
}

void ProgressFile(const std::uint8_t* data, std::size_t size) {
  std::string path = Put("mise.ini", data, size);
  std::string mise = ReadIniValue(path, "menu", "mise", "hodnota nenalezena", 50);
  // A limit of 50 leaves 49 characters, as in a C buffer that keeps one place for the closing
  // zero.
  Require(mise.size() <= 49, "a value longer than asked for");
  // Read for its parsing alone, and before the write below changes the raw input.
  ReadIniValue(path, "menu", "score", "hodnota nenalezena", 50);
  // What the game writes, it reads back; the rest of the file may be anything.
  if (WriteIniValues(path, "menu", {{"mise", "3"}, {"score", "1234"}})) {
    // The empty default keeps a lost key from passing as a value read back.
    Require(ReadIniValue(path, "menu", "mise", "", 50) == "3", "mise not read back as written");
    Require(ReadIniValue(path, "menu", "score", "", 50) == "1234", "score not read back as written");
  }
}

void MessageFile(const std::uint8_t* data, std::size_t size) {
  // Built once and reused, so state carries over from input to input; the game holds on to the
  // engine, which therefore comes first.
  static auto r3d = std::make_unique<engine::R3D>(std::make_unique<engine::HeadlessBackend>(), engine::CoreOptions{});
  static auto game = std::make_unique<Game>(*r3d, Quorlan(), Scratch().string());
  game->s.missionId = "m1";
  Put("m1.txt", data, size);
  Put("m1" + game->edition.missionMessageExt, data, size);
  ReadLevelMessages(*game);
  Require(game->s.messageCount >= 0 && game->s.messageCount <= 50, "more messages than the arrays hold");
  ReadMissionMessages(*game);
}

void InputScript(const std::uint8_t* data, std::size_t size) {
  engine::InputScript script;
  std::string error;
  bool ok = script.Parse(std::string(reinterpret_cast<const char*>(data), size), error);
  // Only a failed parse has its message length checked; the one-line rule below holds either way.
  Require(ok || error.size() < 120, "an error line without bound");
  Require(error.find('\n') == std::string::npos, "an error of more than one line");
}

bool Run(const std::string& target, const std::uint8_t* data, std::size_t size) {
  if (target == "picture") Picture(data, size);
  else if (target == "model") Model(data, size);
  else if (target == "sound") Sound(data, size);
  else if (target == "progress") ProgressFile(data, size);
  else if (target == "messages") MessageFile(data, size);
  else if (target == "input_script") InputScript(data, size);
  else return false;
  // True means that the target ran, not that its reader accepted the input.
  return true;
}

}  // namespace quorl::fuzz
