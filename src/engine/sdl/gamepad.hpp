#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/backend.hpp"

namespace quorl::engine {

// Game controllers, turned into the keys and pointer the game already knows:
// stick and d-pad are the arrows, A is Ctrl, X Space, Start Esc, Back Enter,
// the right shoulder R. While the game reads the pointer (its menu), stick and
// d-pad move the pointer instead and A clicks.
class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads() { Stop(); }

  // Opens the controller subsystem; mappingFile (SDL's gamecontrollerdb
  // format) adds to SDL's own database when it exists.
  void Start(const std::string& mappingFile, bool verbose);
  void Stop();

  // Takes a controller event (plugged, unplugged, button); false for others.
  bool Handle(const SDL_Event& e, std::vector<InputEvent>& out);
  // Once a pass, after the events: arrows from the sticks, or pointer motion.
  // x and y are the game's pointer, moved in place; true when it moved.
  bool Update(double nowMs, bool pointerMode, double& x, double& y, std::vector<InputEvent>& out);

  int Count() const { return int(open_.size()); }
  static constexpr int kDeadZone = 8000;      // of 32767
  static constexpr double kPointerSpeed = 600;  // game pixels a second at full tilt

 private:
  enum Dir { kLeft, kRight, kUp, kDown };
  void Key(const char* name, bool down, std::vector<InputEvent>& out);
  void Button(int button, bool down, std::vector<InputEvent>& out);

  bool started_ = false;
  bool pointerMode_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<int, std::string> buttonKeys_;  // button held -> the key it pressed ("click" for none)
  bool arrows_[4] = {};                      // arrow keys held down for the game
  double lastUpdate_ = -1;
};

}  // namespace quorl::engine
