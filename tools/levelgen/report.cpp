/*
 * Keeps the tuning records as a JSON array and turns them into a Markdown page and a PNG chart.
 * LoadRecords and SaveRecords share the same keys, so a report can be redrawn from saved records
 * without playing a game. WriteReport sums the records with Figures, builds the page in memory,
 * writes it, and then has DrawChart paint the picture. The records come in a map ordered by level
 * number, and the saved file, the table of levels and the curves all take their order from it.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "chapters.h"
#include "plot.h"

namespace levelgen {

namespace {
// Keeps the four counts alone: winScores and cut are not written, so a record read back from the
// file no longer has them. The stars worked out from the scores are saved in the record itself.
nlohmann::json ToJson(const PolicyMeasure& m) {
  return {{"games", m.games}, {"wins", m.wins}, {"hangs", m.hangs}, {"violations", m.violations}};
}
PolicyMeasure MeasureFrom(const nlohmann::json& j) {
  PolicyMeasure m;
  m.games = j.value("games", 0);
  m.wins = j.value("wins", 0);
  m.hangs = j.value("hangs", 0);
  m.violations = j.value("violations", 0);
  return m;
}
// Takes a share from 0 to 1 and gives it in per cent without the sign: 0.953 becomes "95.3".
std::string Pct(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%.1f", v * 100);
  return b;
}
// The small slack lets a miss of exactly ten points count as inside. In doubles 0.8 - 0.7 comes
// out a hair above 0.10 and would otherwise be refused.
bool InBand(const LevelRecord& r) { return std::abs(r.casual.Rate() - r.target) <= 0.10 + 1e-9; }
}  // namespace

// Adds to `out` without clearing it first: a level already there is replaced, and of two entries
// with the same number the later one wins. On a false return `out` is untouched.
bool LoadRecords(const std::string& path, Records& out) {
  std::ifstream f(path);
  if (!f) return false;
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
  // turns into false.
  nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return false;
  for (const auto& j : doc) {
    // Each field falls back to a default when its key is absent, so a file saved before a field
    // was added can still be read.
    LevelRecord r;
    r.number = j.value("level", 0);
    r.variant = j.value("variant", 0);
    r.chapter = j.value("chapter", "");
    r.shape = j.value("shape", "");
    r.elements = j.value("elements", "");
    r.goals = j.value("goals", "");
    r.width = j.value("width", 0);
    r.height = j.value("height", 0);
    r.colours = j.value("colours", 0);
    r.moves = j.value("moves", 0);
    r.raisedFrom = j.value("raisedFrom", 0);
    r.star1 = j.value("star1", 0);
    r.star2 = j.value("star2", 0);
    r.star3 = j.value("star3", 0);
    // The default's type decides how the number is read: 0.0 reads a double, where a plain 0 would
    // cut the fraction off.
    r.target = j.value("target", 0.0);
    r.predicted = j.value("predicted", 0.0);
    r.calibrationHangs = j.value("calibrationHangs", 0);
    r.tutorial = j.value("tutorial", false);
    r.seconds = j.value("seconds", 0.0);
    // The check comes first because operator[] on a const JSON object must not be given an absent
    // key. Without the key the measure stays as LevelRecord sets it up.
    if (j.contains("casual")) r.casual = MeasureFrom(j["casual"]);
    if (j.contains("greedy")) r.greedy = MeasureFrom(j["greedy"]);
    if (j.contains("lookahead")) r.lookahead = MeasureFrom(j["lookahead"]);
    if (j.contains("rejected")) r.rejected = j["rejected"].get<std::vector<std::string>>();
    // An entry with no level number reads as 0 and is dropped here.
    if (r.number > 0) out[r.number] = r;
  }
  return true;
}

bool SaveRecords(const std::string& path, const Records& records) {
  // Made an array explicitly so that no records are saved as [], which LoadRecords accepts; a
  // default JSON value would be null, which it refuses.
  nlohmann::json doc = nlohmann::json::array();
  // Every inner pair starts with a string, so the library builds an object from the list. A key
  // renamed here must be renamed in LoadRecords too, or the field silently reads as its default.
  for (const auto& [n, r] : records)
    doc.push_back({{"level", n},
                   {"variant", r.variant},
                   {"chapter", r.chapter},
                   {"shape", r.shape},
                   {"elements", r.elements},
                   {"goals", r.goals},
                   {"width", r.width},
                   {"height", r.height},
                   {"colours", r.colours},
                   {"moves", r.moves},
                   {"raisedFrom", r.raisedFrom},
                   {"star1", r.star1},
                   {"star2", r.star2},
                   {"star3", r.star3},
                   {"target", r.target},
                   {"predicted", r.predicted},
                   {"calibrationHangs", r.calibrationHangs},
                   {"tutorial", r.tutorial},
                   {"seconds", r.seconds},
                   {"casual", ToJson(r.casual)},
                   {"greedy", ToJson(r.greedy)},
                   {"lookahead", ToJson(r.lookahead)},
                   {"rejected", r.rejected}});
  std::ofstream f(path, std::ios::trunc);
  f << doc.dump(1) << "\n";
  return static_cast<bool>(f);
}

// Sums over all records. Hangs take in the calibration games as well, while violations come from
// the three measures alone. With no records lookaheadMin keeps its starting value of 1.
ReportFigures Figures(const Records& records) {
  ReportFigures f;
  for (const auto& [n, r] : records) {
    ++f.levels;
    f.hangs += r.casual.hangs + r.greedy.hangs + r.lookahead.hangs + r.calibrationHangs;
    f.violations += r.casual.violations + r.greedy.violations + r.lookahead.violations;
    f.lookaheadMin = std::min(f.lookaheadMin, r.lookahead.Rate());
    // The comparisons add 0 or 1 to the count; a rate of exactly 0.95 is not under the mark.
    f.lookaheadUnder95 += r.lookahead.Rate() < 0.95;
    f.casualInBand += InBand(r);
  }
  return f;
}

namespace {

// Paints two panels over a shared level axis: win rates from y 60 to 560, move budgets from y 610
// to 840. The backgrounds go first and the measured dots late, since whatever is drawn later
// covers what is there.
void DrawChart(const std::string& pngPath, const std::string& fontPath, const Records& records) {
  const int W = 1800, H = 900, left = 70, right = 70, top = 60, mid = 560, bottom = 60;
  const Colour bg{255, 255, 255}, ink{40, 40, 40}, grid{225, 225, 225}, designed{30, 30, 30}, casual{40, 110, 220},
      greedy{235, 130, 30}, lookahead{150, 60, 170}, mark{200, 60, 60}, moves{60, 160, 90}, band{215, 228, 250},
      chapterInk{150, 150, 150};
  Plot p(W, H, bg);
  // Without the font the chart is still drawn, just with no labels, because Text then does
  // nothing.
  p.LoadFont(fontPath);
  int last = 1;
  for (const auto& [n, r] : records) last = std::max(last, n);
  const double x0 = left, x1 = W - right;
  // Level 1 falls on the left edge and the last level on the right one. The max avoids dividing by
  // zero when level 1 is the last.
  auto X = [&](int level) { return x0 + (x1 - x0) * (level - 1) / std::max(1, last - 1); };
  const double rateTop = top, rateBottom = mid;
  // Pixel rows count downwards, so a higher rate gives a smaller y: 0 lies at 560, 0.5 at 310 and
  // 1 at 60.
  auto Y = [&](double rate) { return rateBottom - (rateBottom - rateTop) * rate; };
  const double movesTop = mid + 50, movesBottom = H - bottom;
  int maxMoves = 10;
  for (const auto& [n, r] : records) maxMoves = std::max(maxMoves, r.moves);
  // Rounds up to a full ten, so the highest grid line is the top of the panel: 34 becomes 40, and
  // 40 stays 40.
  maxMoves = (maxMoves + 9) / 10 * 10;
  auto YM = [&](double m) { return movesBottom - (movesBottom - movesTop) * m / maxMoves; };

  // The +-10 point band around the design.
  for (const auto& [n, r] : records) {
    // Each level gets a column about as wide as the space between levels. The extra pixel on the
    // right makes up for the cut-off fractions and for Rect leaving out its right edge, so
    // neighbouring columns show no gaps.
    const int xa = static_cast<int>(X(n) - (x1 - x0) / (2.0 * last)),
              xb = static_cast<int>(X(n) + (x1 - x0) / (2.0 * last)) + 1;
    // Clamped to the rates that exist: a target of 0.97 gives a band from 1.0 down to 0.87, not up
    // to 1.07.
    p.Rect(xa, static_cast<int>(Y(std::min(1.0, r.target + 0.10))), xb,
           static_cast<int>(Y(std::max(0.0, r.target - 0.10))), band);
  }
  for (int g = 0; g <= 10; ++g) {
    p.Line(x0, Y(g / 10.0), x1, Y(g / 10.0), grid);
    if (g % 2 == 0) p.Text(std::to_string(g * 10) + " %", x0 - 8, Y(g / 10.0), 16, ink, 1);
  }
  for (const Chapter& c : Chapters()) {
    // Stopping here instead of skipping relies on the chapters being listed by ascending first
    // level.
    if (c.first > last) break;
    p.Line(X(c.first), rateTop, X(c.first), movesBottom, grid);
  }
  for (int g = 0; g <= maxMoves; g += 10) {
    p.Line(x0, YM(g), x1, YM(g), grid);
    p.Text(std::to_string(g), x0 - 8, YM(g), 16, ink, 1);
  }
  for (int l = 100; l <= last; l += 100) p.Text(std::to_string(l), X(l), movesBottom + 20, 16, ink, 0);
  p.Text("1", X(1), movesBottom + 20, 16, ink, 0);
  p.Text("level", (x0 + x1) / 2, H - 14, 18, ink, 0);

  // Designed curve, measured greedy and casual, budget.
  const LevelRecord* prev = nullptr;
  for (const auto& [n, r] : records) {
    // Joins direct neighbours only, so a missing level leaves a gap in the curves and not a line
    // across it. This needs each record stored under its own number.
    if (prev && prev->number == n - 1) {
      p.Line(X(n - 1), Y(prev->target), X(n), Y(r.target), designed, 2);
      p.Line(X(n - 1), YM(prev->moves), X(n), YM(r.moves), moves, 2);
    }
    prev = &r;
  }
  // The lookahead bot's mark: it must win 95 % of its games on every level.
  p.Line(x0, Y(0.95), x1, Y(0.95), mark, 1);
  // Where dots fall on the same spot greedy covers lookahead and casual covers both, so the casual
  // player's result stays visible.
  for (const auto& [n, r] : records) p.Dot(X(n), Y(r.lookahead.Rate()), 2, lookahead);
  for (const auto& [n, r] : records) p.Dot(X(n), Y(r.greedy.Rate()), 2, greedy);
  for (const auto& [n, r] : records) p.Dot(X(n), Y(r.casual.Rate()), 2, casual);
  // A single record has no neighbour to be joined to, so its budget would not show without this
  // dot.
  if (records.size() == 1)
    for (const auto& [n, r] : records) p.Dot(X(n), YM(r.moves), 3, moves);

  p.Text(
      "Win rate per level: designed for the casual player (line, with the +-10 point band) and measured over the seeds",
      x0, 22, 20, ink, -1);
  p.Text("Moves budget", x0, movesTop - 22, 20, ink, -1);
  const double lx = x1 - 960;
  p.Line(lx, 48, lx + 30, 48, designed, 2);
  p.Text("designed", lx + 38, 48, 16, ink, -1);
  p.Dot(lx + 140, 48, 4, casual);
  p.Text("casual, measured", lx + 150, 48, 16, ink, -1);
  p.Dot(lx + 330, 48, 4, greedy);
  p.Text("greedy, measured", lx + 340, 48, 16, ink, -1);
  p.Dot(lx + 520, 48, 4, lookahead);
  p.Text("lookahead, measured", lx + 530, 48, 16, ink, -1);
  p.Line(lx + 730, 48, lx + 760, 48, mark, 1);
  p.Text("lookahead's 95 % mark", lx + 768, 48, 16, ink, -1);
  (void)chapterInk;
  p.Save(pngPath);
}

}  // namespace

// Returns false when the page can't be written, and in that case leaves the chart as it was.
// `command` is put into the page word for word, indented as a code block.
bool WriteReport(const std::string& mdPath, const std::string& pngPath, const std::string& fontPath,
                 const Records& records, const std::string& command) {
  const ReportFigures f = Figures(records);
  std::ostringstream md;
  md << "# The levels\n\n";
  md << "The " << f.levels
     << " level files in `assets/levels` and the tutorial files in `assets/tutorials` are made by\n"
        "`tools/levelgen` and are not edited by hand. Regenerate them (same bytes whatever the thread count) with\n\n"
        "    "
     << command
     << "\n\n"
        "The tool prints each level as it is tuned. `--levels 21-40` remakes a part, `--report-only` redraws this\n"
        "page and the chart from the records (kept outside the sources, `build/levelgen-records.json` by default).\n\n";
  // The figures in this text are typed in, not taken from the code. Several repeat values in
  // tuner.cpp, such as the 10 point band, the 95 % mark and the 8 games in 10 of the greedy bot,
  // so a change there has to be made here too.
  md << "## How a level is made\n\n"
        "- Chapters each bring in one element: first on a small board with a tutorial chain (four fixed fruit of one\n"
        "  colour, the hand shows it), then on its own on full-size boards, then combined with up to two elements of\n"
        "  earlier chapters. The powerup chapters open a powerup; the last chapters mix two and three goals.\n"
        "- Board shapes are drawn from a catalogue of mirror-symmetric designs (octagon, funnel, hourglass, islands,\n"
        "  pillars, ring, arch, heart, plus, pyramid, towers, teeth, windows, gates); elements are laid in\n"
        "  mirror-symmetric patterns (bands, columns, rings, checkers, diagonals). 4 colours while the player learns,\n"
        "  5 after, 6 on some hard levels of the second half.\n"
        "- Every level passes the shipped checks (`fruitweave --check-levels`): a move on the start board without a\n"
        "  reshuffle, every collectible able to come down, every goal one the board can give.\n"
        "- The budget: the casual player (`fruitweave-bot --policy casual`, described in\n"
        "  `src/game/level/BotPolicyCasual.h`) plays the level with an open budget on calibration seeds; the budget "
        "is\n"
        "  the number of moves at which its share of wins comes nearest the designed win rate, never under what the\n"
        "  greedy bot needs in 8 games of 10. The level is then measured at that budget on other seeds, board\n"
        "  invariants checked after every move: by the casual player, then by the lookahead bot, which must win 95 %\n"
        "  of its games (its run stops once it has lost too many to get there), then by the greedy bot. A level whose\n"
        "  casual rate misses the design by more than 10 points, or that the lookahead bot does not win, is made\n"
        "  again from a new variant (up to 8). When no variant does both, the budget of the one nearest the casual\n"
        "  target goes up to where the lookahead bot's open-budget games on the measured seeds win 95 %, and the\n"
        "  level is measured again in full at that budget (the casual player then wins more than designed).\n"
        "- The designed curve: 97 % on the first levels, easing to 55 % by level 600, in waves of ten with a hard\n"
        "  level on every tenth (20 points under the wave) and a breather after it; never under 30 %.\n"
        "- Stars, from the casual player's winning scores at the budget: one star with any win, two at the median,\n"
        "  three at the 90th percentile, strictly ascending.\n\n";
  md << "## Measured\n\n";
  int games = 0;
  for (const auto& [n, r] : records) games += r.casual.games + r.greedy.games + r.lookahead.games;
  // The minimum starts high and the maximum at zero so that the first record sets both. cMin is
  // the lowest of the casual and the greedy counts together, which is why the sentence below can
  // use it for either bot.
  int laMin = 1 << 30, laMax = 0, cMin = 1 << 30;
  for (const auto& [n, r] : records) {
    laMin = std::min(laMin, r.lookahead.games);
    laMax = std::max(laMax, r.lookahead.games);
    cMin = std::min(cMin, std::min(r.casual.games, r.greedy.games));
  }
  md << "- " << f.levels << " levels, " << games << " measured games at the budget: at least " << cMin << " casual and "
     << cMin << " greedy games a level, "
     << (laMin == laMax ? std::to_string(laMin) : std::to_string(laMin) + " to " + std::to_string(laMax))
     << " lookahead games a level.\n";
  md << "- Hangs: " << f.hangs << "; invariant violations: " << f.violations
     << " (games of the bots with every board invariant checked after each move).\n";
  int raised = 0;
  // raisedFrom holds the casual budget a level had before it was raised for the lookahead bot, and
  // 0 when it was not raised.
  for (const auto& [n, r] : records) raised += r.raisedFrom > 0;
  md << "- Lookahead win rate: lowest " << Pct(f.lookaheadMin) << " %; levels under 95 %: " << f.lookaheadUnder95
     << "; budgets raised above the casual player's for the lookahead bot: " << raised << ".\n";
  // The test on f.levels avoids a division by zero when there are no records.
  md << "- Casual win rate within 10 points of the design on " << f.casualInBand << " of " << f.levels << " levels ("
     << Pct(f.levels ? static_cast<double>(f.casualInBand) / f.levels : 0) << " %).\n\n";
  md << "![Designed and measured win rates and the moves budget per level](difficulty.png)\n\n";
  md << "## Chapters\n\n";
  md << "| Chapter | Levels | Brings in | Tutorial | Budgets | Designed casual | Measured casual | Greedy | Lookahead, "
        "lowest |\n";
  md << "|---|---|---|---|---|---|---|---|---|\n";
  int idx = 1;
  for (const Chapter& c : Chapters()) {
    int n = 0, minMoves = 1 << 20, maxMoves = 0;
    // The target, casual and greedy rates are summed here and divided by n below, while the
    // lookahead rate keeps the chapter's lowest, so it starts at 1.
    double t = 0, cas = 0, gr = 0, la = 1;
    for (int l = c.first; l < c.first + c.count; ++l) {
      auto it = records.find(l);
      // Levels without a record are passed over, and the averages are taken over the n found, not
      // over the chapter's full count.
      if (it == records.end()) continue;
      const LevelRecord& r = it->second;
      ++n;
      minMoves = std::min(minMoves, r.moves);
      maxMoves = std::max(maxMoves, r.moves);
      t += r.target;
      cas += r.casual.Rate();
      gr += r.greedy.Rate();
      la = std::min(la, r.lookahead.Rate());
    }
    // A chapter with no records gets no row. This also keeps n from being a zero divisor and the
    // starting value of minMoves out of the table.
    if (n == 0) continue;
    // idx moves on with each printed row, so the numbers stay consecutive when chapters are left
    // out. The level range is the chapter's full one: first 21 and count 20 print 21-40 even when
    // some records are missing. The tutorial column asks count before at, which throws for an
    // absent level.
    md << "| " << idx++ << ". " << c.title << " | " << c.first << "-" << c.first + c.count - 1 << " | "
       << ElementName(c.element) << " | "
       << (records.count(c.first) && records.at(c.first).tutorial ? std::to_string(c.first) : std::string("-")) << " | "
       << minMoves << "-" << maxMoves << " | " << Pct(t / n) << " % | " << Pct(cas / n) << " % | " << Pct(gr / n)
       << " % | " << Pct(la) << " % |\n";
  }
  md << "\n## Every level\n\n";
  md << "Win rates in per cent over the measured seeds; `target` is the designed casual rate.\n\n";
  md << "| Level | Chapter | Board | Elements | Goals | Moves | Stars | Target | Casual | Greedy | Lookahead |\n";
  md << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& [n, r] : records) {
    md << "| " << n << (r.tutorial ? " (tutorial)" : "") << " | " << r.chapter << " | " << r.width << "x" << r.height
       << " " << r.shape << ", " << r.colours << " colours | " << r.elements << " | " << r.goals << " | " << r.moves
       << " | " << r.star1 << "/" << r.star2 << "/" << r.star3 << " | " << Pct(r.target) << " | "
       << Pct(r.casual.Rate()) << " | " << Pct(r.greedy.Rate()) << " | " << Pct(r.lookahead.Rate()) << " |\n";
  }
  // Opened once the text is complete, so the old page is not emptied before there is a new one to
  // put in its place.
  std::ofstream out(mdPath, std::ios::trunc);
  out << md.str();
  if (!out) return false;
  DrawChart(pngPath, fontPath, records);
  return true;
}

}  // namespace levelgen
