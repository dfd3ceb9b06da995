#pragma once
// The browser keeps the player's files (progress, settings) in IndexedDB: the
// page mounts this folder and loads it before the game starts.
#ifdef __EMSCRIPTEN__
namespace quorl {

constexpr const char* kWebSaveDir = "/quorl-save";

// Writes the folder back to IndexedDB when any file in it changed since the
// last call; cheap when nothing did.
void SyncSavesIfChanged();

}  // namespace quorl
#endif
