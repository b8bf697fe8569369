// Level documents as the checker and the game read them: the strict reader
// and checker, the lenient loader, and for every board that can be built a
// short game (built, settled, a few chains) that traps on a dead handle left
// in the board.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/LevelChecker.h"
#include "game/model/LevelData.h"
#include "game/model/LevelReader.h"
#include "game/services/SilentSound.h"

namespace {

void TrapOnDeadHandles(game::GameSession& s) {
  game::LevelCreationSystem* board = s.Board();
  if (!board || !board->TileEntities.IsCreated()) return;
  for (int i = 0; i < board->TileEntities.Length(); ++i) {
    fw::ecs::Entity e = board->TileEntities[i];
    if (!e.IsNull() && !s.World().Exists(e)) std::abort();  // a ghost cell
  }
}

void PlayShortly(std::shared_ptr<game::LevelData> level) {
  static std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  prefs->DeleteAll();
  fw::SetThreadPrefs(prefs.get());
  game::SilentSound silence;
  game::HeadlessGameScreen screen;
  game::SessionOptions so;
  so.screen = &screen;
  so.driveInvoker = false;
  game::GameSession session(so);
  screen.Attach(&session);
  session.SetFastForward(true);
  if (!session.Start(level)) return;
  session.RunUntilSettled(60 * 20);
  TrapOnDeadHandles(session);
  for (int move = 0; move < 3 && screen.outcome == game::Outcome::Running; ++move) {
    game::LevelCreationSystem* board = session.Board();
    if (!board) break;
    std::vector<int> chain =
        game::ChainFinder::Longest(session.World(), board->TileEntities, board->Width, board->Height);
    if (chain.empty()) break;
    session.PushDrag(chain);
    session.RunUntilSettled(60 * 60);
    TrapOnDeadHandles(session);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > game::kMaxLevelFileBytes) return 0;  // refused unread, as the file check does
  const std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return 0;
  std::vector<std::string> problems;
  game::LevelData strict;
  if (game::ReadLevel(doc, "fuzz.json", strict, problems, /*strict=*/true)) game::CheckLevelRules(strict, "fuzz.json");
  auto level = std::make_shared<game::LevelData>();
  problems.clear();
  if (!game::ReadLevel(doc, "fuzz.json", *level, problems, /*strict=*/false)) return 0;
  level->Name = "1";
  if (level->BuildProblem().empty()) PlayShortly(level);
  return 0;
}
