// Random pick helpers and the in-place list shuffle. Every draw goes through
// the one game generator (fw::Random()), so a seed replays a game exactly.
#pragma once
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "game/model/Enums.h"

namespace game {

class GameUtils {
 public:
  // The default value of T (0, or nothing) for a missing or empty list,
  // otherwise an element at a uniform random index.
  template <class T>
  static T GetRandom(const std::vector<T>* list) {
    return list ? Pick(*list) : T{};
  }
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return Pick(list);
  }
  template <class T, size_t N>
  static T GetRandom(const std::array<T, N>& array) {
    return Pick(array);
  }

  // A line booster for the end-of-level award: 35 % horizontal, 35 %
  // vertical, 15 % each diagonal.
  static BoosterType GetRandomBoosterTypeIn4();
  // The same pick for a given draw v in [0, 1].
  static BoosterType BoosterTypeForValue(float v);

 private:
  template <class List>
  static auto Pick(const List& list) -> typename List::value_type {
    if (list.empty()) return {};
    return list[static_cast<size_t>(fw::Random().Range(0, static_cast<int>(list.size())))];
  }
};

class ListShuffle {
 public:
  // Fisher-Yates in place: for n from the length down to 2, swap entry n - 1
  // with a uniform entry k in [0, n - 1]. Shorter lists are unchanged.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n >= 2; --n) {
      auto k = static_cast<size_t>(fw::Random().Range(0, static_cast<int>(n)));
      using std::swap;
      swap(list[k], list[n - 1]);
    }
  }
};

}  // namespace game
