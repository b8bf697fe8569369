/*
 * Lays out the level run from one ordered table of elements and chapter lengths, and answers what
 * a level number implies: its chapter, the elements and powerups met by then, and its target win
 * rate. The lookups scan the built list from the front, so the table's order decides both the
 * first levels and the order of results. The win rate reads the same list, so a longer chapter
 * moves the easy openings of those after it.
 */
#include "chapters.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

const char* ElementName(Element e) {
  switch (e) {
    case Element::Chains:
      return "chains";
    case Element::Shapes:
      return "shaped boards";
    case Element::Ice:
      return "ice";
    case Element::ThickIce:
      return "thick ice";
    case Element::CoveredIce:
      return "covered ice";
    case Element::Stone:
      return "stone";
    case Element::HardStone:
      return "hard stone";
    case Element::Wood:
      return "wood";
    case Element::HardWood:
      return "hard wood";
    case Element::Jam:
      return "jam";
    case Element::Vines:
      return "vines";
    case Element::Cage:
      return "cages";
    case Element::Jelly:
      return "jelly";
    case Element::Cake:
      return "cake";
    case Element::Cupcake:
      return "cupcake";
    case Element::Donut:
      return "donut";
    case Element::Crusher:
      return "crusher";
    case Element::Bomb:
      return "bomb";
    case Element::Swap:
      return "swap";
    case Element::ColorBomb:
      return "colour bomb";
    case Element::Score:
      return "score goals";
    case Element::TwoGoals:
      return "two goals";
    case Element::ThreeGoals:
      return "three goals";
    case Element::Finale:
      return "finale";
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // element lacks a name.
  return "?";
}

bool IsPowerup(Element e) {
  return e == Element::Crusher || e == Element::Bomb || e == Element::Swap || e == Element::ColorBomb;
}

// A new enum value counts as no board element until it gets a case here, and ElementsKnownAt
// leaves it out.
bool IsBoardElement(Element e) {
  switch (e) {
    case Element::Ice:
    case Element::ThickIce:
    case Element::CoveredIce:
    case Element::Stone:
    case Element::HardStone:
    case Element::Wood:
    case Element::HardWood:
    case Element::Jam:
    case Element::Vines:
    case Element::Cage:
    case Element::Jelly:
    case Element::Cake:
    case Element::Cupcake:
    case Element::Donut:
      return true;
    default:
      return false;
  }
}

const std::vector<Chapter>& Chapters() {
  // Built once, on the first call, which C++ guards against concurrent callers; returned
  // references stay valid afterwards.
  static const std::vector<Chapter> chapters = [] {
    const std::vector<std::pair<Element, int>> plan{
        {Element::Chains, 10},     {Element::Shapes, 10},   {Element::Ice, 20},        {Element::Stone, 20},
        {Element::Crusher, 15},    {Element::Cake, 25},     {Element::ThickIce, 25},   {Element::Wood, 25},
        {Element::Bomb, 20},       {Element::Vines, 25},    {Element::HardStone, 25},  {Element::Cupcake, 25},
        {Element::Jam, 25},        {Element::Swap, 20},     {Element::Cage, 25},       {Element::Jelly, 25},
        {Element::HardWood, 25},   {Element::Donut, 25},    {Element::ColorBomb, 20},  {Element::Score, 25},
        {Element::CoveredIce, 25}, {Element::TwoGoals, 40}, {Element::ThreeGoals, 50}, {Element::Finale, 50},
    };
    std::vector<Chapter> out;
    int first = 1;
    for (const auto& [e, n] : plan) {
      std::string title = ElementName(e);
      title[0] = static_cast<char>(title[0] - 'a' + 'A');
      out.push_back({e, title, first, n});
      // Chapters join without gaps: 10 and 10 levels put ice at 21, and its 20 put stone at 41.
      // The counts add up to 600.
      first += n;
    }
    return out;
  }();
  return chapters;
}

const Chapter& ChapterOf(int level) {
  const auto& all = Chapters();
  for (const Chapter& c : all)
    if (level >= c.first && level < c.first + c.count) return c;
  // Levels outside the plan, such as 0 or 601, get the last chapter.
  return all.back();
}

// Counts the level's own chapter, in plan order: level 40 gives ice, level 41 gives ice and stone.
std::vector<Element> ElementsKnownAt(int level) {
  std::vector<Element> out;
  for (const Chapter& c : Chapters())
    if (c.first <= level && IsBoardElement(c.element)) out.push_back(c.element);
  return out;
}

std::vector<Element> PowerupsOpenAt(int level) {
  std::vector<Element> out;
  for (const Chapter& c : Chapters())
    if (c.first <= level && IsPowerup(c.element)) out.push_back(c.element);
  return out;
}

bool IsHardLevel(int level) { return level >= 20 && level % 10 == 0; }

double DesignedWinRate(int level) {
  if (level <= 5) return 0.97;
  // A chapter's first level teaches its element with a tutorial: easy.
  for (const Chapter& c : Chapters())
    if (c.first == level) return 0.95;
  // The run eases from 0.93 to 0.55 along a gentle curve.
  const double t = std::clamp((level - 5) / 595.0, 0.0, 1.0);
  // Level 30 has t = 25/595, about 0.042, and a base near 0.89; level 600 has t = 1 and 0.55.
  const double base = 0.93 - 0.38 * std::pow(t, 0.7);
  // Within a wave of ten: a breather after the hard level, then rising to
  // the next hard level on the tenth. The hard dip deepens over the first
  // sixty levels.
  static const double wave[10] = {-0.20, 0.10, 0.07, 0.05, 0.03, 0.01, -0.01, -0.03, -0.05, -0.08};
  const int p = level % 10;
  double offset = wave[p];
  // Level 30 takes half the dip, -0.10, and ends near 0.79.
  if (p == 0 && level < 60) offset *= level / 60.0;
  const double rate = base + offset;
  // Level 31 would reach about 0.99 and is cut to 0.97.
  return std::clamp(rate, 0.30, 0.97);
}

}  // namespace levelgen
