// Cost of the game's main loop on the headless engine: one pass in the menu
// and in a level, and a run of 10,000 passes from start-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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

struct Run {
  explicit Run(const quorl::Edition& edition)
      : r3d(std::make_unique<quorl::engine::HeadlessBackend>(), quorl::engine::CoreOptions{1000.0 / 60.0, false}),
        game(r3d, edition, MediaCopy().string()) {
    quorl::StartUp(game);
  }
  quorl::engine::R3D r3d;
  quorl::Game game;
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

}  // namespace

BENCHMARK_MAIN();
