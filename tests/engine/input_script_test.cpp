/*
 * Checks the text form of recorded input: lines with a pass number, a word and its arguments are
 * parsed into events, fetched by pass, and written back by FormatEvent. Parse and Load report
 * failure through a false result and a message in err, and the tests look for pieces of that
 * message. The file tests use names with the process id in the temporary directory, so that runs
 * side by side do not collide.
 */
#include <gtest/gtest.h>

#include "engine/core/input_script.hpp"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quorl::engine {
namespace {

TEST(InputScript, ParsesEveryEventKind) {
  InputScript s;
  std::string err;
  // The text mixes in a whole-line comment, a trailing comment, a key name in other letter case
  // and an empty last line. None of them may fail the parse or add an event, so pass 0 holds
  // exactly two.
  ASSERT_TRUE(s.Parse("# comment\n0 down Left\n0 up LEFT # trailing\n3 press enter\n4 move 10 20\n4 click\n9 close\n\n", err))
      << err;
  std::vector<InputEvent> e;
  s.EventsFor(0, e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(e[0].vk, 37);
  EXPECT_EQ(e[0].scan, 75);
  EXPECT_EQ(e[1].kind, InputEvent::Kind::KeyUp);
  e.clear();
  s.EventsFor(3, e);
  // One press line gives two events on its pass, where down and up give one each.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].vk, 13);
  e.clear();
  s.EventsFor(4, e);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].x, 10);
  EXPECT_EQ(e[0].y, 20);
  EXPECT_EQ(e[1].kind, InputEvent::Kind::MouseDown);
  EXPECT_EQ(s.LastPass(), 9);
}

TEST(InputScript, RejectsBadLinesWithTheirNumber) {
  // In order: a pass that is no number, a negative pass, an unknown word, a key outside the table,
  // a move with one coordinate, and a click with a word too many.
  const char* bad[] = {"x down left", "-1 down left", "1 hop", "1 down F9", "1 move 3", "1 click now"};
  for (const char* line : bad) {
    InputScript s;
    std::string err;
    // The comment line in front puts the bad line second, which shows that comment lines are
    // counted too.
    EXPECT_FALSE(s.Parse(std::string("# ok\n") + line, err)) << line;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  }
}

TEST(InputScript, KeyCodesOfTheGame) {
  struct Case {
    const char* name;
    int vk, scan;
  } cases[] = {{"Enter", 13, 28}, {"Ctrl", 17, 29}, {"Esc", 27, 1}, {"Space", 32, 57}, {"Up", 38, 72},
               {"Right", 39, 77}, {"Down", 40, 80}, {"R", 82, 19},  {"J", 74, 36},     {"G", 71, 34},
               {"1", 49, 2},      {"6", 54, 7}};
  for (const auto& c : cases) {
    KeyCode k{};
    ASSERT_TRUE(LookUpKey(c.name, k)) << c.name;
    EXPECT_EQ(k.vk, c.vk) << c.name;
    EXPECT_EQ(k.scan, c.scan) << c.name;
  }
}

}  // namespace
}  // namespace quorl::engine

namespace quorl::engine {
namespace {

TEST(InputScript, RecordedLinesReadBackAsTheSameEvents) {
  std::vector<InputEvent> events;
  for (const char* name : {"Enter", "Ctrl", "Esc", "Space", "Left", "Up", "Right", "Down", "R", "J", "G", "1", "6"}) {
    KeyCode k{};
    ASSERT_TRUE(LookUpKey(name, k));
    EXPECT_EQ(KeyName(k.vk), name);
    for (auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
      InputEvent e;
      e.kind = kind;
      e.vk = k.vk;
      e.scan = k.scan;
      events.push_back(e);
    }
  }
  InputEvent move;
  move.kind = InputEvent::Kind::MouseMove;
  move.x = 123;
  move.y = 456;
  events.push_back(move);
  InputEvent click;
  click.kind = InputEvent::Kind::MouseDown;
  events.push_back(click);
  InputEvent close;
  close.kind = InputEvent::Kind::Close;
  events.push_back(close);

  std::string text;
  // All events share pass 7, so their order in the text is what the comparison by index below
  // relies on.
  for (const auto& e : events) text += FormatEvent(7, e) + "\n";
  InputScript s;
  std::string err;
  ASSERT_TRUE(s.Parse(text, err)) << err;
  std::vector<InputEvent> back;
  s.EventsFor(7, back);
  ASSERT_EQ(back.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(back[i].kind, events[i].kind) << i;
    EXPECT_EQ(back[i].vk, events[i].vk) << i;
    EXPECT_EQ(back[i].scan, events[i].scan) << i;
  }
  // The list ends with move, click and close, so the third from the end is the move: 13 keys give
  // 26 events, and the move has index 26 of 29.
  EXPECT_EQ(back[back.size() - 3].x, 123);

  InputEvent f9;
  f9.vk = 120;
  EXPECT_EQ(FormatEvent(1, f9), "") << "keys the game never hears are not written";
}

}  // namespace
}  // namespace quorl::engine

namespace quorl::engine {
namespace {

TEST(InputScript, OnlyPlainFilesAreRead) {
  // A device never ends and a pipe without a writer never answers.
  auto fifo = std::filesystem::temp_directory_path() / ("quorl-fifo-" + std::to_string(::getpid()));
  // A blocking open of this pipe would hang the test instead of failing it, so Load has to look at
  // the kind of file before it opens it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (std::string path : {std::string("/dev/zero"), fifo.string(), std::string("/")}) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.Load(path, err)) << path;
    EXPECT_NE(err.find("not a plain file"), std::string::npos) << err;
  }
  std::filesystem::remove(fifo);
  InputScript s;
  std::string err;
  EXPECT_FALSE(s.Load("/nonexistent/in.txt", err));
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;

  // A plain file past the limit (sparse: it takes no room on the disk).
  auto big = std::filesystem::temp_directory_path() / ("quorl-big-" + std::to_string(::getpid()) + ".txt");
  { std::ofstream(big) << "1 press Enter\n"; }
  std::filesystem::resize_file(big, InputScript::kMaxScriptBytes + 1);
  EXPECT_FALSE(s.Load(big.string(), err));
  EXPECT_NE(err.find("larger than 64 MB"), std::string::npos) << err;
  // 14 bytes are the 13 characters of the line and its newline, so the cut takes away just the
  // zeros that the growth added.
  std::filesystem::resize_file(big, 14);
  EXPECT_TRUE(s.Load(big.string(), err)) << err;
  std::filesystem::remove(big);
}

TEST(InputScript, ErrorsQuoteOnlyAShortPieceOfTheLine) {
  const std::string huge(100000, 'z');
  // The long run stands in turn as the unknown word, the pass number, the key name, the extra word
  // after click, and the tail of a key name with control characters in it.
  const std::string lines[] = {"1 " + huge, huge + " press Enter", "1 press " + huge, "1 click " + huge,
                               "1 press Enter\x01\x02" + huge};
  for (const auto& line : lines) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.Parse(line, err));
    EXPECT_LT(err.size(), 80u) << err.substr(0, 200);
    EXPECT_NE(err.find("zzz...'"), std::string::npos) << err.substr(0, 200);
    EXPECT_EQ(err.find_first_of(std::string("\n\x01\x02", 3)), std::string::npos) << "one printable line";
  }
}

}  // namespace
}  // namespace quorl::engine
