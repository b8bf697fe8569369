// The lives refill clock: one life every TimeToNextLife seconds up to
// MaxLives, also while the game is closed, read from the wall clock. The due
// time of the next life and the last time seen are stored, so a relaunch
// pays what elapsed, and a clock set back (earlier than the last time seen)
// keeps the time left instead of paying or taking anything.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/wall_clock.h"
#include "game/meta/Ledger.h"
#include "game/meta/LivesSystem.h"

namespace game {

class CheckForFreeLives {
 public:
  using UpdateFn = std::function<void(int secondsLeft, int lives)>;
  using FinishFn = std::function<void(int lives)>;

  CheckForFreeLives(Ledger& ledger, LivesSystem& lives, const fw::WallClock& clock);
  ~CheckForFreeLives();
  CheckForFreeLives(const CheckForFreeLives&) = delete;
  CheckForFreeLives& operator=(const CheckForFreeLives&) = delete;

  // The timer's start: stores MaxLives when no lives were ever stored, then
  // catches up on the lives due since the stored due time.
  void Start();
  // Once per frame; acts when the clock has passed a whole second.
  void Update(float dt);
  // Reads the clock now (after it was moved).
  void Sync();

  void AddLife();
  void RemoveLife();
  // Pays LivesRefillCost for a full refill; false (nothing changed) when
  // the balance is below it.
  bool RefillLives();
  // A refill earned by a video: costs nothing.
  void RefillLivesFree();

  void StartCountdown(int timeToNextLife);
  void StopCountdown();

  // Both are told the current state at once, then every countdown second
  // (update) and when a countdown stops (finish).
  int Subscribe(UpdateFn onCountdownUpdated, FinishFn onCountdownFinished);
  void Unsubscribe(int id);

  bool IsRunningCountdown() const { return isRunningCountdown_; }
  int SecondsLeft() const;
  int Lives() { return ledger_.Lives(); }
  // "Full" when no countdown runs, else the time left as mm:ss.
  std::string CountdownText() const;
  // Seconds until the shown time next changes; negative when nothing runs.
  double SecondsToNextChange() const;

  // mm:ss; from an hour on h:mm:ss (minutes alone would hide the hours).
  static std::string FormatTimeLeft(int seconds);
  // The stored form of a due time: the decimal text of a 64-bit value with
  // the top bit set as the local-time marker and the UTC instant in bits
  // 0..61 as 100-nanosecond ticks since 0001-01-01.
  static std::string EncodeTime(double unixSeconds);
  static bool DecodeTime(const std::string& text, double& unixSeconds);

 private:
  void OnLedger(const LedgerEvent& e);
  void Store(double now);
  void NotifyUpdate();
  void NotifyFinish();

  Ledger& ledger_;
  LivesSystem& lives_;
  const fw::WallClock& clock_;
  int ledgerId_ = 0;
  bool isRunningCountdown_ = false;
  bool catchingUp_ = false;
  double dueAt_ = 0;     // wall time of the next life
  double lastSeen_ = 0;  // latest wall time read
  int lastReported_ = -1;
  float accTime_ = 0;
  struct Sub {
    int id;
    UpdateFn update;
    FinishFn finish;
  };
  std::vector<Sub> subs_;
  int nextId_ = 1;
};

}  // namespace game
