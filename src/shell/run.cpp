/*
 * Runs one whole game process, from the command line to the exit status. The options choose a
 * headless or an SDL backend, which R3D takes over; the game, its event sink and the optional
 * recording then attach to that object. After start-up the loop makes passes until the game stops,
 * the frame limit is reached or a signal arrives. The screenshot and the state dump are written
 * before the shutdown, and a failure there gives status 1 without skipping the steps after it.
 */
#include "shell/run.hpp"

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/quote.hpp"
#include "engine/headless/headless_backend.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "frontend/frontend.hpp"
#include "shell/game.hpp"
#include "shell/game_events.hpp"
#include "shell/options.hpp"
#include "shell/progress_location.hpp"
#include "shell/settings.hpp"
#include "shell/shell.hpp"
#include "shell/state_dump.hpp"
#include "shell/timedemo.hpp"
#include "shell/window_options.hpp"

namespace quorl {

namespace {

// Ctrl+C or TERM end the program at once, but through a clean shutdown.
volatile std::sig_atomic_t g_signal = 0;
// Only stores the number; the loop tests it between passes, so a pass under way is finished first.
void OnSignal(int sig) { g_signal = sig; }

}  // namespace

int RunGame(int argc, char** argv, const Edition& edition) {
  Options o;
  // A status of 0 or more ends the program here; a negative one means carry on.
  if (int status = ParseOptions(argc, argv, edition, o); status >= 0) return status;

  std::unique_ptr<engine::Backend> backend;
  if (o.headless) {
    backend = std::make_unique<engine::HeadlessBackend>();
  } else {
    backend = engine::MakeSdlBackend(WindowOptions(o, SettingsFile()));
  }
  engine::CoreOptions co;
  co.dtMs = o.dtMs;
  co.verbose = o.verbose;
  auto r3d = std::make_unique<engine::R3D>(std::move(backend), co);
  if (!o.input.empty()) {
    std::string error;
    if (!r3d->core.script.Load(o.input, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      return 2;
    }
  }

  std::ofstream record;
  if (!o.record.empty()) {
    record.open(o.record, std::ios::trunc);
    if (!record) {
      std::cerr << edition.name << ": cannot write " << engine::ShortQuote(o.record, 60) << "\n";
      return 2;
    }
    record << "# recorded by " << edition.name;
    if (o.dtMs > 0) record << " with --dt " << o.dtMs << ": replay with the same --dt for the same run\n";
    else record << " in real time: a replay has the same events but other frame times\n";
    r3d->core.record = &record;
  }

  auto game = std::make_unique<Game>(*r3d, edition, o.media);
  game->progressFile = ChooseProgressFile(o.media);
  bool timed = !o.timedemo.empty();
  TimedemoClock clock;
  // Takes the place of the path chosen above, and must do so before StartUp runs.
  if (timed) game->progressFile = TimedemoProgressFile(clock);
  GameEvents events(*game);
  r3d->core.sink = &events;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (!StartUp(*game)) {
    std::cerr << edition.name << ": the engine could not start: " << r3d->engine.LastError() << "\n";
    if (timed) EndTimedemo(clock);
    return 1;
  }
  long passes = 0;
  // Passes count from 0, so a last scripted pass of 400 needs a limit of 401.
  if (timed && o.frames < 0) o.frames = r3d->core.script.LastPass() + 1;
  if (timed) StartTimedemo(clock, game->s);
  while (game->s.running && (o.frames < 0 || passes < o.frames) && !g_signal) {
    if (timed) StartTimedPass(clock);
    MainLoopPass(*game);
    if (timed) EndTimedPass(clock, game->s);
    ++passes;
  }
  if (timed) std::cout << TimedemoSummary(clock, o.timedemo) << std::endl;

  int status = 0;
  if (!o.screenshot.empty()) {
    std::string error;
    if (!r3d->core.backend->SaveScreenshot(o.screenshot, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      status = 1;
    }
  }
  if (!o.dumpState.empty()) {
    std::string error;
    if (!WriteStateDump(*game, o.dumpState, error)) {
      std::cerr << edition.name << ": " << error << "\n";
      status = 1;
    }
  }
  if (record.is_open()) {
    // Every line went through the stream; one failed write marks it for good.
    r3d->core.record = nullptr;
    // Closing flushes what is still buffered, so a full disk may show only now; the test has to
    // come after it.
    record.close();
    if (!record) {
      std::cerr << edition.name << ": the recording " << engine::ShortQuote(o.record, 60)
                << " could not be written whole (disk full?)\n";
      status = 1;
    }
  }
  ShutDown(*game);
  if (timed) EndTimedemo(clock);
  // The shell's convention for a signal: SIGINT is 2 and gives 130. It takes precedence over a
  // status of 1 set above.
  if (g_signal) return 128 + int(g_signal);
  return status;
}

}  // namespace quorl
