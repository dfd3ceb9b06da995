// The messages the level files carry, for the generator and its checks.
#pragma once
#include <string>
#include <vector>

namespace mediagen {

struct MessageLine {
  std::string level;  // "m1".."m5", "d1", "d2"
  int trigger;
  std::string english;
  std::string czech;  // UTF-8; empty for the shared depth-charge files
};

std::vector<MessageLine> allMessages();
std::string toWindows1250(const std::string& utf8);
// The bytes of a level's message file: mission 1..5 (English or Czech) or depth-charge run 1..2.
std::string messageFile(int level, bool depthCharge, bool czech);

}  // namespace mediagen
