// A clock that moves only when told: tests and the headless driver set the
// time, step it with the frames, jump ahead or set it back.
#pragma once
#include "engine/base/wall_clock.h"

namespace fw {

class ManualWallClock : public WallClock {
 public:
  // 2027-01-04 12:00 UTC: a fixed, ordinary midday.
  static constexpr double DefaultStart = 1799064000.0;

  explicit ManualWallClock(double unixSeconds = DefaultStart, int utcOffset = 0)
      : now_(unixSeconds), offset_(utcOffset) {}

  double Now() const override { return now_; }
  int UtcOffset(double) const override { return offset_; }

  void Set(double unixSeconds) { now_ = unixSeconds; }
  // Negative seconds set the clock back.
  void Advance(double seconds) { now_ += seconds; }
  void AdvanceDays(int days) { now_ += 86400.0 * days; }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

 private:
  double now_;
  int offset_;
};

}  // namespace fw
