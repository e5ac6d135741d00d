#pragma once

#include <array>
#include <cstddef>

// An array with the fixed bounds 0..Last. Every access is bounds-checked: an index outside
// the bounds throws std::out_of_range, so a fault shows in the tests instead of reading or
// writing past the array.
template <typename T, std::size_t Last>
class FixedArray {
 public:
  static constexpr int LastIndex = static_cast<int>(Last);

  T& operator[](int index) { return items_.at(Checked(index)); }
  const T& operator[](int index) const { return items_.at(Checked(index)); }

  void Fill(const T& value) { items_.fill(value); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Checked(int index) {
    // A negative index becomes a huge one, which at() refuses.
    return static_cast<std::size_t>(index);
  }

  std::array<T, Last + 1> items_{};
};
