#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/backend.hpp"
#include "engine/sdl/frame_pacer.hpp"

namespace quorl::engine {

// What the window itself writes for the player: given by the program, in the
// player's language. In the volume note {music} and {effects} stand for the values.
struct WindowWords {
  std::string title = "Quorl Tivmar engine";
  std::string volumeNote = "Volume: music {music}, effects {effects}";
  std::string noDisplay = "no display";
  std::string noDisplayHint = "set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without a screen";
  std::string noWindow = "the game's window could not be opened; updating the graphics driver usually helps";
  std::string noOpenGl =
      "this computer's graphics driver offers no OpenGL 3.3, which Quorl needs; updating the graphics driver usually helps";
  std::string noWebGl = "this browser offers no WebGL 2, which Quorl needs";
};

struct SdlOptions {
  std::string mediaDir;  // icon, pointer and font live here
  int scale = 1;
  bool fullscreen = false;
  bool framed = false;  // a normal window that can be moved and resized
  bool uncapped = false;
  bool mute = false;
  bool verbose = false;
  PassRate passRate = PassRate::Sixty;
  int musicVolume = 100, effectsVolume = 100;  // 0 to 100
  // Extra keys: a physical key's SDL name -> the input script's name of a game key.
  std::vector<std::pair<std::string, std::string>> bindings;
  std::string gamepadMappings;  // a gamecontrollerdb file, used when it exists
  WindowWords words;
  // Told when the player changes a setting with a key while playing (the
  // section, and the new value of each key the change touched), so it can be kept.
  std::function<void(const std::string&, const std::vector<std::pair<std::string, std::string>>&)> settingChanged;
  // The folder F12 saves its screenshots in, asked at each press; the working folder when unset.
  std::function<std::string()> screenshotFolder;
};

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options);

// What the window backend is doing now, for tests; false for other backends.
struct WindowState {
  bool fullscreen = false;
  bool vsync = false;
  double periodMs = 0;  // own pacing, 0 for none
  int musicVolume = 0, effectsVolume = 0;
  std::string note;     // the settings note over the picture, "" when none
  int gamepads = 0;
};
bool GetWindowState(Backend& backend, WindowState& state);

}  // namespace quorl::engine
