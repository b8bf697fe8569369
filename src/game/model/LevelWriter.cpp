/*
 * Turns a level in memory into JSON text by hand-placed punctuation rather than a JSON library,
 * which keeps the field order and line breaks fixed. WriteLevelJson lays out the document and
 * calls Cell for each board cell and Goal for each goal; WriteLevelFile puts that text on disk.
 * Enum values go out as their numbers, so renumbering an enum changes what existing files mean.
 */
#include "game/model/LevelWriter.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace game {
namespace {

const char* Bool(bool b) { return b ? "true" : "false"; }

// `first` is shared by the calls that build one object: a written field clears it so the next one
// starts with a comma, while a skipped zero leaves it alone.
void Field(std::ostringstream& out, const char* name, int value, bool& first) {
  if (value == 0) return;
  out << (first ? "" : ",") << '"' << name << "\":" << value;
  first = false;
}

std::string Cell(const LevelTileData& t) {
  std::ostringstream out;
  bool first = true;
  out << '{';
  // TileType 0 (Color) is still written: a bare {} reads the same but says
  // nothing to a reader of the file.
  out << "\"TileType\":" << ToInt(t.TileType);
  first = false;
  // At most one of these four tests holds, so values left in the fields of other kinds are not
  // written. A Color cell with colour number 2 and slot number 0 gives
  // {"TileType":0,"ColorTileType":2}.
  if (t.TileType == TileType::Color) Field(out, "ColorTileType", ToInt(t.ColorTileType), first);
  if (t.TileType == TileType::RandomColor) Field(out, "RandomColorTileType", ToInt(t.RandomColorTileType), first);
  if (t.TileType == TileType::Blocker) Field(out, "BlockerType", ToInt(t.BlockerType), first);
  if (t.TileType == TileType::Collectible) Field(out, "CollectibleType", ToInt(t.CollectibleType), first);
  Field(out, "SlotType", ToInt(t.SlotType), first);
  out << '}';
  return out.str();
}

// Unlike a cell, a goal writes its numbers even when they are 0. A score goal has no kind to name,
// so it carries only Type and Amount.
std::string Goal(const LevelGoalData& g) {
  std::ostringstream out;
  out << "{\"Type\": " << ToInt(g.Type);
  switch (g.Type) {
    case GoalType::CollectTiles:
      out << ", \"ColorTileType\": " << ToInt(g.ColorTileType);
      break;
    case GoalType::CollectRandomTiles:
      out << ", \"RandomColorTileType\": " << ToInt(g.RandomColorTileType);
      break;
    case GoalType::CollectSlots:
      out << ", \"SlotType\": " << ToInt(g.SlotType);
      break;
    case GoalType::CollectBlockers:
      out << ", \"BlockerType\": " << ToInt(g.BlockerType);
      break;
    case GoalType::CollectCollectibles:
      out << ", \"CollectibleType\": " << ToInt(g.CollectibleType);
      break;
    case GoalType::CollectScores:
      break;
  }
  out << ", \"Amount\": " << g.Amount << '}';
  return out.str();
}

}  // namespace

std::string WriteLevelJson(const LevelData& l) {
  std::ostringstream out;
  out << "{\n";
  out << "  \"Width\": " << l.Width << ",\n";
  out << "  \"Height\": " << l.Height << ",\n";
  out << "  \"Moves\": " << l.Moves << ",\n";
  out << "  \"Star1Score\": " << l.Star1Score << ",\n";
  out << "  \"Star2Score\": " << l.Star2Score << ",\n";
  out << "  \"Star3Score\": " << l.Star3Score << ",\n";
  out << "  \"IsCrusherAvailable\": " << Bool(l.IsCrusherAvailable) << ",\n";
  out << "  \"IsBombAvailable\": " << Bool(l.IsBombAvailable) << ",\n";
  out << "  \"IsSwapAvailable\": " << Bool(l.IsSwapAvailable) << ",\n";
  out << "  \"IsColorBombAvailable\": " << Bool(l.IsColorBombAvailable) << ",\n";
  out << "  \"EndGameAward\": " << Bool(l.EndGameAward) << ",\n";
  out << "  \"IsArrowDown\": " << Bool(l.IsArrowDown) << ",\n";
  out << "  \"Tiles\": [";
  // Falls back to 1 because `i % width` below would divide by zero. With width 3 and 7 cells,
  // breaks come before cells 3 and 6, giving rows of 3, 3 and 1.
  const size_t width = l.Width > 0 ? static_cast<size_t>(l.Width) : 1;
  for (size_t i = 0; i < l.Tiles.size(); ++i) {
    out << (i == 0 ? "\n    " : i % width == 0 ? ",\n    " : ", ") << Cell(l.Tiles[i]);
  }
  out << (l.Tiles.empty() ? "],\n" : "\n  ],\n");
  out << "  \"Goals\": [";
  for (size_t i = 0; i < l.Goals.size(); ++i) out << (i == 0 ? "\n    " : ",\n    ") << Goal(l.Goals[i]);
  out << (l.Goals.empty() ? "],\n" : "\n  ],\n");
  out << "  \"AvailableColors\": [";
  for (size_t i = 0; i < l.AvailableColors.size(); ++i) out << (i ? ", " : "") << ToInt(l.AvailableColors[i]);
  out << "]\n}\n";
  return out.str();
}

bool WriteLevelFile(const LevelData& level, const std::string& path) {
  // Binary mode keeps each "\n" as one byte on every platform.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << WriteLevelJson(level);
  // Closing flushes the buffered text, so the one test below covers a failed open, write or flush.
  f.close();
  if (!f) {
    fw::log::Error(path + ": cannot write the level file");
    return false;
  }
  return true;
}

}  // namespace game
