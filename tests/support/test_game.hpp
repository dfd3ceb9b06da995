#pragma once
// A whole game on the headless engine with a simulated clock, in a media
// folder of its own (the progress file is a private copy).
#include <filesystem>
#include <memory>
#include <string>

#include "editions/edition.hpp"
#include "engine/core/r3d.hpp"
#include "game/game.hpp"

namespace quorl::test {

// A fresh folder holding links to the built media and its own mise.ini.
std::filesystem::path MakeMediaCopy();

struct TestGame {
  explicit TestGame(const Edition& edition = Quorlan(), double dtMs = 16.667,
                    std::filesystem::path media = MakeMediaCopy());
  ~TestGame();

  bool StartUp();              // the program's start-up, before the first pass
  void Pass(int count = 1);    // whole passes of the main loop
  // Events delivered in the next pass.
  void Down(const std::string& key);
  void Up(const std::string& key);
  void Press(const std::string& key);
  void Move(int x, int y);
  void Click(int x, int y);
  void Close();

  engine::R3D& r3d() { return *r3d_; }
  engine::World& world() { return r3d_->core.world; }
  const engine::Image* Image(const std::string& name) const;
  const engine::Mesh* Mesh(const std::string& name) const;
  const engine::Sound* Sound(const std::string& name) const;
  bool TimerOn(int n) const { return r3d_->core.timers[n].enabled; }

  std::filesystem::path media;
  std::unique_ptr<engine::R3D> r3d_;
  std::unique_ptr<Game> game;
  GameState& s;

 private:
  std::unique_ptr<engine::EventSink> sink_;
};

// Runs a built executable with arguments; returns its exit status and output.
struct RunResult {
  int status = -1;
  std::string out, err;
};
RunResult RunExe(const std::string& exe, const std::string& args);

}  // namespace quorl::test
