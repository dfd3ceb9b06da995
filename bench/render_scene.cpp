// Frames per second of a busy level-like scene against a floor program that
// only clears and presents, both in one run on the same driver, uncapped.
//   bench_render_scene [seconds] [screenshot.png]
// On a busy machine the rates swing with the load: QUORL_BENCH_FRAMES=N draws
// N frames of the scene (with QUORL_BENCH_BARE=1: of the bare floor; with
// QUORL_BENCH_BACKDROP=1: of the backdrop alone) and ends, so a whole-process
// timer can count the work instead. QUORL_BENCH_PARTS=1 also prints the scene
// with one kind of item taken away, and the backdrop alone.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/r3d.hpp"
#include "engine/sdl/sdl_backend.hpp"

using namespace quorl::engine;

namespace {

std::string Media(const std::string& file) { return std::string(QUORL_MEDIA_DIR) + "/" + file; }

void Image(R3D& r, const std::string& name, const std::string& file, float x, float y, int flag, int mode,
           int layer) {
  auto& i5 = r.interface5D;
  if (i5.LoadImage(Media(file), name, flag) < 0) {
    std::fprintf(stderr, "missing %s: the scene is lighter than a level\n", file.c_str());
    return;
  }
  i5.SelectImage(name);
  i5.DrawImage({x, y});
  i5.SetImageMode(mode);
  i5.SetImageLayer(layer);
}

int Meshes(R3D& r) {
  struct Row {
    const char* model;
    const char* texture;
    int copies;
    float scale;
  };
  // The level's own models at the level's scales.
  const Row rows[] = {{"ponorka", "ponorka", 1, 0.15f},  {"enemy", "enemy", 3, 0.13f}, {"tor", "tor", 3, 0.05f},
                      {"enemytor", "enemytor", 2, 0.05f}, {"sud", "sud", 2, 0.2f},     {"plosina", "plosina", 1, 0.3f},
                      {"tovarna", "tovarna", 1, 0.13f}};
  r.lightLib.Create("light", 1500, 1, 0, 0, 0);
  r.materialLib.Create("mat");
  r.materialLib.SetColor1(Helper::MakeColor(255, 255, 255, 255));
  r.materialLib.SetColor2(Helper::MakeColor(255, 255, 255, 255));
  r.pipeline.SetAmbientColor(Helper::MakeColor(90, 90, 90, 255));
  r.pipeline.SetFog(Helper::MakeColor(20, 40, 60, 255), 3, 0, 150, 900, 0);
  int made = 0;
  for (const Row& row : rows) {
    if (r.milkshape3D.Open(Media(std::string(row.model) + ".ms3d")) < 0) continue;
    r.textureLib.Load(row.texture, Media(std::string(row.texture) + ".bmp"));
    for (int i = 0; i < row.copies; ++i) {
      std::string name = std::string(row.model) + std::to_string(i);
      r.milkshape3D.CreateMesh(name);
      r.mesh.Select(name);
      r.mesh.SetTexture(0, row.texture);
      r.mesh.SetMaterial("mat");
      r.mesh.SetScale({row.scale, row.scale, row.scale});
      r.mesh.SetPosition({-120.0f + 22.0f * float(made), -60.0f + 11.0f * float(made % 7), 205});
      r.mesh.SetRotation({0, made % 2 ? 180.0f : 0.0f, -90});
      ++made;
    }
    r.milkshape3D.Close();
  }
  return made;
}

void BuildScene(R3D& r) {
  Image(r, "mapa", "mapa1.bmp", 0, 0, 0, 0, 255);
  Image(r, "voda", "voda.bmp", 0, 65, 0, 5, 16);
  Image(r, "v1", "pruh1.bmp", 0, 545, 6, 0, 9);
  Image(r, "v2", "pruh2.bmp", 0, 40, 6, 0, 9);
  Image(r, "panel", "panel.bmp", 400, 543, 6, 6, 2);
  Image(r, "panel2", "opt.bmp", 0, 570, 6, 6, 2);
  Image(r, "hea", "health.bmp", 420, 560, 6, 0, 2);
  Image(r, "oxy", "oxygen.bmp", 420, 580, 6, 0, 2);
  Image(r, "blue", "blue.bmp", 6, 578, 6, 1, 2);
  Image(r, "green", "green.bmp", 6, 563, 6, 1, 2);
  for (int i = 0; i < 4; ++i) {
    std::string name = "boom" + std::to_string(i);
    bool big = i == 3;
    Image(r, name, big ? "explo2_500x200.bmp" : "explo1_65x65.bmp", 150.0f + 120.0f * float(i), 250, 6, 5, 3);
    r.interface5D.SelectImage(name);
    r.interface5D.SetFrameSize(big ? Vec2{100, 100} : Vec2{65, 65}, big ? Vec2{130, 130} : Vec2{90, 90});
    r.interface5D.SetFrameRows(big ? 2 : 3);
    r.interface5D.SetAnimationLength(1000);
    r.interface5D.SetAnimationPlaying(true);
  }
  std::printf("scene: %zu images, %d meshes\n", r.core.world.images.size(), Meshes(r));
}

// What a level pass changes: the backdrop scrolls, things move, explosions run, texts are drawn.
// A still frame depends on the frame number alone, so screenshots of two builds can be compared.
void AnimateScene(R3D& r, long frame, bool still = false) {
  auto& i5 = r.interface5D;
  i5.SelectImage("mapa");
  i5.DrawImage({-float(frame % 1200), 0});
  for (int i = 0; i < 4; ++i) {
    i5.SelectImage("boom" + std::to_string(i));
    if (still) {
      i5.SetCurrentFrame(2 + i);
      continue;
    }
    i5.AdvanceAnimation(16, 0);
    if (i5.GetAnimationPosition() > 1000) i5.SetCurrentFrame(0);
  }
  for (auto& e : r.core.world.meshes) e.item.rotation.x = float(frame % 360);
  i5.SetTextColor(Helper::MakeColor(0, 0, 0, 255));
  i5.DrawText({700, 40}, "fps : " + std::to_string(still ? 400 : r.powerMonitor.FramesPerSecond()));
  i5.SetTextColor(Helper::MakeColor(255, 255, 255, 255));
  i5.DrawText({20, 540}, "Score : " + std::to_string(frame / 30 * 10));
  i5.DrawText({20, 20}, "Mise 1: Zničte nepřátelskou ponorku");
  i5.DrawText({20, 40}, "Torpéda: 12");
}

// The least any level frame draws: its full-screen backdrop, nothing else.
void KeepBackdropOnly(R3D& r) {
  r.core.world.meshes.Clear();
  for (auto& e : r.core.world.images)
    if (e.name != "mapa") e.item.position.x = 900;  // off-screen: not drawn
}

double Measure(R3D& r, double seconds, const std::function<void(long)>& pass) {
  using Clock = std::chrono::steady_clock;
  for (long f = 0; f < 30; ++f) {  // warm up: uploads, text lines, driver caches
    r.pipeline.BeginFrame();
    pass(f);
    r.pipeline.EndFrame();
  }
  long frames = 0;
  auto start = Clock::now();
  double elapsed = 0;
  while (elapsed < seconds) {
    r.pipeline.BeginFrame();
    pass(frames + 30);
    r.pipeline.EndFrame();
    ++frames;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  }
  return double(frames) / elapsed;
}

// The cost of a frame drawn between two passes (each picture and mesh placed
// part way) against the same frame drawn as the last pass left it, interleaved
// in blocks in one run. Returns on / off.
double MeasureBlending(R3D& r, double seconds, double& onMs, double& offMs) {
  using Clock = std::chrono::steady_clock;
  Backend& backend = *r.core.backend;
  double on = 0, off = 0;
  long frames = 0, pass = 0;
  auto step = [&] {
    r.pipeline.BeginFrame();
    AnimateScene(r, pass++);
    r.pipeline.EndFrame();
  };
  step();
  step();
  auto block = [&](bool blend) {
    auto start = Clock::now();
    for (int i = 0; i < 30; ++i) DrawBetweenPasses(backend, (i % 3 + 1) / 4.0, nullptr, blend);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (int i = 0; i < 4; ++i) block(i % 2 == 0);  // warm up
  auto begin = Clock::now();
  while (std::chrono::duration<double>(Clock::now() - begin).count() < seconds) {
    step();  // the scene moves on between blocks
    bool first = frames % 120 == 0;  // alternate which goes first
    double a = block(first), b = block(!first);
    (first ? on : off) += a;
    (first ? off : on) += b;
    frames += 60;
  }
  onMs = on / double(frames / 2) * 1000;
  offMs = off / double(frames / 2) * 1000;
  return on / off;
}

// The floor as a bare program would do it: clear colour and depth, present.
double MeasureBare(double seconds) {
  using Clock = std::chrono::steady_clock;
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return 0;
  bool offscreen = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
  auto frame = [&] {
    glViewport(0, 0, 800, 600);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (offscreen) glFinish();
    SDL_GL_SwapWindow(window);
  };
  for (int i = 0; i < 30; ++i) frame();
  long frames = 0;
  auto start = Clock::now();
  double elapsed = 0;
  while (elapsed < seconds) {
    frame();
    ++frames;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  }
  return double(frames) / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a screen, SDL's offscreen driver (EGL) draws with the same llvmpipe.
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  if (seconds <= 0) seconds = 3.0;
  SdlOptions o;
  o.mediaDir = QUORL_MEDIA_DIR;
  o.uncapped = true;
  o.mute = true;
  R3D r(MakeSdlBackend(o), CoreOptions{});
  if (r.engine.Start(true) < 0) {
    std::fprintf(stderr, "bench_render_scene: %s\n", r.engine.LastError().c_str());
    return 1;
  }
  std::printf("driver: %s\n", std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "x11");
  if (const char* n = std::getenv("QUORL_BENCH_FRAMES")) {
    long frames = std::atol(n);
    if (std::getenv("QUORL_BENCH_BARE")) {
      SDL_Window* window = SDL_GL_GetCurrentWindow();
      for (long f = 0; f < frames && window; ++f) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        SDL_GL_SwapWindow(window);
      }
    } else {
      BuildScene(r);
      bool backdropOnly = std::getenv("QUORL_BENCH_BACKDROP") != nullptr;
      if (backdropOnly) KeepBackdropOnly(r);
      for (long f = 0; f < frames; ++f) {
        r.pipeline.BeginFrame();
        AnimateScene(r, f);
        if (backdropOnly) r.core.world.texts.clear();
        r.pipeline.EndFrame();
      }
    }
    r.engine.Shutdown();
    return 0;
  }
  double floor = Measure(r, seconds, [](long) {});
  double bare = MeasureBare(seconds);
  BuildScene(r);
  double scene = Measure(r, seconds, [&](long f) { AnimateScene(r, f); });
  double blendOnMs = 0, blendOffMs = 0;
  double blending = MeasureBlending(r, seconds, blendOnMs, blendOffMs);
  // Where the time goes: the same scene with one kind of item taken away.
  double noMeshes = 0, noImages = 0, noTexts = 0, backdrop = 0;
  if (std::getenv("QUORL_BENCH_PARTS")) {
    auto meshes = r.core.world.meshes;
    r.core.world.meshes.Clear();
    noMeshes = Measure(r, seconds, [&](long f) { AnimateScene(r, f); });
    r.core.world.meshes = meshes;
    auto images = r.core.world.images;
    r.core.world.images.Clear();
    noImages = Measure(r, seconds, [&](long f) {
      AnimateScene(r, f);
      r.core.world.images.Clear();
    });
    r.core.world.images = images;
    noTexts = Measure(r, seconds, [&](long f) {
      AnimateScene(r, f);
      r.core.world.texts.clear();
    });
    KeepBackdropOnly(r);
    backdrop = Measure(r, seconds, [&](long f) {
      AnimateScene(r, f);
      r.core.world.texts.clear();
    });
    r.core.world.meshes = meshes;
    std::printf("without meshes %.1f fps, without images %.1f fps, without texts %.1f fps\n", noMeshes, noImages,
                noTexts);
    std::printf("backdrop alone %.1f fps: %.2f x the bare clear-and-present cost\n", backdrop, bare / backdrop);
  }
  std::printf("floor, empty engine frame (clear, present):  %8.1f fps\n", floor);
  std::printf("floor, bare clear colour+depth and present:  %8.1f fps\n", bare);
  std::printf("level scene:                                 %8.1f fps\n", scene);
  std::printf("scene cost / empty-frame cost:               %8.2f\n", floor / scene);
  // The floor of the target is the bare program: the engine's own empty frame skips the depth clear.
  std::printf("scene cost / bare clear-and-present cost:    %8.2f  (target 1.5 or less)\n", bare / scene);
  std::printf("frame between passes %.3f ms, as the last pass %.3f ms: blending costs %.2f x (target 1.05 or less)\n",
              blendOnMs, blendOffMs, blending);
  if (argc > 2) {
    r.pipeline.BeginFrame();
    AnimateScene(r, 300, true);
    r.pipeline.EndFrame();
    std::string error;
    if (!r.core.backend->SaveScreenshot(argv[2], error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
  r.engine.Shutdown();
  return 0;
}
