#include "engine/store/kv_store.h"

#include <cstring>
#include "engine/store/persist.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/base/log.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value as it
// was bound: INTEGER for ints, TEXT for strings. That is the key's type.
constexpr const char* kSchema = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class Verdict { Ok, BadFile, ReadOnly, Unavailable };

struct Checked {
  sqlite3* db = nullptr;
  Verdict verdict = Verdict::Ok;
  std::string problem;
};

// Errors that say the file itself is damaged or foreign, as opposed to the
// machine being busy, full or out of memory (which must not cost the file).
bool IsFileFault(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Checked Reject(sqlite3* db, Verdict v, std::string problem) {
  // Closing would fold a pending write-ahead log into the file; a rejected
  // file keeps its log beside it untouched.
  if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  return {nullptr, v, std::move(problem)};
}

Checked RejectSql(sqlite3* db, int rc) {
  // Read-only is not damage: the file is kept as it is.
  if ((rc & 0xff) == SQLITE_READONLY) return Reject(db, Verdict::ReadOnly, sqlite3_errmsg(db));
  return Reject(db, IsFileFault(rc) ? Verdict::BadFile : Verdict::Unavailable, sqlite3_errmsg(db));
}

// Runs a statement that yields at most one text value of interest.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(s, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      out.clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(s);
  return rc;
}

// Creates the table in an empty database, or proves an existing one holds
// exactly our table and nothing else.
Checked EnsureSchema(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(
      db, "SELECT count(*), coalesce(sum(type = 'table' AND name = 'kv' AND sql = ?1), 0) FROM sqlite_master", -1, &s,
      nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(s, 1, kSchema, -1, SQLITE_STATIC);
    rc = sqlite3_step(s);
  }
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(s);
    return RejectSql(db, rc);
  }
  int objects = sqlite3_column_int(s, 0);
  int ours = sqlite3_column_int(s, 1);
  sqlite3_finalize(s);
  if (objects == 0) {
    rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return RejectSql(db, rc);
  } else if (objects != 1 || ours != 1) {
    return Reject(db, Verdict::BadFile, "wrong schema: not a single key-value table");
  }
  return {db, Verdict::Ok, {}};
}

// The copied file holds our table and nothing else (an empty file is given one).
bool EnsureSchemaIn(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  bool ok = false;
  if (sqlite3_prepare_v2(
          db, "SELECT count(*), coalesce(sum(type = 'table' AND name = 'kv' AND sql = ?1), 0) FROM sqlite_master", -1,
          &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(s, 1, kSchema, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) {
      const int objects = sqlite3_column_int(s, 0), ours = sqlite3_column_int(s, 1);
      ok = (objects == 1 && ours == 1) ||
           (objects == 0 && sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
    }
  }
  sqlite3_finalize(s);
  return ok;
}

Checked OpenChecked(const std::string& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    std::error_code ec;
    // An existing file we cannot open is unreadable; a missing one means
    // the folder is the problem.
    return Reject(db, fs::is_regular_file(file, ec) ? Verdict::BadFile : Verdict::Unavailable, msg);
  }
  if (sqlite3_db_readonly(db, "main") == 1) return Reject(db, Verdict::ReadOnly, "the file is read-only");
  sqlite3_busy_timeout(db, 2000);

  // Judge the file before changing anything in it: switching the journal
  // mode rewrites its header, and a file set aside must stay as found.
  std::string check;
  rc = QueryText(db, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return RejectSql(db, rc);
  if (check != "ok") {
    for (char& ch : check)
      if (ch == '\n') ch = ' ';
    return Reject(db, Verdict::BadFile, "failed its integrity check: " + check.substr(0, 160));
  }
  Checked c = EnsureSchema(db);
  if (c.verdict != Verdict::Ok) return c;

  std::string mode;
  rc = QueryText(db, (std::string("PRAGMA journal_mode=") + store::kJournalMode).c_str(), mode);
  if (rc != SQLITE_OK) return RejectSql(db, rc);
  if (mode != store::kJournalMode)
    return Reject(db, Verdict::Unavailable,
                  std::string("cannot switch to journal mode ") + store::kJournalMode + " (mode " + mode + ")");
  rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return RejectSql(db, rc);
  return c;
}

// Moves the file and its journal companions to "<file>.corrupt-<time>", so
// the set-aside pair stays readable together and no old journal sits next
// to the fresh file. Returns the new name, or empty when it could not move.
std::string SetAside(const std::string& file) {
  std::string base = file + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    log::Error("store: cannot move the unusable file " + file + " to " + aside + ": " + ec.message());
    return {};
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!fs::exists(file + suffix, ec)) continue;
    fs::rename(file + suffix, aside + suffix, ec);
    if (ec) fs::remove(file + suffix, ec);
  }
  return aside;
}

// Resets a prepared statement when the call using it ends, whichever way.
class StmtUse {
 public:
  explicit StmtUse(sqlite3_stmt* s) : s_(s) {}
  ~StmtUse() {
    if (!s_) return;
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StmtUse(const StmtUse&) = delete;
  StmtUse& operator=(const StmtUse&) = delete;

 private:
  sqlite3_stmt* s_;
};

void BindKey(sqlite3_stmt* s, const std::string& key) {
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

struct KvStore::Impl {
  sqlite3* db = nullptr;
  std::string file;
  std::recursive_mutex mutex;
  int batchDepth = 0;
  int64_t writes = 0;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* delAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Impl() {
    for (sqlite3_stmt* s : {get, set, del, delAll, begin, commit, rollback}) sqlite3_finalize(s);
    sqlite3_close(db);
  }

  bool Prepare() {
    const std::pair<sqlite3_stmt**, const char*> all[] = {
        {&get, "SELECT value FROM kv WHERE key = ?1"},
        {&set, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)"},
        {&del, "DELETE FROM kv WHERE key = ?1"},
        {&delAll, "DELETE FROM kv"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
    };
    for (auto [stmt, sql] : all)
      if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) return false;
    return true;
  }

  std::string Name() const { return file.empty() ? "in memory" : file; }

  void Fail(const std::string& what, const std::string& key) {
    log::Error("store " + Name() + ": cannot " + what + " key '" + key + "': " + sqlite3_errmsg(db));
  }

  // Steps a statement that returns no rows; true on success.
  bool Run(sqlite3_stmt* s) {
    StmtUse use(s);
    return sqlite3_step(s) == SQLITE_DONE;
  }

  void Write(const std::string& key, const std::function<void(sqlite3_stmt*)>& bindValue) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (!db) return;
    StmtUse use(set);
    BindKey(set, key);
    bindValue(set);
    if (sqlite3_step(set) != SQLITE_DONE)
      Fail("write", key);
    else
      Written();
  }

  // The key already holds a value of `type` that `same` accepts.
  template <class Same>
  bool Holds(const std::string& key, int type, Same same) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (!db) return false;
    StmtUse use(get);
    BindKey(get, key);
    return sqlite3_step(get) == SQLITE_ROW && sqlite3_column_type(get, 0) == type && same(get);
  }

  // A change reached the file (outside a batch, or a batch committed).
  void Written() {
    ++writes;
    if (batchDepth == 0 && !file.empty()) store::Persisted(file);
  }

  // Looks the key up and hands the value to `read` when it has `type`.
  template <class T, class Reader>
  T Read(const std::string& key, int type, T def, Reader read) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (!db) return def;
    StmtUse use(get);
    BindKey(get, key);
    int rc = sqlite3_step(get);
    if (rc == SQLITE_DONE) return def;
    if (rc != SQLITE_ROW) {
      Fail("read", key);
      return def;
    }
    if (sqlite3_column_type(get, 0) != type) return def;
    return read(get, def);
  }
};

KvStore::KvStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KvStore::~KvStore() = default;

std::unique_ptr<KvStore> KvStore::OpenInMemory() {
  auto impl = std::make_unique<Impl>();
  if (sqlite3_open(":memory:", &impl->db) != SQLITE_OK ||
      sqlite3_exec(impl->db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK || !impl->Prepare()) {
    // Without even a memory database every read yields its default.
    log::Error(std::string("store: cannot create an in-memory store: ") + sqlite3_errmsg(impl->db));
    impl = std::make_unique<Impl>();
  }
  return std::unique_ptr<KvStore>(new KvStore(std::move(impl)));
}

std::unique_ptr<KvStore> KvStore::Open(const std::string& file) {
  if (file.empty()) {
    log::Error("store: no file name given; keeping settings in memory only");
    return OpenInMemory();
  }
  std::error_code ec;
  fs::path dir = fs::path(file).parent_path();
  if (!dir.empty() && !fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec) {
      log::Error("store: cannot create the folder " + dir.string() + " for " + file + " (" + ec.message() +
                 "); keeping settings in memory only");
      return OpenInMemory();
    }
  }
  for (int attempt = 0;; ++attempt) {
    Checked c = OpenChecked(file);
    if (c.verdict == Verdict::Ok) {
      auto impl = std::make_unique<Impl>();
      impl->db = c.db;
      impl->file = file;
      if (impl->Prepare()) return std::unique_ptr<KvStore>(new KvStore(std::move(impl)));
      c = {nullptr, Verdict::Unavailable, sqlite3_errmsg(impl->db)};
    }
    if (c.verdict == Verdict::ReadOnly) {
      // The player's settings are there but cannot be written: play with a
      // copy in memory, never move the file aside.
      if (auto copy = OpenReadOnlyCopy(file)) {
        log::Warning("store: " + file + " is read-only (" + c.problem +
                     "); playing with its settings, but nothing will be saved");
        return copy;
      }
      log::Error("store: cannot read the read-only " + file + "; keeping settings in memory only");
      return OpenInMemory();
    }
    if (c.verdict == Verdict::BadFile && attempt == 0) {
      std::string aside = SetAside(file);
      if (!aside.empty()) {
        log::Error("store: " + file + " is not a usable settings store (" + c.problem + "); moved it to " + aside +
                   " and started a fresh store");
        continue;
      }
    }
    log::Error("store: cannot open " + file + " (" + c.problem + "); keeping settings in memory only");
    return OpenInMemory();
  }
}

std::unique_ptr<KvStore> KvStore::OpenReadOnlyCopy(const std::string& file) {
  sqlite3* src = nullptr;
  std::string check;
  bool sound = false;
  // Read as it is; a write-ahead file whose folder cannot take the shared
  // memory file is read as an unchanging file instead.
  for (const std::string& name : {file, "file:" + file + "?immutable=1"}) {
    sqlite3_close(src);
    src = nullptr;
    if (sqlite3_open_v2(name.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) continue;
    if (QueryText(src, "PRAGMA quick_check", check) == SQLITE_OK) {
      sound = check == "ok";
      break;
    }
  }
  auto copy = OpenInMemory();
  bool copied = false;
  if (sound && copy->impl_->db) {
    // The whole file into the memory store (its one table included); the
    // statements prepared on the empty table are prepared again after.
    for (sqlite3_stmt*& st : {std::ref(copy->impl_->get), std::ref(copy->impl_->set), std::ref(copy->impl_->del),
                              std::ref(copy->impl_->delAll), std::ref(copy->impl_->begin),
                              std::ref(copy->impl_->commit), std::ref(copy->impl_->rollback)}) {
      sqlite3_finalize(st);
      st = nullptr;
    }
    if (sqlite3_backup* b = sqlite3_backup_init(copy->impl_->db, "main", src, "main")) {
      copied = sqlite3_backup_step(b, -1) == SQLITE_DONE;
      sqlite3_backup_finish(b);
    }
    if (copied && EnsureSchemaIn(copy->impl_->db))
      copied = copy->impl_->Prepare();
    else
      copied = false;
  }
  sqlite3_close(src);
  return copied ? std::move(copy) : nullptr;
}

int KvStore::GetInt(const std::string& key, int def) {
  return impl_->Read(key, SQLITE_INTEGER, def, [&](sqlite3_stmt* s, int fallback) {
    int64_t v = sqlite3_column_int64(s, 0);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      log::Error("store " + impl_->Name() + ": key '" + key + "' holds " + std::to_string(v) +
                 ", outside the integer range; using " + std::to_string(fallback));
      return fallback;
    }
    return static_cast<int>(v);
  });
}

// A value the key already holds is not written again: no transaction, no
// disk sync, for a setting saved with what it had.
void KvStore::SetInt(const std::string& key, int value) {
  if (impl_->Holds(key, SQLITE_INTEGER, [value](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0) == value; }))
    return;
  impl_->Write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

std::string KvStore::GetString(const std::string& key, const std::string& def) {
  return impl_->Read(key, SQLITE_TEXT, def, [](sqlite3_stmt* s, const std::string&) {
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  });
}

void KvStore::SetString(const std::string& key, const std::string& value) {
  if (impl_->Holds(key, SQLITE_TEXT, [&value](sqlite3_stmt* s) {
        return static_cast<size_t>(sqlite3_column_bytes(s, 0)) == value.size() &&
               (value.empty() || std::memcmp(sqlite3_column_text(s, 0), value.data(), value.size()) == 0);
      }))
    return;
  impl_->Write(key, [&value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
}

int64_t KvStore::Writes() const { return impl_->writes; }

bool KvStore::HasKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
  if (!impl_->db) return false;
  StmtUse use(impl_->get);
  BindKey(impl_->get, key);
  int rc = sqlite3_step(impl_->get);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Fail("look up", key);
  return rc == SQLITE_ROW;
}

void KvStore::DeleteKey(const std::string& key) {
  std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
  if (!impl_->db) return;
  StmtUse use(impl_->del);
  BindKey(impl_->del, key);
  if (sqlite3_step(impl_->del) != SQLITE_DONE)
    impl_->Fail("delete", key);
  else
    impl_->Written();
}

void KvStore::DeleteAll() {
  std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
  if (!impl_->db) return;
  if (!impl_->Run(impl_->delAll))
    impl_->Fail("delete", "*");
  else
    impl_->Written();
}

void KvStore::Batch(const std::function<void()>& writes) {
  std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
  Impl& m = *impl_;
  if (!m.db || m.batchDepth > 0) {
    ++m.batchDepth;
    try {
      writes();
    } catch (...) {
      --m.batchDepth;
      throw;
    }
    --m.batchDepth;
    return;
  }
  if (!m.Run(m.begin)) {
    // Still apply the writes, each durable on its own.
    log::Error("store " + m.Name() + ": cannot begin a batch: " + sqlite3_errmsg(m.db));
    writes();
    return;
  }
  ++m.batchDepth;
  try {
    writes();
  } catch (...) {
    --m.batchDepth;
    m.Run(m.rollback);
    throw;
  }
  --m.batchDepth;
  if (!m.Run(m.commit)) {
    log::Error("store " + m.Name() + ": cannot commit a batch, its writes are lost: " + sqlite3_errmsg(m.db));
    m.Run(m.rollback);
  } else {
    m.Written();
  }
}

const std::string& KvStore::File() const { return impl_->file; }

}  // namespace fw
