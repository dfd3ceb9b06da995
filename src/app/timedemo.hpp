#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace quorl {

struct GameState;

// --timedemo FILE: the demo is the input script, its header gives the pass
// length and the number of passes (unless --dt or --frames say otherwise), and
// it runs uncapped and mute. Returns -1 to go on, else the exit status after
// one line on stderr.
int TakeTimedemoOptions(const Edition& edition, Options& o);

// Wall time of every pass of a timed demo, and of the passes that loaded a level.
struct TimedemoClock {
  std::chrono::steady_clock::time_point runStart, passStart;
  std::vector<double> passMs;
  // A level load counts with the level's first frame, the pass after it.
  double slowestLoadMs = 0;
  long slowestLoadPass = -1;
  std::vector<double> loadMs;  // every load, in order
  long openLoadPass = -1;      // a load whose first frame is still to come
  std::string screenMode, missionId;  // as the last pass left them
};

void StartTimedemo(TimedemoClock& c, const GameState& s);
void StartTimedPass(TimedemoClock& c);
void EndTimedPass(TimedemoClock& c, const GameState& s);
// One line: passes, seconds, passes a second, frame times, the slowest level
// load and every load.
std::string TimedemoSummary(TimedemoClock& c, const std::string& demo);

}  // namespace quorl
