#pragma once
// The browser keeps the player's files (progress, settings) in IndexedDB: the
// page mounts this folder and loads it before the game starts.
#ifdef __EMSCRIPTEN__
#include <string>

namespace quorl {

constexpr const char* kWebSaveDir = "/quorl-save";

// Writes the folder back to IndexedDB when its files differ from last (what
// was written the time before; empty at first, so files made at start-up are
// saved too), and updates last. Cheap when nothing changed.
void SyncSavesIfChanged(std::string& last);

}  // namespace quorl
#endif
