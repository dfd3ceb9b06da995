/*
 * Turns script text into events filed by pass number, and delivered events back into script lines.
 * Load checks and reads a file and gives its text to Parse, which fills the map that EventsFor
 * reads for one pass. FormatEvent writes the grammar that Parse reads, with key names LookUpKey
 * accepts, so a recording can be played back. Parse stops at the first bad line, and events filed
 * before it stay in the map.
 */
#include "engine/core/input_script.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/quote.hpp"
#include "engine/core/text.hpp"
#include "engine/core/utf8_path.hpp"

namespace quorl::engine {

namespace {

// Names are in lower case because LookUpKey lowers what it is given before the search. A key added
// here also needs an entry in KeyName, or it can be scripted but not recorded.
const std::map<std::string, KeyCode>& Keys() {
  static const std::map<std::string, KeyCode> keys = {
      {"enter", {13, 28}}, {"ctrl", {17, 29}},  {"esc", {27, 1}},   {"space", {32, 57}},
      {"left", {37, 75}},  {"up", {38, 72}},    {"right", {39, 77}}, {"down", {40, 80}},
      {"r", {82, 19}},     {"j", {74, 36}},     {"g", {71, 34}},    {"1", {49, 2}},
      {"2", {50, 3}},      {"3", {51, 4}},      {"4", {52, 5}},     {"5", {53, 6}},
      {"6", {54, 7}},
  };
  return keys;
}

}  // namespace

bool LookUpKey(const std::string& name, KeyCode& out) {
  auto it = Keys().find(AsciiLower(name));
  if (it == Keys().end()) return false;
  out = it->second;
  return true;
}

std::string KeyName(int vk) {
  static const std::map<int, std::string> names = {
      {13, "Enter"}, {17, "Ctrl"}, {27, "Esc"}, {32, "Space"}, {37, "Left"}, {38, "Up"},
      {39, "Right"}, {40, "Down"}, {82, "R"},   {74, "J"},     {71, "G"},    {49, "1"},
      {50, "2"},     {51, "3"},    {52, "4"},   {53, "5"},     {54, "6"}};
  auto it = names.find(vk);
  return it == names.end() ? std::string() : it->second;
}

std::string FormatEvent(long pass, const InputEvent& e) {
  std::string at = std::to_string(pass) + " ";
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      std::string name = KeyName(e.vk);
      // Deliver skips an empty line, so a key without a name leaves no trace in the recording.
      if (name.empty()) return "";
      return at + (e.kind == InputEvent::Kind::KeyDown ? "down " : "up ") + name;
    }
    case InputEvent::Kind::MouseMove:
      return at + "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputEvent::Kind::MouseDown:
      // The line carries no coordinates; the move that Deliver records before it supplies them on
      // playback.
      return at + "click";
    case InputEvent::Kind::Close:
      return at + "close";
    case InputEvent::Kind::FocusLost:
      return at + "unfocus";
  }
  return "";
}

bool InputScript::Parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The comment goes before the line is split, so a line holding only a comment has no words and
    // is skipped like a blank one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string passText, verb;
    if (!(words >> passText)) continue;
    auto fail = [&](const std::string& why) {
      error = "input script line " + std::to_string(number) + ": " + why;
      return false;
    };
    long pass = -1;
    try {
      std::size_t used = 0;
      pass = std::stol(passText, &used);
      // stol stops at the first character it cannot use: "12x" gives 12 with used at 2 of 3
      // characters, and is refused here. Text without digits or a number too large for long
      // throws, and ends in the catch below.
      if (used != passText.size() || pass < 0) return fail("bad pass number " + ShortQuote(passText));
    } catch (...) {
      return fail("bad pass number " + ShortQuote(passText));
    }
    if (!(words >> verb)) return fail("missing event");
    verb = AsciiLower(verb);
    // Passes may come in any order in the text, while events of the same pass keep the order of
    // their lines.
    auto& list = events_[pass];
    if (verb == "down" || verb == "up" || verb == "press") {
      std::string keyName;
      KeyCode key{};
      if (!(words >> keyName) || !LookUpKey(keyName, key)) return fail("unknown key " + ShortQuote(keyName));
      InputEvent e;
      e.vk = key.vk;
      e.scan = key.scan;
      // "press" passes both tests, so it files a down and then an up in the same pass.
      if (verb != "up") {
        e.kind = InputEvent::Kind::KeyDown;
        list.push_back(e);
      }
      if (verb != "down") {
        e.kind = InputEvent::Kind::KeyUp;
        list.push_back(e);
      }
    } else if (verb == "move") {
      InputEvent e;
      e.kind = InputEvent::Kind::MouseMove;
      if (!(words >> e.x >> e.y)) return fail("move needs x and y");
      list.push_back(e);
    } else if (verb == "click") {
      InputEvent e;
      e.kind = InputEvent::Kind::MouseDown;
      // Negative coordinates tell Deliver to leave the pointer where it is.
      e.x = e.y = -1;
      list.push_back(e);
    } else if (verb == "close") {
      InputEvent e;
      e.kind = InputEvent::Kind::Close;
      list.push_back(e);
    } else if (verb == "unfocus") {
      InputEvent e;
      e.kind = InputEvent::Kind::FocusLost;
      list.push_back(e);
    } else {
      return fail("unknown event " + ShortQuote(verb));
    }
    std::string extra;
    // Words left over are an error, so "5 move 10 20 30" fails on the 30.
    if (words >> extra) return fail("unexpected " + ShortQuote(extra));
  }
  return true;
}

std::string InputScript::CheckFile(const std::string& path, std::uintmax_t& size) {
  namespace fs = std::filesystem;
  // With an error code the file system calls report failure here instead of throwing.
  std::error_code ec;
  fs::file_status st = fs::status(Utf8Path(path), ec);
  if (ec || !fs::exists(st)) return "cannot read input script " + ShortQuote(path, 60);
  if (!fs::is_regular_file(st)) return "input script " + ShortQuote(path, 60) + " is not a plain file";
  size = fs::file_size(Utf8Path(path), ec);
  if (ec) return "cannot read input script " + ShortQuote(path, 60);
  if (size > kMaxScriptBytes)
    return "input script " + ShortQuote(path, 60) + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
  return "";
}

bool InputScript::Load(const std::string& path, std::string& error) {
  std::uintmax_t size = 0;
  error = CheckFile(path, size);
  if (!error.empty()) return false;
  std::ifstream in(Utf8Path(path), std::ios::binary);
  if (!in) {
    error = "cannot read input script " + ShortQuote(path, 60);
    return false;
  }
  // What the file held when asked; a file still growing is read no further.
  std::string text(std::size_t(size), '\0');
  in.read(text.data(), std::streamsize(text.size()));
  // A file that shrank after its size was taken gives fewer bytes; the unused zeros are cut off
  // before parsing.
  text.resize(std::size_t(in.gcount()));
  return Parse(text, error);
}

// Appends to out and removes nothing from the script, so what the caller already gathered stays in
// front.
void InputScript::EventsFor(long pass, std::vector<InputEvent>& out) const {
  auto it = events_.find(pass);
  if (it != events_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

}  // namespace quorl::engine
