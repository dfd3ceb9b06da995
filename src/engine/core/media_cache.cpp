/*
 * Serves pictures, models and sounds from one cache, and decodes files ahead on a single worker
 * thread. The public loads go through Load, which returns an entry whose stamp matches the file or
 * decodes on the calling thread. Prepare queues a job; Work files a pending entry for it, decodes
 * without the lock, and then fills or erases that entry. mutex_ guards the entries, queues, counts
 * and flags, and changed_ wakes both the idle worker and those waiting for its results.
 */
#include "engine/core/media_cache.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/utf8_path.hpp"

namespace fs = std::filesystem;

namespace quorl::engine {

namespace {

// A browser build without threads decodes every file when it is loaded.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorker = false;
#else
constexpr bool kWorker = true;
#endif

struct Decoded {
  std::shared_ptr<const void> item;
  std::size_t bytes = 0;
};

// The item loses its type here, and the public loads cast it back according to the kind. A failed
// decode gives a null item and 0 bytes.
Decoded Decode(MediaCache::Kind kind, const std::string& path, std::string* error) {
  switch (kind) {
    case MediaCache::Kind::Picture:
    case MediaCache::Kind::KeyedPicture: {
      auto px = LoadPicture(path, kind == MediaCache::Kind::KeyedPicture, error);
      return {px, px ? px->rgba.size() : 0};
    }
    case MediaCache::Kind::Model: {
      auto geo = LoadModel(path, error);
      return {geo, geo ? geo->vertices.size() * sizeof(Vertex) + geo->indices.size() * sizeof(std::uint32_t) : 0};
    }
    case MediaCache::Kind::Sound: {
      auto snd = LoadWave(path, error);
      return {snd, snd ? snd->bytes.size() : 0};
    }
  }
  return {};
}

// The kind is part of the key because one file can be decoded in different ways: a picture with
// and without its colour key gets two entries, under "1:" and "0:".
std::string KeyOf(MediaCache::Kind kind, const std::string& file) { return std::to_string(int(kind)) + ":" + file; }

}  // namespace

MediaCache::~MediaCache() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  // The join stays outside the lock, since the worker needs the mutex to finish. A decode under
  // way is completed first; queued jobs were dropped above.
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const Pixels> MediaCache::Picture(const std::string& path, bool colourKey, std::string* error) {
  return std::static_pointer_cast<const Pixels>(Load(colourKey ? Kind::KeyedPicture : Kind::Picture, path, error));
}

std::shared_ptr<const Geometry> MediaCache::Model(const std::string& path, std::string* error) {
  return std::static_pointer_cast<const Geometry>(Load(Kind::Model, path, error));
}

std::shared_ptr<const SoundData> MediaCache::Sound(const std::string& path, std::string* error) {
  return std::static_pointer_cast<const SoundData>(Load(Kind::Sound, path, error));
}

namespace {

// Size and time of change, taken before the file is read: a change made while
// it is read then shows at the next load.
bool StampOf(const std::string& file, std::uintmax_t& size, fs::file_time_type& time) {
  std::error_code ec;
  fs::path p = Utf8Path(file);
  size = fs::file_size(p, ec);
  if (ec) return false;
  time = fs::last_write_time(p, ec);
  return !ec;
}

}  // namespace

std::shared_ptr<const void> MediaCache::Load(Kind kind, const std::string& path, std::string* error) {
  std::string file = keep_ ? ResolvePath(path) : "";
  Stamp stamp;
  if (file.empty() || !StampOf(file, stamp.size, stamp.time)) {
    // Not there (or not to be kept): the decoder gives the reason.
    Decoded d = Decode(kind, path, error);
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_.decodes;
    return d.item;
  }
  std::string key = KeyOf(kind, file);
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The search starts again after each wake, because the entry may have been filled, replaced or
    // erased meanwhile. If it is gone or its stamp differs, this load decodes the file itself.
    for (;;) {
      auto it = entries_.find(key);
      if (it == entries_.end() || !(it->second.stamp == stamp)) break;
      if (!it->second.pending) {
        ++counts_.hits;
        it->second.used = ++uses_;
        std::shared_ptr<const void> item = it->second.item;  // held: not dropped by the trim
        Trim();
        return item;
      }
      changed_.wait(lock);
    }
  }
  Decoded d = Decode(kind, path, error);
  std::lock_guard<std::mutex> lock(mutex_);
  ++counts_.decodes;
  if (d.item) {
    // The new ticket makes a worker still decoding this key discard its result. The copy in d
    // keeps the new item from being trimmed at once.
    entries_[key] = Entry{stamp, false, ++tickets_, d.item, d.bytes, ++uses_};
    Trim();
  } else {
    entries_.erase(key);
  }
  return d.item;
}

void MediaCache::Prepare(Kind kind, const std::string& path, bool mipmaps) {
  if (!keep_ || !kWorker) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;
  jobs_.push_back(Job{kind, path, mipmaps});
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  changed_.notify_all();
}

void MediaCache::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop, so WaitUntilPrepared cannot take an empty queue for
    // finished work while a job is in hand.
    busy_ = true;
    lock.unlock();
    std::string file = ResolvePath(job.path);
    Stamp stamp;
    bool found = !file.empty() && StampOf(file, stamp.size, stamp.time);
    std::string key = found ? KeyOf(job.kind, file) : "";
    lock.lock();
    // Tickets start at 1, so 0 means there is nothing to decode: the file was not found, or an
    // entry with the same stamp exists.
    std::uint64_t ticket = 0;
    if (found) {
      auto it = entries_.find(key);
      if (it == entries_.end() || !(it->second.stamp == stamp)) {
        ticket = ++tickets_;
        // Filed before decoding starts, so that a load of the same file waits instead of decoding
        // it a second time.
        entries_[key] = Entry{stamp, true, ticket, nullptr, 0, 0};
      }
    }
    if (ticket) {
      lock.unlock();
      Decoded d = Decode(job.kind, job.path, nullptr);
      lock.lock();
      auto it = entries_.find(key);
      // A load may have put a newer copy there meanwhile.
      if (it != entries_.end() && it->second.ticket == ticket) {
        if (d.item) {
          it->second = Entry{stamp, false, ticket, d.item, d.bytes, ++uses_};
          ++counts_.prepared;
          if (job.kind == Kind::Model) ready_.push_back({nullptr, false, std::static_pointer_cast<const Geometry>(d.item)});
          else if (job.kind != Kind::Sound) ready_.push_back({std::static_pointer_cast<const Pixels>(d.item), job.mipmaps, nullptr});
          Trim();
        } else {
          entries_.erase(it);  // the load reads it again and reports why it fails
        }
      }
    }
    busy_ = false;
    // Wakes loads waiting on this entry as well as WaitUntilPrepared.
    changed_.notify_all();
  }
}

// The caller must hold mutex_. Items still listed in ready_ count as held and are passed over.
void MediaCache::Trim() {
  std::vector<std::pair<std::uint64_t, std::string>> idle;
  std::size_t idleBytes = 0;
  for (const auto& [key, e] : entries_) {
    // Held only here: the registries let go of it.
    if (e.pending || e.item.use_count() != 1) continue;
    idle.emplace_back(e.used, key);
    idleBytes += e.bytes;
  }
  if (idleBytes <= idleBudget_) return;
  // Sorted by last use, oldest first. With a budget of 20 MB and three idle items of 8 MB, the
  // oldest goes and 16 MB stay.
  std::sort(idle.begin(), idle.end());
  for (const auto& [used, key] : idle) {
    if (idleBytes <= idleBudget_) break;
    auto it = entries_.find(key);
    idleBytes -= it->second.bytes;
    entries_.erase(it);
  }
}

void MediaCache::TakePrepared(std::vector<PreparedMedia>& out) {
  out.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  // The swap also leaves the caller's emptied storage to ready_ for reuse.
  out.swap(ready_);
}

void MediaCache::WaitUntilPrepared() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

MediaCache::Counts MediaCache::counts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

std::size_t MediaCache::Bytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t sum = 0;
  for (const auto& [key, e] : entries_) sum += e.bytes;
  return sum;
}

}  // namespace quorl::engine
