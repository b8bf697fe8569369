// A handle to a running tween or sequence. Plain value: it stays valid to
// hold after the tween finished; the tween manager answers whether it is live.
#pragma once
#include <cstdint>

namespace fw::tween {

struct Handle {
  uint64_t id = 0;
  bool IsNull() const { return id == 0; }
  friend bool operator==(Handle a, Handle b) { return a.id == b.id; }
};

}  // namespace fw::tween
