#pragma once
// A level set up by hand: the meshes and pictures the frames use, a boat
// placed where a test wants it, and frames of a chosen length.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.hpp"
#include "game/game.hpp"
#include "game/sin_table.hpp"
#include "support/test_game.hpp"

namespace quorl::test {

inline constexpr double kSixtieth = 1000.0 / 60;

struct PlayLevel {
  explicit PlayLevel(double dtMs = kSixtieth) : t(Quorlan(), dtMs), g(*t.game), s(t.s) {
    auto& w = t.world();
    w.meshes.Put("ponorka", engine::Mesh{});
    for (int i = 0; i <= 10; ++i) w.meshes.Put("tor" + std::to_string(i), engine::Mesh{});
    for (int i = 1; i <= 10; ++i) w.meshes.Put("enemytor" + std::to_string(i), engine::Mesh{});
    for (int i = 1; i <= 7; ++i) w.meshes.Put("sud" + std::to_string(i), engine::Mesh{});
    auto pixels = std::make_shared<engine::Pixels>();
    pixels->width = pixels->height = 1;
    pixels->rgba = {255, 255, 255, 255};
    for (const char* name : {"mapa", "v1", "v2", "voda", "blue", "green", "h", "panel", "panel2", "message"}) {
      engine::Image img;
      img.pixels = pixels;
      w.images.Put(name, img);
    }
    auto sound = std::make_shared<engine::SoundData>();
    sound->seconds = 1;
    for (const char* name : {"ex2", "mes"}) {
      engine::Sound snd;
      snd.data = sound;
      w.sounds.Put(name, snd);
    }
    BuildSinTable(s);
    s.running = true;
    FrameLasts(kSixtieth);
  }

  // The length of the frame that Scale reads, for procedures called directly;
  // 0 freezes every movement so that bounds can be hit exactly.
  void FrameLasts(double ms) { t.r3d().core.lastFrameSeconds = ms / 1000.0; }
  double Scale(double k) { return t.r3d().powerMonitor.Scale(k); }

  void PlaceBoat(float x, float y) {
    s.playerX = x;
    s.playerY = y;
    t.world().meshes.Find("ponorka")->item.position = {x, y, 205};
  }
  // Sets the course so that the distance travelled reads d.
  void SetDistance(double d) {
    s.terrainSegment = 0;
    s.terrainOffset = 10000 - d;
  }
  // The level as the main loop runs it.
  void StartPlaying(const std::string& level) {
    s.screenMode = "game";
    s.playPhase = "game";
    s.missionId = level;
  }
  int PlayCount(const std::string& sound) { return int(t.Sound(sound)->playCount); }
  int CurrentMesh() { return t.r3d().mesh.CurrentIndex(); }
  int MeshId(const std::string& name) { return t.world().meshes.IdOf(name); }

  TestGame t;
  Game& g;
  GameState& s;
};

class PlayTest : public ::testing::Test, public PlayLevel {};

}  // namespace quorl::test
