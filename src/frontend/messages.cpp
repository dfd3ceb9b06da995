// The level's messages: texts with the travelled distance at which the
// head-up display shows them, read from the level's text file.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/utf8_path.hpp"
#include "frontend/frontend.hpp"
#include "frontend/text_encoding.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

constexpr int kMaxMessages = 50;  // the message arrays end at 50

// Up to length bytes from the 1-based position start; nothing outside the content.
std::string Cut(const std::string& s, long start, long length) {
  if (start < 1 || length <= 0 || start > long(s.size())) return "";
  return s.substr(std::size_t(start - 1), std::size_t(length));
}

// Each message is its text, then "//", then a 5-character trigger field; the
// file starts with 6 characters of lead-in. Positions count bytes.
void ReadMessageFile(Game& g, const std::string& extension) {
  auto& s = g.s;
  s.messageTexts[0] = "";
  s.messageCount = 0;
  for (int i = 0; i <= kMaxMessages; ++i) {
    s.messageTexts[i] = "";
    s.messageTriggers[i] = "";
  }
  std::string path = g.Media(s.missionId + extension);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(engine::Utf8Path(path), ec)) return;  // no file, no messages
  std::ifstream in(engine::Utf8Path(path), std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // Old files are Windows-1250; the engine draws UTF-8.
  bool utf8 = IsValidUtf8(content);
  auto shown = [utf8](const std::string& bytes) { return utf8 ? RepairUtf8(bytes) : Windows1250ToUtf8(bytes); };

  long previous = 0;
  int count = 0;
  for (long i = 1; i + 1 <= long(content.size()) && count < kMaxMessages; ++i) {
    if (content[std::size_t(i - 1)] != '/' || content[std::size_t(i)] != '/') continue;
    ++count;
    s.messageTexts[count] = shown(Cut(content, previous + 7, i - previous - 7));
    s.messageTriggers[count] = shown(Cut(content, i + 2, 5));
    previous = i;
  }
  s.messageCount = float(count);
  s.messageTexts[0] = shown(content);
}

}  // namespace

void ReadLevelMessages(Game& g) { ReadMessageFile(g, ".txt"); }

void ReadMissionMessages(Game& g) {
  g.s.enemyRespawn = false;
  ReadMessageFile(g, g.edition.missionMessageExt);
}

}  // namespace quorl
