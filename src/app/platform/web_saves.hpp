#pragma once
// The browser keeps the player's files (progress, settings) in IndexedDB: the
// page mounts this folder and loads it before the game starts.
#ifdef __EMSCRIPTEN__
#include <map>
#include <string>

namespace quorl {

constexpr const char* kWebSaveDir = "/quorl-save";

// Each file's contents as last written to browser storage.
using SavedFiles = std::map<std::string, std::string>;

// Writes each file of the folder that differs from last (empty at first, so
// files made at start-up are saved too) to IndexedDB, and only those: another
// tab of the game keeps its own. The progress file is merged with the stored
// one there, keeping the higher mission and best score (the merged text also
// replaces the file here). Cheap when nothing changed.
void SyncSavesIfChanged(SavedFiles& last);

}  // namespace quorl
#endif
