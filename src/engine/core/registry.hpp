#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quorl::engine {

// Named items with stable ids, kept in load order. Adding under a name in
// use replaces that item in place, so rebuilding a screen never duplicates.
template <class T>
class Registry {
 public:
  struct Entry {
    int id;
    std::string name;
    T item;
  };

  T& Put(const std::string& name, T item) {
    if (Entry* e = Find(name)) {
      e->item = std::move(item);
      return e->item;
    }
    entries_.push_back(Entry{next_id_++, name, std::move(item)});
    return entries_.back().item;
  }

  Entry* Find(const std::string& name) {
    for (auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const Entry* Find(const std::string& name) const {
    return const_cast<Registry*>(this)->Find(name);
  }
  Entry* FindId(int id) {
    for (auto& e : entries_)
      if (e.id == id) return &e;
    return nullptr;
  }
  const Entry* FindId(int id) const { return const_cast<Registry*>(this)->FindId(id); }

  int IdOf(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? e->id : -1;
  }

  bool Remove(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace quorl::engine
