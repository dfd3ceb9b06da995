#include "engine/sdl/sdl_backend.hpp"

#include <SDL.h>
#include "engine/sdl/gl_api.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "engine/core/assets.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/motion.hpp"
#include "engine/core/utf8_path.hpp"
#include "engine/sdl/gamepad.hpp"
#include "engine/sdl/gl_renderer.hpp"
#include "engine/sdl/keymap.hpp"
#include "engine/sdl/raster_threads.hpp"
#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/window_fit.hpp"

namespace quorl::engine {

namespace {

constexpr double kNoteMs = 1500;  // how long a settings note stays up
constexpr double kShotNoteMs = 4000;  // a screenshot's note names a folder: time to read it
constexpr int kVolumeStep = 10;

// The text with each {name} replaced by its value.
std::string Filled(std::string text, std::initializer_list<std::pair<std::string, std::string>> values) {
  for (const auto& [name, value] : values)
    if (auto at = text.find(name); at != std::string::npos) text.replace(at, name.size(), value);
  return text;
}

double Clock() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlOptions o) : options_(std::move(o)) {
    options_.scale = std::max(1, options_.scale);
    options_.musicVolume = std::clamp(options_.musicVolume, 0, 100);
    options_.effectsVolume = std::clamp(options_.effectsVolume, 0, 100);
  }
  ~SdlBackend() override { Shutdown(); }

  bool Start(std::string& error) override {
    bool askedThreads = AskForRasterThreads();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      error = options_.words.noDisplay + ": " + SDL_GetError();
      return false;
    }
    // SDL falls back to its offscreen driver when there is no screen; a player
    // would only see nothing, so that counts as no display unless asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      error = options_.words.noDisplay + " (" + options_.words.noDisplayHint + ")";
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
    Uint32 flags = SDL_WINDOW_OPENGL | (options_.framed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS);
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    FitScaleToDisplay();
    int w = 800 * options_.scale, h = 600 * options_.scale;
    SDL_DisplayMode desktop;
    // Made at the desktop's size from the start: without a window manager the
    // switch to full screen may never resize the drawing surface.
    if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) w = desktop.w, h = desktop.h;
    fullscreen_ = options_.fullscreen;
    window_ = SDL_CreateWindow(options_.words.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      error = options_.words.noWindow + " (" + SDL_GetError() + ")";
      SDL_Quit();
      return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
#ifdef __EMSCRIPTEN__
      error = options_.words.noWebGl + " (" + SDL_GetError() + ")";
#else
      error = options_.words.noOpenGl + " (" + SDL_GetError() + ")";
#endif
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      SDL_Quit();
      return false;
    }
    KeepSleepsTight();  // the pacer's sleeps are on the main thread, which is this one
    SettleRasterThreads(askedThreads, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), options_.verbose);
    if (!renderer_.Start(options_.mediaDir, options_.verbose, error)) {
      error = "the graphics driver could not prepare the game's drawing; updating it usually helps (" + error + ")";
      SDL_GL_DeleteContext(gl_);
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      SDL_Quit();
      return false;
    }
    ChoosePacingNow();
    SetLooks();
    UpdateViewport();
    LoadBindings();
    gamepads_.Start(options_.gamepadMappings, options_.verbose);
    // Last: the device opens on a thread of its own, and SDL's start-up of
    // each part is not to be run on two threads at once.
    if (!options_.mute && audio_.Open(options_.verbose)) audio_.SetGains(options_.musicVolume, options_.effectsVolume);
    started_ = true;
    return true;
  }

  void Shutdown() override {
    if (!started_) return;
    started_ = false;
    audio_.Close();
    gamepads_.Stop();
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

  // Between passes at the display's rate the rules see the passes' own grid;
  // otherwise real time.
  double NowMs() override {
    if (passClock_ >= 0) return passClock_;
    return realPassAt_ = Clock();
  }

  void PollEvents(std::vector<InputEvent>& out) override {
    std::size_t first = out.size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (gamepads_.Handle(e, out)) continue;
      InputEvent ie;
      switch (e.type) {
        case SDL_QUIT:
          ie.kind = InputEvent::Kind::Close;
          out.push_back(ie);
          break;
        case SDL_WINDOWEVENT:
          WindowEvent(e.window.event, out);
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          Key(e.key, out);
          break;
        case SDL_MOUSEMOTION:
          ie.kind = InputEvent::Kind::MouseMove;
          MapPointer(e.motion.x, e.motion.y, ie.x, ie.y);
          // The warp that shows a pad's pointer comes back as a motion: not a move of its own.
          if (Clock() - padMovedAt_ < 200 && std::abs(ie.x - pointerX_) <= 1 && std::abs(ie.y - pointerY_) <= 1) break;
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
    // Where the game's pointer is: a pad moves it on from there, a pad's click lands there.
    for (std::size_t i = first; i < out.size(); ++i) {
      InputEvent& ie = out[i];
      if (ie.kind == InputEvent::Kind::MouseDown && ie.x < 0) ie.x = int(pointerX_), ie.y = int(pointerY_);
      if (ie.kind == InputEvent::Kind::MouseMove || ie.kind == InputEvent::Kind::MouseDown)
        pointerX_ = ie.x, pointerY_ = ie.y;
    }
    if (gamepads_.Update(Clock(), pointerInUse_, pointerX_, pointerY_, out)) {
      InputEvent move;
      move.kind = InputEvent::Kind::MouseMove;
      move.x = int(pointerX_), move.y = int(pointerY_);
      out.push_back(move);
      ShowPointerAt(move.x, move.y);
    }
  }

  void PointerInUse(bool inUse) override { pointerInUse_ = inUse; }
  void Prepared(const std::vector<PreparedMedia>& media) override { renderer_.Prepare(media); }

  void Present(const World& world) override {
    if (!started_) return;
    audio_.Poll();
    last_ = &world;
    motion_.Take(world);  // cheap, and lets a bench draw between passes in any mode
    if (pacing_.between) {
      if (inBrowserFrame_) return;  // its frame is drawn once the passes due have run
#ifndef __EMSCRIPTEN__
      smooth_.Begin(realPassAt_);
      Frames hooks{*this, world.texts};
      passClock_ = smooth_.AfterPass(hooks);
      return;
#endif
    }
    DrawFrame(world, world.texts);
    ShowFrame();
    if (pacing_.periodMs > 0 || pacing_.guardMs > 0) SleepUntil(pacer_.NextWake(Clock()), Clock);
  }

  // The frame just drawn goes to the screen (and to F12's file when asked for).
  void ShowFrame() {
    if (shotPending_) {
      shotPending_ = false;
      SaveNumberedShot();
    }
    SDL_GL_SwapWindow(window_);
    ++frames_;
    if (offscreen_) Throttle();
  }

  // One frame between the last two passes, presented.
  void DrawBetween(double share, const std::vector<Text>& texts, std::vector<std::uint8_t>* read = nullptr,
                   bool blend = true) {
    if (!started_ || !last_) return;
    if (blend) motion_.Blend(share, poses_);
    DrawFrame(*last_, texts, blend ? &poses_ : nullptr);
    if (read) {
      glFinish();
      renderer_.Read(viewport_, *read);
    }
    ShowFrame();
  }

  // The browser's animation frame: the passes due by the clock, then one frame.
  bool BrowserFrame(const std::function<bool()>& pass) {
    if (options_.uncapped) return pass();
    double t = Clock();
    if (!pacing_.between) {  // at most one pass a frame, 60 a second on their grid
      // A frame a little early still runs the pass, so jitter around a
      // 60 Hz display's own refresh does not skip frames.
      if (browserDue_ >= 0 && t < browserDue_ - pacer_.period() / 4) return true;
      browserDue_ = pacer_.NextWake(t);
      return pass();
    }
    for (int n = 0; grid_.Due(t) && n < SmoothPacer::kPassesPerFrame; ++n) {
      passClock_ = grid_.Take(t);
      inBrowserFrame_ = true;
      bool more = pass();
      inBrowserFrame_ = false;
      if (!more) return false;
    }
    if (last_) DrawBetween(grid_.Share(t), last_->lastTexts);
    return true;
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
    DrawFrame(world, world.texts.empty() ? world.lastTexts : world.texts);
    glFinish();
    renderer_.Read(viewport_, rgba);
    w = viewport_.width;
    h = viewport_.height;
    return true;
  }

  const std::vector<Text>& LastTexts() const {
    static const std::vector<Text> kNone;
    return last_ ? last_->lastTexts : kNone;
  }

  RenderStats Stats() const {
    return RenderStats{renderer_.TextureCount(), renderer_.TextCount(), renderer_.Uploads(), renderer_.PlatedCount()};
  }
  void UsePlate(bool on) { renderer_.UsePlate(on); }

  WindowState State() const {
    WindowState st;
    st.fullscreen = fullscreen_;
    st.vsync = pacing_.vsync;
    st.periodMs = pacing_.periodMs;
    st.between = pacing_.between;
    st.frameMs = pacing_.frameMs;
    st.frames = frames_;
    st.musicVolume = options_.musicVolume;
    st.effectsVolume = options_.effectsVolume;
    st.note = Clock() < noteUntil_ ? note_ : "";
    st.gamepads = gamepads_.Count();
    st.soundOpen = audio_.IsOpen();
    return st;
  }

  void SoundPlay(int id, const Sound& sound) override { audio_.Play(id, sound); }
  void SoundVolume(int id, const Sound& sound) override { audio_.Volume(id, sound); }
  void SoundStop(int id) override { audio_.Stop(id); }
  void SoundRemoved(int id) override { audio_.Removed(id); }
  void SoundStopAll() override { audio_.StopAll(); }

 private:
  // The frames between two passes, on the real clock and the window.
  struct Frames : FrameHooks {
    Frames(SdlBackend& b, const std::vector<Text>& t) : backend(b), texts(t) {}
    double Now() override { return Clock(); }
    void Frame(double share) override { backend.DrawBetween(share, texts); }
    void Sleep(double untilMs) override { SleepUntil(untilMs, Clock); }
    SdlBackend& backend;
    const std::vector<Text>& texts;
  };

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

  // Vsync where it gives the rate asked for; the offscreen driver accepts a
  // swap interval but never waits for it.
  void ChoosePacingNow() {
#ifdef __EMSCRIPTEN__
    // The page's animation frames come at the display's rate; the passes keep
    // their own clock in BrowserFrame, or run one per callback.
    // Nothing here sleeps: the browser's thread must return to the page.
    bool between = !options_.uncapped && options_.frames != FrameRate::Pass;
    pacing_ = {};
    pacing_.between = between;
    grid_ = PassGrid(1000.0 / 60.0);
    pacer_ = FramePacer(1000.0 / 60.0);
    if (options_.verbose)
      std::cerr << "quorl: "
                << (options_.uncapped ? "one pass and one frame per main-loop callback (uncapped)"
                    : between ? "frames at the page's animation rate, each drawn between the last two of 60 passes a "
                                "second"
                              : "one frame per pass, 60 passes a second by the page's clock")
                << "\n";
#else
    bool vsyncWorks = !options_.uncapped && !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode;
    int hz = SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 ? mode.refresh_rate : 0;
    pacing_ = ChoosePacing(options_.passRate, hz, vsyncWorks, options_.uncapped, options_.frames);
    if (!pacing_.vsync) SDL_GL_SetSwapInterval(0);
    double period = pacing_.periodMs > 0 ? pacing_.periodMs : pacing_.guardMs;
    if (period > 0) pacer_ = FramePacer(period);
    smooth_.Repace(pacing_);
    if (!pacing_.between) passClock_ = -1;  // back to real time
    std::string how = DescribePacing(pacing_, options_.passRate, hz);
    if (options_.verbose && how != pacingSaid_) std::cerr << "quorl: " << how << "\n";
    pacingSaid_ = how;
#endif
  }

  void LoadBindings() {
    for (const auto& [physical, gameKey] : options_.bindings) {
      SDL_Scancode sc = SDL_GetScancodeFromName(physical.c_str());
      KeyCode code{};
      if (sc == SDL_SCANCODE_UNKNOWN || !LookUpKey(gameKey, code)) {
        if (options_.verbose) std::cerr << "quorl: key binding " << physical << "=" << gameKey << " ignored\n";
        continue;
      }
      bindings_[sc] = code;
    }
  }

  void WindowEvent(Uint8 event, std::vector<InputEvent>& out) {
    switch (event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateViewport(); break;
#ifndef __EMSCRIPTEN__
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: ChoosePacingNow(); break;  // another display, maybe another rate
#endif
      case SDL_WINDOWEVENT_FOCUS_LOST: {
        InputEvent ie;
        ie.kind = InputEvent::Kind::FocusLost;
        out.push_back(ie);
        break;
      }
      case SDL_WINDOWEVENT_MINIMIZED: audio_.Pause(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: audio_.Pause(false); break;
      default: break;
    }
  }

  // The window's own keys (screenshot, fullscreen, volume) never reach the game,
  // nor does the release of a key whose press was one of them.
  void Key(const SDL_KeyboardEvent& k, std::vector<InputEvent>& out) {
    SDL_Scancode sc = k.keysym.scancode;
    bool down = k.type == SDL_KEYDOWN;
    if (!down && swallowed_.erase(sc)) return;
    if (down) {
      bool fresh = !k.repeat;
      bool alt = (k.keysym.mod & KMOD_ALT) != 0;
      if (sc == SDL_SCANCODE_F12) {
        if (fresh) shotPending_ = true;
        return;
      }
      if (alt && (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)) {
        if (fresh) ToggleFullscreen();
        swallowed_.insert(sc);
        return;
      }
      int step = sc == SDL_SCANCODE_MINUS || sc == SDL_SCANCODE_KP_MINUS  ? -kVolumeStep
                 : sc == SDL_SCANCODE_EQUALS || sc == SDL_SCANCODE_KP_PLUS ? kVolumeStep
                                                                           : 0;
      if (step != 0) {
        ChangeVolume(step);
        swallowed_.insert(sc);
        return;
      }
    } else if (sc == SDL_SCANCODE_F12) {
      return;
    }
    InputEvent ie;
    auto bound = bindings_.find(sc);
    if (bound != bindings_.end()) ie.vk = bound->second.vk, ie.scan = bound->second.scan;
    else if (!MapKey(sc, ie.vk, ie.scan)) return;
    ie.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    out.push_back(ie);
  }

  // A window larger than the screen would put the menu out of reach; the same
  // scale also serves the way back from fullscreen. A window no one sees (the
  // offscreen driver) has no screen to fit.
  void FitScaleToDisplay() {
    SDL_Rect area{};
    if (offscreen_ || SDL_GetDisplayUsableBounds(0, &area) != 0) return;
    FittedScale fit = FitScale(options_.scale, area.w, area.h);
    if (!fit.note.empty() && options_.verbose) std::cerr << "quorl: " << fit.note << "\n";
    options_.scale = fit.scale;
  }

  void ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
      SDL_DisplayMode desktop;
      if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop) == 0)
        SDL_SetWindowSize(window_, desktop.w, desktop.h);
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, 800 * options_.scale, 600 * options_.scale);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    UpdateViewport();
    Changed("window", {{"fullscreen", fullscreen_ ? "1" : "0"}});
  }

  void ChangeVolume(int step) {
    const int music = std::clamp(options_.musicVolume + step, 0, 100);
    const int effects = std::clamp(options_.effectsVolume + step, 0, 100);
    // At the end of the range a held key changes nothing, so nothing is written.
    const bool changed = music != options_.musicVolume || effects != options_.effectsVolume;
    options_.musicVolume = music;
    options_.effectsVolume = effects;
    audio_.SetGains(options_.musicVolume, options_.effectsVolume);
    if (changed) Changed("sound", {{"music", std::to_string(music)}, {"effects", std::to_string(effects)}});
    note_ = Filled(options_.words.volumeNote, {{"{music}", std::to_string(options_.musicVolume)},
                                               {"{effects}", std::to_string(options_.effectsVolume)}});
    noteUntil_ = Clock() + kNoteMs;
  }

  void Changed(const std::string& section, const std::vector<std::pair<std::string, std::string>>& values) {
    if (options_.settingChanged) options_.settingChanged(section, values);
  }

  // The scene, and the settings note over it; the note is the window's, not the game's.
  void DrawFrame(const World& world, const std::vector<Text>& texts, const Poses* poses = nullptr) {
    if (Clock() >= noteUntil_) {
      renderer_.Draw(world, texts, viewport_, poses);
      return;
    }
    std::vector<Text> withNote = texts;
    withNote.push_back(Text{Vec2{12, 12}, Color{255, 255, 160, 255}, note_});
    renderer_.Draw(world, withNote, viewport_, poses);
  }

  // Moves the system pointer to where a pad put the game's pointer.
  void ShowPointerAt(int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    double top = viewport_.drawableHeight - viewport_.y - viewport_.height;
    double dx = viewport_.x + (x + 0.5) * viewport_.width / 800.0;
    double dy = top + (y + 0.5) * viewport_.height / 600.0;
    SDL_WarpMouseInWindow(window_, int(dx / pointerScale_), int(dy / pointerScale_));
    padMovedAt_ = Clock();
  }

  // F12: the next free quorl-NNNN.png in the folder the program names (the working folder when
  // it may be written). A failure is said in the note over the picture, as is a folder other
  // than the working one, so the player knows where to look.
  void SaveNumberedShot() {
    std::vector<std::uint8_t> rgba;
    renderer_.Read(viewport_, rgba);
    std::string folder = options_.screenshotFolder ? options_.screenshotFolder() : ".";
    std::string error = "no free file name";
    for (int n = 1; n < 10000; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "quorl-%04d.png", n);
      std::string path = folder == "." ? std::string(name) : folder + "/" + name;
      std::error_code ec;
      if (std::filesystem::exists(Utf8Path(path), ec)) continue;
      error.clear();
      if (WritePng(path, rgba, viewport_.width, viewport_.height, error)) {
        if (folder != ".") ShowNote("Screenshot saved: " + path, kShotNoteMs);
        return;
      }
      break;
    }
    if (options_.verbose) std::cerr << "quorl: " << error << "\n";
    ShowNote("No screenshot: " + error, kShotNoteMs);
  }

  void ShowNote(const std::string& text, double ms) {
    note_ = text;
    noteUntil_ = Clock() + ms;
  }

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  GlRenderer renderer_;
  SdlAudio audio_;
  Viewport viewport_;
  double pointerScale_ = 1.0;
  Pacing pacing_;
  FramePacer pacer_;
  SmoothPacer smooth_;
  PassGrid grid_;  // the browser's passes
  Motion motion_;
  Poses poses_;
  double passClock_ = -1;   // the pass now running on the passes' grid, -1 for real time
  double realPassAt_ = 0;  // the real time the last pass on it was given
  bool inBrowserFrame_ = false;
  double browserDue_ = -1;  // the next pass when frames are one per pass in the browser
  std::string pacingSaid_;  // what --verbose last said of the pacing
  long frames_ = 0;
  Gamepads gamepads_;
  std::map<SDL_Scancode, KeyCode> bindings_;
  std::set<SDL_Scancode> swallowed_;
  double pointerX_ = 0, pointerY_ = 0;  // the game's pointer as last given
  bool pointerInUse_ = false;
  double padMovedAt_ = -1e9;
  std::string note_;
  double noteUntil_ = 0;
  bool fullscreen_ = false;
  const World* last_ = nullptr;
  bool started_ = false;
  bool offscreen_ = false;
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

bool UsePlate(Backend& backend, bool on) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl) sdl->UsePlate(on);
  return sdl != nullptr;
}

bool GetWindowState(Backend& backend, WindowState& state) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl) state = sdl->State();
  return sdl != nullptr;
}

bool BrowserFrame(Backend& backend, const std::function<bool()>& pass) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl ? sdl->BrowserFrame(pass) : pass();
}

bool DrawBetweenPasses(Backend& backend, double share, std::vector<std::uint8_t>* rgba, bool blend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  if (sdl) sdl->DrawBetween(share, sdl->LastTexts(), rgba, blend);
  return sdl != nullptr;
}

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options) { return std::make_unique<SdlBackend>(options); }

}  // namespace quorl::engine
