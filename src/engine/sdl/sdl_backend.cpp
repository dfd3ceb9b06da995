#include "engine/sdl/sdl_backend.hpp"

#include <SDL.h>
#include "engine/sdl/gl_api.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/core/assets.hpp"
#include "engine/sdl/gl_renderer.hpp"
#include "engine/sdl/keymap.hpp"
#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_audio.hpp"

namespace quorl::engine {

namespace {

constexpr double kCapPeriodMs = 1000.0 / 120.0;

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlOptions o) : options_(std::move(o)) { options_.scale = std::max(1, options_.scale); }
  ~SdlBackend() override { Shutdown(); }

  bool Start(std::string& error) override {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      error = std::string("no display: ") + SDL_GetError();
      return false;
    }
    // SDL falls back to its offscreen driver when there is no screen; a player
    // would only see nothing, so that counts as no display unless asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      error = "no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without a screen)";
      SDL_Quit();
      return false;
    }
    offscreen_ = name == "offscreen";
#ifdef __EMSCRIPTEN__
    // WebGL2 is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = 800 * options_.scale, h = 600 * options_.scale;
    SDL_DisplayMode desktop;
    // Made at the desktop's size from the start: without a window manager the
    // switch to full screen may never resize the drawing surface.
    if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) w = desktop.w, h = desktop.h;
    window_ = SDL_CreateWindow("Quorl Tivmar engine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      error = std::string("cannot open the window: ") + SDL_GetError();
      SDL_Quit();
      return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
      error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      SDL_Quit();
      return false;
    }
    if (!renderer_.Start(options_.mediaDir, options_.verbose, error)) {
      SDL_GL_DeleteContext(gl_);
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      SDL_Quit();
      return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser paces the passes itself (one per main-loop callback).
    vsync_ = true;
#else
    // The offscreen driver accepts a swap interval but never waits for it.
    bool vsyncAsked = !options_.uncapped && SDL_GL_SetSwapInterval(1) == 0;
    if (options_.uncapped) SDL_GL_SetSwapInterval(0);
    vsync_ = vsyncAsked && !offscreen_;
#endif
    SetLooks();
    UpdateViewport();
    if (!options_.mute) audio_.Open(options_.verbose);
    started_ = true;
    return true;
  }

  void Shutdown() override {
    if (!started_) return;
    started_ = false;
    audio_.Close();
    if (inFlight_) glDeleteSync(inFlight_);
    inFlight_ = nullptr;
    renderer_.Shutdown();
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
    SDL_GL_DeleteContext(gl_);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    last_ = nullptr;
    SDL_Quit();
  }

  double NowMs() override {
    return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
  }

  void PollEvents(std::vector<InputEvent>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      InputEvent ie;
      switch (e.type) {
        case SDL_QUIT:
          ie.kind = InputEvent::Kind::Close;
          out.push_back(ie);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (e.key.keysym.scancode == SDL_SCANCODE_F12) {
            if (e.type == SDL_KEYDOWN && !e.key.repeat) shotPending_ = true;
            break;
          }
          if (MapKey(e.key.keysym.scancode, ie.vk, ie.scan)) {
            ie.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            out.push_back(ie);
          }
          break;
        case SDL_MOUSEMOTION:
          ie.kind = InputEvent::Kind::MouseMove;
          MapPointer(e.motion.x, e.motion.y, ie.x, ie.y);
          out.push_back(ie);
          break;
        case SDL_MOUSEBUTTONDOWN:
          ie.kind = InputEvent::Kind::MouseDown;
          MapPointer(e.button.x, e.button.y, ie.x, ie.y);
          ie.button = e.button.button;
          out.push_back(ie);
          break;
        default:
          break;
      }
    }
  }

  void Present(const World& world) override {
    if (!started_) return;
    last_ = &world;
    renderer_.Draw(world, world.texts, viewport_);
    if (shotPending_) {
      shotPending_ = false;
      SaveNumberedShot();
    }
    SDL_GL_SwapWindow(window_);
    if (offscreen_) Throttle();
    Pace();
  }

  bool SaveScreenshot(const std::string& path, std::string& error) override {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!Capture(rgba, w, h)) {
      error = "no frame to save";
      return false;
    }
    return WritePng(path, rgba, w, h, error);
  }

  // The back buffer is undefined after a swap, so the last frame is drawn again.
  bool Capture(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    if (!started_ || !last_) return false;
    const World& world = *last_;
    renderer_.Draw(world, world.texts.empty() ? world.lastTexts : world.texts, viewport_);
    glFinish();
    renderer_.Read(viewport_, rgba);
    w = viewport_.width;
    h = viewport_.height;
    return true;
  }

  RenderStats Stats() const { return RenderStats{renderer_.TextureCount(), renderer_.TextCount(), renderer_.Uploads()}; }

  void SoundPlay(int id, const Sound& sound) override { audio_.Play(id, sound); }
  void SoundVolume(int id, const Sound& sound) override { audio_.Volume(id, sound); }
  void SoundStop(int id) override { audio_.Stop(id); }
  void SoundRemoved(int id) override { audio_.Removed(id); }
  void SoundStopAll() override { audio_.StopAll(); }

 private:
  // Icon and pointer from the media; the system's own when the files are missing.
  void SetLooks() {
    std::string icon = ResolvePath(options_.mediaDir + "/icon.bmp");
    if (SDL_Surface* s = icon.empty() ? nullptr : SDL_LoadBMP(icon.c_str())) {
      SDL_SetWindowIcon(window_, s);
      SDL_FreeSurface(s);
    }
    std::string pointer = ResolvePath(options_.mediaDir + "/pointer.bmp");
    if (SDL_Surface* s = pointer.empty() ? nullptr : SDL_LoadBMP(pointer.c_str())) {
      SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 0, 0, 0));
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
        cursor_ = SDL_CreateColorCursor(rgba, 0, 0);
        if (cursor_) SDL_SetCursor(cursor_);
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(s);
    }
  }

  // The largest 4:3 area of the drawable, centred; black bars fill the rest.
  void UpdateViewport() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    SDL_GetWindowSize(window_, &ww, &wh);
    dw = std::max(dw, 1), dh = std::max(dh, 1);
    int w = dw, h = dw * 3 / 4;
    if (h > dh) h = dh, w = dh * 4 / 3;
    viewport_ = Viewport{(dw - w) / 2, (dh - h) / 2, w, h, dw, dh};
    pointerScale_ = ww > 0 ? double(dw) / ww : 1.0;
  }

  void MapPointer(int wx, int wy, int& x, int& y) const {
    double dx = wx * pointerScale_, dy = wy * pointerScale_;
    double top = viewport_.drawableHeight - viewport_.y - viewport_.height;
    x = std::clamp(int(std::floor((dx - viewport_.x) * 800.0 / viewport_.width)), 0, 799);
    y = std::clamp(int(std::floor((dy - top) * 600.0 / viewport_.height)), 0, 599);
  }

  // Offscreen EGL never flushes on swap, so queued frames would pile up into
  // gigabytes. Waiting for the frame before this one (not this one) bounds the
  // queue and still lets the rasteriser draw while the next pass runs.
  void Throttle() {
    glFlush();
    if (inFlight_) {
      glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(5'000'000'000));
      glDeleteSync(inFlight_);
    }
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  }

  // Without vsync the game would spin as fast as it can; 120 passes a second is plenty.
  void Pace() {
    if (options_.uncapped || vsync_) return;
    double now = NowMs();
    if (nextFrame_ <= 0 || now - nextFrame_ > kCapPeriodMs) nextFrame_ = now;  // no catching up after a stall
    nextFrame_ += kCapPeriodMs;
    double wait = nextFrame_ - now;
    if (wait >= 1.0) SDL_Delay(Uint32(wait));
  }

  void SaveNumberedShot() {
    std::vector<std::uint8_t> rgba;
    renderer_.Read(viewport_, rgba);
    for (int n = 1; n < 10000; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "quorl-%04d.png", n);
      std::error_code ec;
      if (std::filesystem::exists(name, ec)) continue;
      std::string error;
      if (!WritePng(name, rgba, viewport_.width, viewport_.height, error) && options_.verbose)
        std::cerr << "quorl: " << error << "\n";
      return;
    }
  }

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  GlRenderer renderer_;
  SdlAudio audio_;
  Viewport viewport_;
  double pointerScale_ = 1.0;
  double nextFrame_ = 0;
  const World* last_ = nullptr;
  bool started_ = false;
  bool offscreen_ = false;
  bool vsync_ = false;
  bool shotPending_ = false;
  GLsync inFlight_ = nullptr;
};

}  // namespace

bool ReadPixels(Backend& backend, std::vector<std::uint8_t>& rgba, int& width, int& height) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl && sdl->Capture(rgba, width, height);
}

bool GetRenderStats(Backend& backend, RenderStats& stats) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl) stats = sdl->Stats();
  return sdl != nullptr;
}

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options) { return std::make_unique<SdlBackend>(options); }

}  // namespace quorl::engine
