// Cost of the game's main loop on the headless engine: one pass in the menu
// and in a level, and a run of 10,000 passes from start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_events.hpp"
#include "app/program.hpp"
#include "engine/headless/headless_backend.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"

namespace fs = std::filesystem;

namespace {

// A private media folder, so benchmarks never write the real progress file.
fs::path MediaCopy() {
  fs::path dir = fs::temp_directory_path() / "quorl-bench-media";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(QUORL_MEDIA_DIR, ec)) {
    if (e.path().filename() == "mise.ini") fs::copy_file(e.path(), dir / "mise.ini");
    else fs::create_symlink(e.path(), dir / e.path().filename());
  }
  return dir;
}

quorl::engine::CoreOptions Options(bool keepMedia) {
  quorl::engine::CoreOptions o;
  o.dtMs = 1000.0 / 60.0;
  o.keepMedia = keepMedia;
  return o;
}

struct Run {
  explicit Run(const quorl::Edition& edition, bool keepMedia = true, const std::string& script = "")
      : r3d(std::make_unique<quorl::engine::HeadlessBackend>(), Options(keepMedia)),
        game(r3d, edition, MediaCopy().string()) {
    std::string error;
    if (!script.empty()) {
      // A script's keys and clicks reach the game as the program hands them on.
      if (!r3d.core.script.Load(script, error)) std::fprintf(stderr, "%s\n", error.c_str());
      events = std::make_unique<quorl::GameEvents>(game);
      r3d.core.sink = events.get();
    }
    quorl::StartUp(game);
  }
  quorl::engine::R3D r3d;
  quorl::Game game;
  std::unique_ptr<quorl::GameEvents> events;
};

void BM_MenuPass(benchmark::State& state) {
  Run run(quorl::Quorlan());
  run.game.s.screenMode = "menu";
  quorl::SetUpMenu(run.game);
  for (auto _ : state) quorl::MainLoopPass(run.game);
}
BENCHMARK(BM_MenuPass);

void BM_MissionPass(benchmark::State& state) {
  Run run(quorl::Quorlan());
  run.game.s.missionId = "m1";
  run.game.s.screenMode = "menu";
  quorl::SetUpMenu(run.game);
  quorl::LeaveMenu(run.game);
  for (auto _ : state) {
    quorl::MainLoopPass(run.game);
    // Keep the boat alive and the mission going so every pass does full work.
    run.game.s.health = 100;
    run.game.s.oxygen = 100;
    if (run.game.s.terrainSegment > 15) run.game.s.terrainSegment = 0;
  }
}
BENCHMARK(BM_MissionPass);

void BM_TenThousandPasses(benchmark::State& state) {
  for (auto _ : state) {
    Run run(quorl::Quorlan());
    for (int i = 0; i < 10000 && run.game.s.running; ++i) quorl::MainLoopPass(run.game);
    benchmark::DoNotOptimize(run.game.s.menuFade);
  }
}
BENCHMARK(BM_TenThousandPasses)->Unit(benchmark::kMillisecond);

// The recorded campaign start (intro, menus, mission 1 to its end, mission 2)
// replayed and played on to 100,000 passes: with the media kept for the run
// (1) and with every file decoded at every load (0).
void BM_Campaign(benchmark::State& state) {
  const bool keep = state.range(0) != 0;
  for (auto _ : state) {
    Run run(quorl::Quorlan(), keep, std::string(QUORL_DEMO_DIR) + "/campaign_start.demo");
    for (int i = 0; i < 100000 && run.game.s.running; ++i) quorl::MainLoopPass(run.game);
    if (run.game.s.missionId != "m2") state.SkipWithError("the campaign start no longer reaches mission 2");
    benchmark::DoNotOptimize(run.game.s.score);
  }
  state.SetLabel(keep ? "media kept" : "media decoded at every load");
}
BENCHMARK(BM_Campaign)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
