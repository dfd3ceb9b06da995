// The mission texts' code page against the system's own converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "frontend/text_encoding.hpp"

namespace quorl {
namespace {

// One byte through iconv; "" when iconv knows no character for it.
std::string IconvFrom1250(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  if (cd == iconv_t(-1)) return "?";
  char in[1] = {char(byte)};
  char out[8] = {};
  char* inp = in;
  char* outp = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (done == std::size_t(-1)) return "";
  return std::string(out, sizeof out - outLeft);
}

TEST(TextEncoding, Windows1250AgreesWithIconvForEveryHighByte) {
  iconv_t probe = iconv_open("UTF-8", "WINDOWS-1250");
  ASSERT_NE(probe, iconv_t(-1)) << "no WINDOWS-1250 in this iconv";
  iconv_close(probe);
  for (int b = 0x80; b <= 0xFF; ++b) {
    std::string want = IconvFrom1250((unsigned char)b);
    if (want.empty()) want = "\xEF\xBF\xBD";  // an unused byte shows as U+FFFD
    EXPECT_EQ(Windows1250ToUtf8(std::string(1, char(b))), want) << "byte 0x" << std::hex << b;
  }
  EXPECT_EQ(Windows1250ToUtf8("Ponorka"), "Ponorka") << "ASCII passes as it is";
}

}  // namespace
}  // namespace quorl
