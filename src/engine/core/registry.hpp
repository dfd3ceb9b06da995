#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorl::engine {

// Named items with stable ids, kept in load order. Adding under a name in
// use replaces that item in place, so rebuilding a screen never duplicates.
// Look-ups by name and by id are hashed: the game selects by name all the time.
template <class T>
class Registry {
 public:
  struct Entry {
    int id;
    std::string name;
    T item;
    unsigned puts = 0;  // times an item was put anew under the name: a reload, not a move
  };

  // Walks the entries in load order, yielding Entry&.
  template <class E, class It>
  class Iter {
   public:
    explicit Iter(It it) : it_(it) {}
    E& operator*() const { return **it_; }
    E* operator->() const { return it_->get(); }
    Iter& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iter& o) const { return it_ != o.it_; }
    bool operator==(const Iter& o) const { return it_ == o.it_; }

   private:
    It it_;
  };
  using iterator = Iter<Entry, typename std::vector<std::unique_ptr<Entry>>::iterator>;
  using const_iterator = Iter<const Entry, typename std::vector<std::unique_ptr<Entry>>::const_iterator>;

  Registry() = default;
  Registry(const Registry& o) { *this = o; }
  Registry& operator=(const Registry& o) {
    if (this == &o) return *this;
    Clear();
    for (const auto& e : o.entries_) {
      entries_.push_back(std::make_unique<Entry>(*e));
      by_name_[e->name] = entries_.back().get();
      by_id_[e->id] = entries_.back().get();
    }
    next_id_ = o.next_id_;
    return *this;
  }
  Registry(Registry&&) noexcept = default;
  Registry& operator=(Registry&&) noexcept = default;

  T& Put(const std::string& name, T item) {
    if (Entry* e = Find(name)) {
      e->item = std::move(item);
      ++e->puts;
      return e->item;
    }
    auto entry = std::make_unique<Entry>(Entry{next_id_++, name, std::move(item)});
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    by_name_[name] = raw;
    by_id_[raw->id] = raw;
    return raw->item;
  }

  Entry* Find(const std::string& name) {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
  }
  const Entry* Find(const std::string& name) const { return const_cast<Registry*>(this)->Find(name); }
  Entry* FindId(int id) {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
  }
  const Entry* FindId(int id) const { return const_cast<Registry*>(this)->FindId(id); }

  int IdOf(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? e->id : -1;
  }

  bool Remove(int id) {
    Entry* e = FindId(id);
    if (!e) return false;
    by_name_.erase(e->name);
    by_id_.erase(id);
    entries_.erase(std::find_if(entries_.begin(), entries_.end(), [&](const auto& p) { return p.get() == e; }));
    return true;
  }

  void Clear() {
    entries_.clear();
    by_name_.clear();
    by_id_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, Entry*> by_name_;
  std::unordered_map<int, Entry*> by_id_;
  int next_id_ = 1;
};

}  // namespace quorl::engine
