#pragma once
// Helpers of the status and message panels.
#include <string>

namespace quorl {

// Whether the distance has passed a message's trigger. The game compares the
// distance's decimal text with the trigger text character by character, which
// matches the numbers only while both have five digits.
bool DistancePassed(double distance, const std::string& trigger);

}  // namespace quorl
