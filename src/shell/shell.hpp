#pragma once
// Start-up, the main loop, the window's key, close and timer events.

namespace quorl {

struct Game;
struct GameState;

// Start-up up to the first pass; false when the engine would not start.
bool StartUp(Game& g);
// Returns false when the engine failed to start.
bool SetUpEngine(Game& g);
void BuildSinTable(GameState& s);
// The sine of a whole degree -360..360 from the table.
double SinTableAt(const GameState& s, int degree);
void MainLoopPass(Game& g);
void ShutDown(Game& g);

void KeyDown(Game& g, int vk);
void KeyUp(Game& g, int vk);
void FireTorpedo(Game& g);
void Unload(Game& g);
// The window lost the focus: pauses a level in play.
void FocusLost(Game& g);
void TimerTick(Game& g, int timer);

}  // namespace quorl
