// Chains follow the finger on the cells' fixed geometry: a press takes the
// whole cell, a drag only the inner circle, and a swollen chain tile never
// reaches further than its cell. Paths are walked in small steps with the
// pointer off the cell centres, as a finger draws them.
#include "game/board/BoardHitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/board/BoardFixture.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"

namespace game::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A point in board cells: (0, 0) is the centre of the top-left cell, x to
// the right, y down the screen.
struct P {
  float x, y;
};

const std::vector<std::string> kAllRed = {"R R R R R", "R R R R R", "R R R R R", "R R R R R", "R R R R R"};

fw::Vec2 World(LevelCreationSystem& b, P p) {
  const fw::Vec3 o = b.TilePositions[0];
  return {o.x + p.x * b.GetSpriteWidth(), o.y - p.y * b.GetSpriteHeight()};
}

TEST(BoardHitTest, PressTakesTheWholeCellADragOnlyItsInnerCircle) {
  auto f = BoardFixture::FromRows(kAllRed);
  LevelCreationSystem& b = *f->session->Board();
  struct Case {
    const char* name;
    P at;
    int press, drag;
  } cases[] = {
      {"centre", {2, 2}, 12, 12},
      {"off centre inside the circle", {2.3f, 1.75f}, 12, 12},
      {"near a corner", {2.45f, 2.45f}, 12, -1},
      {"the shared corner itself", {2.5f, 2.5f}, 18, -1},
      {"on the circle's edge along a row", {2.43f, 2}, 12, 12},
      {"between two circles along a row", {2.5f, 2}, 13, -1},
      {"left of the board", {-0.6f, 2}, -1, -1},
      {"below the board", {2, 4.6f}, -1, -1},
      {"last cell's far corner", {4.49f, 4.49f}, 24, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoardHitTest::CellAt(b, World(b, c.at)), c.press);
    EXPECT_EQ(BoardHitTest::InnerCellAt(b, World(b, c.at)), c.drag);
  }
}

// Drives the real session: press at the first point, walk the path in
// steps of a tenth of a cell (one pointer event a frame, so chain tiles
// swell meanwhile), and leaves the finger down.
class FingerPath {
 public:
  explicit FingerPath(BoardFixture& f) : f_(f) {}
  void Draw(const std::vector<P>& points) {
    GameSession& s = *f_.session;
    LevelCreationSystem& b = *s.Board();
    auto screen = [&](P p) { return s.Camera().WorldToScreen(World(b, p)); };
    s.PushPointer(PointerKind::Down, screen(points[0]));
    for (size_t i = 1; i < points.size(); ++i) {
      const P a = points[i - 1], c = points[i];
      const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(c.x - a.x, c.y - a.y) / 0.1f)));
      for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        s.PushPointer(PointerKind::Move, screen({a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t}));
      }
    }
    while (s.PointerPending()) s.Step();
    s.StepFrames(2);
  }
  Cells Chain() {
    Cells out;
    ChainInputSystem& input = *f_.session->Input();
    for (const ChainCell& c : input.selectedTiles) {
      const TilePosition* p = f_.session->World().TryGet<TilePosition>(c.entity);
      out.push_back(p ? std::make_pair(p->X, p->Y) : std::make_pair(-1, -1));
    }
    return out;
  }

 private:
  BoardFixture& f_;
};

// A down (or across) step, then a diagonal step back beside the first
// tile: the path passes the corner the three tiles share, where the first
// tile's swollen picture reaches. Every orientation, so every diagonal is
// crossed both ways.
TEST(BoardHitTest, AZigZagKeepsEveryFruitAlongEveryDiagonal) {
  struct Dir {
    int x, y;
  };
  const Dir orth[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const Dir d : orth) {
    for (int side : {1, -1}) {
      // C sits beside A, perpendicular to the first step.
      const Dir perp{d.y * side, d.x * side};
      const std::pair<int, int> a{2, 2}, bb{2 + d.x, 2 + d.y}, c{2 + perp.x, 2 + perp.y};
      SCOPED_TRACE("first step (" + std::to_string(d.x) + "," + std::to_string(d.y) + "), then diagonal to (" +
                   std::to_string(c.first) + "," + std::to_string(c.second) + ")");
      auto f = BoardFixture::FromRows(kAllRed);
      FingerPath finger(*f);
      // Start a little off A's centre, land off B's, then head for C through
      // a point just on A's side of the shared corner.
      const float off = 0.2f;
      const P start{a.first + perp.x * off - d.x * off, a.second + perp.y * off - d.y * off};
      const P atB{bb.first + perp.x * 0.1f, bb.second + perp.y * 0.1f};
      const P corner{2 + (d.x + perp.x) * 0.5f - d.x * 0.04f, 2 + (d.y + perp.y) * 0.5f - d.y * 0.04f};
      const P atC{c.first + d.x * 0.15f, c.second + d.y * 0.15f};
      finger.Draw({start, atB, corner, atC});
      EXPECT_EQ(finger.Chain(), (Cells{a, bb, c}));
    }
  }
}

// Straight along each diagonal, the finger a little to one side: the
// orthogonal cells beside each corner are never picked up.
TEST(BoardHitTest, AnOffCentreDiagonalRunTakesOnlyTheDiagonal) {
  struct Run {
    const char* name;
    Cells cells;
    P offset;  // the finger's offset from the diagonal
  } runs[] = {
      {"down-right", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, {0.12f, -0.12f}},
      {"up-left", {{4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}, {-0.12f, 0.12f}},
      {"down-left", {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}, {0.12f, 0.12f}},
      {"up-right", {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}, {-0.12f, -0.12f}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    auto f = BoardFixture::FromRows(kAllRed);
    FingerPath finger(*f);
    std::vector<P> path;
    for (auto [x, y] : r.cells) path.push_back({x + r.offset.x, y + r.offset.y});
    finger.Draw(path);
    EXPECT_EQ(finger.Chain(), r.cells);
  }
}

// A press near a cell's corner still starts there; along a row a drag
// that runs off the centres (a third of a cell) still takes every cell.
TEST(BoardHitTest, NearCornerPressAndOffCentreRowDrag) {
  auto f = BoardFixture::FromRows(kAllRed);
  FingerPath finger(*f);
  finger.Draw({{0.46f, 1.46f}, {0.3f, 1.33f}, {4.1f, 1.33f}});
  EXPECT_EQ(finger.Chain(), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

}  // namespace
}  // namespace game::test
