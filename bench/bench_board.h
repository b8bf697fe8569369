// A headless level for the benchmarks: a board from rows of colour letters
// (R O Y G B P, S for a stone, # for a hole) built in a real session.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/level/BotPolicyRunner.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGame.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/LevelData.h"

namespace bench {

inline std::shared_ptr<game::LevelData> LevelFromRows(const std::vector<std::string>& rows, int number) {
  auto level = std::make_shared<game::LevelData>();
  level->Name = std::to_string(number);
  level->Height = static_cast<int>(rows.size());
  level->Width = static_cast<int>(rows[0].size());
  level->Moves = 1000;
  level->Star1Score = 100;
  level->Star2Score = 200;
  level->Star3Score = 300;
  // A goal no board here meets, so play goes on.
  game::LevelGoalData never;
  never.Type = game::GoalType::CollectScores;
  never.Amount = 1 << 30;
  level->Goals = {never};
  for (int c = 0; c < 6; ++c) level->AvailableColors.push_back(static_cast<game::ColorTileType>(c));
  const std::string fruit = "ROYGBP";
  for (const std::string& row : rows)
    for (char ch : row) {
      game::LevelTileData t;
      if (ch == 'S') {
        t.TileType = game::TileType::Blocker;
        t.BlockerType = game::BlockerType::Stone;
      } else if (ch == '#') {
        t.TileType = game::TileType::Hole;
      } else {
        t.TileType = game::TileType::Color;
        t.ColorTileType = static_cast<game::ColorTileType>(fruit.find(ch));
      }
      level->Tiles.push_back(t);
    }
  return level;
}

// A session on its own settings, built and at rest.
struct Board {
  explicit Board(const std::vector<std::string>& rows, uint64_t seed = 1) {
    prefs = fw::KvStore::OpenInMemory();
    fw::SetThreadPrefs(prefs.get());
    fw::Clock().Reset();
    fw::Random().Seed(seed);
    game = std::make_unique<game::HeadlessGame>();
    session = &game->session;
    session->Start(LevelFromRows(rows, 880001));
    game::BotPolicyRunner::StepUntilQuiet(*session, game->screen, 6000);
  }
  ~Board() {
    game.reset();
    fw::SetThreadPrefs(nullptr);
  }
  std::unique_ptr<fw::KvStore> prefs;
  std::unique_ptr<game::HeadlessGame> game;
  game::GameSession* session = nullptr;
};

}  // namespace bench
