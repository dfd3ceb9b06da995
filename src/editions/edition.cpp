#include "editions/edition.hpp"

namespace quorl {

const Edition& Quorlan() {
  static const Edition e{"quorlan", false, ".atxt", "menua", {"mise2a", "mise3a", "mise4a", "mise5a"}};
  return e;
}

const Edition& Quorlcz() {
  static const Edition e{"quorlcz", true, ".txt", "menu", {"mise2", "mise3", "mise4", "mise5"}};
  return e;
}

}  // namespace quorl
