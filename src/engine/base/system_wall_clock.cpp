/*
 * Reads Unix time and the local zone's offset from the system.
 */
#include "engine/base/system_wall_clock.h"

#include <chrono>
#include <ctime>

namespace fw {

double SystemWallClock::Now() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::UtcOffset(double unixSeconds) const {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time that cannot be converted counts as UTC; otherwise the offset includes daylight saving.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace fw
