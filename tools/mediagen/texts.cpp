// Message files of the levels (English .atxt, Czech .txt in Windows-1250), shared d1/d2, mise.ini.
#include <string>

#include "media.hpp"
#include "messages.hpp"

namespace mediagen {

void makeTexts(MediaSet& m) {
  for (int k = 1; k <= 5; ++k) {
    m.bytes("m" + std::to_string(k) + ".atxt", messageFile(k, false, false));
    m.bytes("m" + std::to_string(k) + ".txt", messageFile(k, false, true));
  }
  for (int k = 1; k <= 2; ++k) m.bytes("d" + std::to_string(k) + ".txt", messageFile(k, true, false));
  m.bytesIfMissing("mise.ini", std::string("[menu]\r\nmise=1\r\nscore=0\r\n"));
}

}  // namespace mediagen
