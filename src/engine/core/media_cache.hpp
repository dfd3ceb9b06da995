#pragma once
// Decoded media kept for the whole run. A file loaded again, under any name,
// is taken from here instead of being decoded again, unless it changed on disk
// since (its size or time of change differ). A file that is missing or cannot
// be read is never kept: it fails as it would on a first load. Of the media no
// one holds any more, the most recently used are kept up to a budget.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/core/backend.hpp"
#include "engine/core/world.hpp"

namespace quorl::engine {

class MediaCache {
 public:
  enum class Kind { Picture, KeyedPicture, Model, Sound };

  // Media no one else holds, kept for a later load: a level's and a menu's worth.
  static constexpr std::size_t kIdleBudget = std::size_t(20) << 20;

  explicit MediaCache(bool keep = true, std::size_t idleBudget = kIdleBudget) : keep_(keep), idleBudget_(idleBudget) {}
  MediaCache(const MediaCache&) = delete;
  MediaCache& operator=(const MediaCache&) = delete;
  ~MediaCache();

  // As LoadPicture, LoadModel and LoadWave, with the same errors.
  std::shared_ptr<const Pixels> Picture(const std::string& path, bool colourKey, std::string* error = nullptr);
  std::shared_ptr<const Geometry> Model(const std::string& path, std::string* error = nullptr);
  std::shared_ptr<const SoundData> Sound(const std::string& path, std::string* error = nullptr);

  // Decodes the file on a worker thread, so that a later load finds it ready.
  // Nothing else changes: a load waits for a file the worker is still on, and
  // a file the worker could not read is read again, with its error, by the load.
  // mipmaps: the picture is a model's texture.
  void Prepare(Kind kind, const std::string& path, bool mipmaps = false);
  // The pictures and models decoded ahead since the last call.
  void TakePrepared(std::vector<PreparedMedia>& out);
  // Until the worker has nothing left to do.
  void WaitUntilPrepared();

  struct Counts {
    long decodes = 0;   // files read and decoded by a load itself
    long hits = 0;      // loads served from the cache
    long prepared = 0;  // files the worker decoded ahead
  };
  Counts counts() const;
  std::size_t Bytes() const;  // what the kept media take

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    bool pending = false;  // the worker is decoding it
    std::uint64_t ticket = 0;
    std::shared_ptr<const void> item;
    std::size_t bytes = 0;
    std::uint64_t used = 0;  // when last loaded or decoded ahead, on the count of uses
  };
  struct Job {
    Kind kind;
    std::string path;
    bool mipmaps = false;
  };

  std::shared_ptr<const void> Load(Kind kind, const std::string& path, std::string* error);
  void Work();
  // Drops the least recently used media no one holds beyond the budget.
  void Trim();

  const bool keep_;
  const std::size_t idleBudget_;
  std::uint64_t uses_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unordered_map<std::string, Entry> entries_;
  std::deque<Job> jobs_;
  std::vector<PreparedMedia> ready_;
  bool busy_ = false;  // the worker holds a job
  bool stopping_ = false;
  std::thread worker_;
  std::uint64_t tickets_ = 0;
  Counts counts_;
};

}  // namespace quorl::engine
