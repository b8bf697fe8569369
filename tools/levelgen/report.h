// The tuning records of every level (kept in a JSON file outside the
// sources), and the report drawn from them: docs/levels.md with the chapter
// table and every level, docs/difficulty.png with the designed and measured
// win rates and the budgets.
#pragma once
#include <map>
#include <string>

#include "tuner.h"

namespace levelgen {

using Records = std::map<int, LevelRecord>;

bool LoadRecords(const std::string& path, Records& out);
bool SaveRecords(const std::string& path, const Records& records);

struct ReportFigures {
  int levels = 0, hangs = 0, violations = 0, lookaheadUnder95 = 0, casualInBand = 0;
  double lookaheadMin = 1;
};
ReportFigures Figures(const Records& records);

bool WriteReport(const std::string& markdownPath, const std::string& pngPath, const std::string& fontPath,
                 const Records& records, const std::string& command);

}  // namespace levelgen
