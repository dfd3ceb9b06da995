#pragma once
// Every reader of outside bytes, called as the game calls it. The fuzzers
// feed these, and the regression test replays the inputs they once broke on.
#include <cstddef>
#include <cstdint>
#include <string>

namespace quorl::fuzz {

// Each takes one input; a fault shows as a sanitizer report or an abort.
void Picture(const std::uint8_t* data, std::size_t size);
void Model(const std::uint8_t* data, std::size_t size);
void Sound(const std::uint8_t* data, std::size_t size);
void ProgressFile(const std::uint8_t* data, std::size_t size);
void MessageFile(const std::uint8_t* data, std::size_t size);
void InputScript(const std::uint8_t* data, std::size_t size);

// By name ("picture", "model", ...); false for a name that is not a target.
bool Run(const std::string& target, const std::uint8_t* data, std::size_t size);

}  // namespace quorl::fuzz
