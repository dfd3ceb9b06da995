#pragma once
#include <cstdint>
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
  FrameRate frames = FrameRate::Display;  // at sixty passes a second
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
  bool between = false;  // frames drawn between passes
  double frameMs = 0;    // own pacing of those frames, 0 for none
  long frames = 0;       // frames presented so far
  int musicVolume = 0, effectsVolume = 0;
  std::string note;     // the settings note over the picture, "" when none
  int gamepads = 0;
  bool soundOpen = false;  // the audio device is open (it opens after the start)
};
bool GetWindowState(Backend& backend, WindowState& state);

// The browser's main loop, once per animation frame: runs the passes due by
// the clock (pass() each; false ends the loop) and draws the frame between
// the last two. Without frames between passes (or another backend), one pass.
bool BrowserFrame(Backend& backend, const std::function<bool()>& pass);

// Draws and presents one frame share (0 to 1) of the way from the last pass but
// one to the last pass, for benchmarks and tests; with rgba, the frame is read
// back first (as ReadPixels gives it); without blend, the last pass as it
// stands (the frame of one frame per pass). False for other backends.
bool DrawBetweenPasses(Backend& backend, double share, std::vector<std::uint8_t>* rgba = nullptr, bool blend = true);

}  // namespace quorl::engine
