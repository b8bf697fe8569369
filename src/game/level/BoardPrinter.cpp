/*
 * Renders a running session as plain text. Token classifies one cell by the components on its
 * entity and adds a suffix for the slot under it; Tokens applies that to the whole board, and
 * Board pads the results into aligned rows. Goals and Status print the progress beside it. Nothing
 * is cached, so each call shows the session as it stands.
 */
#include "game/level/BoardPrinter.h"

#include <algorithm>
#include <sstream>

#include "game/board/LevelCreationSystem.h"
#include "game/board/Views.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/Grid.h"

namespace game {

namespace {
// Indexed by the numeric colour value, so the letters must stay in enum order.
const char* kFruit = "ROYGBP";

std::string BoosterMark(BoosterType b) {
  switch (b) {
    case BoosterType::Horizontal:
      return "h";
    case BoosterType::Vertical:
      return "v";
    case BoosterType::DiagonalLeft:
      return "l";
    case BoosterType::DiagonalRight:
      return "r";
    case BoosterType::Cross:
      return "+";
    case BoosterType::Star:
      return "*";
    // A fruit without a special booster gets no suffix.
    default:
      return "";
  }
}

std::string BlockerToken(BlockerType b) {
  switch (b) {
    case BlockerType::Stone:
      return "S1";
    case BlockerType::Stone2:
      return "S2";
    case BlockerType::Stone3:
      return "S3";
    case BlockerType::Wood:
      return "W1";
    case BlockerType::Wood2:
      return "W2";
    case BlockerType::Wood3:
      return "W3";
    case BlockerType::Jam:
      return "J";
    default:
      // Blocker types without a token of their own share this one.
      return "X";
  }
}

std::string SlotToken(SlotType s) {
  switch (s) {
    // The combined ice types print only their layer count, because the covering half already shows
    // as a prefix on the fruit.
    case SlotType::Ice:
    case SlotType::Ice_Vines:
    case SlotType::Ice_Cage:
    case SlotType::Ice_Jelly:
      return "i1";
    case SlotType::Ice2:
    case SlotType::Ice_Vines2:
    case SlotType::Ice_Cage2:
    case SlotType::Ice_Jelly2:
      return "i2";
    case SlotType::Ice3:
    case SlotType::Ice_Vines3:
    case SlotType::Ice_Cage3:
    case SlotType::Ice_Jelly3:
      return "i3";
    case SlotType::Jelly2:
      return "j2";
    case SlotType::Jelly3:
      return "j3";
    default:
      return "";
  }
}
// The resolved colour matters only for random-colour goals, whose level data does not name the
// final colour; callers pass the entry's colorTileType.
std::string GoalTargetName(const LevelGoalData& d, ColorTileType resolved) {
  switch (d.Type) {
    case GoalType::CollectTiles:
      return std::string(ToString(d.ColorTileType));
    case GoalType::CollectRandomTiles:
      return std::string(ToString(resolved));
    case GoalType::CollectSlots:
      return std::string(ToString(d.SlotType));
    case GoalType::CollectBlockers:
      return std::string(ToString(d.BlockerType));
    case GoalType::CollectCollectibles:
      return std::string(ToString(d.CollectibleType));
    default:
      return "score";
  }
}
}  // namespace

std::string BoardPrinter::Token(GameSession& session, int i) {
  LevelCreationSystem* board = session.Board();
  if (!board || !board->TileEntities.InRange(i)) return "?";
  fw::ecs::World& w = session.World();
  fw::ecs::Entity e = board->TileEntities[i];
  std::string t;
  // The order of these tests matters. Null and destroyed handles must be sorted out before
  // components are read, and TileData comes before BlockerData because a fruit can carry a blocker
  // mark and should still print as a fruit.
  if (e.IsNull()) {
    t = ".";
  } else if (!w.Exists(e)) {
    t = "x";  // a destroyed entity's handle left in the board
  } else if (w.Has<HoleSlotData>(e)) {
    // Both kinds of hole carry HoleSlotData; the one drawn with an image also has a TilePosition.
    t = w.Has<TilePosition>(e) ? "%" : "#";
  } else if (auto* td = w.TryGet<TileData>(e)) {
    if (td->VinesType == VinesCageType::Vines) t += "v";
    if (td->VinesType == VinesCageType::Cage) t += "c";
    if (td->VinesType == VinesCageType::Jelly) t += "j";
    int c = static_cast<int>(td->Type);
    // The range check keeps an unexpected colour value from reading past the six letters.
    t += (c >= 0 && c < 6) ? std::string(1, kFruit[c]) : "?";
    if (auto* b = w.TryGet<BoosterData>(e)) t += BoosterMark(b->Type);
  } else if (auto* bd = w.TryGet<BlockerData>(e)) {
    t = BlockerToken(bd->Type);
  } else if (auto* cd = w.TryGet<CollectibleData>(e)) {
    t = cd->Type == CollectibleType::Cake ? "C" : cd->Type == CollectibleType::Cupcake ? "K" : "D";
  } else {
    t = "?";
  }
  // The slot is independent of the cell's content, so it is added to any token, even an empty
  // cell's. A red fruit in vines with a horizontal booster over two layers of ice reads "vRh/i2".
  if (i < static_cast<int>(board->Slots.size()) && board->Slots[i])
    if (auto* slot = board->Slots[i]->GetComponent<Slot>()) {
      std::string s = SlotToken(slot->Type);
      if (!s.empty()) t += "/" + s;
    }
  return t;
}

std::vector<std::string> BoardPrinter::Tokens(GameSession& session) {
  std::vector<std::string> out;
  LevelCreationSystem* board = session.Board();
  if (!board) return out;
  for (int i = 0; i < board->TileEntities.Length(); ++i) out.push_back(Token(session, i));
  return out;
}

std::string BoardPrinter::Board(GameSession& session) {
  LevelCreationSystem* board = session.Board();
  if (!board || board->Width <= 0) return "(no board)\n";
  std::vector<std::string> tokens = Tokens(session);
  size_t width = 1;
  // The widest token sets the column width, so the padding below, width minus token size, cannot
  // go below zero. With a widest token of 6, "R" gets 5 spaces.
  for (auto& t : tokens) width = std::max(width, t.size());
  std::ostringstream out;
  for (int y = 0; y < board->Height; ++y) {
    for (int x = 0; x < board->Width; ++x) {
      const std::string& t = tokens[static_cast<size_t>(FlatIndex(x, y, board->Width))];
      out << (x ? " " : "  ") << t << std::string(width - t.size(), ' ');
    }
    out << "\n";
  }
  return out.str();
}

std::string BoardPrinter::Goals(GameSession& session) {
  std::ostringstream out;
  for (const GoalEntry& e : session.Goals().Entries()) {
    const LevelGoalData& d = e.goal.Data();
    // Prints the level's own description of the goal, then the resolved target, then the live
    // amount still to go.
    out << "  goal: " << d.ToString() << " (" << GoalTargetName(d, e.colorTileType) << "): " << e.goal.Amount()
        << " left" << (e.goal.IsCompleted() ? ", done" : "") << "\n";
  }
  return out.str();
}

std::string BoardPrinter::Status(GameSession& session) {
  std::ostringstream out;
  // A negative move count is shown as 0.
  out << "  score " << session.Score() << ", moves left " << std::max(0, session.MovesLeft()) << "\n";
  return out.str();
}

std::string BoardPrinter::Legend() {
  // This text is written by hand, so a token changed in the helpers above has to be changed here
  // as well.
  return "Board legend, one token per cell:\n"
         "  R O Y G B P  fruit of colour 1..6 (red, orange, yellow, green, blue, purple)\n"
         "  suffix h v l r + *  booster: horizontal, vertical, diagonal-left, diagonal-right, cross, star\n"
         "  prefix v c j  the fruit is covered by vines, a cage or jelly\n"
         "  S1 S2 S3  stone of strength 1..3;  W1 W2 W3  wood;  J  jam\n"
         "  C K D  cake, cupcake, donut\n"
         "  #  hole;  %  hole shown with the hole image;  .  empty cell\n"
         "  x  a destroyed entity's handle left in the cell (a fault, never in a sound board)\n"
         "  /i1 /i2 /i3  ice of 1..3 layers under the cell;  /j2 /j3  the other jelly slots\n";
}

}  // namespace game
