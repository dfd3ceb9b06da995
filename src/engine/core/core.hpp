#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <ostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/backend.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/media_cache.hpp"
#include "engine/core/world.hpp"

namespace quorl::engine {

// Receives the window's events while the engine handles them in BeginFrame.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void OnKeyDown(int vk) = 0;
  virtual void OnKeyUp(int vk) = 0;
  virtual void OnMouseDown() = 0;
  virtual void OnUnload() = 0;
  virtual void OnFocusLost() {}
  virtual void OnTimer(int timer) = 0;
};

struct CoreOptions {
  double dtMs = 0;  // > 0: simulated clock
  bool verbose = false;
  bool keepMedia = true;  // false: every load reads and decodes its file afresh
};

// The shared state behind every engine object.
class Core {
 public:
  Core(std::unique_ptr<Backend> backend, CoreOptions options);

  World world;
  std::unique_ptr<Backend> backend;
  CoreOptions options;
  EventSink* sink = nullptr;
  InputScript script;
  MediaCache media;
  bool started = false;

  // Clock, in engine milliseconds.
  double now = 0;
  double lastFrameSeconds = 0;
  double previousFrame = 0;
  double realOrigin = 0;
  long passes = 0;  // completed BeginFrame calls
  std::deque<double> frameTimes;

  // The window's six timers; index 0 unused.
  struct Timer {
    int intervalMs = 0;
    bool enabled = false;
    double next = 0;
  };
  std::array<Timer, 7> timers{};
  void EnableTimer(int n, bool on);

  // Keys held (scan codes) and the pointer.
  std::set<int> heldScan;
  int mouseX = 0, mouseY = 0, mouseButtons = 0;
  bool pointerRead = false;  // the game asked for the pointer this pass

  // Random numbers.
  std::minstd_rand rng{1u};  // cheap to reseed, and the game reseeds a lot
  std::uint32_t reseeds = 0;
  float Rnd();
  void Reseed();

  // What is current.
  int currentMesh = -1, currentImage = -1, currentSound = -1, currentMaterial = -1;
  std::shared_ptr<const Geometry> openModel;
  Color textColor{255, 255, 255, 255};

  // Events for the next BeginFrame, after the backend's and the script's.
  std::vector<InputEvent> injected;
  // When set, every delivered event is written here as a script line.
  std::ostream* record = nullptr;

  void Warn(const std::string& text) const;
  void BeginFrame();
  void EndFrame();
  double RealNow();

 private:
  void Deliver(const InputEvent& e);
  std::vector<PreparedMedia> prepared_;
  void RefreshSounds();
};

}  // namespace quorl::engine
