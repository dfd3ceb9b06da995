#pragma once
// Mesa's software rasteriser (llvmpipe) starts a thread per processor; at 60
// passes a second most of them only cost CPU. It is asked for fewer before
// the GL context exists, unless the player set LP_NUM_THREADS. Only the
// rasteriser reads the variable, and it is taken back on any other driver.

namespace quorl::engine {

// Whether the GL renderer string names Mesa's software rasteriser.
bool IsSoftwareRasteriser(const char* renderer);

// Threads asked for on a machine with this many processors: enough to draw a
// level frame in a few milliseconds.
int RasterThreadsFor(unsigned processors);

// Before SDL opens the display: sets LP_NUM_THREADS when the player has not.
// Returns whether it did (never on Windows or in the browser).
bool AskForRasterThreads();

// Once the context names its renderer: on a hardware driver the variable
// goes again. verbose: says what the software rasteriser was given.
void SettleRasterThreads(bool asked, const char* renderer, bool verbose);

}  // namespace quorl::engine
