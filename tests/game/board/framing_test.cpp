#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/scene/entity_bridge.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardFixture.h"
#include "game/model/WorldTransform.h"

namespace game::test {
namespace {

TEST(BoardFraming, CentringOffset) {
  struct Case {
    int w, h;
    float cx, cy;  // offset of cell (0, 0) in cells
    float drop;    // the fixed downward shift in world units
  };
  for (Case c : {Case{9, 9, -4.f, 4.f, 2.34f}, Case{6, 9, -2.5f, 4.f, 2.34f}, Case{1, 1, 0.f, 0.f, 0.26f},
                 Case{4, 2, -1.5f, 0.5f, 1.04f}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    BoardFixture f(Running(FixtureSystems::Creation));
    auto& b = f.Build(PlainRows(c.w, c.h));
    const float p = b.GetSpriteWidth();
    ASSERT_GT(p, 0.f);
    ASSERT_FLOAT_EQ(b.GetSpriteHeight(), p) << "square cells";
    const float dx = c.cx * p, dy = c.cy * p - c.drop;
    EXPECT_NEAR(b.TilePositions[0].x, dx, 1e-4);
    EXPECT_NEAR(b.TilePositions[0].y, dy, 1e-4);
    // The last cell sits mirrored across the vertical axis.
    const fw::Vec3 last = b.TilePositions.back();
    EXPECT_NEAR(last.x, -dx, 1e-4);
    EXPECT_NEAR(last.y, dy - (c.h - 1) * p, 1e-4);
    // Views and their entities moved with the cells.
    const auto* t = f.world.TryGet<Translation>(b.TileEntities[b.TileEntities.Length() - 1]);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->y, last.y, 1e-4);
    EXPECT_NEAR(b.TileGos.back()->WorldPosition().x, last.x, 1e-4);
  }
}

TEST(BoardFraming, CameraFit) {
  struct Case {
    int w, h, screenW, screenH;
    float size;
  };
  const Case cases[] = {
      {9, 9, 1080, 1920, 20.f},                                               // q = 1: no screen term
      {9, 9, 1080, 2400, 22.222222f},                                         // q = 2
      {6, 9, 1080, 1920, 19.5f},                                              // taller than wide
      {10, 10, 1080, 1920, 20.f},                                             // capped at 8 cells
      {9, 6, 1080, 1920, 20.f},                                               // wider than tall: no height term
      {3, 3, 1080, 1920, 7.5f},       {6, 9, 720, 2400, 19.5f + 12.222222f},  // q = 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.screenW << "x" << c.screenH);
    BoardFixture f(Running(FixtureSystems::Creation));
    f.camera->screenWidth = c.screenW;
    f.camera->screenHeight = c.screenH;
    f.Build(PlainRows(c.w, c.h));
    EXPECT_NEAR(f.camera->orthographicSize, c.size, 1e-4);
  }
}

TEST(BoardFraming, CheckerboardBackgroundSkipsHoles) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto& b = f.Build({"R # R", "% . R"});
  std::ostringstream grid;
  for (auto* cell : b.Backgrounds) {
    const fw::Vec3 p = cell->WorldPosition();
    int x = -1;
    for (int i = 0; i < 6; ++i)
      if (std::fabs(b.TilePositions[i].x - p.x) < 1e-5 && std::fabs(b.TilePositions[i].y - p.y) < 1e-5) x = i;
    grid << x << ":" << cell->GetComponent<fw::scene::SpriteRenderer>()->sprite << " ";
  }
  EXPECT_EQ(grid.str(), "0:cell_dark 2:cell_dark 3:cell_light 4:cell_dark 5:cell_light ");
}

// The outline as corners of the cell grid: (0,0) is the board's top-left
// corner, (Width, Height) its bottom-right.
std::string Outline(BoardFixture& f) {
  auto& b = *f.board;
  const float left = b.TilePositions[0].x - b.spriteHalfWidth;
  const float top = b.TilePositions[0].y + b.spriteHalfHeight;
  std::ostringstream out;
  for (fw::Vec2 p : f.tilePools->GetBorderTerrain()->points)
    out << "(" << std::lround((p.x / 10 - left) / b.spriteWidth) << ","
        << std::lround((top - p.y / 10) / b.spriteHeight) << ")";
  return out.str();
}

TEST(BoardFraming, OutlineOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* outline;
  };
  const Case cases[] = {
      {"plain 3x3", PlainRows(3, 3), "(0,0)(0,1)(0,2)(0,3)(1,3)(2,3)(3,3)(3,2)(3,1)(3,0)(2,0)(1,0)"},
      {"L shape", {"R # #", "R # #", "R R R"}, "(0,0)(0,1)(0,2)(0,3)(1,3)(2,3)(3,3)(3,2)(2,2)(1,2)(1,1)(1,0)"},
      // A wide step out to the left is walked right to left.
      {"step left", {"# # # R", "R R R R"}, "(3,0)(3,1)(2,1)(1,1)(0,1)(0,2)(1,2)(2,2)(3,2)(4,2)(4,1)(4,0)"},
      {"step right", {"R # #", "R R R", "# # R"}, "(0,0)(0,1)(0,2)(1,2)(2,2)(2,3)(3,3)(3,2)(3,1)(2,1)(1,1)(1,0)"},
      // The left pass starts again below a row of holes.
      {"top row of holes", {"# # #", "R R R", "R R R"}, "(0,1)(0,2)(0,3)(1,3)(2,3)(3,3)(3,2)(3,1)(2,1)(1,1)"},
      // The bottom pass stops at a column of holes, the top pass drops its own points.
      {"column of holes", {"R # R", "R # R", "R # R"}, "(0,0)(0,1)(0,2)(0,3)(1,3)(3,3)(3,2)(3,1)(3,0)"},
      {"one cell", {"R"}, "(0,0)(0,1)(1,1)(1,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture f(Running(FixtureSystems::Creation));
    f.Build(c.rows);
    EXPECT_EQ(Outline(f), c.outline);
    EXPECT_EQ(f.tilePools->GetBorderTerrain()->rebuilds, 1);
  }
}

TEST(BoardFraming, AddPointKeepsEachCornerOnce) {
  BoardFixture f(Running(FixtureSystems::Creation));
  auto& b = f.Build(PlainRows(2, 2));
  BorderTerrain terrain;
  std::set<int> keys;
  EXPECT_EQ(b.AddPoint(&terrain, keys, 0, 0, int(TilePointDirection::BotRight)), 0);
  // The same corner seen from the cell below-right.
  EXPECT_EQ(b.AddPoint(&terrain, keys, 1, 1, int(TilePointDirection::TopLeft)), -1);
  EXPECT_EQ(b.AddPoint(&terrain, keys, 1, 1, 7), -1);
  EXPECT_EQ(b.AddPoint(&terrain, keys, 1, 1, int(TilePointDirection::BotRight)), 1);
  EXPECT_EQ(keys, (std::set<int>{4, 8}));  // x + y * (Width + 1)
  ASSERT_EQ(terrain.points.size(), 2u);
  // Ten times the board's scale.
  EXPECT_NEAR(terrain.points[0].x, (b.TilePositions[0].x + b.spriteHalfWidth) * 10, 1e-3);
  EXPECT_NEAR(terrain.points[0].y, (b.TilePositions[0].y - b.spriteHalfHeight) * 10, 1e-3);
}

TEST(BoardFraming, DownArrowsOnlyWithCollectibleGoals) {
  {
    BoardFixture f(Running(FixtureSystems::Creation));
    auto lvl = MakeLevel({"R R", "R R"});
    lvl->Goals.push_back({GoalType::CollectTiles});
    EXPECT_TRUE(f.Build(lvl).Arrows.empty());
  }
  BoardFixture f(Running(FixtureSystems::Creation));
  auto lvl = MakeLevel({"R # R", "R # #"});
  lvl->Goals.push_back({GoalType::CollectCollectibles});
  auto& b = f.Build(lvl);
  ASSERT_EQ(b.Arrows.size(), 2u) << "a column of holes gets none";
  const int lowest[] = {3, 2};  // the lowest cell of columns 0 and 2
  for (int k = 0; k < 2; ++k) {
    const fw::Vec3 p = b.Arrows[k]->WorldPosition();
    EXPECT_NEAR(p.x, b.TilePositions[lowest[k]].x, 1e-5);
    EXPECT_NEAR(p.y, b.TilePositions[lowest[k]].y - b.spriteHeight / 1.5f, 1e-4);
    EXPECT_EQ(b.Arrows[k]->GetComponent<PooledObject>(), nullptr) << "copies, not pooled";
  }
}

}  // namespace
}  // namespace game::test
