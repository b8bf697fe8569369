// The device's own clock and time zone.
#pragma once
#include "engine/base/wall_clock.h"

namespace fw {

class SystemWallClock : public WallClock {
 public:
  double Now() const override;
  int UtcOffset(double unixSeconds) const override;
};

}  // namespace fw
