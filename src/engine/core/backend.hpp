#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

struct InputEvent {
  enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, Close, FocusLost };
  Kind kind = Kind::KeyDown;
  int vk = 0;    // Windows virtual-key code
  int scan = 0;  // PC set-1 scan code
  int x = 0, y = 0;  // pointer, in 800 x 600 game pixels
  int button = 1;
};

// A picture or a model decoded ahead of the level that will load it.
struct PreparedMedia {
  std::shared_ptr<const Pixels> picture;
  bool mipmaps = false;  // the picture is a model's texture
  std::shared_ptr<const Geometry> model;
};

// The outside world: window and events, real clock, screen and speakers.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Start(std::string& error) = 0;
  virtual void Shutdown() = 0;
  // The clock of the pass now starting: monotonic real time, or the time the
  // pass was due where the backend keeps the passes on a grid of their own.
  virtual double NowMs() = 0;
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual void Present(const World& world) = 0;
  // Whether the game read the pointer in the pass just ended: a gamepad then
  // steers the pointer rather than the keys.
  virtual void PointerInUse(bool /*inUse*/) {}
  // Media decoded ahead: the backend may make its own copies of them now
  // (textures on the GPU), so that the level's load does not have to.
  virtual void Prepared(const std::vector<PreparedMedia>& /*media*/) {}
  virtual bool SaveScreenshot(const std::string& /*path*/, std::string& error) {
    error = "screenshots need the window backend";
    return false;
  }
  // Audio: the engine keeps the state; these only mirror it on a device.
  virtual void SoundPlay(int /*id*/, const Sound& /*sound*/) {}
  virtual void SoundVolume(int /*id*/, const Sound& /*sound*/) {}
  virtual void SoundStop(int /*id*/) {}
  virtual void SoundRemoved(int /*id*/) {}
  virtual void SoundStopAll() {}
};

}  // namespace quorl::engine
