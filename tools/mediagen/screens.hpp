// Preview screens: the pictures composed where the game places them, to judge the look.
#pragma once
#include "media.hpp"

namespace mediagen {

void writeScreenPreviews(MediaSet& media, const std::string& dir);

}  // namespace mediagen
