#pragma once
#include <string>

namespace quorl {

// 1 for "m1" up to 5 for "m5"; 0 for anything else.
inline int MissionNumber(const std::string& missionId) {
  if (missionId.size() == 2 && missionId[0] == 'm' && missionId[1] >= '1' && missionId[1] <= '5')
    return missionId[1] - '0';
  return 0;
}

}  // namespace quorl
