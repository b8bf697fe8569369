// The bots: the policies choose sensibly on small boards, play whole levels
// through the input path, and the invariant checks catch broken boards.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/BoardFixture.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/goals/CollectTilesGoalTrackingSystem.h"
#include "game/goals/UpdateScoreSystem.h"
#include "game/level/BoardInvariants.h"
#include "game/level/BotPolicyGreedy.h"
#include "game/level/BotPolicyLookahead.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/GameSession.h"
#include "game/model/Components.h"
#include "game/model/Events.h"

namespace game {
namespace {

using test::BoardFixture;
using test::FixtureOptions;
using test::Unwinnable;

// Policies return row-major cell indices while Drag wants x,y pairs. On a board 7 wide, index 9
// becomes 9 % 7 = 2 and 9 / 7 = 1, the cell 2,1.
std::vector<std::pair<int, int>> XY(const BoardFixture& f, const Chain& c) {
  std::vector<std::pair<int, int>> out;
  for (int i : c) out.push_back({i % f.Width(), i / f.Width()});
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& needle) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

FixtureOptions Goal(LevelGoalData g, int moves = 20) {
  FixtureOptions o;
  o.goals = {g};
  o.moves = moves;
  return o;
}

TEST(BotPolicyGreedy, TakesGoalFruitBeforeALongerChain) {
  LevelGoalData reds;
  reds.Type = GoalType::CollectTiles;
  reds.ColorTileType = ColorTileType::Color1;
  reds.Amount = 10;
  // The greens offer a chain of five, the four in row 1 plus the one below at 3,2, so taking three
  // reds shows that goal progress outweighs length.
  auto f = BoardFixture::FromRows({"R R R O", "G G G G", "O Y O G"}, Goal(reds));
  BotPolicyGreedy greedy;
  Chain c = greedy.Choose(*f->session);
  // The size is asserted first because the loop below would pass on an empty chain.
  ASSERT_EQ(c.size(), 3u);
  for (int i : c) EXPECT_EQ(i / f->Width(), 0) << "a red of the top row";

  // Without a goal that the board can serve, the score decides: the
  // longest chain.
  auto g = BoardFixture::FromRows({"R R R O", "G G G G", "O Y O G"});
  EXPECT_EQ(greedy.Choose(*g->session).size(), 5u);
}

TEST(BotPolicyGreedy, CountsBlockersCoversAndCollectibles) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    LevelGoalData goal;
    std::vector<std::pair<int, int>> chain;
    // Expected progress towards the goal, in goal units; a double because partial damage counts as
    // a fraction.
    double goals;
  };
  auto goal = [](GoalType t) {
    LevelGoalData g;
    g.Type = t;
    // 5 is above the largest progress expected in the cases, 1.5, so the amount still needed can't
    // limit a result.
    g.Amount = 5;
    return g;
  };
  LevelGoalData stones = goal(GoalType::CollectBlockers);
  stones.BlockerType = BlockerType::Stone;
  LevelGoalData ice = goal(GoalType::CollectSlots);
  ice.SlotType = SlotType::Ice;
  LevelGoalData cages = goal(GoalType::CollectSlots);
  cages.SlotType = SlotType::Cage;
  LevelGoalData cakes = goal(GoalType::CollectCollectibles);
  cakes.CollectibleType = CollectibleType::Cake;
  // In the stone case the stone at 1,0 borders both 0,0 and 1,1 and still gives 1, while the one
  // at 2,2 only meets 1,1 at a corner. In the ice case the single layer gives 1 and the triple one
  // 0.5, together 1.5.
  const std::vector<Case> cases = {
      // One stone touched twice counts once; a diagonal one not at all.
      {"stone", {"R S1 O", "R R O", "O O S1"}, stones, {{0, 0}, {0, 1}, {1, 1}}, 1},
      // An Ice3 layer is progress towards an Ice goal, but only half.
      {"ice", {"R/i1 R/i3 R", "O Y O"}, ice, {{0, 0}, {1, 0}, {2, 0}}, 1.5},
      {"cage", {"cR R R", "O Y O"}, cages, {{0, 0}, {1, 0}, {2, 0}}, 1},
      // All three cells under the cake go: it lands.
      {"cake", {"O C Y", "R R O", "Y R R", "O R Y"}, cakes, {{1, 1}, {1, 2}, {1, 3}}, 1},
  };
  for (const Case& c : cases) {
    auto f = BoardFixture::FromRows(c.rows, Goal(c.goal));
    // The chain is written out in the case and handed to Estimate directly, so the result does not
    // depend on which chain Choose would prefer.
    Chain chain;
    for (auto [x, y] : c.chain) chain.push_back(f->Index(x, y));
    EXPECT_DOUBLE_EQ(BotPolicyGreedy::Estimate(*f->session, chain).goals, c.goals) << c.name;
  }
}

TEST(BotPolicyLookahead, SeesWhatABoosterWillClear) {
  // The reds pass a horizontal booster whose row holds three more stones;
  // the greens touch two stones directly. Judged from the board the greens
  // look better; played out, the reds take four stones.
  LevelGoalData stones;
  stones.Type = GoalType::CollectBlockers;
  stones.BlockerType = BlockerType::Stone;
  stones.Amount = 6;
  auto f =
      BoardFixture::FromRows({"O Y O Y O Y O", "R R R S1 S1 S1 S1", "Y S1 Y O Y O Y", "G G G S1 Y O Y"}, Goal(stones));
  GameSession& s = *f->session;
  TileUtils::AddBoosterToTile(s.Board()->TileGos[static_cast<size_t>(f->Index(1, 1))], BoosterType::Horizontal,
                              s.World());
  BotPolicyGreedy greedy;
  Chain g = greedy.Choose(s);
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g.front() / f->Width(), 3) << "greedy takes the greens";

  BotPolicyLookahead lookahead;
  lookahead.Reset(5);
  Chain l = lookahead.Choose(s);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.front() / f->Width(), 1) << "lookahead takes the reds";
  // And playing it does what the trial said.
  f->Drag(XY(*f, l), false);
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 3000));
  EXPECT_EQ(s.Goals().Entries().front().goal.Amount(), 2);
}

// The parameter is the policy name passed to MakeBotPolicy, so a new policy is covered by adding
// its name to the suite's values.
class PolicyPlaysALevel : public ::testing::TestWithParam<std::string> {};

TEST_P(PolicyPlaysALevel, ToItsEndWithEveryCheckPassing) {
  std::unique_ptr<BotPolicy> policy = MakeBotPolicy(GetParam());
  ASSERT_NE(policy, nullptr);
  BotGameOptions opt;
  opt.level = 1;
  opt.seed = 3;
  opt.check = true;
  BotGameResult r = BotPolicyRunner::Play(opt, *policy);
  EXPECT_NE(r.outcome, Outcome::Running);
  EXPECT_FALSE(r.hang);
  // The text after << is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(r.violations.empty()) << r.violations.front();
  EXPECT_GT(r.moves, 0);
  EXPECT_GE(r.movesLeft, 0);
  EXPECT_EQ(r.level, 1);
  // The same seed plays the same game.
  BotGameResult again = BotPolicyRunner::Play(opt, *policy);
  // The same policy object plays both games, so anything it carried over from the first could show
  // up as a difference here.
  EXPECT_EQ(again.score, r.score);
  EXPECT_EQ(again.moves, r.moves);
  EXPECT_EQ(again.outcome, r.outcome);
}

INSTANTIATE_TEST_SUITE_P(Policies, PolicyPlaysALevel, ::testing::Values("random", "casual", "greedy", "lookahead"));

// The casual player is the one the budgets are tuned on: it must play
// between the random and the greedy bots. With an open budget on a plain
// board, it needs more moves than greedy and fewer than random to collect
// the same fruit.
TEST(BotPolicyCasual, NeedsMoreMovesThanGreedyAndFewerThanRandom) {
  LevelGoalData reds;
  reds.Type = GoalType::CollectTiles;
  reds.ColorTileType = ColorTileType::Color1;
  reds.Amount = 40;
  FixtureOptions o = Goal(reds, 150);
  o.colors = {ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3, ColorTileType::Color4};
  std::vector<std::string> rows(7, "? ? ? ? ? ? ?");
  std::shared_ptr<LevelData> level = test::LevelFromRows(rows, o);
  level->Name = "800100";
  auto meanMoves = [&](const std::string& name) {
    std::unique_ptr<BotPolicy> policy = MakeBotPolicy(name);
    int moves = 0;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
      BotGameOptions opt;
      opt.level = 800100;
      opt.description = level;
      opt.seed = seed;
      BotGameResult r = BotPolicyRunner::Play(opt, *policy);
      EXPECT_EQ(r.outcome, Outcome::Won) << name << " seed " << seed;
      moves += r.moves;
    }
    return moves / 24.0;
  };
  const double greedy = meanMoves("greedy"), casual = meanMoves("casual"), random = meanMoves("random");
  EXPECT_LT(greedy * 1.1, casual) << "greedy " << greedy << ", casual " << casual;
  EXPECT_LT(casual * 1.1, random) << "casual " << casual << ", random " << random;
}

TEST(BotPolicy, UnknownNamesMakeNoPolicy) {
  EXPECT_EQ(MakeBotPolicy("clever"), nullptr);
  // Each listed name must make a policy, and that policy must report the same name back.
  for (const std::string& name : BotPolicyNames()) EXPECT_EQ(MakeBotPolicy(name)->Name(), name);
}

// Each case breaks a sound board in one way; the checks must name it.
TEST(BoardInvariants, CatchBrokenBoards) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::function<void(BoardFixture&)> breakIt;
    const char* expected;  // empty: the board is still sound
  };
  auto empty = [](int x, int y) {
    return [x, y](BoardFixture& f) {
      LevelCreationSystem& b = *f.session->Board();
      const size_t i = static_cast<size_t>(f.Index(x, y));
      TileUtils::ReturnToPool(b.TileGos[i]);
      b.TileGos[i] = nullptr;
      b.TileEntities[static_cast<int>(i)] = fw::ecs::Entity::Null();
    };
  };
  const std::vector<Case> cases = {
      {"sound", {"R G B", "O Y R"}, [](BoardFixture&) {}, ""},
      {"open to the refill", {"R G B", "O Y R"}, empty(1, 0), "empty though the refill reaches it"},
      {"a side tile could slide in", {"R S1 B", "O Y R"}, empty(1, 1), "could fall or slide into it"},
      {"nothing can reach it", {"# S1 #", "# Y #"}, empty(1, 1), ""},
      {"wrong TilePosition",
       {"R G B", "O Y R"},
       [](BoardFixture& f) {
         f.session->World().Set(f.At(0, 0), TilePosition{2, 1});
       },
       "TilePosition is 2,1"},
      {"one entity in two cells",
       {"R G B", "O Y R"},
       [](BoardFixture& f) { f.session->Board()->TileEntities[f.Index(1, 0)] = f.At(0, 0); },
       "one entity sits in cells"},
      {"event left over",
       {"R G B", "O Y R"},
       [](BoardFixture& f) { f.session->World().CreateFrom(MatchHappenedEvent{}); },
       "MatchHappenedEvent left"},
      {"view out of its pool but in no cell",
       {"R G B", "O Y R"},
       [](BoardFixture& f) { f.session->Pools().GetColorTile(ColorTileType::Color2); },
       "is in no cell"},
  };
  for (const Case& c : cases) {
    auto f = BoardFixture::FromRows(c.rows);
    ASSERT_TRUE(BoardInvariants::Check(*f->session).empty())
        << c.name << ": " << BoardInvariants::Check(*f->session).front();
    c.breakIt(*f);
    std::vector<std::string> found = BoardInvariants::Check(*f->session);
    if (std::string(c.expected).empty())
      EXPECT_TRUE(found.empty()) << c.name << ": " << found.front();
    else
      EXPECT_TRUE(Has(found, c.expected)) << c.name << ": " << (found.empty() ? "nothing found" : found.front());
  }
}

TEST(BoardInvariants, ViewListMustFollowTheBoard) {
  auto f = BoardFixture::FromRows({"R G B", "O Y R"});
  std::vector<std::string> found;
  BoardInvariants::CheckViews(*f->session, found);
  EXPECT_TRUE(found.empty());
  auto& gos = f->session->Board()->TileGos;
  // Only the views trade places and the entities stay, so each of the two cells now shows the
  // other's view.
  std::swap(gos[static_cast<size_t>(f->Index(0, 0))], gos[static_cast<size_t>(f->Index(1, 0))]);
  BoardInvariants::CheckViews(*f->session, found);
  EXPECT_TRUE(Has(found, "cell 0,0 shows the view of another entity"));
}

// A tile that falls out of a cell nothing refills (under a stone) must not
// leave its view listed there too.
TEST(BoardInvariants, GravityLeavesNoViewInTheCellATileFellOutOf) {
  auto f = BoardFixture::FromRows({"S1 #", "Y #", "R #", "R #", "R #"}, Unwinnable());
  f->Drag({{0, 2}, {0, 3}, {0, 4}});
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(*f->session, f->screen, 600));
  ASSERT_TRUE(f->At(0, 1).IsNull()) << "the yellow fell to the bottom";
  std::vector<std::string> found;
  BoardInvariants::CheckViews(*f->session, found);
  EXPECT_TRUE(found.empty()) << found.front();
}

TEST(EventLifetimeWatch, FlagsAnEventNobodyConsumes) {
  auto f = BoardFixture::FromRows({"R R R G", "G B O G", "B O G B"});
  GameSession& s = *f->session;
  EventLifetimeWatch watch;
  // A normal move: every event is consumed in time.
  f->Drag({{0, 0}, {1, 0}, {2, 0}}, false);
  // The watch is passed along so that it sees the frames while the move plays out; the drag leaves
  // them to this call by not settling.
  ASSERT_TRUE(BotPolicyRunner::StepUntilQuiet(s, f->screen, 600, &watch));
  EXPECT_TRUE(watch.violations.empty()) << watch.violations.front();
  // With its consumers switched off, a destruction event lingers.
  s.Systems().Get<CollectTilesGoalTrackingSystem>()->Enabled = false;
  s.Systems().Get<UpdateScoreSystem>()->Enabled = false;
  s.World().CreateFrom(TileDestroyedEvent{});
  // One frame more than MaxFrames, just enough to take the event past its allowed life. Observe
  // follows each Step, so it looks at what the frame left behind.
  for (int i = 0; i < EventLifetimeWatch::MaxFrames + 1; ++i) {
    s.Step();
    watch.Observe(s);
  }
  // One lingering event gives exactly one report, and the normal move before it added none.
  ASSERT_EQ(watch.violations.size(), 1u);
  EXPECT_NE(watch.violations.front().find("TileDestroyedEvent"), std::string::npos);
}

}  // namespace
}  // namespace game
