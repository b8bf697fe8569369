// Persistent key-value store of integers and strings, kept in one SQLite
// file. A key holds one value of one type; reading it as the other type
// yields the caller's default. Every write is on disk when it returns.
//
// A file that is not a usable store is moved aside to
// "<file>.corrupt-<unix time>" and a fresh store starts in its place; a file
// that cannot be opened at all leaves the store in memory. Both are logged
// as errors; no operation throws or crashes on bad data. A read-only file is
// not damaged: its settings are played from a copy in memory, with a
// warning that nothing will be saved, and the file stays where it is.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw {

class KvStore {
 public:
  static std::unique_ptr<KvStore> Open(const std::string& file);
  static std::unique_ptr<KvStore> OpenInMemory();
  // A store in memory holding a copy of a file's settings (for a file that
  // can be read but not written); null when the file is not a sound store.
  static std::unique_ptr<KvStore> OpenReadOnlyCopy(const std::string& file);
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  int GetInt(const std::string& key, int def = 0);
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& def = "");
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  // Changes that reached the store since it was opened (a set to the value
  // a key already holds is none).
  int64_t Writes() const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Runs `writes` as one transaction: all of its writes land or none do.
  // Nested batches join the outer one. An exception from `writes` rolls the
  // batch back and is passed on.
  void Batch(const std::function<void()>& writes);

  // The file behind the store; empty when it lives in memory only.
  const std::string& File() const;
  bool InMemory() const { return File().empty(); }

 private:
  struct Impl;
  explicit KvStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace fw
