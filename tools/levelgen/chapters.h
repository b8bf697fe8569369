// The plan of the level run: chapters that each bring in one element, what
// every level of a chapter holds, and the designed win rate of the casual
// player per level.
#pragma once
#include <string>
#include <vector>

namespace levelgen {

enum class Element {
  Chains,  // plain fruit, colour goals
  Shapes,  // holes and shaped boards
  Ice,
  ThickIce,
  CoveredIce,
  Stone,
  HardStone,
  Wood,
  HardWood,
  Jam,
  Vines,
  Cage,
  Jelly,
  Cake,
  Cupcake,
  Donut,
  Crusher,
  Bomb,
  Swap,
  ColorBomb,  // powerups
  Score,      // score goals
  TwoGoals,
  ThreeGoals,
  Finale,  // mixes
};

const char* ElementName(Element e);
bool IsPowerup(Element e);
// Elements that put something on the board (the ones a level can combine).
bool IsBoardElement(Element e);

struct Chapter {
  Element element;
  std::string title;
  int first = 0;  // first level
  int count = 0;  // levels in the chapter
};

const std::vector<Chapter>& Chapters();
const Chapter& ChapterOf(int level);
// The board elements introduced before or with this level's chapter.
std::vector<Element> ElementsKnownAt(int level);
// Powerups open from their chapter on.
std::vector<Element> PowerupsOpenAt(int level);

// Designed casual win rate (0..1): high at the start, waves of ten that
// rise to a hard level on every tenth, a breather after each, easing over
// the run, never under 0.30.
double DesignedWinRate(int level);
bool IsHardLevel(int level);

}  // namespace levelgen
