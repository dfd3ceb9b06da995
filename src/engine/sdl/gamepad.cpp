/*
 * Turns SDL controller input into the engine's input events, with every open pad merged into one.
 * Handle reacts to events: it opens and closes pads and turns button presses and releases into
 * keys or a click. Update then polls the sticks and d-pads and sends arrow changes or moves the
 * pointer. The mode Update was last given decides what the next press of A does, and a record of
 * held buttons makes each release match its press.
 */
#include "engine/sdl/gamepad.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/core/input_script.hpp"
#include "engine/core/utf8_path.hpp"

namespace quorl::engine {

namespace {

const char* const kArrowNames[4] = {"Left", "Right", "Up", "Down"};

const char* KeyOfButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Ctrl";
    case SDL_CONTROLLER_BUTTON_X: return "Space";
    case SDL_CONTROLLER_BUTTON_START: return "Esc";
    case SDL_CONTROLLER_BUTTON_BACK: return "Enter";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "R";
    default: return nullptr;
  }
}

// -1 ... 1 past the dead zone, 0 inside it.
double Tilt(Sint16 raw) {
  // Rescaled so that the tilt grows from 0 at the edge of the dead zone instead of jumping: raw
  // 8000 gives 0, raw 20000 gives 12000 / 24767, about 0.48. Raw -32768 comes out just past -1,
  // hence the clamp.
  double v = raw / 32767.0, dead = Gamepads::kDeadZone / 32767.0;
  if (std::abs(v) <= dead) return 0;
  return std::clamp((std::abs(v) - dead) / (1 - dead), 0.0, 1.0) * (v < 0 ? -1 : 1);
}

}  // namespace

void Gamepads::Start(const std::string& mappingFile, bool verbose) {
  // A failed start leaves started_ false, so Stop does nothing and a later Start tries again.
  if (started_) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (verbose) std::cerr << "quorl: no gamepads: " << SDL_GetError() << "\n";
    return;
  }
  std::error_code ec;
  // With ec a failing check counts as no file instead of throwing. verbose is tested last, so the
  // mappings load whether or not messages are wanted.
  if (!mappingFile.empty() && std::filesystem::exists(Utf8Path(mappingFile), ec) &&
      SDL_GameControllerAddMappingsFromFile(mappingFile.c_str()) < 0 && verbose)
    std::cerr << "quorl: " << mappingFile << ": " << SDL_GetError() << "\n";
  started_ = true;  // pads already plugged in arrive as device-added events
}

void Gamepads::Stop() {
  if (!started_) return;
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  open_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

void Gamepads::Key(const char* name, bool down, std::vector<InputEvent>& out) {
  KeyCode code{};
  if (!LookUpKey(name, code)) return;
  InputEvent e;
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.vk = code.vk;
  e.scan = code.scan;
  out.push_back(e);
}

void Gamepads::Button(int button, bool down, std::vector<InputEvent>& out) {
  if (down) {
    // Buttons are not told apart by pad: a second press of one already held sends nothing.
    if (buttonKeys_.count(button)) return;
    if (pointerMode_ && button == SDL_CONTROLLER_BUTTON_A) {
      InputEvent e;
      e.kind = InputEvent::Kind::MouseDown;
      e.x = e.y = -1;  // filled in with the pointer by the window
      out.push_back(e);
      buttonKeys_[button] = "click";
      return;
    }
    const char* key = KeyOfButton(button);
    // No record is kept for a button without a key, so its release is ignored too.
    if (!key) return;
    Key(key, true, out);
    buttonKeys_[button] = key;
    return;
  }
  // Released: let go of whatever its press did, even if the mode changed since.
  auto it = buttonKeys_.find(button);
  if (it == buttonKeys_.end()) return;
  if (it->second != "click") Key(it->second.c_str(), false, out);
  buttonKeys_.erase(it);
}

bool Gamepads::Handle(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        // An added event carries a device index, a removed one the instance id, so pads are stored
        // by instance id.
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts opens of the same pad; the extra one is given back so that a single close
        // later frees it.
        if (open_.count(id)) SDL_GameControllerClose(pad);
        else open_[id] = pad;
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(e.cdevice.which);
      if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      if (open_.empty()) {  // nothing stays held by a pad that is gone
        // Button erases from buttonKeys_, which would break a loop over the map itself, so the
        // buttons are copied first. Held arrows need nothing here: with no pads the next Update
        // finds no tilt and releases them.
        std::vector<int> held;
        for (auto& [button, key] : buttonKeys_) held.push_back(button);
        for (int b : held) Button(b, false, out);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP && e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        return true;  // read as a direction in Update
      Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      return true;
    default:
      return false;
  }
}

bool Gamepads::Update(double nowMs, bool pointerMode, double& x, double& y, std::vector<InputEvent>& out) {
  pointerMode_ = pointerMode;
  // The first call has no earlier time and moves nothing. The cap of 0.1 s keeps a long gap from
  // throwing the pointer more than 60 pixels.
  double seconds = lastUpdate_ < 0 ? 0 : std::clamp((nowMs - lastUpdate_) / 1000.0, 0.0, 0.1);
  lastUpdate_ = nowMs;
  double tx = 0, ty = 0;
  for (auto& [id, pad] : open_) {
    tx += Tilt(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    ty += Tilt(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    tx += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tx -= SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ty += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ty -= SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  }
  // Stick and d-pad add up: full left on one and right on the other cancel, and 0.6 plus 1 is held
  // to 1.
  tx = std::clamp(tx, -1.0, 1.0), ty = std::clamp(ty, -1.0, 1.0);
  bool want[4] = {false, false, false, false};
  // In pointer mode nothing is wanted, so the loop below releases arrows still held from play.
  if (!pointerMode) want[kLeft] = tx < 0, want[kRight] = tx > 0, want[kUp] = ty < 0, want[kDown] = ty > 0;
  for (int d = 0; d < 4; ++d) {
    if (want[d] == arrows_[d]) continue;
    arrows_[d] = want[d];
    Key(kArrowNames[d], want[d], out);
  }
  if (!pointerMode || (tx == 0 && ty == 0)) return false;
  // Squared tilt: a small push gives fine steps, a full one crosses the screen fast.
  double nx = std::clamp(x + tx * std::abs(tx) * kPointerSpeed * seconds, 0.0, 799.0);
  double ny = std::clamp(y + ty * std::abs(ty) * kPointerSpeed * seconds, 0.0, 599.0);
  // Only a change of whole pixel counts as a move, but the fraction is kept in x and y, so slow
  // pushes add up over several passes.
  bool moved = int(nx) != int(x) || int(ny) != int(y);
  x = nx, y = ny;
  return moved;
}

}  // namespace quorl::engine
