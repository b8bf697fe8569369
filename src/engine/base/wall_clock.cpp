#include "engine/base/wall_clock.h"

#include <cmath>

namespace fw {

int64_t WallClock::EpochDayOf(double localSeconds) { return static_cast<int64_t>(std::floor(localSeconds / 86400.0)); }

int WallClock::DayOfYearOf(int64_t epochDay) {
  // Civil-from-days (proleptic Gregorian), then the day within that year.
  int64_t z = epochDay + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doyMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);  // 0 = 1 March
  int64_t mp = (5 * doyMarch + 2) / 153;
  int64_t month = mp < 10 ? mp + 3 : mp - 9;
  int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 1 March is day 60 of a common year, 61 of a leap year.
  int64_t dayOfYear = doyMarch >= 306 ? doyMarch - 306 + 1 : doyMarch + 59 + (leap ? 1 : 0) + 1;
  return static_cast<int>(dayOfYear);
}

int64_t WallClock::LocalEpochDay() const {
  double now = Now();
  return EpochDayOf(now + UtcOffset(now));
}

int WallClock::LocalDayOfYear() const { return DayOfYearOf(LocalEpochDay()); }

}  // namespace fw
