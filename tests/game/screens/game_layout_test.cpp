// The level's layout on screens of every shape: the whole board (frame and
// exit arrows included) is on screen and clear of the interface, a wide
// screen puts the board beside the panels, and the notices and the armed
// powerup's text sit where they cover neither the goals nor the board.
#include "game/screens/GameLayout.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/powerups/PowerupController.h"
#include "game/screens/GameplayUI.h"
#include "screen_fixture.h"

namespace game::test {
namespace {

bool Overlap(const fw::Rect& a, const fw::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct LaidOutLevel {
  explicit LaidOutLevel(int level) {
    prefs = fw::KvStore::OpenInMemory();
    fw::SetThreadPrefs(prefs.get());
    for (auto t : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap, PowerupType::ColorBomb})
      PowerupController::SetStock(t, 3);
    SessionOptions so;
    so.screen = &screen;
    session = std::make_unique<GameSession>(so);
    screen.Attach(session.get());
    EXPECT_TRUE(session->Start(level));
    session->StepFrames(2);
    session->RunUntilSettled();
    hud = std::make_unique<GameplayUI>(*session, r, r.font);
  }
  ~LaidOutLevel() {
    hud.reset();
    session.reset();
    fw::SetThreadPrefs(nullptr);
  }
  // The board's rectangle on screen, in canvas units.
  fw::Rect BoardOnCanvas() {
    const fw::Rect b = GameLayout::BoardBounds(*session->Board());
    const fw::Vec2 a = session->Camera().WorldToScreen({b.x, b.y + b.h});
    const fw::Vec2 c = session->Camera().WorldToScreen({b.x + b.w, b.y});
    const float k = hud->Layout().scale;
    return {a.x / k, a.y / k, (c.x - a.x) / k, (c.y - a.y) / k};
  }
  std::unique_ptr<fw::KvStore> prefs;
  ScreenRenderer r;
  HeadlessGameScreen screen;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<GameplayUI> hud;
};

TEST(GameLayout, EveryScreenShowsTheWholeBoardClearOfThePanels) {
  struct Size {
    int w, h;
    bool landscape;
  } sizes[] = {{540, 960, false}, {1080, 1920, false}, {1080, 2400, false}, {768, 1024, false}, {320, 480, false},
               {200, 500, false}, {1280, 720, true},   {1920, 1080, true},  {2400, 1080, true}};
  LaidOutLevel lv(78);  // collectibles: exit arrows under the board
  for (const Size& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    lv.hud->Resize(s.w, s.h);
    lv.hud->Update(0);
    const GameLayout& l = lv.hud->Layout();
    EXPECT_EQ(l.landscape, s.landscape);
    const fw::Rect board = lv.BoardOnCanvas();
    const float slack = 0.5f;
    EXPECT_GE(board.x, -slack);
    EXPECT_GE(board.y, -slack);
    EXPECT_LE(board.x + board.w, l.canvas.x + slack);
    EXPECT_LE(board.y + board.h, l.canvas.y + slack);
    const fw::Rect top{l.top.x, l.top.y, GameLayout::GroupWidth, GameLayout::TopHeight};
    const fw::Rect bottom{l.bottom.x, l.bottom.y, GameLayout::GroupWidth, GameLayout::BottomHeight};
    EXPECT_FALSE(Overlap(board, top));
    EXPECT_FALSE(Overlap(board, bottom));
    // The board takes its room along one side at least.
    EXPECT_TRUE(board.w >= l.board.w - 1 || board.h >= l.board.h - 1);
    if (s.landscape) {
      EXPECT_LT(board.x + board.w, top.x) << "board left, panels beside it";
    }
  }
}

// At 1280 x 720 the portrait layout only scaled left 40-pixel cells.
TEST(GameLayout, LandscapeCellsAreLarge) {
  LaidOutLevel lv(78);
  lv.hud->Resize(1280, 720);
  const float pitch = lv.session->Board()->GetSpriteWidth();
  const float px = pitch * 720 / (2 * lv.session->Camera().orthographicSize);
  EXPECT_GT(px, 60) << "pixels per cell";
}

TEST(GameLayout, NoticesAndThePowerupTextCoverNeitherGoalsNorBoard) {
  for (auto [w, h] : {std::pair{540, 960}, {320, 480}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    LaidOutLevel lv(78);
    lv.hud->Resize(w, h);
    lv.session->Powerups().OnButtonPressed(PowerupType::Crusher);
    lv.session->StepFrames(30);
    lv.hud->Update(0.5f);
    ASSERT_EQ(lv.hud->OverlayText(), "Select a tile");
    lv.hud->ShowNotice("No crushers left");
    lv.hud->Update(0.1f);
    const fw::Rect board = lv.BoardOnCanvas();
    for (const fw::Rect& text : {lv.hud->OverlayTextRect(), lv.hud->NoticeRect()}) {
      EXPECT_FALSE(Overlap(text, board)) << "over the board and its arrows";
      for (const auto& g : lv.hud->Goals()) EXPECT_FALSE(Overlap(text, g.slot->CanvasRect())) << "over a goal";
      EXPECT_FALSE(Overlap(text, lv.hud->BarRect())) << "over the score bar";
    }
  }
}

}  // namespace
}  // namespace game::test
