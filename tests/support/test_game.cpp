/*
 * Drives a complete game on the headless engine for the tests and runs built programs through the
 * shell. The constructor ties engine, game and event sink together over a media folder, and the
 * destructor removes that folder again. Input methods only append to the engine's injected events,
 * which Pass then lets the main loop consume. StartUp must come before the first Pass.
 */
#include "test_game.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_events.hpp"
#include "app/program.hpp"
#include "engine/core/input_script.hpp"
#include "engine/headless/headless_backend.hpp"
#include "frontend/frontend.hpp"

namespace fs = std::filesystem;

namespace quorl::test {

namespace {

engine::InputEvent KeyEvent(const std::string& key, engine::InputEvent::Kind kind) {
  engine::KeyCode code{};
  // An unknown key marks the test as failed but does not stop it; the event then goes out with a
  // zero code.
  if (!engine::LookUpKey(key, code)) ADD_FAILURE() << "unknown key " << key;
  engine::InputEvent e;
  e.kind = kind;
  e.vk = code.vk;
  e.scan = code.scan;
  return e;
}

}  // namespace

fs::path MakeMediaCopy() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test programs apart, the counter the games within one program.
  fs::path dir = fs::temp_directory_path() /
                 ("quorl-media-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path built = QUORL_MEDIA_DIR;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(built, ec)) {
    // The progress file is written during play, so it must be a real copy: writing through a link
    // would change the built media for every later test.
    if (entry.path().filename() == "mise.ini") fs::copy_file(entry.path(), dir / "mise.ini");
    else fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  return dir;
}

// The members are built in their order of declaration, which matters: game takes *r3d_, s refers
// into game, and the sink takes *game.
TestGame::TestGame(const Edition& edition, double dtMs, fs::path mediaDir)
    : media(std::move(mediaDir)),
      r3d_(std::make_unique<engine::R3D>(std::make_unique<engine::HeadlessBackend>(), engine::CoreOptions{dtMs, false})),
      game(std::make_unique<Game>(*r3d_, edition, media.string())),
      s(game->s),
      sink_(std::make_unique<GameEvents>(*game)) {
  // The engine gets a plain pointer; sink_ keeps the ownership.
  r3d_->core.sink = sink_.get();
}

TestGame::~TestGame() {
  std::error_code ec;
  // Only a folder with MakeMediaCopy's prefix is deleted, so a folder passed in under another name
  // survives. remove_all deletes links, not the files they point to.
  if (media.filename().string().rfind("quorl-media-", 0) == 0) fs::remove_all(media, ec);
}

bool TestGame::StartUp() { return quorl::StartUp(*game); }

void TestGame::Pass(int count) {
  // Stops early once the game is no longer running, so fewer than count passes may happen.
  for (int i = 0; i < count && s.running; ++i) MainLoopPass(*game);
}

void TestGame::Down(const std::string& key) {
  r3d_->core.injected.push_back(KeyEvent(key, engine::InputEvent::Kind::KeyDown));
}
void TestGame::Up(const std::string& key) {
  r3d_->core.injected.push_back(KeyEvent(key, engine::InputEvent::Kind::KeyUp));
}
void TestGame::Press(const std::string& key) {
  Down(key);
  Up(key);
}
void TestGame::Move(int x, int y) {
  engine::InputEvent e;
  e.kind = engine::InputEvent::Kind::MouseMove;
  e.x = x;
  e.y = y;
  r3d_->core.injected.push_back(e);
}
void TestGame::Click(int x, int y) {
  // The pointer is moved to the spot before the button goes down there. No release is sent.
  Move(x, y);
  engine::InputEvent e;
  e.kind = engine::InputEvent::Kind::MouseDown;
  e.x = x;
  e.y = y;
  r3d_->core.injected.push_back(e);
}
void TestGame::Close() {
  engine::InputEvent e;
  e.kind = engine::InputEvent::Kind::Close;
  r3d_->core.injected.push_back(e);
}

const engine::Image* TestGame::Image(const std::string& name) const {
  auto* e = r3d_->core.world.images.Find(name);
  return e ? &e->item : nullptr;
}
const engine::Mesh* TestGame::Mesh(const std::string& name) const {
  auto* e = r3d_->core.world.meshes.Find(name);
  return e ? &e->item : nullptr;
}
const engine::Sound* TestGame::Sound(const std::string& name) const {
  auto* e = r3d_->core.world.sounds.Find(name);
  return e ? &e->item : nullptr;
}

RunResult RunExe(const std::string& exe, const std::string& args) {
  static std::atomic<int> counter{0};
  fs::path tmp = fs::temp_directory_path() / ("quorl-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // std::system returns only a status, so both outputs go through files. args reaches the shell as
  // it is, and the caller must quote what needs it.
  std::string cmd = std::string(QUORL_BINARY_DIR) + "/" + exe + " " + args + " >" + tmp.string() + ".out 2>" +
                    tmp.string() + ".err";
  int raw = std::system(cmd.c_str());
  RunResult r;
  // -1 stands for a command that could not be started or did not exit normally.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  r.out = slurp(tmp.string() + ".out");
  r.err = slurp(tmp.string() + ".err");
  fs::remove(tmp.string() + ".out");
  fs::remove(tmp.string() + ".err");
  return r;
}

}  // namespace quorl::test
