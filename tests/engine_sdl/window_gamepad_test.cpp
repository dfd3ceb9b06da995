// A gamepad through SDL's virtual joystick: the whole game played with it,
// from the intro through the menu into a level, then the recorded session
// replayed on the headless backend to the same state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/game_events.hpp"
#include "app/program.hpp"
#include "app/state_dump.hpp"
#include "editions/edition.hpp"
#include "engine/headless/headless_backend.hpp"
#include "game/game.hpp"
#include "support/test_game.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

// A pad with every standard button and axis, plugged in while the game runs.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "test pad";
    index_ = SDL_JoystickAttachVirtualEx(&d);
    if (index_ < 0) ADD_FAILURE() << SDL_GetError();
    joy_ = SDL_JoystickOpen(index_);
    if (!joy_) ADD_FAILURE() << SDL_GetError();
  }
  ~VirtualPad() { Unplug(); }
  void Unplug() {
    if (!joy_) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(joy_);
    SDL_JoystickClose(joy_);
    joy_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joy_, b, down); }
  void Axis(SDL_GameControllerAxis a, int v) { SDL_JoystickSetVirtualAxis(joy_, a, Sint16(v)); }

 private:
  int index_ = -1;
  SDL_Joystick* joy_ = nullptr;
};

// The whole game on the window backend, recording what it hears.
struct WindowGame {
  explicit WindowGame(double dtMs = 16.667) : media(MakeMediaCopy()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL drops pad input while no window has the focus, and an offscreen window never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    engine::SdlOptions o;
    o.mediaDir = media.string();
    o.uncapped = true;
    o.mute = true;
    r3d = std::make_unique<engine::R3D>(engine::MakeSdlBackend(o), engine::CoreOptions{dtMs, false});
    r3d->core.record = &record;
    game = std::make_unique<Game>(*r3d, Quorlan(), media.string());
    events = std::make_unique<GameEvents>(*game);
    r3d->core.sink = events.get();
  }
  ~WindowGame() {
    ShutDown(*game);
    std::filesystem::remove_all(media);
  }
  void Pass(int n = 1) {
    for (int i = 0; i < n; ++i, ++passes) MainLoopPass(*game);
  }
  void Tap(VirtualPad& pad, SDL_GameControllerButton b) {
    pad.Button(b, true);
    Pass();
    pad.Button(b, false);
    Pass();
  }
  int Pads() {
    engine::WindowState st;
    engine::GetWindowState(*r3d->core.backend, st);
    return st.gamepads;
  }
  // Tilts the stick towards the point until the game's pointer is there.
  bool SteerPointer(VirtualPad& pad, int x, int y) {
    auto tilt = [](int d) { return d == 0 ? 0 : (d < 0 ? -1 : 1) * std::min(32767, 16000 + std::abs(d) * 400); };
    for (int i = 0; i < 4000; ++i) {
      int dx = x - r3d->core.mouseX, dy = y - r3d->core.mouseY;
      if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        Pass();  // the menu sees the pointer at rest
        return true;
      }
      pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, tilt(dx));
      pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, tilt(dy));
      Pass();
    }
    return false;
  }
  template <class F>
  bool PassUntil(F done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) Pass();
    return done();
  }

  std::filesystem::path media;
  std::ostringstream record;
  std::unique_ptr<engine::R3D> r3d;
  std::unique_ptr<Game> game;
  std::unique_ptr<GameEvents> events;
  long passes = 0;
};

TEST(WindowGamepad, PlaysFromTheIntroThroughTheMenuIntoALevelAndTheRecordReplays) {
  WindowGame w;
  ASSERT_TRUE(StartUp(*w.game));
  auto& s = w.game->s;
  VirtualPad pad;
  w.Pass(2);
  ASSERT_EQ(w.Pads(), 1) << "plugged in while running";

  w.Tap(pad, SDL_CONTROLLER_BUTTON_BACK);  // Back is Enter: through both intro pictures
  w.Tap(pad, SDL_CONTROLLER_BUTTON_BACK);
  ASSERT_EQ(s.screenMode, "menu");

  // In the menu the stick moves the pointer and A clicks: new game, the missions, mission 1.
  ASSERT_TRUE(w.SteerPointer(pad, 100, 190));
  int cursorX = 0, cursorY = 0;
  SDL_GetMouseState(&cursorX, &cursorY);
  EXPECT_NEAR(cursorX, 100, 2) << "the pointer picture follows";
  EXPECT_NEAR(cursorY, 190, 2);
  w.Tap(pad, SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(w.PassUntil([&] { return s.menuPage == "menu2"; }));
  w.Pass(30);
  ASSERT_TRUE(w.SteerPointer(pad, 100, 190));
  w.Tap(pad, SDL_CONTROLLER_BUTTON_A);
  w.Pass(20);
  ASSERT_EQ(s.menuPage, "mise");
  ASSERT_TRUE(w.SteerPointer(pad, 400, 205));
  w.Tap(pad, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(s.missionId, "m1");
  EXPECT_DOUBLE_EQ(s.torpedoesFired, 0) << "A in the menu is a click, not a torpedo";
  ASSERT_TRUE(w.PassUntil([&] { return s.screenMode == "game" && s.playPhase == "game"; }));
  w.Pass(5);

  // In the level: the stick steers (past its dead zone only), the d-pad too, A fires.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 6000);
  w.Pass(3);
  EXPECT_EQ(s.steerY, "") << "inside the dead zone";
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  w.Pass(30);
  EXPECT_EQ(s.steerY, "down");
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  w.Pass();
  EXPECT_EQ(s.steerY, "");
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  w.Pass(10);
  EXPECT_EQ(s.steerX, "right");
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  w.Pass();
  EXPECT_EQ(s.steerX, "");
  w.Tap(pad, SDL_CONTROLLER_BUTTON_A);
  EXPECT_DOUBLE_EQ(s.torpedoesFired, 1);
  bool panel = s.statusPanelWanted;
  w.Tap(pad, SDL_CONTROLLER_BUTTON_X);
  EXPECT_NE(s.statusPanelWanted, panel);
  w.Tap(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(double(s.terrainSegment), 20) << "R jumps ahead";
  w.Tap(pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(s.paused) << "Start is Esc";
  w.Tap(pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(s.paused);
  w.Pass(20);
  auto played = DumpState(*w.game);
  std::string script = w.record.str();
  EXPECT_EQ(script.find("unfocus"), std::string::npos);

  // The record is an ordinary script: replayed headless it gives the same run.
  TestGame replay;
  std::string error;
  ASSERT_TRUE(replay.r3d().core.script.Parse(script, error)) << error;
  ASSERT_TRUE(replay.StartUp());
  replay.Pass(int(w.passes));
  auto replayed = DumpState(*replay.game);
  EXPECT_EQ(replayed["passes"], played["passes"]);
  EXPECT_EQ(replayed["state"], played["state"]) << script;
  EXPECT_EQ(replayed["engine"]["meshes"], played["engine"]["meshes"]);
}

TEST(WindowGamepad, UnpluggingLetsGoOfEverythingItHeld) {
  WindowGame w;
  ASSERT_TRUE(StartUp(*w.game));
  auto& s = w.game->s;
  s.screenMode = "game";
  s.playPhase = "game";
  s.missionId = "m1";
  auto pad = std::make_unique<VirtualPad>();
  w.Pass(2);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  w.Pass(2);
  EXPECT_EQ(s.steerX, "left");
  pad.reset();
  w.Pass(2);
  EXPECT_EQ(w.Pads(), 0);
  EXPECT_EQ(s.steerX, "") << "the arrow is let go";
  EXPECT_DOUBLE_EQ(s.torpedoesFired, 1) << "and so is Ctrl, which fires on release";
  VirtualPad again;
  w.Pass(2);
  EXPECT_EQ(w.Pads(), 1) << "plugged in again";
}

}  // namespace
}  // namespace quorl::test
