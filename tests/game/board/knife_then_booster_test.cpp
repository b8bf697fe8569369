// A knife strike that meets no booster, then a chain that holds one: the
// move's end must wait for the booster's wave and its refill before it asks
// whether any move is left. Otherwise the search sees the cells the wave
// cleared still empty, finds nothing and reshuffles a board that had moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/board/BoardFixture.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TileUtils.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/Requests.h"

namespace game::test {
namespace {

using fw::ecs::With;

// Runs just before the possible-move search: whenever that search has
// something to act on, the board must be at rest, with every cell filled.
class SearchWatch : public fw::ecs::System {
 public:
  SearchWatch() { AlwaysUpdate = true; }
  std::string Name() const override { return "KnifeThenBoosterSearchWatch"; }
  std::vector<std::string> UpdateBefore() const override { return {"PossibleMoveSystem"}; }
  LevelCreationSystem* board = nullptr;
  const GameState* state = nullptr;
  std::vector<std::string> unsettled;  // one line per search on a board still moving
  int searches = 0;

 protected:
  void OnUpdate() override {
    fw::ecs::World& w = GetWorld();
    if (!board || !state || state->IsSwapping) return;
    if (!w.Any(fw::ecs::MakeQuery(With<CheckPossibleMoveTag>{})) && !w.Any(fw::ecs::MakeQuery(With<MatchEndEvent>{})))
      return;
    ++searches;
    std::string why;
    if (state->IsBoosting) why += " a booster wave is under way;";
    if (w.Any(fw::ecs::MakeQuery(With<ApplyGravityData>{}))) why += " gravity is pending;";
    if (w.Any(fw::ecs::MakeQuery(With<FillEmptySlotsData>{}))) why += " a refill is pending;";
    int empty = 0;
    for (int i = 0; i < board->Width * board->Height; ++i)
      if (board->TileEntities[i].IsNull() || !w.Exists(board->TileEntities[i])) ++empty;
    if (empty) why += " " + std::to_string(empty) + " empty cells;";
    if (!why.empty()) unsettled.push_back("search " + std::to_string(searches) + ":" + why);
  }
};

// The seven reds of column 0 make the knife chain; the knife's ring around
// (0, 6) meets no booster, and the chain leaves a cross booster in (0, 6)
// on the purple refill. The second chain takes three purples down to that
// cross, whose wave clears column 0 and the bottom row. No other group of
// three touches, before or after, so a search run before the wave's own
// refill finds no move (and the board then really is reshuffled), while
// the settled board has the purples of the refill.
const std::vector<std::string> kKnifeThenBoosterBoard = {
    "R G O B Y B Y", "R O B G Y B O", "R Y Y O G O Y", "R B G B B Y G",
    "R G O Y O G B", "R Y B G O Y B", "R G B Y B G Y",
};

FixtureOptions KnifeThenBoosterOptions() {
  FixtureOptions o = Unwinnable();
  o.colors = {ColorTileType::Color6};
  o.seed = 7;
  return o;
}

struct KnifeThenBoosterMoves {
  KnifeThenBoosterMoves() : f(BoardFixture::FromRows(kKnifeThenBoosterBoard, KnifeThenBoosterOptions())) {
    watch = &f->session->Systems().Add<SearchWatch>();
    watch->board = f->session->Board();
    watch->state = &f->session->State();
  }
  void Knife() { f->session->PushDrag({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, 3); }
  void BoosterChain() {
    ASSERT_EQ(f->Token(0, 6), "P+") << "the knife chain's cross booster";
    f->session->PushDrag({{0, 4}, {0, 5}, {0, 6}}, 3);
  }
  std::unique_ptr<BoardFixture> f;
  SearchWatch* watch = nullptr;
};

TEST(KnifeThenBooster, TheSearchForMovesWaitsForTheBoostersWaveHeadless) {
  KnifeThenBoosterMoves s;
  s.Knife();
  ASSERT_TRUE(s.f->Settle());
  s.f->Seconds(0.5);
  EXPECT_FALSE(s.f->session->World().Any(fw::ecs::MakeQuery(With<ResolveBoostersData>{})))
      << "a knife that met no booster leaves no request behind for the next move's booster";
  s.BoosterChain();
  ASSERT_TRUE(s.f->Settle());
  s.f->Seconds(3);  // long enough for a reshuffle's notice and exchange
  EXPECT_EQ(s.watch->unsettled, std::vector<std::string>{});
  EXPECT_EQ(s.f->screen.reshuffleNotices, 0) << "the board always had moves";
  EXPECT_EQ(s.f->session->MovesLeft(), 18);
  EXPECT_FALSE(s.f->session->Context().boosterWave.exploding);
}

// The window's loop: fixed 1/60 s steps while anything moves; at rest it
// sleeps until the next due timer and then catches up in the steps of the
// session's own timers; the player waits a while between the moves.
TEST(KnifeThenBooster, TheSearchForMovesWaitsForTheBoostersWaveInTheWindowsLoop) {
  for (double wait : {0.5, 2.0, 6.0}) {
    SCOPED_TRACE("player waits " + std::to_string(wait) + " s between the moves");
    KnifeThenBoosterMoves s;
    GameSession& session = *s.f->session;
    auto waitFor = [&](double seconds) {
      double t = 0;
      while (t < seconds) {
        if (session.PointerPending() || FastForward::WorkPending(session)) {
          session.Step(GameSession::FixedStep);
          t += GameSession::FixedStep;
        } else {
          // Whole frames, as the window's catch-up after a sleep steps them.
          const double frame = GameSession::FixedStep;
          const double step =
              std::min(std::max(frame, std::floor((seconds - t) / frame) * frame), FastForward::NextStep(session));
          session.Step(static_cast<float>(step));
          t += step;
        }
      }
    };
    s.Knife();
    waitFor(wait + 2);
    s.BoosterChain();
    waitFor(wait + 4);
    EXPECT_EQ(s.watch->unsettled, std::vector<std::string>{});
    EXPECT_EQ(s.f->screen.reshuffleNotices, 0);
    EXPECT_EQ(s.f->session->MovesLeft(), 18);
  }
}

}  // namespace
}  // namespace game::test
