/*
 * Builds a level from a parsed document and answers questions about it. FromJson fills the object
 * through ReadLevel and logs what went wrong, but still returns a level whose fields had problems.
 * A caller therefore needs BuildProblem to learn whether Width, Height and Tiles fit together
 * before it lays out a board. The authoring helpers change the level in place.
 */
#include "game/model/LevelData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "game/model/LevelReader.h"

namespace game {

int LevelData::Number() const {
  int n = 0;
  const char* end = Name.data() + Name.size();
  // from_chars stops at the first character it cannot use, so the end is checked as well: "12"
  // gives 12, while "12a", an empty name and a number too big for int give 0.
  auto [ptr, ec] = std::from_chars(Name.data(), end, n);
  if (ec != std::errc() || ptr != end) return 0;
  return n;
}

void LevelData::Initialize() {
  for (int c = ToInt(ColorTileType::Color1); c <= ToInt(ColorTileType::Color6); ++c)
    AvailableColors.push_back(static_cast<ColorTileType>(c));
}

namespace {
int CountCells(const std::vector<LevelTileData>& tiles, std::initializer_list<SlotType> kinds) {
  int n = 0;
  for (const auto& t : tiles)
    for (SlotType k : kinds)
      if (t.SlotType == k) ++n;
  return n;
}
int CountCells(const std::vector<LevelTileData>& tiles, std::initializer_list<BlockerType> kinds) {
  int n = 0;
  for (const auto& t : tiles)
    for (BlockerType k : kinds)
      if (t.BlockerType == k) ++n;
  return n;
}
}  // namespace

void LevelData::InitGoal() {
  // Only the cell fields are looked at, whatever the cell's TileType.
  for (auto& goal : Goals) {
    if (goal.Type == GoalType::CollectSlots) {
      switch (goal.SlotType) {
        // An ice cell counts once however many layers it has, so one Ice, one Ice2 and one Ice3
        // cell give 3. A goal for Ice2 or Ice3 takes the default branch and keeps its Amount.
        case SlotType::Ice:
          goal.Amount = CountCells(Tiles, {SlotType::Ice, SlotType::Ice2, SlotType::Ice3});
          break;
        case SlotType::Jelly:
          goal.Amount = CountCells(Tiles, {SlotType::Jelly});
          break;
        case SlotType::Vines:
          goal.Amount = CountCells(Tiles, {SlotType::Vines});
          break;
        case SlotType::Cage:
          goal.Amount = CountCells(Tiles, {SlotType::Cage});
          break;
        default:
          break;
      }
    } else if (goal.Type == GoalType::CollectBlockers) {
      if (goal.BlockerType == BlockerType::Stone)
        goal.Amount = CountCells(Tiles, {BlockerType::Stone, BlockerType::Stone2, BlockerType::Stone3});
      else if (goal.BlockerType == BlockerType::Wood)
        goal.Amount = CountCells(Tiles, {BlockerType::Wood, BlockerType::Wood2, BlockerType::Wood3});
    }
  }
}

std::shared_ptr<LevelData> LevelData::FromJson(const nlohmann::json& doc, const std::string& resource,
                                               const std::string& file) {
  std::vector<std::string> problems;
  auto level = std::make_shared<LevelData>();
  bool ok = ReadLevel(doc, file, *level, problems, /*strict=*/false);
  for (const auto& p : problems) fw::log::Error(p);
  if (!ok) return nullptr;
  // Number() needs the bare name: "levels/12" becomes "12".
  size_t slash = resource.rfind('/');
  level->Name = slash == std::string::npos ? resource : resource.substr(slash + 1);
  return level;
}

std::string LevelData::BuildProblem() const {
  if (Width < 1 || Width > MaxBoardSide || Height < 1 || Height > MaxBoardSide)
    return "board size " + std::to_string(Width) + " x " + std::to_string(Height) + " is outside 1.." +
           std::to_string(MaxBoardSide);
  // The side check must come first: a negative side cast to size_t would become a huge count.
  // Surplus cells are no obstacle, but 60 cells for 8 x 8 are, since that needs 64.
  const size_t cells = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  if (Tiles.size() < cells)
    return std::to_string(Tiles.size()) + " cells for a board that needs " + std::to_string(cells);
  return "";
}

}  // namespace game
