/*
 * Copies a level document into a LevelData, field by field, with one JsonFields reader for the
 * document and one for each cell and goal object. Problems go into one shared list and reading
 * continues past them; only a root that is no object ends it early. Tiles is replaced, but goals
 * and colours are appended, so `out` should be a fresh LevelData. Width and Height are read before
 * Tiles because their product decides how many cells are taken. Strict mode adds reports of
 * unknown fields and changes nothing that is stored.
 */
#include "game/model/LevelReader.h"

#include <nlohmann/json.hpp>

#include "game/model/JsonFields.h"

namespace game {
namespace {

std::string Indexed(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

void ReadTile(const nlohmann::json& j, const std::string& file, size_t i, LevelTileData& t,
              std::vector<std::string>& problems, bool strict) {
  std::string name = Indexed("Tiles", i);
  if (!j.is_object()) {
    problems.push_back(FileProblem(file, name, JsonFields::Expected("an object", j)));
    t.TileType = TileType::Empty;
    return;
  }
  JsonFields f(j, file, name + ".", problems);
  // A cell that cannot say what it is stays empty for the refill.
  if (f.Has("TileType") && !f.Enum("TileType", t.TileType, "TileType", false)) t.TileType = TileType::Empty;
  // The kind fields are read whatever the TileType is. A bad one is recorded and keeps its
  // default; a missing one is no problem.
  f.Enum("ColorTileType", t.ColorTileType, "ColorTileType", false);
  f.Enum("RandomColorTileType", t.RandomColorTileType, "RandomColorTileType", false);
  f.Enum("BlockerType", t.BlockerType, "BlockerType", false);
  f.Enum("CollectibleType", t.CollectibleType, "CollectibleType", false);
  f.Enum("SlotType", t.SlotType, "SlotType", false);
  if (strict)
    f.UnknownKeys({"TileType", "ColorTileType", "RandomColorTileType", "BlockerType", "CollectibleType", "SlotType"});
}

bool ReadGoal(const nlohmann::json& j, const std::string& file, size_t i, LevelGoalData& g,
              std::vector<std::string>& problems, bool strict) {
  std::string name = Indexed("Goals", i);
  if (!j.is_object()) {
    problems.push_back(FileProblem(file, name, JsonFields::Expected("an object", j)));
    return false;
  }
  JsonFields f(j, file, name + ".", problems);
  // Without a known Type there is nothing to count: drop the goal.
  if (!f.Enum("Type", g.Type, "GoalType", true)) return false;
  f.Enum("ColorTileType", g.ColorTileType, "ColorTileType", false);
  f.Enum("RandomColorTileType", g.RandomColorTileType, "RandomColorTileType", false);
  f.Enum("SlotType", g.SlotType, "SlotType", false);
  f.Enum("BlockerType", g.BlockerType, "BlockerType", false);
  f.Enum("CollectibleType", g.CollectibleType, "CollectibleType", false);
  // A missing, negative or mistyped Amount is recorded, but the goal stays with Amount 0, which
  // LevelGoal treats as completed from the start.
  f.Int("Amount", g.Amount, true, 0);
  if (strict)
    f.UnknownKeys(
        {"Type", "ColorTileType", "RandomColorTileType", "SlotType", "BlockerType", "CollectibleType", "Amount"});
  return true;
}

}  // namespace

bool ReadLevel(const nlohmann::json& doc, const std::string& file, LevelData& out, std::vector<std::string>& problems,
               bool strict) {
  if (!doc.is_object()) {
    problems.push_back(FileProblem(file, "", JsonFields::Expected("a JSON object", doc)));
    return false;
  }
  JsonFields f(doc, file, "", problems);
  const int maxSide = LevelData::MaxBoardSide;
  // A side that is present but bad is stored as 0, so no cells are taken and BuildProblem refuses
  // the board. Width 13 ends that way, since the limit is 12.
  if (!f.Int("Width", out.Width, true, 1, maxSide) && f.Has("Width")) out.Width = 0;
  if (!f.Int("Height", out.Height, true, 1, maxSide) && f.Has("Height")) out.Height = 0;
  f.Int("Moves", out.Moves, true, 0);
  f.Int("Star1Score", out.Star1Score, false, 0);
  f.Int("Star2Score", out.Star2Score, false, 0);
  f.Int("Star3Score", out.Star3Score, false, 0);
  f.Bool("IsCrusherAvailable", out.IsCrusherAvailable, false);
  f.Bool("IsBombAvailable", out.IsBombAvailable, false);
  f.Bool("IsSwapAvailable", out.IsSwapAvailable, false);
  f.Bool("IsColorBombAvailable", out.IsColorBombAvailable, false);
  f.Bool("EndGameAward", out.EndGameAward, false);
  f.Bool("IsArrowDown", out.IsArrowDown, false);

  // With a fresh `out` both sides are now within 0..12, so at most 144 cells are stored however
  // long the array in the file is.
  const size_t cells = static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height);
  if (const nlohmann::json* tiles = f.Array("Tiles", true)) {
    size_t n = std::min(tiles->size(), cells);
    out.Tiles.assign(n, LevelTileData{});
    for (size_t i = 0; i < n; ++i) ReadTile((*tiles)[i], file, i, out.Tiles[i], problems, strict);
    // Too few cells leave Tiles short, not padded: 60 entries for 8 x 8 store 60, and BuildProblem
    // then refuses the board.
    if (tiles->size() != cells)
      f.Problem("Tiles", std::to_string(tiles->size()) + " cells for a " + std::to_string(out.Width) + " x " +
                             std::to_string(out.Height) + " board, which needs " + std::to_string(cells) +
                             (tiles->size() > cells ? "; the extra cells are ignored" : ""));
  }

  if (const nlohmann::json* goals = f.Array("Goals", true)) {
    for (size_t i = 0; i < goals->size(); ++i) {
      LevelGoalData g;
      // A dropped goal leaves no gap, so the goals after it sit lower in out.Goals than in the
      // file.
      if (ReadGoal((*goals)[i], file, i, g, problems, strict)) out.Goals.push_back(g);
    }
  }

  if (const nlohmann::json* colors = f.Array("AvailableColors", true)) {
    for (size_t i = 0; i < colors->size(); ++i) {
      const nlohmann::json& c = (*colors)[i];
      std::string name = Indexed("AvailableColors", i);
      if (!c.is_number_integer()) {
        problems.push_back(FileProblem(file, name, JsonFields::Expected("an integer", c)));
        continue;
      }
      auto n = c.get<int64_t>();
      // The range is tested on 64 bits before the cast: 4294967297 cut to 32 bits would become 1.
      if (n < INT32_MIN || n > INT32_MAX || !IsDefined(static_cast<ColorTileType>(n))) {
        problems.push_back(FileProblem(file, name, "unknown ColorTileType " + std::to_string(n)));
        continue;
      }
      out.AvailableColors.push_back(static_cast<ColorTileType>(n));
    }
  }

  if (strict)
    f.UnknownKeys({"Width", "Height", "Moves", "Star1Score", "Star2Score", "Star3Score", "IsCrusherAvailable",
                   "IsBombAvailable", "IsSwapAvailable", "IsColorBombAvailable", "EndGameAward", "IsArrowDown", "Tiles",
                   "Goals", "AvailableColors"});
  // True even when problems were recorded; the caller has to look at the list.
  return true;
}

}  // namespace game
