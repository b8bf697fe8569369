// Booster waves in whole levels: every wave ends with an end of move, and a
// move is closed (input open, board judged) only once nothing is left to
// fire.
#include <gtest/gtest.h>

#include "game/board/BoardFixture.h"
#include "game/board/ChainFinder.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/level/FastForward.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/model/Requests.h"

namespace game::test {
namespace {

void MakeBooster(BoardFixture& f, int x, int y, BoosterType kind) {
  LevelCreationSystem* board = f.session->Board();
  TileUtils::AddBoosterToTile(board->TileGos[static_cast<size_t>(f.Index(x, y))], kind, f.session->World());
}

size_t Due(BoardFixture& f) { return f.session->World().CountWith<PendingBoosterData>(); }

TEST(BoosterWaves, AWaveThatEmptiesNoCellStillEndsTheMove) {
  // The jelly-covered booster loses its cover and stays; the rest of its row
  // is stone that only weakens. Nothing falls after the wave, so only the
  // wave's own end of move can close the move.
  auto f = BoardFixture::FromRows({"R R S3 S3", "jR S3 S2 S2", "G G G B", "B B B G"}, Unwinnable());
  MakeBooster(*f, 0, 1, BoosterType::Horizontal);
  f->Drag({{0, 0}, {1, 0}, {0, 1}});
  EXPECT_TRUE(f->session->Settled()) << "the move never came to rest";
  EXPECT_EQ(Due(*f), 0u) << "a booster left armed";
  EXPECT_EQ(f->Row(1), "Rh S1 S1 S1");
  EXPECT_EQ(f->session->MovesLeft(), 19);
  EXPECT_FALSE(f->session->Input()->IsInputLocked());
}

TEST(BoosterWaves, AKnifeThatMeetsNoBoosterLeavesNothingBehind) {
  // Seven pears: a knife strike with no booster in its ring. Its request and
  // its exploding flag used to stay, firing the next due booster in the
  // middle of a later wave and holding back every later end of move.
  auto f = BoardFixture::FromRows({"G G G G G G", "O O O O O G", "O O O O Y Y", "O O O O Y Y"}, Unwinnable());
  f->Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}});
  ASSERT_TRUE(f->Settle());
  EXPECT_EQ(f->session->World().CountWith<ResolveBoostersData>(), 0u);
  EXPECT_FALSE(f->session->Context().boosterWave.exploding);
  EXPECT_EQ(f->session->MovesLeft(), 19);
}

TEST(BoosterWaves, ACollectibleAfterAKnifeIsStillBroughtDown) {
  // A knife strike first, then a donut taken off the bottom: its cell must
  // be refilled and the input opened again (it locked for the landing).
  auto f =
      BoardFixture::FromRows({"G G G G G G", "G O O O O O", "O O O O D B", "O O B B Y Y", "O O O B # Y"}, Unwinnable());
  f->Drag({{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}});
  ASSERT_TRUE(f->Settle());
  ASSERT_EQ(f->Token(4, 2), "D");
  f->Drag({{4, 3}, {5, 3}, {5, 4}});
  ASSERT_TRUE(f->Settle()) << "the board never came to rest";
  for (const std::string& row : f->Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  EXPECT_FALSE(f->session->Input()->IsInputLocked());
}

TEST(BoosterWaves, ATwelveByTwelveBoardWithADonutRowKeepsTakingMoves) {
  // A level that passes the checker used to lock up here: cells stayed
  // empty under the refill after a knife strike left its exploding flag up
  // and a donut's landing locked the input. Before the end-of-move fix
  // these seeds left a hole after moves 5, 14, 11 and 8 of the longest
  // chain; seed 5 was the first case.
  for (uint64_t seed : {1u, 5u, 15u, 211u, 298u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<std::string> rows{"D D D D D D D D D D D D"};
    for (int y = 1; y < 12; ++y) rows.push_back("? ? ? ? ? ? ? ? ? ? ? ?");
    FixtureOptions o = Unwinnable();
    o.moves = 40;
    o.seed = seed;
    auto f = BoardFixture::FromRows(rows, o);
    for (int move = 0; move < 20; ++move) {
      SCOPED_TRACE("move " + std::to_string(move + 1));
      LevelCreationSystem* board = f->session->Board();
      std::vector<int> chain = ChainFinder::Longest(f->session->World(), board->TileEntities, 12, 12);
      if (chain.empty()) break;
      const int before = f->session->MovesLeft();
      f->session->PushDrag(chain, 3);
      ASSERT_TRUE(f->Settle()) << "the board never came to rest";
      ASSERT_EQ(f->session->MovesLeft(), before - 1) << "the drag was refused";
      for (const std::string& row : f->Rows()) ASSERT_EQ(row.find('.'), std::string::npos) << row;
    }
  }
}

}  // namespace
}  // namespace game::test
