// The level a window test's game plays, built in this process: the same
// level, seed, powerup stock and screen size give the same board, so the
// test knows where the cells are and what they hold.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/powerups/PowerupController.h"

namespace app_test {

struct LevelTwin {
  LevelTwin(int level, uint64_t seed, int stock, int width, int height) {
    prefs = fw::KvStore::OpenInMemory();
    fw::SetThreadPrefs(prefs.get());
    for (auto t :
         {game::PowerupType::Crusher, game::PowerupType::Bomb, game::PowerupType::Swap, game::PowerupType::ColorBomb})
      game::PowerupController::SetStock(t, stock);
    fw::Random().Seed(seed);
    game::SessionOptions so;
    so.screen = &screen;
    so.screenWidth = width;
    so.screenHeight = height;
    session = std::make_unique<game::GameSession>(so);
    screen.Attach(session.get());
    EXPECT_TRUE(session->Start(level));
    session->StepFrames(1);
  }
  ~LevelTwin() {
    session.reset();
    fw::SetThreadPrefs(nullptr);
  }
  std::string Token(int x, int y) { return game::BoardPrinter::Token(*session, y * session->Board()->Width + x); }

  std::unique_ptr<fw::KvStore> prefs;
  game::HeadlessGameScreen screen;
  std::unique_ptr<game::GameSession> session;
};

}  // namespace app_test
