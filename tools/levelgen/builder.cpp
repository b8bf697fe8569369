/*
 * Builds one level from its number, variant and seed: elements, board, colours, placement, goals,
 * powerups and, for a chapter's first level, a tutorial chain. One random generator feeds the
 * choices in a fixed order, so the same arguments give the same level, and a draw added or moved
 * changes what follows it. Later steps read the tiles that earlier ones left: covers go on the
 * fruit that blockers and collectibles spared, and goal amounts come from the cells really filled.
 */
#include "builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/base/random.h"
#include "game/model/SlotGroups.h"
#include "shapes.h"

namespace levelgen {

using game::BlockerType;
using game::CollectibleType;
using game::GoalType;
using game::LevelGoalData;
using game::LevelTileData;
using game::SlotType;
using game::TileType;

namespace {

enum class Kind { Cover, Blocker, Collectible };

// Whatever is not listed counts as a cover, so a new blocker or collectible has to be added here
// or it will be placed as a cover.
Kind KindOf(Element e) {
  switch (e) {
    case Element::Stone:
    case Element::HardStone:
    case Element::Wood:
    case Element::HardWood:
    case Element::Jam:
      return Kind::Blocker;
    case Element::Cake:
    case Element::Cupcake:
    case Element::Donut:
      return Kind::Collectible;
    default:
      return Kind::Cover;
  }
}

// Distance to the nearer side edge. Mirrored columns get the same value: at width 7, columns 1 and
// 5 both give 1.
int Side(int x, int w) { return std::min(x, w - 1 - x); }

// Orders the free cells by a pattern; mirror pairs share a key, so taking
// cells in this order keeps the board symmetric.
std::vector<std::vector<int>> PatternGroups(const std::string& pattern, const std::vector<int>& free, int w, int h,
                                            fw::Rng& rng) {
  // The map is sorted, so groups come out by rising key and low keys are filled first. The second
  // part of the key keeps cells of different columns apart even when their pattern keys are equal.
  std::map<std::pair<long, int>, std::vector<int>> groups;  // (key, left column) -> cells
  const int cx2 = w - 1, cy2 = h - 1;
  // The upper bound of Range is not included. Width 7 gives column 1 or 2, width 9 gives 1 to 3.
  // The draw is made for any pattern, though only "columns" uses it, so it is part of the random
  // sequence either way.
  const int colA = 1 + rng.Range(0, std::max(1, w / 2 - 1));
  for (int c : free) {
    const int x = c % w, y = c / w, s = Side(x, w);
    // Distances from the centre are doubled to stay whole numbers. At width 8 the centre lies
    // between columns 3 and 4, and both get dx = 1.
    const int dx = std::abs(2 * x - cx2), dy = std::abs(2 * y - cy2);
    long key = 0;
    if (pattern == "bottom")
      key = (h - y) * 100L + s;
    else if (pattern == "top")
      key = y * 100L + s;
    else if (pattern == "centre")
      key = (dx * dx + dy * dy) * 10L + y;
    else if (pattern == "edges")
      key = std::min(s, std::min(y, h - 1 - y)) * 100L + y;
    else if (pattern == "checker")
      key = ((x + y) % 2) * 100000L + (dx * dx + dy * dy) * 10L + y;
    else if (pattern == "columns")
      key = (s == colA ? 0 : s == 0 ? 1 : 2) * 100000L + std::abs(s - colA) * 1000L + (h - y);
    else if (pattern == "diagonal")
      key = std::abs(s * (h - 1) - (h - 1 - y) * (w / 2)) * 10L + y;
    else if (pattern == "rows")
      key = (y % 3 == 1 ? 0 : 1) * 100000L + (h - y) * 100L + s;
    else if (pattern == "middle")
      key = dy * 100L + (s % 2) * 10L + dx;
    groups[{key, s}].push_back(c);
  }
  std::vector<std::vector<int>> out;
  for (auto& [k, cells] : groups) out.push_back(cells);
  return out;
}

// Groups are taken whole, so the result can be larger than asked: a count of 5 over pairs returns
// 6 cells. It is smaller when the groups run out. Callers have to use the size of the result.
std::vector<int> TakeCells(const std::vector<std::vector<int>>& groups, int count) {
  std::vector<int> out;
  for (const auto& g : groups) {
    if (static_cast<int>(out.size()) >= count) break;
    out.insert(out.end(), g.begin(), g.end());
  }
  return out;
}

// The bounds 7 and 8 are the lengths of the two lists and must change along with them.
const char* PickPattern(Kind k, fw::Rng& rng) {
  static const char* covers[] = {"bottom", "centre", "edges", "checker", "diagonal", "rows", "middle", "columns"};
  static const char* blockers[] = {"columns", "middle", "rows", "edges", "checker", "diagonal", "centre"};
  if (k == Kind::Blocker) return blockers[rng.Range(0, 7)];
  return covers[rng.Range(0, 8)];
}

LevelGoalData Goal(GoalType t, int amount) {
  LevelGoalData g;
  g.Type = t;
  g.Amount = amount;
  return g;
}

}  // namespace

BuiltLevel BuildLevel(int number, int variant, uint64_t seed) {
  fw::Rng rng;
  // Number and seed go into the first value and the variant into the second, so another variant of
  // the same level gets its own draws.
  rng.Seed(seed * 1000003ULL + static_cast<uint64_t>(number), 0x1e7e1ULL + static_cast<uint64_t>(variant) * 2);
  const Chapter& ch = ChapterOf(number);
  const int k = number - ch.first;
  const bool opener = k == 0;
  // Runs from 0 at the first level of the chapter to 1 at the last. A chapter of one level would
  // divide by zero, hence the test.
  const double progress = ch.count > 1 ? static_cast<double>(k) / (ch.count - 1) : 0.0;
  const int wavePos = number % 10;
  BuiltLevel out;
  game::LevelData& l = out.level;
  l.Name = std::to_string(number);

  // Elements on the board.
  std::vector<Element> known = ElementsKnownAt(number);
  std::vector<Element> earlier;
  for (Element e : known)
    if (e != ch.element) earlier.push_back(e);
  // Draws without putting back, so no element comes twice. The result is shorter than n when few
  // earlier elements exist, which is why callers look at the size they got.
  auto pickEarlier = [&](int n) {
    std::vector<Element> pool = earlier, picked;
    for (int i = 0; i < n && !pool.empty(); ++i) {
      const int j = rng.Range(0, static_cast<int>(pool.size()));
      picked.push_back(pool[static_cast<size_t>(j)]);
      pool.erase(pool.begin() + j);
    }
    return picked;
  };
  bool colourGoal = false, scoreGoal = false;
  std::vector<Element>& els = out.elements;
  if (ch.element == Element::Chains || ch.element == Element::Shapes) {
    colourGoal = true;
  } else if (IsPowerup(ch.element)) {
    if (opener)
      colourGoal = true;
    else {
      // The comparison adds 1 in one case out of three, so this asks for one element or sometimes
      // two.
      els = pickEarlier(1 + (rng.Range(0, 3) == 0));
      if (rng.Range(0, 4) == 0) colourGoal = true;
    }
  } else if (ch.element == Element::Score) {
    scoreGoal = true;
    if (!opener && rng.Range(0, 2) == 0) els = pickEarlier(1);
  } else if (ch.element == Element::TwoGoals) {
    // One time in three a single element is asked for, and the colour goal then stands in for the
    // second. The same happens when too few earlier elements are known.
    els = pickEarlier(rng.Range(0, 3) == 0 ? 1 : 2);
    if (els.size() < 2) colourGoal = true;
  } else if (ch.element == Element::ThreeGoals) {
    els = pickEarlier(rng.Range(0, 2) == 0 ? 2 : 3);
    if (els.size() < 3) colourGoal = true;
  } else if (ch.element == Element::Finale) {
    const int n = 1 + rng.Range(0, 3);
    els = pickEarlier(n);
    if (rng.Range(0, 4) == 0 && els.size() < 3) colourGoal = true;
  } else {
    // The chapter's element goes in first, so when a second collectible is drawn the filter below
    // keeps the chapter's own.
    els.push_back(ch.element);
    if (k >= 3) {
      // Out of 20 values, 9 add nothing, 8 add one earlier element and 3 add two. The first three
      // levels of the chapter show the new element alone.
      const int r = rng.Range(0, 20);
      const int extra = r < 9 ? 0 : r < 17 ? 1 : 2;
      std::vector<Element> more = pickEarlier(extra);
      els.insert(els.end(), more.begin(), more.end());
    }
  }
  // One collectible kind at most, and not two cover kinds that fight for
  // the same look (thick ice with ice is only more ice).
  {
    std::vector<Element> kept;
    bool collectible = false;
    for (Element e : els) {
      if (KindOf(e) == Kind::Collectible && collectible) continue;
      // The test looks at the full list and not at what was kept so far, so the weaker kind is
      // dropped whichever of the two comes first.
      if ((e == Element::Ice && std::count(els.begin(), els.end(), Element::ThickIce)) ||
          (e == Element::Stone && std::count(els.begin(), els.end(), Element::HardStone)) ||
          (e == Element::Wood && std::count(els.begin(), els.end(), Element::HardWood)))
        continue;
      collectible = collectible || KindOf(e) == Kind::Collectible;
      kept.push_back(e);
    }
    els = kept;
  }

  // Board size and shape.
  int w = 7, h = 8;
  std::string shape = "full";
  if (ch.element == Element::Chains) {
    // The first three levels are 6 x 6, the next four 7 x 7 and the rest 7 x 8.
    w = k < 3 ? 6 : 7;
    h = k < 3 ? 6 : k < 7 ? 7 : 8;
  } else if (opener) {
    w = 7;
    h = 7;
    if (ch.element == Element::Shapes) shape = "octagon";
  } else {
    static const int widths[] = {7, 8, 9};
    w = widths[rng.Range(0, 3)];
    // Width 7 or 8 gives a height of 8 or 9, and width 9 gives 9.
    h = std::min(9, std::max(w, 8) + rng.Range(0, 2));
    if (ch.element == Element::Finale || ch.element == Element::ThreeGoals) h = 9;
    // The Shapes chapter walks through the names in turn and skips index 0: with five names, k = 1
    // to 5 uses 2, 3, 4, 1, 2. Other chapters draw any name three times in four and otherwise keep
    // the full board.
    const auto& names = ShapeNames();
    if (ch.element == Element::Shapes)
      shape = names[static_cast<size_t>(1 + k % (names.size() - 1))];
    else if (rng.Range(0, 4) != 0)
      shape = names[static_cast<size_t>(rng.Range(0, static_cast<int>(names.size())))];
  }
  out.shape = shape;
  l.Width = w;
  l.Height = h;
  const Shape mask = MakeShape(shape, w, h);
  // Tiles are stored row by row, so cell (x, y) is at y * w + x. The rest of the function relies
  // on this.
  l.Tiles.assign(static_cast<size_t>(w * h), LevelTileData{});
  for (int i = 0; i < w * h; ++i) {
    // A hole inside the board shows its picture; one on the rim is simply no cell.
    const int x = i % w, y = i / w;
    const bool inside = x > 0 && y > 0 && x < w - 1 && y < h - 1;
    l.Tiles[static_cast<size_t>(i)].TileType =
        mask.holes[static_cast<size_t>(i)] ? (inside ? TileType::HoleImage : TileType::Hole) : TileType::Random;
  }
  // Now and then the top row starts empty and the first refill drops it in.
  if (!opener && (ch.element == Element::Shapes || ch.element == Element::Finale) && rng.Range(0, 4) == 0)
    for (int x = 0; x < w; ++x)
      if (l.Tiles[static_cast<size_t>(x)].TileType == TileType::Random)
        l.Tiles[static_cast<size_t>(x)].TileType = TileType::Empty;

  // Colours: four while the player learns, five after, six now and then
  // on the hard levels of the second half.
  int colours = 5;
  // From 41 to 120 the last digit decides: 43 gets four colours, 47 and 50 get five. Six need a
  // multiple of ten above 300, at least 64 cells and a lucky draw.
  if (number <= 40 || opener)
    colours = 4;
  else if (number <= 120)
    colours = wavePos >= 6 || wavePos == 0 ? 5 : 4;
  else if (number > 300 && wavePos == 0 && w * h >= 64 && rng.Range(0, 2) == 0)
    colours = 6;
  {
    std::vector<game::ColorTileType> all;
    for (int c = 0; c < 6; ++c) all.push_back(static_cast<game::ColorTileType>(c));
    // Removing colours from the full list leaves the rest distinct and in their enum order. The
    // bound shrinks with the list.
    for (int i = 0; i < 6 - colours; ++i) all.erase(all.begin() + rng.Range(0, static_cast<int>(all.size())));
    l.AvailableColors = all;
  }

  // How much of each element: grows through the chapter, with a spread.
  // Later variants of a level hold less: a variant is made again when the
  // one before was too much for the casual player.
  const double ease = std::max(0.4, 1.0 - 0.15 * variant);
  // Halfway through a chapter the base is 0.55, so the draw gives about 0.45 to 0.65; variant 2
  // brings that down to about 0.32 to 0.46.
  const double amount = std::clamp(((opener ? 0.25 : 0.3 + 0.5 * progress) + rng.Range(-0.1f, 0.1f)) * ease, 0.05, 1.0);
  // Reads the tiles as they are at the time of the call, so cells used by earlier elements are
  // left out. For covers, a cell that already has one is left out as well, so two covers never
  // land on the same cell.
  auto freeCells = [&](bool forCover) {
    std::vector<int> f;
    for (int i = 0; i < w * h; ++i) {
      const LevelTileData& t = l.Tiles[static_cast<size_t>(i)];
      if (t.TileType == TileType::Random && (!forCover || t.SlotType == SlotType::Normal)) f.push_back(i);
    }
    return f;
  };
  // Counted before anything is placed. The shares below refer to this number and don't shrink as
  // elements go in.
  const int fruitCells = static_cast<int>(freeCells(false).size());
  std::vector<int> featureCells;  // where the chapter's element went
  std::vector<LevelGoalData> goals;
  // Blockers first, then collectibles, then covers over the fruit left.
  std::vector<Element> ordered = els;
  // Blockers and collectibles replace the fruit in a cell, so covers must wait until those are
  // settled. The stable sort keeps the drawn order within a kind.
  std::stable_sort(ordered.begin(), ordered.end(), [](Element a, Element b) {
    auto rank = [](Element e) { return KindOf(e) == Kind::Blocker ? 0 : KindOf(e) == Kind::Collectible ? 1 : 2; };
    return rank(a) < rank(b);
  });
  // With several elements each gets three quarters of its usual amount, so that the board isn't
  // crowded.
  const double share = els.size() > 1 ? 0.75 : 1.0;
  for (Element e : ordered) {
    const Kind kind = KindOf(e);
    std::vector<int> placed;
    if (kind == Kind::Collectible) {
      // On the top cell of columns with a long way down, in mirror pairs.
      const int n = std::clamp(static_cast<int>(std::lround(3 + 5 * amount * share)), 2, 8);
      std::vector<std::pair<int, int>> columns;  // (preference, column)
      for (int x = 0; x < w; ++x) {
        // The first cell that is not a rim hole decides: it must be fruit in the upper half, or
        // the column is dropped. Below it only fruit cells count, and at least three are needed
        // for a worthwhile drop.
        int top = -1, below = 0;
        for (int y = 0; y < h; ++y) {
          const TileType t = l.Tiles[static_cast<size_t>(y * w + x)].TileType;
          if (t == TileType::Hole) continue;
          if (top < 0) {
            if (t == TileType::Random && y < h / 2)
              top = y;
            else
              break;
          } else if (t == TileType::Random)
            ++below;
        }
        // Columns nearer the centre sort first. Neighbouring distances differ by at least 20 after
        // scaling and the random part is at most 4, so it only decides which column of a mirror
        // pair comes first.
        if (top >= 0 && below >= 3) columns.push_back({std::abs(2 * x - (w - 1)) * 10 + rng.Range(0, 5), x});
      }
      std::sort(columns.begin(), columns.end());
      for (const auto& [pref, x] : columns) {
        if (static_cast<int>(placed.size()) >= n) break;
        for (int y = 0; y < h; ++y) {
          LevelTileData& t = l.Tiles[static_cast<size_t>(y * w + x)];
          if (t.TileType == TileType::Hole) continue;
          t.TileType = TileType::Collectible;
          t.CollectibleType = e == Element::Cake      ? CollectibleType::Cake
                              : e == Element::Cupcake ? CollectibleType::Cupcake
                                                      : CollectibleType::Donut;
          placed.push_back(y * w + x);
          break;
        }
      }
      // If no column fits, there is no goal either; a goal without pieces on the board could not
      // be reached.
      if (!placed.empty()) {
        LevelGoalData g = Goal(GoalType::CollectCollectibles, static_cast<int>(placed.size()));
        g.CollectibleType = l.Tiles[static_cast<size_t>(placed[0])].CollectibleType;
        goals.push_back(g);
      }
    } else {
      // Blockers take 10 to 30 percent of the fruit cells and covers 25 to 70. With 56 cells,
      // amount 0.5 and share 0.75, that is 8 blockers or 20 covers.
      const double frac = kind == Kind::Blocker ? 0.10 + 0.20 * amount : 0.25 + 0.45 * amount;
      const int n = std::max(2, static_cast<int>(std::lround(fruitCells * frac * share)));
      const std::vector<int> free = freeCells(kind == Kind::Cover);
      placed = TakeCells(PatternGroups(PickPattern(kind, rng), free, w, h, rng), n);
      // With no free cells left the element is skipped, along with its goal.
      if (placed.empty()) continue;
      // Stronger kinds: a share of the cells, in mirror pairs by position.
      auto strong = [&](int cell) {
        // Side gives mirrored cells the same answer, so strong cells are symmetric too. Roughly a
        // third of the cells qualify, and two thirds once the amount passes 0.55.
        const int x = cell % w, y = cell / w;
        return ((Side(x, w) + y) % 3) < (amount > 0.55 ? 2 : 1);
      };
      GoalType gt = GoalType::CollectSlots;
      LevelGoalData g;
      for (int c : placed) {
        LevelTileData& t = l.Tiles[static_cast<size_t>(c)];
        switch (e) {
          case Element::Ice:
            t.SlotType = SlotType::Ice;
            g.SlotType = SlotType::Ice;
            break;
          case Element::ThickIce:
            // The thickest ice needs an amount above 0.6 and an odd row. Whatever the thickness,
            // the goal names plain Ice, so all these cells share one goal.
            t.SlotType = strong(c) ? (amount > 0.6 && (c / w) % 2 ? SlotType::Ice3 : SlotType::Ice2) : SlotType::Ice;
            g.SlotType = SlotType::Ice;
            break;
          case Element::CoveredIce: {
            // Each level of the chapter shows one kind of cover over ice.
            static const SlotType kinds[9] = {SlotType::Ice_Vines,  SlotType::Ice_Cage,  SlotType::Ice_Jelly,
                                              SlotType::Ice_Vines2, SlotType::Ice_Cage2, SlotType::Ice_Jelly2,
                                              SlotType::Ice_Vines3, SlotType::Ice_Cage3, SlotType::Ice_Jelly3};
            // Here kind is the slot type and hides the outer variable of that name. The fifth
            // level of the chapter has index 4 and gets Ice_Cage2.
            const SlotType kind = kinds[(number - ch.first) % 9];
            t.SlotType = kind;
            // The goal names the cover alone, without the ice or the cover's strength.
            g.SlotType = game::IsVinesType(kind)  ? SlotType::Vines
                         : game::IsCageType(kind) ? SlotType::Cage
                                                  : SlotType::Jelly;
            break;
          }
          case Element::Vines:
            t.SlotType = SlotType::Vines;
            g.SlotType = SlotType::Vines;
            break;
          case Element::Cage:
            t.SlotType = SlotType::Cage;
            g.SlotType = SlotType::Cage;
            break;
          case Element::Jelly: {
            // Some jelly levels lay the thicker jelly kinds, counted apart.
            const int j = (number - ch.first) % 8;
            t.SlotType = j == 7 ? SlotType::Jelly3 : j == 3 ? SlotType::Jelly2 : SlotType::Jelly;
            // Unlike ice, the goal takes the exact jelly kind that was laid.
            g.SlotType = t.SlotType;
            break;
          }
          case Element::Stone:
          case Element::HardStone:
            t.TileType = TileType::Blocker;
            t.BlockerType = e == Element::HardStone && strong(c)
                                ? (amount > 0.6 && (c / w) % 2 ? BlockerType::Stone3 : BlockerType::Stone2)
                                : BlockerType::Stone;
            gt = GoalType::CollectBlockers;
            g.BlockerType = BlockerType::Stone;
            break;
          case Element::Wood:
          case Element::HardWood:
            t.TileType = TileType::Blocker;
            t.BlockerType = e == Element::HardWood && strong(c)
                                ? (amount > 0.6 && (c / w) % 2 ? BlockerType::Wood3 : BlockerType::Wood2)
                                : BlockerType::Wood;
            gt = GoalType::CollectBlockers;
            g.BlockerType = BlockerType::Wood;
            break;
          case Element::Jam:
            t.TileType = TileType::Blocker;
            t.BlockerType = BlockerType::Jam;
            gt = GoalType::CollectBlockers;
            g.BlockerType = BlockerType::Jam;
            break;
          default:
            break;
        }
      }
      g.Type = gt;
      // The real number of cells, which may differ from n because groups are taken whole.
      g.Amount = static_cast<int>(placed.size());
      goals.push_back(g);
    }
    // The chapter's element always adds its cells. Another element adds them only while the list
    // is empty, so a chapter that places nothing of its own still gives the tutorial something to
    // sit beside.
    if (e == ch.element || featureCells.empty()) featureCells.insert(featureCells.end(), placed.begin(), placed.end());
  }
  // Goals of the kinds that share one count (ice under stone and so on)
  // are merged; the board's own count is the amount.
  {
    std::vector<LevelGoalData> merged;
    for (const LevelGoalData& g : goals) {
      // Covered ice of a vines kind and plain vines both ask for Vines: 6 and 8 cells become one
      // goal of 14. Fields a goal doesn't use keep their defaults and so compare equal.
      auto same = std::find_if(merged.begin(), merged.end(), [&](const LevelGoalData& m) {
        return m.Type == g.Type && m.SlotType == g.SlotType && m.BlockerType == g.BlockerType &&
               m.CollectibleType == g.CollectibleType;
      });
      if (same != merged.end())
        same->Amount += g.Amount;
      else
        merged.push_back(g);
    }
    goals = merged;
  }
  // Fruit under covers still counts here; blockers and collectibles don't.
  const int fruitLeft = static_cast<int>(freeCells(false).size());
  // A board where nothing could be placed falls back to a colour goal, so there is always
  // something to reach.
  if (colourGoal || (goals.empty() && !scoreGoal)) {
    LevelGoalData g = Goal(GoalType::CollectTiles, 0);
    g.ColorTileType = l.AvailableColors[static_cast<size_t>(rng.Range(0, static_cast<int>(l.AvailableColors.size())))];
    const double perColour = fruitLeft / static_cast<double>(l.AvailableColors.size());
    const double factor = ch.element == Element::Chains ? 2.6 + 0.25 * k : 2.2 + 2.8 * amount;
    // Rounded to a multiple of 5 and at least 10. With 36 fruit and four colours, the first Chains
    // level has 9 per colour times 2.6 = 23.4, which becomes 25.
    g.Amount = std::max(10, static_cast<int>(std::lround(perColour * factor / 5.0)) * 5);
    // Every third such level wants the colour the attempt draws, and shows
    // it as a flower of fruit in the middle of the board.
    if (!opener && number > 5 && number % 3 == 0) {
      g.Type = GoalType::CollectRandomTiles;
      g.RandomColorTileType =
          static_cast<game::RandomColorTileType>(rng.Range(0, static_cast<int>(l.AvailableColors.size())));
      const int cx = w / 2, cy = h / 2;
      const int petals[][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
      for (const auto& pt : petals) {
        int x = cx + pt[0], y = cy + pt[1];
        // Each petal is also set in the mirrored column, which keeps the flower symmetric on even
        // widths. On odd widths the cells repeat, and the second visit changes nothing because the
        // tile is no longer Random.
        for (int xx : {x, w - 1 - x}) {
          LevelTileData& t = l.Tiles[static_cast<size_t>(y * w + xx)];
          if (t.TileType == TileType::Random && t.SlotType == SlotType::Normal) {
            t.TileType = TileType::RandomColor;
            t.RandomColorTileType = g.RandomColorTileType;
          }
        }
      }
    }
    // Put in front so that the cut to three goals below can't remove it.
    goals.insert(goals.begin(), g);
  }
  if (scoreGoal) {
    // Rounded to hundreds: 50 fruit at amount 0.5 gives 50 * 10 * 4 = 2000. Small boards still ask
    // for 500.
    const int target = static_cast<int>(std::lround(fruitLeft * 10 * (2.5 + 3.0 * amount) / 100.0)) * 100;
    goals.push_back(Goal(GoalType::CollectScores, std::max(500, target)));
  }
  // Goals beyond the third are dropped, but their elements stay on the board.
  if (goals.size() > 3) goals.resize(3);
  l.Goals = goals;

  // Powerups open from their chapter on.
  for (Element p : PowerupsOpenAt(number)) {
    if (p == Element::Crusher) l.IsCrusherAvailable = true;
    if (p == Element::Bomb) l.IsBombAvailable = true;
    if (p == Element::Swap) l.IsSwapAvailable = true;
    if (p == Element::ColorBomb) l.IsColorBombAvailable = true;
  }

  // The tutorial: a straight chain of four fixed, uncovered fruit of one
  // colour beside the new element (its covers, blockers or collectibles),
  // or in the lower middle of the board.
  if (opener) {
    const int len = 4;
    auto usable = [&](int c) {
      const LevelTileData& t = l.Tiles[static_cast<size_t>(c)];
      return t.TileType == TileType::Random && t.SlotType == SlotType::Normal;
    };
    // Tries every start cell, horizontally and then vertically, and keeps the chain with the
    // lowest sum of distances from its cells to the nearest feature cell. Diagonal steps count as
    // one.
    double bestScore = 1e18;
    std::vector<int> best;
    for (int dir = 0; dir < 2; ++dir)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          std::vector<int> path;
          for (int i = 0; i < len; ++i) {
            const int px = dir == 0 ? x + i : x, py = dir == 0 ? y : y + i;
            if (px >= w || py >= h || !usable(py * w + px)) break;
            path.push_back(py * w + px);
          }
          if (static_cast<int>(path.size()) != len) continue;
          double score = 0;
          for (int c : path) {
            double d = 1e9;
            const int cx = c % w, cy = c / w;
            // Without feature cells the chain is drawn to the middle column and a row two thirds
            // down: row 4 on a board 7 high.
            if (featureCells.empty()) d = std::abs(cx * 2 - (w - 1)) + std::abs(cy - (h * 2) / 3);
            for (int f : featureCells) {
              const int fx = f % w, fy = f / w;
              const bool on = f == c;
              d = std::min(d, on ? 0.0 : std::max(std::abs(fx - cx), std::abs(fy - cy)) * 1.0);
            }
            score += d;
          }
          // Level with the middle of the board, and horizontal first.
          score += 0.01 * std::abs((2 * x + (dir == 0 ? len - 1 : 0)) - (w - 1)) + 0.001 * dir;
          // The tie-break terms add well under 1, so they only settle chains whose whole-number
          // distances to the feature cells are equal. If even those match, the first one found
          // stays.
          if (score < bestScore) {
            bestScore = score;
            best = path;
          }
        }
    // If no straight run of four free cells exists, the level is returned with an empty tutorial.
    if (!best.empty()) {
      // The colour of a fruit goal, so the first move shows the goal too.
      game::ColorTileType colour = l.AvailableColors[0];
      // An opener never gets the random-colour goal, so its colour goal is found here. Without
      // one, the first available colour is used.
      for (const LevelGoalData& g : l.Goals)
        if (g.Type == GoalType::CollectTiles) colour = g.ColorTileType;
      for (int c : best) {
        LevelTileData& t = l.Tiles[static_cast<size_t>(c)];
        t.TileType = TileType::Color;
        t.ColorTileType = colour;
      }
      out.tutorial = best;
    }
  }
  // No move limit is worked out here; the caller receives 0.
  l.Moves = 0;
  return out;
}

}  // namespace levelgen
