// The real store under a child that records wins as the game does (stars,
// next level, coins and a life, one ledger transaction each), killed at
// random moments: after every kill the store opens as the game opens it,
// passes its integrity check, holds the last win the child was told was
// saved, and never half of one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/store/kv_store.h"
#include "engine/store/temp_dir.h"
#include "game/meta/Ledger.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace game {
namespace {

constexpr int kCoinsPerWin = 10;

// Level n won: the next level, its stars and the coins and life it pays.
void RecordWins(const std::string& file, int writeFd) {
  auto store = fw::KvStore::Open(file);
  GameConfiguration config;
  Ledger ledger(*store, config);
  for (int level = store->GetInt("next_level", 1);; ++level) {
    ledger.Apply([&](Ledger::Txn& t) {
      t.AddCoins(kCoinsPerWin);
      t.lives = level % 5 + 1;
      t.SetInt("level_stars_" + std::to_string(level), 1 + level % 3);
      t.SetInt("next_level", level + 1);
      return true;
    });
    // Acknowledged: the game would now show the win as saved.
    if (write(writeFd, &level, sizeof level) != sizeof level) _exit(1);
  }
}

std::string IntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return result;
}

TEST(StoreKills, ProgressSurvivesRandomKillsWholeAndChecked) {
  fw::test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  const std::string file = dir.File("settings.db");
  const int initialCoins = GameConfiguration{}.InitialCoins;
  std::mt19937 rng(16);
  int lastAcknowledged = 0, kills = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      fw::log::SetEcho(false);
      RecordWins(file, fds[1]);
      _exit(0);
    }
    close(fds[1]);
    // Killed at a random moment once it is writing (its first win told),
    // however slowly a loaded machine starts it.
    if (int v; read(fds[0], &v, sizeof v) == sizeof v) lastAcknowledged = v;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25000)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (int v; read(fds[0], &v, sizeof v) == sizeof v;) lastAcknowledged = v;
    close(fds[0]);
    kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

    ASSERT_EQ(IntegrityCheck(file), "ok");
    auto store = fw::KvStore::Open(file);
    ASSERT_FALSE(store->InMemory()) << "the store did not open as a file";
    const int next = store->GetInt("next_level", 1);
    // The acknowledged win is there; at most the one in flight beyond it.
    ASSERT_GE(next, lastAcknowledged + 1);
    ASSERT_LE(next, lastAcknowledged + 2);
    const int won = next - 1;
    // Never half a transaction: coins, lives and stars match the level.
    EXPECT_EQ(store->GetInt(NumCoinsKey, initialCoins), initialCoins + kCoinsPerWin * won);
    if (won > 0) {
      EXPECT_EQ(store->GetInt("level_stars_" + std::to_string(won)), 1 + won % 3);
      EXPECT_EQ(store->GetInt(NumLivesKey, GameConfiguration{}.MaxLives), won % 5 + 1);
    }
    EXPECT_FALSE(store->HasKey("level_stars_" + std::to_string(next)));
    lastAcknowledged = won;  // the next child goes on from what is stored
  }
  EXPECT_EQ(kills, 200) << "every child must die by the kill, mid-write";
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << "a store was set aside";
}

}  // namespace
}  // namespace game
