/*
 * Turns a level file, or a folder of them, into a list of problem lines. CheckAllLevels orders the
 * numbered files and passes each path to CheckLevelFile, which refuses missing, oversized or
 * unparsable files, reads the rest with ReadLevel in strict mode and then runs CheckLevelRules on
 * the result. The rules compare parts of the level with each other, such as a goal's amount with
 * the matching cells on the board. No state is kept between calls, and an empty list means nothing
 * was found.
 */
#include "game/model/LevelChecker.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "game/model/JsonFields.h"
#include "game/model/LevelReader.h"
#include "game/model/SlotGroups.h"

namespace game {
namespace {

std::string Cell(size_t i) { return "Tiles[" + std::to_string(i) + "]"; }
std::string Goal(size_t i) { return "Goals[" + std::to_string(i) + "]"; }
std::string Name(auto v) { return std::string(ToString(v)); }

bool HasColor(const LevelData& l, ColorTileType c) {
  return std::find(l.AvailableColors.begin(), l.AvailableColors.end(), c) != l.AvailableColors.end();
}

// Blocker families lose one strength per hit and report the strength they
// had, so a goal for Stone2 is fed by Stone2 and Stone3 cells.
int Strength(BlockerType b) {
  // 0 marks a kind without strength. BlockerEventsOnBoard asks SameFamily first, so two kinds that
  // both give 0 never match by strength.
  switch (b) {
    case BlockerType::Stone:
    case BlockerType::Wood:
    case BlockerType::Jam:
      return 1;
    case BlockerType::Stone2:
    case BlockerType::Wood2:
      return 2;
    case BlockerType::Stone3:
    case BlockerType::Wood3:
      return 3;
    default:
      return 0;
  }
}
bool IsStone(BlockerType b) { return b == BlockerType::Stone || b == BlockerType::Stone2 || b == BlockerType::Stone3; }
bool IsWood(BlockerType b) { return b == BlockerType::Wood || b == BlockerType::Wood2 || b == BlockerType::Wood3; }
bool SameFamily(BlockerType a, BlockerType b) {
  return (IsStone(a) && IsStone(b)) || (IsWood(a) && IsWood(b)) || (a == BlockerType::Jam && b == BlockerType::Jam);
}

// Events of slot kind `s` the board is sure to give. A vines, cage or jelly
// cover reports its group's kind when it goes; every other kind reports
// itself when its slot goes, and ice loses one layer per hit. More jelly can
// spread, but only while some is left, so a jelly goal counts on the covers.
int SlotEventsOnBoard(const LevelData& l, SlotType s) {
  int n = 0;
  for (const auto& t : l.Tiles) {
    if (!IsFruitTile(t.TileType)) continue;  // a cover elsewhere is dropped
    SlotType c = t.SlotType;
    // Each cell adds at most 1, since a cover passes through a given layer once. With one Ice, one
    // Ice2 and one Ice3 cell, a goal for Ice finds 3, for Ice2 finds 2, and for Ice3, which falls
    // to the last branch, 1.
    if (s == SlotType::Ice)
      n += IsNormalOrIceSlot(c) && c != SlotType::Normal;
    else if (s == SlotType::Ice2)
      n += c == SlotType::Ice2 || c == SlotType::Ice3;
    else if (s == SlotType::Vines)
      n += IsVinesType(c);
    else if (s == SlotType::Cage)
      n += IsCageType(c);
    else if (s == SlotType::Jelly)
      n += IsJellySlot(c);
    else
      n += c == s;
  }
  return n;
}

// Counts cells of the same family that start at least as strong as `b`: with one Stone, one Stone2
// and one Stone3 cell, a Stone2 goal finds 2. A kind outside the stone, wood and jam families
// gives 0.
int BlockerEventsOnBoard(const LevelData& l, BlockerType b) {
  int n = 0;
  for (const auto& t : l.Tiles)
    if (t.TileType == TileType::Blocker && SameFamily(t.BlockerType, b) && Strength(t.BlockerType) >= Strength(b)) ++n;
  return n;
}

void CheckGoal(const LevelData& l, size_t i, const std::string& file, std::vector<std::string>& out) {
  const LevelGoalData& g = l.Goals[i];
  auto problem = [&](const std::string& field, const std::string& what) {
    out.push_back(FileProblem(file, Goal(i) + field, what));
  };
  if (g.Amount < 1) problem(".Amount", "must be at least 1");
  // Compares the goal with what the starting cells can give. Equal is enough: 5 wanted with 5 on
  // the board passes, 6 is reported.
  auto cannotReach = [&](const std::string& field, const std::string& kind, int onBoard) {
    if (g.Amount > onBoard)
      problem(field, "needs " + std::to_string(g.Amount) + " " + kind + " but the board holds only " +
                         std::to_string(onBoard));
  };
  switch (g.Type) {
    case GoalType::CollectTiles:
      if (!HasColor(l, g.ColorTileType))
        problem(".ColorTileType", Name(g.ColorTileType) + " is not among AvailableColors");
      break;
    case GoalType::CollectRandomTiles:
      // The enum's number is treated as a position in AvailableColors: with 4 colours, 3 passes
      // and 4 is reported.
      if (ToInt(g.RandomColorTileType) >= static_cast<int>(l.AvailableColors.size()))
        problem(".RandomColorTileType", Name(g.RandomColorTileType) + " is beyond the " +
                                            std::to_string(l.AvailableColors.size()) + " AvailableColors");
      break;
    case GoalType::CollectSlots:
      if (g.SlotType == SlotType::Normal)
        problem(".SlotType", "Normal is no cover and is never collected");
      else
        cannotReach(".SlotType", Name(g.SlotType), SlotEventsOnBoard(l, g.SlotType));
      break;
    case GoalType::CollectBlockers:
      if (g.BlockerType == BlockerType::Block)
        problem(".BlockerType", "Block is never destroyed");
      else
        cannotReach(".BlockerType", Name(g.BlockerType), BlockerEventsOnBoard(l, g.BlockerType));
      break;
    case GoalType::CollectCollectibles: {
      int n = static_cast<int>(std::count_if(l.Tiles.begin(), l.Tiles.end(), [&](const LevelTileData& t) {
        return t.TileType == TileType::Collectible && t.CollectibleType == g.CollectibleType;
      }));
      cannotReach(".CollectibleType", Name(g.CollectibleType), n);
      break;
    }
    case GoalType::CollectScores:
      break;
  }
}

}  // namespace

std::vector<std::string> CheckLevelRules(const LevelData& l, const std::string& file) {
  std::vector<std::string> out;
  auto problem = [&](const std::string& field, const std::string& what) {
    out.push_back(FileProblem(file, field, what));
  };

  if (l.Moves < 1) problem("Moves", "must be at least 1");
  if (l.Star3Score == 0) problem("Star3Score", "is 0");
  if (!(l.Star1Score < l.Star2Score && l.Star2Score < l.Star3Score))
    problem("Star1Score", "star scores " + std::to_string(l.Star1Score) + ", " + std::to_string(l.Star2Score) + ", " +
                              std::to_string(l.Star3Score) + " are not ascending");

  if (l.AvailableColors.empty()) problem("AvailableColors", "is empty");
  // Each repeated colour once: a list of thousands of copies must not give
  // a report of millions of lines.
  std::set<ColorTileType> seen, repeated;
  // With Color1 at positions 0, 2 and 5, only 2 is reported: there the insert into `seen` fails
  // and the one into `repeated` succeeds, while at 5 both fail.
  for (size_t i = 0; i < l.AvailableColors.size(); ++i)
    if (!seen.insert(l.AvailableColors[i]).second && repeated.insert(l.AvailableColors[i]).second)
      problem("AvailableColors[" + std::to_string(i) + "]", Name(l.AvailableColors[i]) + " is repeated");

  for (size_t i = 0; i < l.Tiles.size(); ++i) {
    const LevelTileData& t = l.Tiles[i];
    if (t.SlotType != SlotType::Normal && !IsFruitTile(t.TileType))
      problem(Cell(i) + ".SlotType",
              Name(t.SlotType) + " over a " + Name(t.TileType) + " cell is dropped; covers sit on fruit");
    if (t.TileType == TileType::Blocker && t.BlockerType == BlockerType::Block)
      problem(Cell(i) + ".BlockerType", "Block has no view of its own; use a cage or jelly cover");
    if (t.TileType == TileType::Color && !HasColor(l, t.ColorTileType))
      problem(Cell(i) + ".ColorTileType", Name(t.ColorTileType) + " is not among AvailableColors and never refills");
  }

  if (l.Goals.empty()) problem("Goals", "is empty: the level is won before the first move");
  for (size_t i = 0; i < l.Goals.size(); ++i) CheckGoal(l, i, file, out);
  return out;
}

std::vector<std::string> CheckLevelFile(const std::string& path) {
  std::vector<std::string> out;
  std::string text;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    out.push_back(FileProblem(path, "", "file not found"));
    return out;
  }
  // Levels are a few kilobytes; a huge file is refused before it is read.
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxLevelFileBytes) {
    out.push_back(FileProblem(
        path, "",
        "file of " + std::to_string(size) + " bytes is over the limit of " + std::to_string(kMaxLevelFileBytes)));
    return out;
  }
  if (!fw::ReadTextFile(path, text)) {
    out.push_back(FileProblem(path, "", "file not found"));
    return out;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which must be tested for
  // before the document is read.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    out.push_back(FileProblem(path, "", "not valid JSON"));
    return out;
  }
  LevelData level;
  // False means the root is no object, which is already noted in `out`, and there is no level for
  // the rules. Otherwise the rules run even when fields failed, on the defaults left in place:
  // Moves given as "ten" adds "expected an integer, got string" and then "must be at least 1",
  // because Moves is still 0.
  if (ReadLevel(doc, path, level, out, /*strict=*/true)) {
    std::vector<std::string> rules = CheckLevelRules(level, path);
    out.insert(out.end(), rules.begin(), rules.end());
  }
  // With 73 problems the first 50 stay and a last line says "and 23 more problems", so a report
  // has at most 51 lines. The surplus is counted before the resize cuts it off.
  if (out.size() > kMaxProblemsPerFile) {
    const size_t more = out.size() - kMaxProblemsPerFile;
    out.resize(kMaxProblemsPerFile);
    out.push_back(FileProblem(path, "", "and " + std::to_string(more) + " more problems"));
  }
  return out;
}

std::vector<std::string> CheckAllLevels(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    out.push_back(FileProblem(dir, "", "no such folder"));
    return out;
  }
  // Keyed by number so that 10 follows 9. Sorted as text, 10 would come before 2 and upset the gap
  // check below.
  std::map<int, std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string stem = entry.path().stem().string();
    int n = 0;
    auto [ptr, err] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
    // The name must be exactly how its number is written: "12a" leaves a character unread, "0" is
    // below 1, and "07" parses to 7 but prints as "7". Refusing "07" also keeps it from taking the
    // map entry of "7".
    if (err != std::errc() || ptr != stem.data() + stem.size() || n < 1 || std::to_string(n) != stem) {
      out.push_back(FileProblem(entry.path().string(), "", "the name is not a level number"));
      continue;
    }
    levels[n] = entry.path().string();
  }
  if (levels.empty()) out.push_back(FileProblem(dir, "", "holds no level files"));
  int expect = 1;
  for (const auto& [n, path] : levels) {
    // With files 1, 2 and 5, `expect` is 3 on reaching 5, so levels 3..4 are reported missing
    // under the path of 5. `expect` then follows the file found, so each gap is reported once.
    if (n != expect)
      out.push_back(FileProblem(path, "",
                                "levels " + std::to_string(expect) + ".." + std::to_string(n - 1) +
                                    " are missing; the level list stops before them"));
    expect = n + 1;
    std::vector<std::string> p = CheckLevelFile(path);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

}  // namespace game
