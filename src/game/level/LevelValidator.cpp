/*
 * Finds levels that load but cannot be played to their goals. BoardReach works out from the start
 * layout which cells chains can ever use and which collectibles can fall out; ValidateLevel holds
 * the goals against that, then builds the board with several seeds to see that it settles and
 * offers a move. Tutorial chains are read and checked against their level separately.
 * ValidateLevelFolder runs all of this over the level and tutorial folders and gathers the
 * problems as text, where an empty list means none were found.
 */
#include "game/level/LevelValidator.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "game/level/BotPolicyRunner.h"
#include "game/model/JsonFields.h"
#include "game/model/LevelChecker.h"
#include "game/model/LevelReader.h"
#include "game/model/SlotGroups.h"

namespace game {
namespace {

std::string Name(SlotType s) { return std::string(ToString(s)); }
// The variants of a blocker count as one kind when goals are added up below.
bool IsStone(BlockerType b) { return b == BlockerType::Stone || b == BlockerType::Stone2 || b == BlockerType::Stone3; }
bool IsWood(BlockerType b) { return b == BlockerType::Wood || b == BlockerType::Wood2 || b == BlockerType::Wood3; }

// The chain a session plays with no policy: the validator only looks at
// the start board.
class NoMoves : public BotPolicy {
 public:
  std::string Name() const override { return "none"; }
  // An empty chain means no move.
  Chain Choose(GameSession&) override { return {}; }
};

}  // namespace

// Works on cell kinds alone: colours and the move limit play no part, so a reachable cell is one
// that chains could get to, not one they surely will. Cells are flat indices, y * w + x, with y
// growing downwards.
BoardReach BoardReach::Of(const LevelData& l) {
  BoardReach r;
  const int w = l.Width, h = l.Height, n = w * h;
  // A size of zero or a short tile list gives a result with empty vectors, so callers must make
  // the same check before indexing them.
  if (w <= 0 || h <= 0 || static_cast<int>(l.Tiles.size()) < n) return r;
  auto at = [&](int x, int y) -> const LevelTileData& { return l.Tiles[static_cast<size_t>(y * w + x)]; };
  r.canHoldFruit.assign(static_cast<size_t>(n), 0);
  r.collectibleComesDown.assign(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    const TileType t = l.Tiles[static_cast<size_t>(i)].TileType;
    // Empty cells count too, since fruit can fill them.
    r.canHoldFruit[static_cast<size_t>(i)] = IsFruitTile(t) || t == TileType::Empty;
  }
  // Twice: a collectible that comes down leaves its cell to fruit, which
  // may free a blocker beside it, which may open the way for another.
  for (int pass = 0; pass < 2; ++pass) {
    // A blocker goes when a chain passes next to it (up, down, left,
    // right), and then its cell holds fruit, which may free the next one.
    for (bool grew = true; grew;) {
      // Sweeps repeat until one changes nothing. In a row of blocker, blocker, fruit the first
      // sweep frees the middle cell, the second the left one, and the third ends the loop. Cells
      // are only ever switched on, so it must end.
      grew = false;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const size_t i = static_cast<size_t>(y * w + x);
          if (r.canHoldFruit[i] || at(x, y).TileType != TileType::Blocker) continue;
          const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
          for (int k = 0; k < 4; ++k)
            if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < w && ny[k] < h &&
                r.canHoldFruit[static_cast<size_t>(ny[k] * w + nx[k])]) {
              r.canHoldFruit[i] = 1;
              grew = true;
              break;
            }
        }
    }
    // A chain needs three touching cells that hold fruit.
    r.playable.assign(static_cast<size_t>(n), 0);
    // Groups the fruit cells by flood fill. Diagonal neighbours join a group here, though a
    // blocker above is freed only from its four sides.
    std::vector<char> seen(static_cast<size_t>(n), 0);
    for (int s = 0; s < n; ++s) {
      if (!r.canHoldFruit[static_cast<size_t>(s)] || seen[static_cast<size_t>(s)]) continue;
      std::vector<int> cells{s};
      seen[static_cast<size_t>(s)] = 1;
      // The list is also the queue: cells found are appended while it is walked. It is read by
      // index because push_back may move its storage.
      for (size_t k = 0; k < cells.size(); ++k) {
        const int cx = cells[k] % w, cy = cells[k] / w;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const size_t j = static_cast<size_t>(y * w + x);
            if (r.canHoldFruit[j] && !seen[j]) {
              seen[j] = 1;
              cells.push_back(static_cast<int>(j));
            }
          }
      }
      // A group of two can never make a chain, so its cells stay unplayable.
      if (cells.size() >= 3)
        for (int c : cells) r.playable[static_cast<size_t>(c)] = 1;
    }
    // A collectible falls through holes and into cells that empty; it is
    // collected once only holes lie below it. So every other cell below it
    // must be one that can empty (fruit a chain reaches, or a collectible
    // that comes down itself), and something must lie below at all: one
    // that starts at the bottom never falls, so never lands.
    for (int x = 0; x < w; ++x)
      for (int y = h - 1; y >= 0; --y) {
        // Rows run from the bottom up, so the answers for the collectibles below this cell are
        // already known. With fruit a chain reaches below it and then a hole, both flags end true;
        // with only holes below, nothing sets the first one and the cell fails.
        bool below = false, open = true;
        for (int yy = y + 1; yy < h; ++yy) {
          const LevelTileData& t = at(x, yy);
          if (t.TileType == TileType::Hole || t.TileType == TileType::HoleImage) continue;
          below = true;
          const size_t j = static_cast<size_t>(yy * w + x);
          open = open && (r.playable[j] || (t.TileType == TileType::Collectible && r.collectibleComesDown[j]));
        }
        r.collectibleComesDown[static_cast<size_t>(y * w + x)] = below && open;
      }
    // Opens these cells to fruit for the next pass, where they may free blockers beside them.
    for (int i = 0; i < n; ++i)
      if (l.Tiles[static_cast<size_t>(i)].TileType == TileType::Collectible &&
          r.collectibleComesDown[static_cast<size_t>(i)])
        r.canHoldFruit[static_cast<size_t>(i)] = 1;
  }
  return r;
}

// Reports problems in order: the file rules, cells that are stuck, goals that ask for too much,
// then the start board. ValidateLevelFolder relies on the file rules being included here and
// filters them out again.
std::vector<std::string> ValidateLevel(const LevelData& l, const std::string& file, const ValidationOptions& opt) {
  std::vector<std::string> out = CheckLevelRules(l, file);
  const int w = l.Width, h = l.Height, n = w * h;
  // The same condition under which BoardReach::Of returns empty vectors, so reach has n entries
  // from here on.
  if (w <= 0 || h <= 0 || static_cast<int>(l.Tiles.size()) < n) return out;
  const BoardReach reach = BoardReach::Of(l);
  auto cell = [](int i) { return "Tiles[" + std::to_string(i) + "]"; };

  int cakes[3] = {}, stones = 0, woods = 0, jams = 0, covers = 0;
  for (int i = 0; i < n; ++i) {
    const LevelTileData& t = l.Tiles[static_cast<size_t>(i)];
    if (t.TileType == TileType::Collectible) {
      // A stuck collectible is reported and also left out of the count, so a goal that needs it is
      // reported as well.
      if (!reach.collectibleComesDown[static_cast<size_t>(i)])
        out.push_back(FileProblem(file, cell(i),
                                  std::string(ToString(t.CollectibleType)) +
                                      " can never come down: a cell below it can never empty, or nothing is below it"));
      else
        ++cakes[ToInt(t.CollectibleType) % 3];
    }
    if (t.TileType == TileType::Blocker) {
      if (!reach.canHoldFruit[static_cast<size_t>(i)])
        out.push_back(
            FileProblem(file, cell(i), std::string(ToString(t.BlockerType)) + " has no neighbour a chain can reach"));
      else {
        stones += IsStone(t.BlockerType);
        woods += IsWood(t.BlockerType);
        jams += t.BlockerType == BlockerType::Jam;
      }
    }
    // Counts only covered fruit that a chain can really pass over.
    if (IsFruitTile(t.TileType) && t.SlotType != SlotType::Normal && reach.playable[static_cast<size_t>(i)]) ++covers;
  }
  for (size_t g = 0; g < l.Goals.size(); ++g) {
    const LevelGoalData& goal = l.Goals[g];
    // -1 means no limit is worked out, which leaves colour and score goals unchecked.
    int can = -1;
    if (goal.Type == GoalType::CollectCollectibles) can = cakes[ToInt(goal.CollectibleType) % 3];
    // A goal of 5 wood on a board with three reachable Wood and one Wood2 gives 4 here, and 5 > 4
    // is reported. Whatever is neither stone nor wood is held against the jams.
    if (goal.Type == GoalType::CollectBlockers)
      can = IsStone(goal.BlockerType) ? stones : IsWood(goal.BlockerType) ? woods : jams;
    // For covers only their complete absence is a problem; the amount is not compared, and the
    // message comes from the separate check below.
    if (goal.Type == GoalType::CollectSlots && covers == 0) can = 0;
    if (can >= 0 && goal.Amount > can && !(goal.Type == GoalType::CollectSlots))
      out.push_back(FileProblem(file, "Goals[" + std::to_string(g) + "].Amount",
                                "needs " + std::to_string(goal.Amount) + " but only " + std::to_string(can) +
                                    " can be reached on the board"));
    if (goal.Type == GoalType::CollectSlots && can == 0)
      out.push_back(
          FileProblem(file, "Goals[" + std::to_string(g) + "].SlotType", "no cover lies where a chain can reach"));
  }

  // The start board: random fruit differ per seed, and each must offer a
  // move before any reshuffle.
  auto copy = std::make_shared<LevelData>(l);
  copy->Name = std::to_string(opt.assetNumber);
  NoMoves none;
  for (int seed = 1; seed <= opt.startSeeds; ++seed) {
    BotGameOptions g;
    g.level = opt.assetNumber;
    g.description = copy;
    g.seed = static_cast<uint64_t>(seed);
    // With no moves to play, the result speaks only of building the board and letting it settle.
    g.maxMoves = 0;
    BotGameResult r = BotPolicyRunner::Play(g, none);
    if (r.hang || !r.violations.empty()) {
      out.push_back(FileProblem(
          file, "Tiles", "the board does not come to rest after it is built (seed " + std::to_string(seed) + ")"));
      // One failing seed is enough; further seeds would repeat the same message.
      break;
    }
    if (r.reshuffles > 0) {
      out.push_back(
          FileProblem(file, "Tiles",
                      "no possible move on the start board without a reshuffle (seed " + std::to_string(seed) + ")"));
      // A reshuffle before any move means the board began without a possible chain.
      break;
    }
  }
  return out;
}

// Checks that the cells form one chain a player could draw on the start board: 3 to 5 touching,
// uncovered fruit of one fixed colour, none used twice. Each fault adds its own message, so one
// cell may give several.
std::vector<std::string> CheckTutorialCells(const std::vector<int>& cells, const LevelData& l,
                                            const std::string& file) {
  std::vector<std::string> out;
  auto problem = [&](const std::string& what) { out.push_back(FileProblem(file, "IdxList", what)); };
  if (cells.size() < 3 || cells.size() > 5)
    problem(std::to_string(cells.size()) + " cells; a tutorial chain has 3 to 5");
  const int w = l.Width, n = l.Width * l.Height;
  for (size_t k = 0; k < cells.size(); ++k) {
    const int c = cells[k];
    if (c < 0 || c >= n || c >= static_cast<int>(l.Tiles.size())) {
      problem("cell " + std::to_string(c) + " is off the board");
      // Stops here because the checks below index the tiles with this cell. The first cell passes
      // this test before any other is compared with its colour.
      return out;
    }
    const LevelTileData& t = l.Tiles[static_cast<size_t>(c)];
    // Only a tile whose colour is set in the file will do, as a random one could differ from game
    // to game.
    if (t.TileType != TileType::Color)
      problem("cell " + std::to_string(c) + " is not a fixed fruit");
    else if (t.ColorTileType != l.Tiles[static_cast<size_t>(cells[0])].ColorTileType)
      problem("cell " + std::to_string(c) + " is another colour than the first");
    if (t.SlotType != SlotType::Normal)
      problem("cell " + std::to_string(c) + " is under " + Name(t.SlotType) +
              "; the tutorial shows only on uncovered fruit");
    if (std::count(cells.begin(), cells.end(), c) > 1) problem("cell " + std::to_string(c) + " is repeated");
    if (k > 0) {
      const int p = cells[k - 1];
      // Touching means at most one step across and one down, and not the same cell. On a board 9
      // wide, 10 and 20 are (1,1) and (2,2) and touch; 8 and 9 are (8,0) and (0,1) and do not.
      if (std::max(std::abs(p % w - c % w), std::abs(p / w - c / w)) != 1)
        problem("cells " + std::to_string(p) + " and " + std::to_string(c) + " do not touch");
    }
  }
  return out;
}

// Adds one problem and returns false at the first thing wrong. After a false result cells may hold
// old values or part of the list, so it must not be used.
bool ReadTutorialCells(const std::string& path, std::vector<int>& cells, std::vector<std::string>& problems) {
  std::string text;
  if (!fw::ReadTextFile(path, text)) {
    problems.push_back(FileProblem(path, "", "file not found"));
    return false;
  }
  // The last argument turns exceptions off: broken text gives a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problems.push_back(FileProblem(path, "", "not a JSON object"));
    return false;
  }
  const auto it = doc.find("IdxList");
  if (it == doc.end() || !it->is_array()) {
    problems.push_back(FileProblem(path, "IdxList", "missing or not a list"));
    return false;
  }
  cells.clear();
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number_integer()) {
      problems.push_back(FileProblem(path, "IdxList[" + std::to_string(i) + "]", "not an integer"));
      return false;
    }
    cells.push_back((*it)[i].get<int>());
  }
  return true;
}

std::vector<std::string> ValidateLevelFolder(const std::string& levelDir, const std::string& tutorialDir,
                                             const ValidationOptions& opt) {
  std::vector<std::string> out = CheckAllLevels(levelDir);
  // Keyed by number so that problems come out in level order, since a directory is listed in no
  // fixed order.
  std::map<int, LevelData> levels;
  std::error_code ec;
  // Passing ec makes a folder that cannot be opened an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(levelDir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    int num = 0;
    auto [ptr, err] = std::from_chars(stem.data(), stem.data() + stem.size(), num);
    // Takes only plain numbers: "12a" leaves characters unread, and "007" reads as 7 but does not
    // print back the same.
    if (err != std::errc() || ptr != stem.data() + stem.size() || std::to_string(num) != stem) continue;
    std::string text;
    if (!fw::ReadTextFile(entry.path().string(), text)) continue;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> ignored;  // the file rules above reported them
    LevelData level;
    if (doc.is_discarded() || !ReadLevel(doc, entry.path().string(), level, ignored, false)) continue;
    levels[num] = level;
  }
  for (const auto& [num, level] : levels) {
    // The path must be built exactly as for the rules below, because the messages contain it and
    // are matched as whole strings.
    std::vector<std::string> p = ValidateLevel(level, levelDir + "/" + std::to_string(num) + ".json", opt);
    // The file rules were reported by CheckAllLevels already.
    std::vector<std::string> rules = CheckLevelRules(level, levelDir + "/" + std::to_string(num) + ".json");
    for (const std::string& s : p)
      if (std::find(rules.begin(), rules.end(), s) == rules.end()) out.push_back(s);
  }
  // Tutorials are optional: without the folder this part is skipped.
  if (std::filesystem::is_directory(tutorialDir, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(tutorialDir, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      const std::string path = entry.path().string(), stem = entry.path().stem().string();
      int num = 0;
      auto [ptr, err] = std::from_chars(stem.data(), stem.data() + stem.size(), num);
      if (err != std::errc() || ptr != stem.data() + stem.size()) {
        out.push_back(FileProblem(path, "", "the name is not a level number"));
        continue;
      }
      const auto level = levels.find(num);
      if (level == levels.end()) {
        out.push_back(FileProblem(path, "", "there is no level " + std::to_string(num)));
        continue;
      }
      std::vector<int> cells;
      // The reason is already in out, so the file is just passed over.
      if (!ReadTutorialCells(path, cells, out)) continue;
      std::vector<std::string> p = CheckTutorialCells(cells, level->second, path);
      out.insert(out.end(), p.begin(), p.end());
    }
  }
  return out;
}

}  // namespace game
