#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/backend.hpp"

namespace quorl::engine {

// Key names of scripted input with their virtual-key and scan codes.
struct KeyCode {
  int vk;
  int scan;
};
bool LookUpKey(const std::string& name, KeyCode& out);
// The script's name of a virtual-key code, or "" for keys a script cannot name.
std::string KeyName(int vk);

// One script line for an event delivered in a pass ("" when it cannot be written).
std::string FormatEvent(long pass, const InputEvent& e);

// "<pass> down|up|press <key>", "<pass> move <x> <y>", "<pass> click",
// "<pass> close", "<pass> unfocus" (the window lost the focus); '#' starts a comment.
class InputScript {
 public:
  // A script of a day's play at 60 passes a second is a few megabytes.
  static constexpr std::size_t kMaxScriptBytes = std::size_t(64) << 20;

  // "" when path names a plain file of at most kMaxScriptBytes (its size then in size),
  // else the error line. Only a plain file: a device or a pipe could grow for ever or never end.
  static std::string CheckFile(const std::string& path, std::uintmax_t& size);
  bool Parse(const std::string& text, std::string& error);
  bool Load(const std::string& path, std::string& error);
  void EventsFor(long pass, std::vector<InputEvent>& out) const;
  bool empty() const { return events_.empty(); }
  long LastPass() const { return events_.empty() ? -1 : events_.rbegin()->first; }

 private:
  std::map<long, std::vector<InputEvent>> events_;
};

}  // namespace quorl::engine
