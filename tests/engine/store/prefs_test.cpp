/*
 * Checks where the default preferences file lives, when it is opened and how the process-wide
 * store is replaced. A global environment moves the whole test binary to a temp folder and a
 * memory store, and PrefsTest restores the variables and the store after each of its tests.
 * Clearing the store with SetPrefs(nullptr) makes the next Prefs() call open the default file, so
 * a test must set the environment before that call.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/store/temp_dir.h"

namespace fw {
namespace {

// Keeps every test in this binary away from the real user data folder:
// Prefs() starts as a memory store, and anything that reopens the default
// file lands in a temp folder.
class IsolatedDataDir : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = std::make_unique<test::TempDir>();
    setenv("FRUITWEAVE_DATA_DIR", dir_->Path().c_str(), 1);
    SetPrefs(KvStore::OpenInMemory());
  }
  void TearDown() override {
    // The swap comes first so that a store still open on a file in the folder is released before
    // the folder is deleted.
    SetPrefs(KvStore::OpenInMemory());
    dir_.reset();
  }

 private:
  std::unique_ptr<test::TempDir> dir_;
};
// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const g_isolated = ::testing::AddGlobalTestEnvironment(new IsolatedDataDir);

// Keeps an unset variable apart from an empty one, and copies the text because a later setenv may
// invalidate the pointer from getenv.
std::optional<std::string> GetEnv(const char* name) {
  const char* v = getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void PutEnv(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

class PrefsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [name, value] : saved_) PutEnv(name, value);
    SetPrefs(KvStore::OpenInMemory());
  }

  // Filled when the fixture is constructed, before the test body changes the variables, so
  // TearDown can put them back even after a failed assertion.
  const std::pair<const char*, std::optional<std::string>> saved_[3] = {
      {"FRUITWEAVE_DATA_DIR", GetEnv("FRUITWEAVE_DATA_DIR")},
      {"XDG_DATA_HOME", GetEnv("XDG_DATA_HOME")},
      {"HOME", GetEnv("HOME")},
  };
};

// The first usable variable wins. An empty value counts as unset, and a relative XDG_DATA_HOME is
// skipped in favour of HOME.
TEST_F(PrefsTest, DefaultFileFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> dataDir, xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/d", "/x", "/h", "/d/settings.db"},
      {std::nullopt, "/x", "/h", "/x/fruitweave/settings.db"},
      {"", "/x", "/h", "/x/fruitweave/settings.db"},
      {std::nullopt, std::nullopt, "/h", "/h/.local/share/fruitweave/settings.db"},
      {std::nullopt, "", "/h", "/h/.local/share/fruitweave/settings.db"},
      {std::nullopt, "relative/data", "/h", "/h/.local/share/fruitweave/settings.db"},
  };
  for (const Case& c : cases) {
    PutEnv("FRUITWEAVE_DATA_DIR", c.dataDir);
    PutEnv("XDG_DATA_HOME", c.xdg);
    PutEnv("HOME", c.home);
    EXPECT_EQ(DefaultPrefsFile(), c.expected);
  }
}

TEST_F(PrefsTest, OpensLazilyInTheDataFolderAndMakesIt) {
  test::TempDir dir;
  ASSERT_TRUE(dir.Ok());
  // Neither folder level exists yet, so the first use has to create both.
  std::string data = dir.File("nested/data");
  setenv("FRUITWEAVE_DATA_DIR", data.c_str(), 1);
  SetPrefs(nullptr);
  Prefs().SetInt("next_level", 12);
  EXPECT_EQ(Prefs().File(), data + "/settings.db");
  EXPECT_TRUE(std::filesystem::is_regular_file(data + "/settings.db"));

  SetPrefs(nullptr);  // the next use reopens the file
  EXPECT_EQ(Prefs().GetInt("next_level"), 12);
}

TEST_F(PrefsTest, SetPrefsSwapsTheProcessStore) {
  auto store = KvStore::OpenInMemory();
  KvStore* raw = store.get();
  SetPrefs(std::move(store));
  // The same address shows that the store was handed over and not copied, which keeps raw usable
  // while it is installed.
  EXPECT_EQ(&Prefs(), raw);
  Prefs().SetInt("num_coins", 5);
  EXPECT_EQ(raw->GetInt("num_coins"), 5);
  EXPECT_TRUE(Prefs().InMemory());
}

}  // namespace
}  // namespace fw
