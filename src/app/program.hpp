#pragma once
// Start-up, the main loop, the window's key, close and timer events.

namespace quorl {

struct Game;

// Start-up up to the first pass; false when the engine would not start.
bool StartUp(Game& g);
// Returns false when the engine failed to start.
bool SetUpEngine(Game& g);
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
