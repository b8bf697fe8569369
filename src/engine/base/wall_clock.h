// The device's calendar clock: wall time and the local day. Lives refill and
// daily rewards read it, never the system directly, so tests and the
// headless driver can move it (forward, back, to another day).
#pragma once
#include <cstdint>

namespace fw {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual double Now() const = 0;
  // Seconds the local time zone is ahead of UTC at `unixSeconds`.
  virtual int UtcOffset(double unixSeconds) const = 0;

  // Whole days since 1970-01-01 in local time; grows by one every local
  // midnight, also across a new year.
  int64_t LocalEpochDay() const;
  // 1..366 in the local calendar.
  int LocalDayOfYear() const;

  static int64_t EpochDayOf(double localSeconds);
  static int DayOfYearOf(int64_t epochDay);
};

}  // namespace fw
