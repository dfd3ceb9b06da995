#pragma once
// The window backend under SDL's offscreen driver, for tests of its own services.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/r3d.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace quorl::test {

inline std::unique_ptr<engine::R3D> StartWindowWith(engine::SdlOptions o, double dtMs = 16.0) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (o.mediaDir.empty()) o.mediaDir = QUORL_MEDIA_DIR;  // the pointer picture and the font
  auto r = std::make_unique<engine::R3D>(engine::MakeSdlBackend(o), engine::CoreOptions{dtMs, false});
  if (r->engine.Start(true) < 0) ADD_FAILURE() << r->engine.LastError();
  return r;
}

// repeat: a key-down the system sends again while the key is held.
inline void PushKey(SDL_Scancode sc, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

inline void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

// Collects what the engine hands on to the game.
struct RecordingSink : engine::EventSink {
  std::vector<std::string> seen;
  void OnKeyDown(int vk) override { seen.push_back("down " + std::to_string(vk)); }
  void OnKeyUp(int vk) override { seen.push_back("up " + std::to_string(vk)); }
  void OnMouseDown() override { seen.push_back("click"); }
  void OnUnload() override { seen.push_back("close"); }
  void OnFocusLost() override { seen.push_back("unfocus"); }
  void OnTimer(int) override {}
};

inline void OnePass(engine::R3D& r) {
  r.pipeline.BeginFrame();
  r.pipeline.EndFrame();
}

// The audio device opens on a thread of its own after the start: passes until
// the window has taken it over (at most two seconds).
inline bool WaitForSpeakers(engine::R3D& r) {
  engine::WindowState st;
  for (int waited = 0; waited < 2000; waited += 5) {
    OnePass(r);
    if (engine::GetWindowState(*r.core.backend, st) && st.soundOpen) return true;
    SDL_Delay(5);
  }
  return false;
}

}  // namespace quorl::test
