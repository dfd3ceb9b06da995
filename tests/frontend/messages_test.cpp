// The level's message files: texts, trigger fields, broken layouts and old
// Windows-1250 files.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/frontend.hpp"
#include "frontend_fixture.hpp"

namespace quorl::test {
namespace {

// The lead-in "lead: " is exactly the six characters the reader skips, and each trigger has five
// digits, so the result runs "M101//10001M102//10002" with nothing between the fields.
std::string Many(int n) {
  std::string s = "lead: ";
  for (int i = 1; i <= n; ++i) s += "M" + std::to_string(100 + i) + "//" + std::to_string(10000 + i);
  return s;
}

// The first six bytes are skipped, a text runs up to the next "//", and the five characters after
// that are its trigger. Markers are found without regard to triggers: in "A//1//2" the first
// trigger is "1//2", the second marker lies inside it, and its text comes out empty. In
// "A///00009" the two markers even share a slash.
TEST(Messages, FileCases) {
  struct Case {
    const char* name;
    std::string content;  // "-" for no file
    std::vector<std::string> texts, triggers;
  } cases[] = {
      {"worked example", "123456Dive now//12000Enemy ahead//13000", {"Dive now", "Enemy ahead"}, {"12000", "13000"}},
      {"one per line", "intro\nFirst//01000\nSecond//02000\nThird//03000\n",
       {"First", "\nSecond", "\nThird"}, {"01000", "02000", "03000"}},
      {"empty message", "123456A//00100//00200", {"A", ""}, {"00100", "00200"}},
      {"marker at character 3", "ab//12345rest//22222", {"", "rest"}, {"12345", "22222"}},
      {"markers too close", "123456A//1//2", {"A", ""}, {"1//2", "2"}},
      {"three slashes", "123456A///00009", {"A", ""}, {"/0000", "00009"}},
      {"trigger cut short", "123456Go//12", {"Go"}, {"12"}},
      {"text after the last field", "123456Go//12345 and the rest", {"Go"}, {"12345"}},
      {"no markers", "just a line of text", {}, {}},
      {"empty file", "", {}, {}},
      {"missing file", "-", {}, {}},
      {"Windows-1250", "123456Nep\xf8\xedtel p\xf8\xed\x9e\x9di//12000\xC8\x65rven\xe1//13000",
       {"Nepřítel přížťi", "Červená"}, {"12000", "13000"}},
      {"UTF-8 kept", "123456Nepřítel//12000", {"Nepřítel"}, {"12000"}},
      {"UTF-8 cut inside a letter", "12345ř//00001", {"\xEF\xBF\xBD"}, {"00001"}},
  };
  for (const auto& c : cases) {
    FrontEndGame t;
    auto& s = t.s;
    // A first file fills every slot; each read starts from nothing.
    WriteFileBytes(t.media / "t0.txt", Many(50));
    s.missionId = "t0";
    ReadLevelMessages(*t.game);
    // Without a full first read, the empty slots checked below would prove nothing about clearing.
    ASSERT_EQ(s.messageCount, 50);

    if (c.content != "-") WriteFileBytes(t.media / "t1.txt", c.content);
    s.missionId = "t1";
    ReadLevelMessages(*t.game);
    SCOPED_TRACE(c.name);
    ASSERT_EQ(s.messageCount, float(c.texts.size()));
    for (int k = 1; k <= 50; ++k) {
      // Messages are counted from 1, as slot 0 of the texts holds the whole file.
      std::size_t i = std::size_t(k - 1);
      EXPECT_EQ(s.messageTexts[k], i < c.texts.size() ? c.texts[i] : "") << k;
      EXPECT_EQ(s.messageTriggers[k], i < c.triggers.size() ? c.triggers[i] : "") << k;
    }
    EXPECT_EQ(s.messageTriggers[0], "");
    if (c.content == "-") {
      EXPECT_EQ(s.messageTexts[0], "");
    } else if (c.name == std::string("Windows-1250")) {
      // The file is turned into UTF-8 before it is split, so slot 0 has the converted text with
      // its markers, not the bytes on disk.
      EXPECT_NE(s.messageTexts[0].find("Nepřítel přížťi//12000Červená"), std::string::npos);
    } else if (c.name != std::string("UTF-8 cut inside a letter")) {
      EXPECT_EQ(s.messageTexts[0], c.content);
    }
  }
}

// Markers past the fiftieth are dropped and not counted, so the count never points beyond the last
// slot: message 50 is "M150" with trigger 10050.
TEST(Messages, SixtyMarkersKeepTheFirstFifty) {
  FrontEndGame t;
  WriteFileBytes(t.media / "t1.txt", Many(60));
  t.s.missionId = "t1";
  ReadLevelMessages(*t.game);
  EXPECT_EQ(t.s.messageCount, 50);
  EXPECT_EQ(t.s.messageTexts[1], "M101");
  EXPECT_EQ(t.s.messageTexts[50], "M150");
  EXPECT_EQ(t.s.messageTriggers[50], "10050");
}

// Both files are present each time, so the text that arrives tells which one was opened. Only
// Quorlan's mission reader takes the ".atxt" file.
TEST(Messages, EachReaderUsesItsEditionsExtension) {
  struct Case {
    const Edition* edition;
    bool mission;
    const char* text;
  } cases[] = {{&Quorlan(), true, "ATXT"}, {&Quorlan(), false, "TXT"}, {&Quorlcz(), true, "TXT"},
               {&Quorlcz(), false, "TXT"}};
  for (const auto& c : cases) {
    FrontEndGame t(*c.edition);
    WriteFileBytes(t.media / "m1.txt", "123456TXT//00001");
    WriteFileBytes(t.media / "m1.atxt", "123456ATXT//00001");
    t.s.missionId = "m1";
    // Set beforehand, so that a reader clearing it can be told from one that leaves it alone.
    t.s.enemyRespawn = true;
    if (c.mission) ReadMissionMessages(*t.game);
    else ReadLevelMessages(*t.game);
    EXPECT_EQ(t.s.messageTexts[1], c.text) << c.edition->name << c.mission;
    EXPECT_EQ(t.s.enemyRespawn, !c.mission);  // only the mission reader clears it
  }
}

}  // namespace
}  // namespace quorl::test
