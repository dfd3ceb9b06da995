// The window's keyboard: the same codes an input script gives for every game
// key, the player's own bindings, and the window's own keys (fullscreen,
// volume), which the game never hears of.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/input_script.hpp"
#include "engine/sdl/keymap.hpp"
#include "engine/sdl/readback.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

namespace fs = std::filesystem;

TEST(WindowKeys, KeymapAgreesWithTheScriptForEveryGameKey) {
  const struct {
    const char* name;
    SDL_Scancode sc;
  } keys[] = {{"Enter", SDL_SCANCODE_RETURN}, {"Enter", SDL_SCANCODE_KP_ENTER}, {"Ctrl", SDL_SCANCODE_LCTRL},
              {"Ctrl", SDL_SCANCODE_RCTRL},   {"Esc", SDL_SCANCODE_ESCAPE},     {"Space", SDL_SCANCODE_SPACE},
              {"Left", SDL_SCANCODE_LEFT},    {"Up", SDL_SCANCODE_UP},          {"Right", SDL_SCANCODE_RIGHT},
              {"Down", SDL_SCANCODE_DOWN},    {"R", SDL_SCANCODE_R},            {"J", SDL_SCANCODE_J},
              {"G", SDL_SCANCODE_G},          {"1", SDL_SCANCODE_1},            {"2", SDL_SCANCODE_2},
              {"3", SDL_SCANCODE_3},          {"4", SDL_SCANCODE_4},            {"5", SDL_SCANCODE_5},
              {"6", SDL_SCANCODE_6}};
  for (const auto& k : keys) {
    engine::KeyCode script{};
    ASSERT_TRUE(engine::LookUpKey(k.name, script)) << k.name;
    int vk = 0, scan = 0;
    ASSERT_TRUE(engine::MapKey(k.sc, vk, scan)) << k.name;
    EXPECT_EQ(vk, script.vk) << k.name;
    EXPECT_EQ(scan, script.scan) << k.name;
  }
  int vk = 0, scan = 0;
  for (SDL_Scancode other : {SDL_SCANCODE_F1, SDL_SCANCODE_F12, SDL_SCANCODE_LALT, SDL_SCANCODE_MINUS})
    EXPECT_FALSE(engine::MapKey(other, vk, scan)) << SDL_GetScancodeName(other);
}

struct Changes {
  std::map<std::string, std::string> kept;
  std::vector<std::string> calls;  // each change as it was told, its keys together
  engine::SdlOptions Options() {
    engine::SdlOptions o;
    o.uncapped = true;
    o.settingChanged = [this](const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& values) {
      std::string call = section;
      for (const auto& [key, value] : values) {
        kept[section + "." + key] = value;
        call += " " + key + "=" + value;
      }
      calls.push_back(call);
    };
    return o;
  }
};

TEST(WindowKeys, AltEnterTogglesFullscreenKeepsItAndTheGameSeesNoEnter) {
  Changes c;
  auto r = StartWindowWith(c.Options());
  RecordingSink sink;
  r->core.sink = &sink;
  PushKey(SDL_SCANCODE_RETURN, true, KMOD_LALT);
  PushKey(SDL_SCANCODE_RETURN, false, KMOD_LALT);
  OnePass(*r);
  engine::WindowState st;
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_TRUE(st.fullscreen);
  EXPECT_TRUE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_EQ(c.kept["window.fullscreen"], "1");
  // The Alt was let go before the Enter: the Enter's release still belongs to the toggle.
  PushKey(SDL_SCANCODE_RETURN, true, KMOD_LALT);
  PushKey(SDL_SCANCODE_RETURN, false);
  OnePass(*r);
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_FALSE(st.fullscreen);
  EXPECT_EQ(c.kept["window.fullscreen"], "0");
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_TRUE(sink.seen.empty()) << sink.seen.front();
  PushKey(SDL_SCANCODE_RETURN, true);  // a plain Enter is the game's
  PushKey(SDL_SCANCODE_RETURN, false);
  OnePass(*r);
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"down 13", "up 13"}));
  r->engine.Shutdown();
}

TEST(WindowKeys, VolumeKeysStepBothVolumesAndShowANoteOutsideTheScene) {
  Changes c;
  engine::SdlOptions o = c.Options();
  o.musicVolume = 95;
  o.effectsVolume = 40;
  auto r = StartWindowWith(o);
  RecordingSink sink;
  r->core.sink = &sink;
  PushKey(SDL_SCANCODE_EQUALS, true);
  PushKey(SDL_SCANCODE_EQUALS, false);
  OnePass(*r);
  engine::WindowState st;
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_EQ(st.musicVolume, 100);
  EXPECT_EQ(st.effectsVolume, 50);
  EXPECT_EQ(st.note, "Volume: music 100, effects 50");
  for (int i = 0; i < 7; ++i) PushKey(SDL_SCANCODE_MINUS, true), PushKey(SDL_SCANCODE_MINUS, false);
  OnePass(*r);
  ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
  EXPECT_EQ(st.musicVolume, 30);
  EXPECT_EQ(st.effectsVolume, 0);
  EXPECT_EQ(c.kept["sound.music"], "30");
  EXPECT_EQ(c.kept["sound.effects"], "0");
  // One change told per step, both volumes in it; at the bottom of the range a
  // held key (its repeats included) changes nothing and tells nothing.
  ASSERT_EQ(c.calls.size(), 8u);
  EXPECT_EQ(c.calls.front(), "sound music=100 effects=50");
  EXPECT_EQ(c.calls.back(), "sound music=30 effects=0");
  for (int i = 0; i < 3; ++i) PushKey(SDL_SCANCODE_MINUS, true), PushKey(SDL_SCANCODE_MINUS, false);
  PushKey(SDL_SCANCODE_MINUS, true);
  for (int i = 0; i < 5; ++i) PushKey(SDL_SCANCODE_MINUS, true, KMOD_NONE, true);
  PushKey(SDL_SCANCODE_MINUS, false);
  OnePass(*r);
  EXPECT_EQ(c.calls.size(), 11u);
  EXPECT_EQ(c.calls.back(), "sound music=0 effects=0");
  EXPECT_TRUE(sink.seen.empty());
  EXPECT_TRUE(r->core.world.lastTexts.empty()) << "the note is the window's, not a text of the scene";
  // It is drawn, though: the top-left corner of the picture is no longer black.
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine::ReadPixels(*r->core.backend, rgba, w, h));
  int lit = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 200; ++x) lit += rgba[(y * w + x) * 4] > 100;
  EXPECT_GT(lit, 30);
  r->engine.Shutdown();
}

TEST(WindowKeys, BindingsAddKeysAndBadOnesAreIgnored) {
  engine::SdlOptions o;
  o.uncapped = true;
  o.bindings = {{"W", "Up"}, {"Keypad 0", "Ctrl"}, {"NoSuchKey", "Up"}, {"S", "Fly"}};
  auto r = StartWindowWith(o);
  RecordingSink sink;
  r->core.sink = &sink;
  for (SDL_Scancode sc : {SDL_SCANCODE_W, SDL_SCANCODE_KP_0, SDL_SCANCODE_S, SDL_SCANCODE_UP}) {
    PushKey(sc, true);
    PushKey(sc, false);
  }
  OnePass(*r);
  // W is Up now, keypad 0 is Ctrl; S keeps its own (unused) code; Up is still Up.
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"down 38", "up 38", "down 17", "up 17", "down 83", "up 83",
                                                 "down 38", "up 38"}));
  r->engine.Shutdown();
}

// A folder other than the working one is named in the note; a failed save is said there too.
TEST(WindowKeys, F12SavesWhereTheProgramSaysAndSaysAFailureOnScreen) {
  fs::path dir = fs::temp_directory_path() / ("quorl-f12-elsewhere-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string folder = dir.string();
  engine::SdlOptions o;
  o.uncapped = true;
  o.screenshotFolder = [&folder] { return folder; };
  auto r = StartWindowWith(o);
  auto f12 = [&] {
    PushKey(SDL_SCANCODE_F12, true);
    PushKey(SDL_SCANCODE_F12, false);
    OnePass(*r);
    engine::WindowState st;
    EXPECT_TRUE(engine::GetWindowState(*r->core.backend, st));
    return st.note;
  };
  EXPECT_EQ(f12(), "Screenshot saved: " + folder + "/quorl-0001.png");
  EXPECT_GT(fs::file_size(dir / "quorl-0001.png"), 100u);
  folder = (dir / "not made" / "deeper").string();
  EXPECT_EQ(f12().rfind("No screenshot: cannot write " + folder + "/quorl-0001.png", 0), 0u);
  r->engine.Shutdown();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorl::test
