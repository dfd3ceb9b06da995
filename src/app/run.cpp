#include "app/run.hpp"

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/game_events.hpp"
#include "app/options.hpp"
#include "app/platform/progress_location.hpp"
#include "app/platform/windows_console.hpp"
#include "app/program.hpp"
#include "app/settings.hpp"
#include "app/state_dump.hpp"
#include "app/timedemo.hpp"
#include "app/window_options.hpp"
#include "engine/core/quote.hpp"
#include "engine/core/utf8_path.hpp"
#include "engine/headless/headless_backend.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/platform/web_saves.hpp"
#endif

namespace quorl {

namespace {

// Ctrl+C or TERM end the program at once, but through a clean shutdown.
volatile std::sig_atomic_t g_signal = 0;
void OnSignal(int sig) { g_signal = sig; }

struct Run {
  Options o;
  const Edition* edition = nullptr;
  std::unique_ptr<engine::R3D> r3d;
  std::ofstream record;
  std::unique_ptr<Game> game;
  std::unique_ptr<GameEvents> events;
  long passes = 0;
  bool timed = false;
  TimedemoClock clock;
#ifdef __EMSCRIPTEN__
  SavedFiles savesSeen;  // the saved files as last written to browser storage
  int fps = 0;            // a page's timer instead of animation frames
#endif
};

// Command line, engine and game up to the first pass. Returns -1 to go on, else the exit status.
int SetUp(int argc, char** argv, const Edition& edition, Run& run) {
  Options& o = run.o;
  run.edition = &edition;
  if (int status = ParseOptions(argc, argv, edition, o); status >= 0) return status;

  std::unique_ptr<engine::Backend> backend;
  if (o.headless) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else {
    engine::SdlOptions window = WindowOptions(o, SettingsFile());
    window.words = WindowWords(edition);
    backend = engine::MakeSdlBackend(window);
  }
  engine::CoreOptions co;
  co.dtMs = o.dtMs;
  co.verbose = o.verbose;
  run.r3d = std::make_unique<engine::R3D>(std::move(backend), co);
  auto& r3d = run.r3d;
  if (!o.input.empty()) {
    std::string error;
    if (!r3d->core.script.Load(o.input, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      return 2;
    }
  }

  std::ofstream& record = run.record;
  if (!o.record.empty()) {
    record.open(engine::Utf8Path(o.record), std::ios::trunc);
    if (!record) {
      std::cerr << edition.name << ": cannot write " << engine::ShortQuote(o.record, 60) << "\n";
      return 2;
    }
    record << "# recorded by " << edition.name;
    if (o.dtMs > 0) record << " with --dt " << o.dtMs << ": replay with the same --dt for the same run\n";
    else record << " in real time: a replay has the same events but other frame times\n";
    r3d->core.record = &record;
  }

  run.game = std::make_unique<Game>(*r3d, edition, o.media);
  run.game->progressFile = ChooseProgressFile(o.media);
  run.timed = !o.timedemo.empty();
  run.events = std::make_unique<GameEvents>(*run.game);
  r3d->core.sink = run.events.get();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!StartUp(*run.game)) {
    std::cerr << edition.name << ": " << edition.speech.startFailed << ": " << r3d->engine.LastError() << "\n";
    return 1;
  }
  if (run.timed) {
    if (o.frames < 0) o.frames = r3d->core.script.LastPass() + 1;
    StartTimedemo(run.clock, run.game->s);
  }
  return -1;
}

// One pass of the main loop; false once the loop is over.
bool OnePass(Run& run) {
  if (!run.game->s.running || (run.o.frames >= 0 && run.passes >= run.o.frames) || g_signal) return false;
  if (run.timed) StartTimedPass(run.clock);
  MainLoopPass(*run.game);
  if (run.timed) EndTimedPass(run.clock, run.game->s);
  ++run.passes;
  return true;
}

// Timedemo summary, screenshot and state dump of the last pass, the recording's
// last check, then shutdown. Returns the exit status.
int Finish(Run& run) {
  const Options& o = run.o;
  const Edition& edition = *run.edition;
  if (run.timed) std::cout << TimedemoSummary(run.clock, o.timedemo) << std::endl;
  int status = 0;
  if (!o.screenshot.empty()) {
    std::string error;
    if (!run.r3d->core.backend->SaveScreenshot(o.screenshot, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      status = 1;
    }
  }
  if (!o.dumpState.empty()) {
    std::string error;
    if (!WriteStateDump(*run.game, o.dumpState, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      status = 1;
    }
  }
  if (run.record.is_open()) {
    // Every line went through the stream; one failed write marks it for good.
    run.r3d->core.record = nullptr;
    run.record.close();
    if (!run.record) {
      std::cerr << edition.name << ": the recording " << engine::ShortQuote(o.record, 60)
                << " could not be written whole (disk full?)\n";
      status = 1;
    }
  }
  ShutDown(*run.game);
  if (g_signal) return 128 + int(g_signal);
  return status;
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop, and the page hears of the end. On animation frames
// the passes keep sixty a second by the page's clock and each frame is drawn
// between the last two; a page's timer (scripted replays) runs one pass a call.
void BrowserPass(void* arg) {
  auto* run = static_cast<Run*>(arg);
  engine::Backend& backend = *run->r3d->core.backend;
  bool more = run->fps > 0 ? OnePass(*run) : engine::BrowserFrame(backend, [run] { return OnePass(*run); });
  engine::WindowState window;
  engine::GetWindowState(backend, window);
  EM_ASM({ Module.quorlPasses = $0; Module.quorlFrames = $1; }, int(run->passes), int(window.frames));
  SyncSavesIfChanged(run->savesSeen);
  if (more) return;
  emscripten_cancel_main_loop();
  int status = Finish(*run);
  SyncSavesIfChanged(run->savesSeen);
  delete run;
  EM_ASM({ if (Module.quorlEnded) Module.quorlEnded($0); }, status);
}
#endif

// Set-up, the passes (in the browser its main loop calls them) and the end.
int Play(int argc, char** argv, const Edition& edition) {
  auto run = std::make_unique<Run>();
  if (int status = SetUp(argc, argv, edition, *run); status >= 0) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.quorlEnded) Module.quorlEnded($0); }, status);
#endif
    return status;
  }
#ifdef __EMSCRIPTEN__
  // Animation frames by default; the page may ask for a timer instead, so
  // that scripted replays run faster than the screen's rate.
  run->fps = EM_ASM_INT({ return Module.quorlFps | 0; });
  int fps = run->fps;
  emscripten_set_main_loop_arg(BrowserPass, run.release(), fps, 0);
  return 0;
#else
  while (OnePass(*run)) {
  }
  return Finish(*run);
#endif
}

}  // namespace

int RunGame(int argc, char** argv, const Edition& edition) {
#ifdef _WIN32
  // A double-clicked game has no console: what it would print is shown when it ends.
  WindowsConsole console(edition.name);
  return console.Done(Play(argc, argv, edition));
#else
  return Play(argc, argv, edition);
#endif
}

}  // namespace quorl
