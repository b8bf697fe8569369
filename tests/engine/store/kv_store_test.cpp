/*
 * Checks the key-value store against real files: what one store object writes is read back through
 * a second connection, a reopened store, raw SQLite calls or the file's bytes. Each test gets its
 * own temporary folder, and the shared log tail is cleared at the start so that error counts
 * belong to that test. Damage is made on purpose, by overwriting pages, killing a writing process
 * or removing permissions, to pin down when the store starts fresh, falls back to memory or keeps
 * the old data. Where a test needs a process it can kill or strip of rights, it forks.
 */
#include "engine/store/kv_store.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/temp_dir.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

class KvStoreTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test works with a path in a
  // folder that was not made.
  void SetUp() override {
    ASSERT_TRUE(dir_.Ok());
    log::ClearTail();
  }

  // This does not close a store that is still open: called then, it gives a second connection to
  // the same file. Tests of persistence reset the old store first.
  std::unique_ptr<KvStore> Reopen() { return KvStore::Open(path_); }

  // Files next to the store whose name starts with "settings.db.corrupt-".
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_.Path())) {
      std::string name = e.path().filename().string();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (name.rfind("settings.db.corrupt-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
  }

  test::TempDir dir_;
  // Must stay declared after dir_, because members are initialised in declaration order and this
  // one asks dir_ for its path.
  std::string path_ = dir_.File("settings.db");
};

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The stream is a temporary, so the bytes are flushed and the file closed by the end of the
// statement, before a caller opens it.
void WriteAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(KvStoreTest, WritesAreOnDiskWhenTheyReturnAndSurviveReopen) {
  auto store = Reopen();
  ASSERT_FALSE(store->InMemory());
  store->SetInt("num_coins", 250);
  // The largest 64-bit signed value, kept as text: it does not fit an int and must come back digit
  // for digit.
  store->SetString("next_life_time", "9223372036854775807");

  // A second connection sees the writes at once: nothing waits in a cache.
  auto other = Reopen();
  EXPECT_EQ(other->GetInt("num_coins"), 250);
  other.reset();

  store.reset();
  store = Reopen();
  EXPECT_EQ(store->GetInt("num_coins"), 250);
  EXPECT_EQ(store->GetString("next_life_time"), "9223372036854775807");
  EXPECT_EQ(store->GetInt("absent", 5), 5);
  EXPECT_EQ(store->GetString("absent", "none"), "none");
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

TEST_F(KvStoreTest, EachKeyHoldsOneValueOfOneType) {
  struct Case {
    const char* name;
    std::function<void(KvStore&)> write;
    std::optional<int> asInt;           // empty: reads the default
    std::optional<std::string> asText;  // empty: reads the default
  };
  // The explicit length matters: built from the literal alone, the string would end at the zero
  // byte and hold just "a".
  const std::string withNul("a\0b", 3);
  const Case cases[] = {
      {"int", [](KvStore& s) { s.SetInt("k", 42); }, 42, {}},
      {"numeric text stays text", [](KvStore& s) { s.SetString("k", "42"); }, {}, "42"},
      {"int replaced by text",
       [](KvStore& s) {
         // Both writes use one key, so the later type has to replace the earlier one instead of
         // living beside it.
         s.SetInt("k", 1);
         s.SetString("k", "x");
       },
       {},
       "x"},
      {"text replaced by int",
       [](KvStore& s) {
         s.SetString("k", "x");
         s.SetInt("k", 3);
       },
       3,
       {}},
      {"int min", [](KvStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, {}},
      {"int max", [](KvStore& s) { s.SetInt("k", INT_MAX); }, INT_MAX, {}},
      {"empty text is a value", [](KvStore& s) { s.SetString("k", ""); }, {}, ""},
      {"zero is a value", [](KvStore& s) { s.SetInt("k", 0); }, 0, {}},
      {"text with a nul byte", [&](KvStore& s) { s.SetString("k", withNul); }, {}, withNul},
      {"utf-8 text",
       [](KvStore& s) { s.SetString("k", "fr\xC3\xBChling \xF0\x9F\x8D\x93"); },
       {},
       "fr\xC3\xBChling \xF0\x9F\x8D\x93"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = Reopen();
    // The cases share one file and one key, so each starts by wiping what the last one left.
    store->DeleteAll();
    c.write(*store);
    store.reset();
    store = Reopen();
    EXPECT_TRUE(store->HasKey("k"));
    // Reading a key as the other type gives the caller's default. For the text "42", GetInt
    // returns -7 and GetString returns "42".
    EXPECT_EQ(store->GetInt("k", -7), c.asInt.value_or(-7));
    EXPECT_EQ(store->GetString("k", "def"), c.asText.value_or("def"));
  }
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

TEST_F(KvStoreTest, DeleteKeyAndDeleteAll) {
  auto store = Reopen();
  store->SetInt("level_stars_1", 3);
  store->SetInt("level_stars_2", 2);
  store->SetString("next_life_time", "1");
  EXPECT_FALSE(store->HasKey("level_stars_3"));

  store->DeleteKey("level_stars_1");
  // Deleting an absent key is no error, which the zero error count at the end confirms.
  store->DeleteKey("never_written");
  EXPECT_FALSE(store->HasKey("level_stars_1"));
  EXPECT_EQ(store->GetInt("level_stars_1", -1), -1);
  EXPECT_TRUE(store->HasKey("level_stars_2"));

  store.reset();
  store = Reopen();
  EXPECT_FALSE(store->HasKey("level_stars_1"));
  EXPECT_EQ(store->GetInt("level_stars_2"), 2);

  store->DeleteAll();
  store.reset();
  store = Reopen();
  EXPECT_FALSE(store->HasKey("level_stars_2"));
  EXPECT_FALSE(store->HasKey("next_life_time"));
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

TEST_F(KvStoreTest, BatchIsOneTransaction) {
  auto store = Reopen();
  store->Batch([&] {
    store->SetInt("num_coins", 10);
    // The inner batch must not commit on its own: the other connection, opened after it has ended,
    // still finds neither key.
    store->Batch([&] { store->SetInt("num_lives", 4); });  // joins the outer batch
    // Another connection still sees the state before the batch.
    auto other = Reopen();
    EXPECT_FALSE(other->HasKey("num_coins"));
    EXPECT_FALSE(other->HasKey("num_lives"));
    EXPECT_EQ(store->GetInt("num_lives"), 4);  // but the batch reads its own writes
  });
  auto after = Reopen();
  EXPECT_EQ(after->GetInt("num_coins"), 10);
  EXPECT_EQ(after->GetInt("num_lives"), 4);
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

TEST_F(KvStoreTest, FailedBatchStoresNothingAndPassesTheErrorOn) {
  for (bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "in memory" : "file");
    auto store = inMemory ? KvStore::OpenInMemory() : Reopen();
    store->SetInt("num_coins", 10);
    EXPECT_THROW(store->Batch([&] {
      // Both an overwrite and a new key are pending when the exception leaves the callback, so the
      // rollback must restore 10 and also remove the booster key.
      store->SetInt("num_coins", 0);
      store->SetInt("num_boosters_0", 5);
      throw std::runtime_error("purchase failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("num_coins"), 10);
    EXPECT_FALSE(store->HasKey("num_boosters_0"));
    // The store is not left inside a dead transaction.
    store->Batch([&] { store->SetInt("num_coins", 11); });
    EXPECT_EQ(store->GetInt("num_coins"), 11);
  }
  // Reads the file again after both rounds; only the first round wrote to it, so the 11 is that
  // round's committed batch.
  EXPECT_EQ(Reopen()->GetInt("num_coins"), 11);
}

TEST_F(KvStoreTest, KeysAndValuesWithSqlTextAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "a'b", "a", "'", "\"quoted\"", "x'); DROP TABLE kv; --", "%", "_", "level_stars_%", "?1", "", " ",
  };
  {
    auto store = Reopen();
    // Each key gets its own number ("a'b" 100, "a" 101, and so on), so two keys that were confused
    // would show as a wrong value, not merely as a present key.
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 100);
    store->SetString("sql", "'); DELETE FROM kv; --");
  }
  auto store = Reopen();
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
  EXPECT_EQ(store->GetString("sql"), "'); DELETE FROM kv; --");
  // This key would exist if the quote in "a'b" had been dropped on the way in.
  EXPECT_FALSE(store->HasKey("ab"));
  EXPECT_FALSE(store->HasKey("level_stars_1"));  // "%" is no wildcard

  store->DeleteKey("%");
  EXPECT_FALSE(store->HasKey("%"));
  // Deleting "%" must take that one key, not act as a pattern that matches the rest.
  for (const std::string& k : keys) EXPECT_TRUE(k == "%" || store->HasKey(k)) << k;
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

// Builds a valid store file big enough to span several pages.
void MakeStore(const std::string& path) {
  auto store = KvStore::Open(path);
  // One batch makes the 400 writes a single transaction instead of 400 separate ones.
  store->Batch([&] {
    // 400 values of 200 bytes are 80000 bytes, well beyond the four 4096-byte blocks that the
    // damage case needs.
    for (int i = 0; i < 400; ++i) store->SetString("level_score_" + std::to_string(i), std::string(200, 'a' + i % 26));
  });
}

void MakeForeignDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // An assertion in a helper returns from the helper only; the caller has to look for the failure
  // itself.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(KvStoreTest, UnusableFileIsSetAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"text", [](const std::string& p) { WriteAll(p, "these are not the settings you are looking for\n"); }},
      {"random bytes",
       [](const std::string& p) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& b : bytes) b = static_cast<char>(rng());
         WriteAll(p, bytes);
       }},
      {"damaged pages",
       [](const std::string& p) {
         MakeStore(p);
         std::string bytes = ReadAll(p);
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Overwrites bytes 4096 to 16383 and leaves the first block, with SQLite's file header,
         // intact. The file still looks like a database at its start, so the damage has to be
         // found further in.
         for (size_t i = 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
         WriteAll(p, bytes);
       }},
      {"another program's database with an unfinished log",
       [](const std::string& p) {
         // Copied while its writer is still open, as a crash leaves it:
         // rejecting it must not fold the log into the file set aside.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open((p + ".src").c_str(), &db), SQLITE_OK);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('x')",
                      nullptr, nullptr, nullptr);
         // Both files are copied before the close below, since closing SQLite's last connection
         // folds the log into the database and removes it.
         fs::copy_file(p + ".src", p);
         fs::copy_file(p + ".src-wal", p + "-wal");
         sqlite3_close(db);
       }},
      {"another program's database",
       [](const std::string& p) { MakeForeignDatabase(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
      {"key table of another shape",
       [](const std::string& p) { MakeForeignDatabase(p, "CREATE TABLE kv(key TEXT, ival INTEGER, sval TEXT)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps the files set aside by one case out of the next one's listing.
    test::TempDir dir;
    ASSERT_TRUE(dir.Ok());
    std::string path = dir.File("settings.db");
    c.make(path);
    // Ends the test if the case could not build its file, because an assertion inside the callback
    // leaves only the callback.
    if (::testing::Test::HasFatalFailure()) return;
    // Taken before the store opens the file, to prove later that it was moved aside byte for byte.
    std::string original = ReadAll(path);
    log::ClearTail();

    auto store = KvStore::Open(path);
    ASSERT_FALSE(store->InMemory());
    // In the damaged-pages case this key was in the old file, so its absence shows that nothing is
    // carried over into the fresh store.
    EXPECT_FALSE(store->HasKey("level_score_1"));
    store->SetInt("num_coins", 77);

    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) aside.push_back(e.path().string());
    // There may be more than one, as a log file can be set aside along with its database.
    ASSERT_GE(aside.size(), 1u);
    std::sort(aside.begin(), aside.end());  // the file itself sorts before its "-wal"
    // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of a failure message.
    EXPECT_TRUE(ReadAll(aside[0]) == original) << "the set-aside file was changed";
    EXPECT_TRUE(log::TailContains(path + " is not a usable", log::Level::Error));
    EXPECT_TRUE(log::TailContains(aside[0], log::Level::Error));

    store.reset();
    log::ClearTail();
    // The replacement must itself be accepted on the next open, with no further error.
    EXPECT_EQ(KvStore::Open(path)->GetInt("num_coins"), 77);
    EXPECT_EQ(log::TailCount(log::Level::Error), 0);
  }
}

TEST_F(KvStoreTest, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  WriteAll(path_, "");
  auto store = Reopen();
  store->SetInt("num_lives", 5);
  EXPECT_EQ(Reopen()->GetInt("num_lives"), 5);
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

TEST_F(KvStoreTest, FolderThatCannotBeMadeLeavesTheStoreInMemory) {
  WriteAll(dir_.File("plain_file"), "x");
  // A regular file stands where a folder is needed, so creating the path fails whatever rights the
  // process has, root included.
  std::string path = dir_.File("plain_file/fruitweave/settings.db");
  auto store = KvStore::Open(path);
  EXPECT_TRUE(store->InMemory());
  EXPECT_TRUE(log::TailContains(path, log::Level::Error));
  store->SetInt("num_coins", 3);
  store->Batch([&] { store->SetString("next_life_time", "12"); });
  EXPECT_EQ(store->GetInt("num_coins"), 3);
  EXPECT_EQ(store->GetString("next_life_time"), "12");
}

TEST_F(KvStoreTest, OutOfRangeIntegerReadsTheDefaultWithAnError) {
  Reopen()->SetInt("num_coins", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // The store's own setter takes an int, so a value this large has to be put in with plain SQL.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = 5000000000 WHERE key = 'num_coins'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  log::ClearTail();
  // The default is wanted, not a truncated number: cut to 32 bits, 5000000000 would read as
  // 705032704.
  EXPECT_EQ(Reopen()->GetInt("num_coins", 9), 9);
  EXPECT_TRUE(log::TailContains("'num_coins' holds 5000000000", log::Level::Error));
}

// A child process counts up in the store and reports each value once
// SetInt has returned; it is killed without warning in the middle. Every
// reported value must be on disk, and at most one unreported write may have
// landed after it.
TEST_F(KvStoreTest, ReturnedWritesSurviveKill9) {
  // Carries the value stored by one round into the next, so every round must go beyond it.
  int expectedAtLeast = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      auto store = KvStore::Open(path_);
      // Picks up after the stored value and has no exit condition; the loop runs until the parent
      // kills the process or the pipe write fails.
      for (int i = store->GetInt("counter") + 1;; ++i) {
        store->SetInt("counter", i);
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // The parent must drop its copy of the write end, or the draining read below would wait
    // forever instead of seeing the end of the pipe.
    close(fds[1]);
    int last = 0, v = 0;
    int reads = 0;
    // The rounds stop after 60, 100 and 140 reports, so the kill comes at different points of the
    // file's life.
    while (reads < 60 + 40 * round && read(fds[0], &v, sizeof v) == sizeof v) {
      last = v;
      ++reads;
    }
    kill(pid, SIGKILL);
    int status = 0;
    // Once the child is reaped no further report can arrive, so draining the pipe afterwards
    // yields the true last one.
    waitpid(pid, &status, 0);
    while (read(fds[0], &v, sizeof v) == sizeof v) last = v;  // reported just before death
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    ASSERT_GT(last, expectedAtLeast);

    int stored = Reopen()->GetInt("counter");
    EXPECT_GE(stored, last);
    // The child may die after SetInt stored a value but before the pipe got it. With 60 as the
    // last report, 60 and 61 are both right.
    EXPECT_LE(stored, last + 1);
    // Uses the stored value, not the last report, because the next child resumes from what is on
    // disk.
    expectedAtLeast = stored;
  }
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(log::TailCount(log::Level::Error), 0);
}

// Drops the powers that let root write any file, so a file without write
// permission is read-only for this process too.
void DropFileOverride() {
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of this interface splits the capability set into two 32-bit words, so the kernel
  // fills two entries.
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &head, data) != 0) return;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // Capability n is bit n % 32 of word n / 32; CAP_DAC_OVERRIDE is 1, so bit 1 of word 0.
    data[cap / 32].effective &= ~(1u << (cap % 32));
    // Leaving the permitted set as well means the process cannot raise the capability again.
    data[cap / 32].permitted &= ~(1u << (cap % 32));
  }
  syscall(SYS_capset, &head, data);
}

TEST_F(KvStoreTest, AReadOnlyFileIsPlayedFromACopyAndNeverMovedAside) {
  {
    auto store = Reopen();
    store->SetInt("music_enabled", 0);
    store->SetString("name", "kept");
  }
  const std::string before = ReadAll(path_);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Without write permission on the folder, no file can be created, renamed or removed in it.
  fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Dropped capabilities would stay dropped for the whole process, so the child gives them up and
  // the parent keeps its own. The child reports through its exit code.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    DropFileOverride();
    log::SetEcho(false);
    auto store = KvStore::Open(path_);
    // A later failed check overwrites an earlier one, so the highest failing number is what the
    // parent sees.
    int code = 0;
    if (store->GetInt("music_enabled", 1) != 0 || store->GetString("name") != "kept") code = 2;  // settings lost
    store->SetInt("music_enabled", 1);  // played with, in memory
    if (store->GetInt("music_enabled") != 1) code = 3;
    if (!log::TailContains("read-only", log::Level::Warning)) code = 4;
    // Leaves without running destructors; a normal return would let the child's copy of the
    // fixture delete the folder the parent still uses.
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Permissions come back before any assertion can end the test, so the folder can still be
  // removed afterwards.
  fs::permissions(dir_.Path(), fs::perms::owner_all);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: settings lost, 3: not playable, 4: no warning";
  EXPECT_TRUE(AsideFiles().empty()) << "a read-only file is not a corrupt one";
  EXPECT_EQ(ReadAll(path_), before) << "the file changed";
  EXPECT_EQ(Reopen()->GetInt("music_enabled", 1), 0);
}

TEST_F(KvStoreTest, AValueAKeyAlreadyHoldsIsNotWrittenAgain) {
  auto store = Reopen();
  // The steps share one key and run in order, so whether a step writes depends on the value left
  // by the one before it.
  struct Step {
    std::function<void(KvStore&)> set;
    bool writes;
    const char* what;
  } steps[] = {
      {[](KvStore& s) { s.SetInt("music_enabled", 1); }, true, "a new key"},
      {[](KvStore& s) { s.SetInt("music_enabled", 1); }, false, "the same int"},
      {[](KvStore& s) { s.SetInt("music_enabled", 0); }, true, "another int"},
      {[](KvStore& s) { s.SetString("music_enabled", "0"); }, true, "the same digits as text"},
      {[](KvStore& s) { s.SetString("music_enabled", "0"); }, false, "the same text"},
      {[](KvStore& s) { s.SetString("music_enabled", ""); }, true, "empty text"},
      {[](KvStore& s) { s.SetString("music_enabled", ""); }, false, "empty text again"},
      {[](KvStore& s) { s.SetString("music_enabled", std::string("a\0b", 3)); }, true, "text with a zero byte"},
      {[](KvStore& s) { s.SetString("music_enabled", std::string("a\0c", 3)); }, true, "differing after the zero"},
  };
  for (const Step& step : steps) {
    // The counter is cumulative, so each step is judged by the difference it makes: 1 for a write,
    // 0 for a skipped one.
    const int64_t before = store->Writes();
    step.set(*store);
    EXPECT_EQ(store->Writes() - before, step.writes ? 1 : 0) << step.what;
  }
  EXPECT_EQ(Reopen()->GetString("music_enabled"), std::string("a\0c", 3));
}

}  // namespace
}  // namespace fw
