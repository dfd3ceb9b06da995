/*
 * Plays a recorded demo as a speed test and sums up the timings. TakeTimedemoOptions reads the
 * demo's header and bends the options to it. StartTimedemo then starts the clock, StartTimedPass
 * and EndTimedPass must enclose each pass, and TimedemoSummary comes last. The clock carries the
 * screen and mission from pass to pass, which is how a level load is noticed.
 */
#include "app/timedemo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/utf8_path.hpp"
#include "game/game_state.hpp"

namespace quorl {

namespace {

// A dtMs of 0 and frames of -1 mean that the header did not name them.
struct DemoHeader {
  std::string edition;
  double dtMs = 0;
  long frames = -1;
};

// The "# edition", "# dt" and "# frames" lines a recorded demo starts with.
bool ReadDemoHeader(const std::string& path, DemoHeader& h, std::string& error) {
  std::ifstream in(engine::Utf8Path(path));
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Other lines are skipped, not taken as the end of the header: the whole file is searched, and
    // a later "# dt" replaces an earlier one.
    if (line.rfind("# ", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string key, value;
    words >> key >> value;
    if (key == "edition") {
      h.edition = value;
    } else if (key == "dt" || key == "frames") {
      char* end = nullptr;
      double v = std::strtod(value.c_str(), &end);
      // *end refuses trailing text such as "16ms", and !(v > 0) refuses NaN as well as zero and
      // negative numbers.
      if (value.empty() || *end || !(v > 0)) {
        error = path + ": '# " + key + "' needs a positive number, not '" + value + "'";
        return false;
      }
      if (key == "dt") h.dtMs = v;
      else h.frames = long(v);
    }
  }
  return true;
}

// Nearest rank on values already sorted upwards: for 150 passes and p = 0.99, ceil(148.5) is 149,
// so index 148 is taken. p must be above 0, as the rank is lowered by one in an unsigned type.
double Percentile(std::vector<double> sorted, double p) {
  if (sorted.empty()) return 0;
  std::size_t i = std::size_t(std::ceil(p * double(sorted.size()))) - 1;
  return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

int TakeTimedemoOptions(const Edition& edition, Options& o) {
  const std::string& me = edition.name;
  if (!o.input.empty()) {
    std::cerr << me << ": --timedemo plays its own file as the input script: drop --input\n";
    return 2;
  }
  DemoHeader h;
  std::string error;
  if (!ReadDemoHeader(o.timedemo, h, error)) {
    std::cerr << me << ": " << error << "\n";
    return 2;
  }
  // A demo that names no edition is accepted by all of them.
  if (!h.edition.empty() && h.edition != me) {
    std::cerr << me << ": " << o.timedemo << " was recorded with " << h.edition << ", not " << me << "\n";
    return 2;
  }
  if (o.dtMs <= 0) o.dtMs = h.dtMs;
  if (o.dtMs <= 0) {
    std::cerr << me << ": " << o.timedemo << " names no pass length ('# dt MS'): give --dt\n";
    return 2;
  }
  if (o.frames < 0) o.frames = h.frames;  // else the run ends after the script's last event
  o.input = o.timedemo;
  o.uncapped = true;
  o.mute = true;  // a chime at ten times its speed helps nobody
  return -1;
}

void StartTimedemo(TimedemoClock& c, const GameState& s) {
  c.runStart = std::chrono::steady_clock::now();
  c.passMs.clear();
  c.screenMode = s.screenMode;
  c.missionId = s.missionId;
}

namespace {

// The load pass and the one after it (when there is one), together.
void CloseLoad(TimedemoClock& c) {
  // Needs an open load. If pass 40 loaded in 300 ms and pass 41 took 20 ms, the load counts as 320
  // ms and is listed under pass 40. When the run ended with pass 40, its time stands alone.
  std::size_t first = std::size_t(c.openLoadPass);
  double ms = 0;
  for (std::size_t i = first; i < c.passMs.size() && i <= first + 1; ++i) ms += c.passMs[i];
  c.loadMs.push_back(ms);
  if (ms > c.slowestLoadMs) {
    c.slowestLoadMs = ms;
    c.slowestLoadPass = c.openLoadPass;
  }
  c.openLoadPass = -1;
}

}  // namespace

void StartTimedPass(TimedemoClock& c) { c.passStart = std::chrono::steady_clock::now(); }

void EndTimedPass(TimedemoClock& c, const GameState& s) {
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c.passStart).count();
  c.passMs.push_back(ms);
  long pass = long(c.passMs.size()) - 1;
  // The order matters: this pass is already in passMs, so it is added to the load before it, and a
  // load opened below stays open until the next pass. If two passes in a row load, the second
  // one's time counts in both loads.
  if (c.openLoadPass >= 0) CloseLoad(c);
  // A level loads in the pass that leaves the menu for a level or moves on to the next mission.
  bool loaded = s.screenMode == "game" && (c.screenMode != "game" || c.missionId != s.missionId);
  if (loaded) c.openLoadPass = pass;
  c.screenMode = s.screenMode;
  c.missionId = s.missionId;
}

std::string TimedemoSummary(TimedemoClock& c, const std::string& demo) {
  // A load in the very last pass has no later pass to close it, so it is closed here; this is why
  // the clock is not const.
  if (c.openLoadPass >= 0) CloseLoad(c);
  // Wall time since StartTimedemo, including what happens between passes, so passes/s can be lower
  // than the frame times suggest.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - c.runStart).count();
  std::vector<double> sorted = c.passMs;
  std::sort(sorted.begin(), sorted.end());
  char line[512];
  std::snprintf(line, sizeof line,
                "timedemo %s: %zu passes in %.2f s, %.1f passes/s; frame ms median %.2f, 99th percentile %.2f, "
                "worst %.2f; slowest level load %.1f ms",
                demo.c_str(), c.passMs.size(), seconds, seconds > 0 ? double(c.passMs.size()) / seconds : 0.0,
                Percentile(sorted, 0.5), Percentile(sorted, 0.99), sorted.empty() ? 0.0 : sorted.back(),
                c.slowestLoadMs);
  std::string out = line;
  if (c.slowestLoadPass >= 0) out += " (pass " + std::to_string(c.slowestLoadPass) + ")";
  else out += " (no level loaded)";
  if (!c.loadMs.empty()) {
    out += "; level loads ms";
    for (double ms : c.loadMs) {
      std::snprintf(line, sizeof line, " %.1f", ms);
      out += line;
    }
  }
  return out;
}

}  // namespace quorl
