#ifdef __EMSCRIPTEN__
#include "app/platform/web_saves.hpp"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorl {

namespace {

// Puts one file (and the folders above it, which a later load needs first)
// into the store the page mounted, one write after another. merge: the
// progress file, whose mission and best score never go down.
EM_JS(void, StoreSaveFile, (const char* pathText, int merge), {
  var path = UTF8ToString(pathText);
  var IDBFS = FS.filesystems.IDBFS;
  var mount = '/quorl-save';
  // Line by line, as the game reads it: the first [menu] section, the first
  // occurrence of a key. (No backslashes here: this text passes through C.)
  var higher = function (mine, stored) {
    var NL = String.fromCharCode(10);
    var value = function (lines, key) {
      var inMenu = false;
      for (var i = 0; i < lines.length; ++i) {
        var line = lines[i].trim();
        if (line.charAt(0) === '[') {
          if (inMenu) break;
          inMenu = line.toLowerCase().indexOf('[menu]') === 0;
          continue;
        }
        var eq = line.indexOf('=');
        if (inMenu && eq > 0 && line.slice(0, eq).trim().toLowerCase() === key) {
          var n = parseInt(line.slice(eq + 1).trim(), 10);
          return { at: i, n: isNaN(n) ? 0 : n, text: line.slice(eq + 1).trim() };
        }
      }
      return null;
    };
    var lines = mine.split(NL), theirs = stored.split(NL);
    ['mise', 'score'].forEach(function (key) {
      var a = value(lines, key), b = value(theirs, key);
      if (!a || !b || a.n >= b.n) return;
      var line = lines[a.at], cr = line.charAt(line.length - 1) === String.fromCharCode(13) ? line.slice(-1) : '';
      lines[a.at] = line.slice(0, line.indexOf('=') + 1) + b.text + cr;
    });
    return lines.join(NL);
  };
  var run = function (done) {
    IDBFS.getDB(mount, function (err, db) {
      if (err) { console.error('quorl: browser storage unavailable: ' + err); return done(); }
      var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      tx.oncomplete = function () { Module.quorlSaves = (Module.quorlSaves | 0) + 1; done(); };
      tx.onerror = function (e) { console.error('quorl: saving ' + path + ' failed: ' + tx.error); e.preventDefault(); done(); };
      var put = function (p) {
        var stat = FS.stat(p);
        var entry = { timestamp: stat.mtime, mode: stat.mode };
        if (FS.isFile(stat.mode)) entry.contents = FS.readFile(p);
        store.put(entry, p);
      };
      var write = function () {
        for (var dir = path.slice(0, path.lastIndexOf('/')); dir.length > mount.length;
             dir = dir.slice(0, dir.lastIndexOf('/')))
          put(dir);
        put(path);
      };
      if (!merge) return write();
      var req = store.get(path);
      req.onsuccess = function () {
        var stored = req.result && req.result.contents;
        if (stored) {
          var mine = FS.readFile(path, { encoding: 'utf8' });
          var merged = higher(mine, new TextDecoder().decode(stored));
          if (merged !== mine) FS.writeFile(path, merged);
        }
        write();
      };
    });
  };
  // One write at a time, in order; the page waits for quorlSyncing to clear.
  Module.quorlPendingSaves = (Module.quorlPendingSaves | 0) + 1;
  Module.quorlSyncing = true;
  var queue = Module.quorlSaveQueue || Promise.resolve();
  Module.quorlSaveQueue = queue.then(function () { return new Promise(run); }).then(function () {
    Module.quorlPendingSaves--;
    Module.quorlSyncing = Module.quorlPendingSaves > 0;
  });
});

void FilesUnder(const std::filesystem::path& dir, SavedFiles& out) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    out[it->path().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
}

}  // namespace

void SyncSavesIfChanged(SavedFiles& last) {
  // A few small files: comparing them all each pass costs nothing and misses
  // no write (MEMFS times are too coarse).
  SavedFiles now;
  FilesUnder(kWebSaveDir, now);
  for (const auto& [path, text] : now) {
    auto it = last.find(path);
    if (it != last.end() && it->second == text) continue;
    const bool progress = std::filesystem::path(path).filename() == "mise.ini";
    StoreSaveFile(path.c_str(), progress ? 1 : 0);
    last[path] = text;
  }
}

}  // namespace quorl
#endif
