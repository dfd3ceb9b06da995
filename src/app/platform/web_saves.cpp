#ifdef __EMSCRIPTEN__
#include "app/platform/web_saves.hpp"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorl {

namespace {

// Names and contents of every file: a few small files, so comparing them all
// each pass costs nothing and misses no write (MEMFS times are too coarse).
std::string Snapshot() {
  std::string all;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(kWebSaveDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    all += it->path().string();
    all += '\0';
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    all += '\0';
  }
  return all;
}

}  // namespace

void SyncSavesIfChanged(std::string& last) {
  std::string now = Snapshot();
  if (now == last) return;
  last = std::move(now);
  // One write at a time; a change during a write is written after it.
  EM_ASM({
    var run = function() {
      Module.quorlSyncing = true;
      FS.syncfs(false, function(err) {
        Module.quorlSyncing = false;
        if (err) console.error('quorl: saving to browser storage failed: ' + err);
        Module.quorlSaves = (Module.quorlSaves | 0) + 1;
        if (Module.quorlSyncAgain) { Module.quorlSyncAgain = false; run(); }
      });
    };
    if (Module.quorlSyncing) Module.quorlSyncAgain = true; else run();
  });
}

}  // namespace quorl
#endif
