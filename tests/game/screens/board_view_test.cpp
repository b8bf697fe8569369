// The board as the renderer receives it: what is drawn, in which layer
// order and in which colours, for boards built from inline rows.
#include "game/screens/BoardView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/BoardFixture.h"
#include "game/board/BoardTemplates.h"
#include "game/board/LevelCreationSystem.h"
#include "game/powerups/PowerupController.h"
#include "screen_fixture.h"

namespace game::test {
namespace {

using fw::render::DrawKind;

// A ScreenRenderer that records what one view draws; the queries it offers are read after Frame
// has closed the frame.
struct Drawn {
  ScreenRenderer r;
  void Frame(BoardView& view) {
    r.BeginFrame({0, 0, 0, 1}, 540, 960);
    view.Draw(r);
    r.EndFrame();
  }
  // Colour bytes of every quad drawn with `sprite`.
  std::vector<int> Reds(const std::string& sprite) const {
    std::vector<int> out;
    // Only the red byte of each draw's first quad is kept, which is enough to tell a full colour
    // (255) from a halved one (about 128). The list is empty when the sprite was not drawn.
    for (const auto& d : r.DrawsOf(sprite)) out.push_back(r.LastQuads()[d.firstQuad].color[0]);
    return out;
  }
};

TEST(BoardView, DrawsEachPieceOnceOverItsCellsAndFrame) {
  auto f = BoardFixture::FromRows({"R G B #", "G R R B", "B B G G"});
  BoardView view(*f->session);
  Drawn d;
  d.Frame(view);
  // Exactly the board: the pools' idle views stay hidden.
  EXPECT_EQ(d.r.Count("fruit_0"), 3);
  // The rows hold 3 R, 4 G and 4 B, which with the one hole make up the 4 x 3 board, so a stray
  // extra view would break a count.
  EXPECT_EQ(d.r.Count("fruit_3"), 4);
  EXPECT_EQ(d.r.Count("fruit_4"), 4);
  EXPECT_EQ(d.r.Count("cell_light") + d.r.Count("cell_dark"), 11) << "no cell under the hole";
  EXPECT_TRUE(view.LastCounts().frame);
  EXPECT_TRUE(view.LastCounts().backdrop);
  // Back to front: backdrop, frame, checkerboard, fruit.
  EXPECT_EQ(d.r.FirstIndex("bg_game"), 0);
  const int lastCell = std::max(d.r.LastIndex("cell_light"), d.r.LastIndex("cell_dark"));
  // Starts above any real draw index so that the first fruit found replaces it. Colours that are
  // not on the board give a negative index and are skipped, or they would win the minimum.
  int firstFruit = 1 << 30;
  for (int c = 0; c < 6; ++c) {
    int i = d.r.FirstIndex("fruit_" + std::to_string(c));
    if (i >= 0) firstFruit = std::min(firstFruit, i);
  }
  EXPECT_GT(lastCell, 1) << "the frame is drawn between the backdrop and the cells";
  EXPECT_LT(lastCell, firstFruit);
}

TEST(BoardView, PathHighlightShowsInTheFruitColours) {
  auto f = BoardFixture::FromRows({"R R G", "G R B", "B G R"});
  BoardView view(*f->session);
  Drawn d;
  f->session->PushPointer(PointerKind::Down, f->session->CellCenterScreen(0, 0));
  // The session reads pointer input as it steps, so frames must run between the push and the draw.
  f->Frames(2);
  d.Frame(view);
  // Every red is reachable from the pressed one (the last through a
  // diagonal); the others are dimmed to half.
  for (int red : d.Reds("fruit_0")) EXPECT_EQ(red, 255);
  for (const char* other : {"fruit_3", "fruit_4"})
    for (int red : d.Reds(other)) EXPECT_NEAR(red, 128, 1) << other;
  EXPECT_EQ(d.r.Count("select_ring"), 1);

  f->session->PushPointer(PointerKind::Up, f->session->CellCenterScreen(0, 0));
  f->Frames(2);
  d.Frame(view);
  for (const char* any : {"fruit_0", "fruit_3", "fruit_4"})
    for (int red : d.Reds(any)) EXPECT_EQ(red, 255) << any << " after the release";
  EXPECT_EQ(d.r.Count("select_ring"), 0);
}

TEST(BoardView, ADestroyedChainBurstsAndNewFruitFadeInFromAbove) {
  // A goal out of reach keeps the level running after the move.
  auto f = BoardFixture::FromRows({"G B G B", "R R R B", "B G B G"}, Unwinnable());
  BoardView view(*f->session);
  Drawn d;
  f->Drag({{0, 1}, {1, 1}, {2, 1}}, false);
  int maxBursts = 0, maxFaded = 0, maxCircles = 0;
  for (int i = 0; i < 60; ++i) {
    f->Frames(1);
    view.Update(1 / 60.f);
    d.Frame(view);
    maxBursts = std::max(maxBursts, view.LastCounts().bursts);
    maxFaded = std::max(maxFaded, view.LastCounts().faded);
    maxCircles = std::max(maxCircles, d.r.Draws(DrawKind::Circle));
  }
  EXPECT_GE(view.BurstsStarted(), 3) << "one burst per destroyed fruit";
  EXPECT_GT(maxBursts, 0);
  EXPECT_GT(maxCircles, 0) << "bursts draw as soft dots";
  EXPECT_GT(maxFaded, 0) << "refills enter faded above the board";

  ASSERT_TRUE(f->Settle());
  view.Update(2);
  d.Frame(view);
  EXPECT_EQ(view.LastCounts().bursts, 0);
  EXPECT_EQ(view.LastCounts().faded, 0);
  int fruit = 0;
  for (int c = 0; c < 6; ++c) fruit += d.r.Count("fruit_" + std::to_string(c));
  EXPECT_EQ(fruit, 12) << "the board is full again";
}

TEST(BoardView, FrameIsBakedFromTheOutline) {
  auto f = BoardFixture::FromRows({"R R #", "R R R"});
  BoardView view(*f->session);
  Drawn d;
  d.Frame(view);
  const BakedFrame& frame = view.Frame();
  ASSERT_FALSE(frame.image.Empty());
  const LevelCreationSystem& b = *f->session->Board();
  // The band's width is given in cell pitches. From a cell's centre, half a pitch reaches its edge
  // and half a band more reaches the middle of the band, which is the offset sampled below.
  const float pitch = b.GetSpriteWidth();
  // Turns a world position into a pixel of the baked image. World y grows upwards while image rows
  // run downwards, so x is measured from the left edge and y from the top edge; the frame's centre
  // lands at half the width and half the height. The clamp keeps a point on the far edge inside
  // the image.
  auto at = [&](fw::Vec3 p) {
    int x = static_cast<int>((p.x - (frame.center.x - frame.size.x / 2)) / frame.size.x * frame.image.width);
    int y = static_cast<int>(((frame.center.y + frame.size.y / 2) - p.y) / frame.size.y * frame.image.height);
    return frame.image.Pixel(std::clamp(x, 0, frame.image.width - 1), std::clamp(y, 0, frame.image.height - 1));
  };
  const BoardFrameStyle style;
  // Positions run row by row from the top left, so with three columns index 0 is the top-left
  // cell, 2 the hole and 3 the bottom-left cell.
  const uint8_t* inside = at(b.TilePositions[0]);
  EXPECT_EQ(inside[3], 255);
  EXPECT_NEAR(inside[0], style.base.r * 255, 2) << "the dark base under the cells";
  // Half way across the band left of the bottom-left cell.
  const uint8_t* band = at(b.TilePositions[3] - fw::Vec3{pitch * (0.5f + style.band * 0.5f), 0, 0});
  EXPECT_EQ(band[3], 255);
  EXPECT_GT(band[0], inside[0] + 40) << "the band is lighter than the base";
  // The hole's cell lies outside the outline: at most the soft shadow.
  EXPECT_LT(at(b.TilePositions[2])[3], 128);
}

TEST(BoardView, ArmedPowerupDarkensTheBoardUnderThePieces) {
  auto level = LevelFromRows({"R G B", "G R B", "B G R"});
  level->IsBombAvailable = true;
  BoardFixture f(level);
  PowerupController::SetStock(PowerupType::Bomb, 1);
  PowerupController& pc = f.session->Powerups();
  pc.Initialize(*level);
  BoardView view(*f.session);
  Drawn d;
  pc.OnButtonPressed(PowerupType::Bomb);
  f.Frames(30);
  d.Frame(view);
  int dim = -1;
  const auto& draws = d.r.LastDraws();
  for (int i = 0; i < static_cast<int>(draws.size()); ++i)
    if (draws[i].kind == DrawKind::RoundedRect && draws[i].sortingOrder == BoardOrder::PowerupDim) dim = i;
  ASSERT_GE(dim, 0);
  EXPECT_GT(dim, d.r.LastIndex("cell_dark"));
  EXPECT_LT(dim, d.r.FirstIndex("fruit_0"));
  EXPECT_NEAR(d.r.LastQuads()[draws[dim].firstQuad].color[3], PowerupOverlay::ImageAlpha * 255, 2);

  pc.OnButtonPressed(PowerupType::Bomb);  // disarmed: the shade fades away
  f.Frames(30);
  d.Frame(view);
  for (const auto& r : d.r.LastDraws())
    EXPECT_FALSE(r.kind == DrawKind::RoundedRect && r.sortingOrder == BoardOrder::PowerupDim);
}

// While a chain is drawn: its length in a badge by the finger, and the
// booster it would leave previewed on its last fruit in the preview's own
// chevrons, which read on a lemon too. Once released, its points float up
// where it ended.
TEST(BoardView, ChainCountByTheFingerPreviewOnALemonAndFloatingPoints) {
  FixtureOptions opt = Unwinnable();
  opt.colors = {ColorTileType::Color4, ColorTileType::Color5};
  auto f = BoardFixture::FromRows({"Y Y Y Y Y G", "G B G B G B", "B G B G B G"}, opt);
  BoardView view(*f->session);
  Drawn d;
  view.SetFont(d.r.font);
  GameSession& s = *f->session;
  s.PushPointer(PointerKind::Down, s.CellCenterScreen(0, 0));
  for (int x = 1; x < 5; ++x) s.PushPointer(PointerKind::Move, s.CellCenterScreen(x, 0));
  while (s.PointerPending()) s.Step();
  view.Update(1 / 60.f);
  d.Frame(view);
  EXPECT_EQ(view.Feedback().BadgeCount(), 5);
  const fw::Vec2 finger = s.Camera().ScreenToWorld(s.CellCenterScreen(4, 0));
  const float pitch = s.Board()->GetSpriteWidth();
  const fw::Vec2 badge = view.Feedback().BadgeAt();
  EXPECT_LT(std::hypot(badge.x - finger.x, badge.y - finger.y), 1.2f * pitch) << "by the finger";
  EXPECT_GT(badge.y, finger.y) << "above it, not under it";
  EXPECT_GE(d.r.Draws(DrawKind::Text), 1);
  EXPECT_EQ(d.r.Count("preview_h"), 1) << "a horizontal line on the last lemon";
  EXPECT_EQ(d.r.Count("arrow_h"), 0);

  const int before = s.Score();
  s.PushPointer(PointerKind::Up, s.CellCenterScreen(4, 0));
  for (int frame = 0; frame < 30; ++frame) {
    s.Step();
    view.Update(1 / 60.f);
  }
  EXPECT_EQ(view.Feedback().BadgeCount(), 0);
  ASSERT_FALSE(view.Feedback().Floats().empty());
  int floated = 0;
  for (const auto& fl : view.Feedback().Floats()) floated += fl.points;
  EXPECT_EQ(floated, s.Score() - before);
  EXPECT_GT(floated, 0);
  const fw::Vec3 end = s.Board()->TilePositions[4];
  EXPECT_FLOAT_EQ(view.Feedback().Floats()[0].at.x, end.x) << "where the chain ended";
  d.Frame(view);
  EXPECT_GE(d.r.Draws(DrawKind::Text), 1);
}

// New fruit falling in from above the board, and the bursts, are cut at the
// board's outline; fruit at rest are not (a swollen one may pass the edge).
TEST(BoardView, FruitFallingInAndBurstsAreClippedToTheBoard) {
  FixtureOptions opt = Unwinnable();
  opt.colors = {ColorTileType::Color4, ColorTileType::Color5};
  auto f = BoardFixture::FromRows({"G B G B", "R R R B", "B G B G", "G B G B"}, opt);
  BoardView view(*f->session);
  Drawn d;
  f->Drag({{0, 1}, {1, 1}, {2, 1}}, false);
  int clippedFruit = 0, wholeFruit = 0, clippedBursts = 0;
  for (int frame = 0; frame < 40; ++frame) {
    f->session->Step();
    view.Update(1 / 60.f);
    d.Frame(view);
    ASSERT_GE(d.r.ClipPolygonPixels().size(), 4u) << "the board's outline";
    const float top = f->session->Board()->TilePositions[0].y + f->session->Board()->GetSpriteHeight() * 0.5f;
    for (const auto& rec : d.r.LastDraws()) {
      const bool fruit = rec.kind == DrawKind::Sprite &&
                         (rec.sprite == d.r.FindSprite("fruit_3") || rec.sprite == d.r.FindSprite("fruit_4"));
      if (fruit) {
        const fw::Vec2 at = d.r.ScreenToWorld(d.r.LastQuads()[rec.firstQuad].center);
        const float above = at.y - (top - 0.5f * f->session->Board()->GetSpriteHeight());
        if (above > 0.05f * f->session->Board()->GetSpriteHeight()) {
          clippedFruit += rec.clipped;
          EXPECT_TRUE(rec.clipped) << "a fruit above the top row's place";
        } else if (above <= 0) {
          wholeFruit += !rec.clipped;
          EXPECT_FALSE(rec.clipped) << "a fruit on the board";
        }
      }
      if (rec.sortingOrder == BoardOrder::Burst) clippedBursts += rec.clipped;
    }
  }
  EXPECT_GT(clippedFruit, 0) << "some fruit fell in from above";
  EXPECT_GT(wholeFruit, 0);
  EXPECT_GT(clippedBursts, 0);
}

}  // namespace
}  // namespace game::test
