// One picture showing the whole set: every picture scaled with its name, and every model
// drawn as the game turns it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "media.hpp"
#include "mesh.hpp"

namespace mediagen {

Canvas contactSheet(MediaSet& media, const std::vector<std::pair<std::string, Mesh>>& models);

}  // namespace mediagen
