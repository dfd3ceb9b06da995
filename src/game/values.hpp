#pragma once
// The kinds of value the game state holds.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace quorl {

// Numbers the game shows are written in their shortest decimal form: 3, 1.5, -2.
std::string NumberText(double v);
// Single-precision values show fewer digits, as the game's singles always did.
std::string SingleText(float v);
// Text as a number: the longest leading decimal number, else 0.
double TextToNumber(const std::string& text);

// A number that can be empty: it reads as 0 in arithmetic and as "" in text.
class Number {
 public:
  Number() = default;
  Number(double v) : value_(v), empty_(false) {}  // NOLINT: numbers assign freely
  Number& operator=(double v) {
    value_ = v;
    empty_ = false;
    return *this;
  }
  operator double() const { return value_; }  // NOLINT
  bool empty() const { return empty_; }
  void Clear() {
    value_ = 0;
    empty_ = true;
  }
  std::string Text() const { return empty_ ? std::string() : NumberText(value_); }

 private:
  double value_ = 0;
  bool empty_ = true;
};

// A yes/no cell that can be empty; empty counts as False.
class Flag {
 public:
  Flag() = default;
  Flag(bool v) : value_(v), empty_(false) {}  // NOLINT
  Flag& operator=(bool v) {
    value_ = v;
    empty_ = false;
    return *this;
  }
  operator bool() const { return value_; }  // NOLINT
  bool empty() const { return empty_; }

 private:
  bool value_ = false;
  bool empty_ = true;
};

// A fixed array with inclusive bounds Lo..Hi. An index outside them is a
// programming fault; it asserts in debug builds and touches a spare cell otherwise.
template <class T, int Lo, int Hi>
class Array {
 public:
  static constexpr int kLow = Lo, kHigh = Hi;
  T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return (i >= Lo && i <= Hi) ? cells_[std::size_t(i - Lo)] : spare_;
  }
  const T& operator[](int i) const { return const_cast<Array&>(*this)[i]; }
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

 private:
  std::array<T, std::size_t(Hi - Lo + 1)> cells_{};
  T spare_{};
};

// Fixed point with four decimals in 64 bits (ten-thousandths).
struct Fixed4 {
  std::int64_t raw = 0;
  double value() const { return double(raw) / 10000.0; }
};

}  // namespace quorl
