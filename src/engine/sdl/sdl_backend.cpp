#include "engine/sdl/sdl_backend.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/sdl/keymap.hpp"

namespace quorl::engine {

namespace {

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlOptions o) : options_(std::move(o)) {}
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
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    int w = 800 * options_.scale, h = 600 * options_.scale;
    window_ = SDL_CreateWindow("Quorl Tivmar engine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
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
    SDL_GL_SetSwapInterval(options_.uncapped ? 0 : 1);
    started_ = true;
    return true;
  }

  void Shutdown() override {
    if (!started_) return;
    started_ = false;
    SDL_GL_DeleteContext(gl_);
    SDL_DestroyWindow(window_);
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
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (MapKey(e.key.keysym.scancode, ie.vk, ie.scan)) {
            ie.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            out.push_back(ie);
          }
          break;
        case SDL_MOUSEMOTION:
          ie.kind = InputEvent::Kind::MouseMove;
          ie.x = e.motion.x / options_.scale;
          ie.y = e.motion.y / options_.scale;
          out.push_back(ie);
          break;
        case SDL_MOUSEBUTTONDOWN:
          ie.kind = InputEvent::Kind::MouseDown;
          ie.x = e.button.x / options_.scale;
          ie.y = e.button.y / options_.scale;
          ie.button = e.button.button;
          out.push_back(ie);
          break;
        default:
          break;
      }
    }
  }

  void Present(const World& world) override {
    glClearColor(world.background.r / 255.0f, world.background.g / 255.0f, world.background.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
  }

 private:
  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  bool started_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options) { return std::make_unique<SdlBackend>(options); }

}  // namespace quorl::engine
