// One attempt at a level is one start of a session: its markers (continued
// once, the buy-jelly offer) start clear every time, while the level chosen
// and the five-move bonus belong to the game the session plays in (the
// app's, or the session's own when it runs alone).
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/level/GameSession.h"
#include "game/meta/JoinGameHelper.h"

namespace game::test {
namespace {

struct Attempts {
  Attempts() { fw::SetThreadPrefs(prefs.get()); }
  ~Attempts() { fw::SetThreadPrefs(nullptr); }
  // A session on shipped level `level`, built; `game` null: one on its own.
  std::unique_ptr<GameSession> Play(int level, JoinGameHelper* game) {
    SessionOptions so;
    so.joinGame = game;
    auto s = std::make_unique<GameSession>(so);
    EXPECT_TRUE(s->Start(level));
    s->StepFrames(1);
    return s;
  }
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
};

TEST(Attempt, EachStartClearsTheMarkersOfTheLastAttemptAndKeepsTheLevelChosen) {
  Attempts t;
  JoinGameHelper game;
  auto s = t.Play(4, &game);
  EXPECT_EQ(game.level, 4);  // playing a level is choosing it
  s->State().onContinue = true;
  s->State().showBuyJelly = 2;
  ASSERT_TRUE(s->Start(4));
  EXPECT_FALSE(s->State().onContinue);
  EXPECT_EQ(s->State().showBuyJelly, 0);
  EXPECT_EQ(game.level, 4);
}

TEST(Attempt, AGamesBonusLandsOnItsNextSessionOnlyAndNeverOnAnotherGame) {
  Attempts t;
  JoinGameHelper game;
  game.StartLevel(4);
  game.Add5Moves();
  int authored = 0;
  {
    // Another game on the same thread (a bot's) chooses and plays alone.
    auto alone = t.Play(4, nullptr);
    authored = alone->Level()->Moves;
    EXPECT_EQ(alone->MovesLeft(), authored);
    EXPECT_EQ(alone->JoinGame().level, 4);
    auto elsewhere = t.Play(7, nullptr);
    EXPECT_EQ(elsewhere->JoinGame().level, 7);
    EXPECT_EQ(game.level, 4);
  }
  {
    auto first = t.Play(4, &game);
    EXPECT_EQ(first->MovesLeft(), authored + JoinGameHelper::BonusMoves);
  }
  {
    auto replay = t.Play(4, &game);
    EXPECT_EQ(replay->MovesLeft(), authored);
  }
}

}  // namespace
}  // namespace game::test
