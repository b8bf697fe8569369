/*
 * Refills lives one by one as time passes, including time when the game was closed. Start restores
 * the stored due time or begins a new countdown, Update decides when to look at the clock, and
 * Sync grants the lives that are due, saves and notifies. Changes to lives made elsewhere arrive
 * through OnLedger, which starts or stops the countdown. dueAt_ and lastSeen_ are stored together,
 * so that a clock set back can be recognised after a relaunch.
 */
#include "game/meta/CheckForFreeLives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/base/log.h"
#include "game/model/GameConfiguration.h"
#include "game/model/PrefKeys.h"

namespace game {

namespace {
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr uint64_t LocalMarker = 1ULL << 63;
constexpr uint64_t TickMask = (1ULL << 62) - 1;
}  // namespace

// Writes the time as ticks of 100 ns since year 1 in the low 62 bits, with the top bit set, so the
// printed number is negative. Unix time 0 becomes -8602016068854775808.
std::string CheckForFreeLives::EncodeTime(double unixSeconds) {
  int64_t ticks = UnixEpochTicks + static_cast<int64_t>(std::llround(unixSeconds * TicksPerSecond));
  if (ticks < 0) ticks += int64_t{1} << 62;
  uint64_t v = LocalMarker | (static_cast<uint64_t>(ticks) & TickMask);
  return std::to_string(static_cast<int64_t>(v));
}

bool CheckForFreeLives::DecodeTime(const std::string& text, double& unixSeconds) {
  if (text.empty()) return false;
  size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used);
  } catch (...) {
    return false;
  }
  // stoll stops at the first character it can't use; this rejects text such as "12x".
  if (used != text.size()) return false;
  // The two top bits are dropped, so only the ticks count.
  uint64_t bits = static_cast<uint64_t>(v) & TickMask;
  unixSeconds = static_cast<double>(static_cast<int64_t>(bits) - UnixEpochTicks) / TicksPerSecond;
  return true;
}

// Hours appear only when needed: 3599 gives "59:59", 3725 gives "1:02:05", and a negative value
// "00:00".
std::string CheckForFreeLives::FormatTimeLeft(int seconds) {
  seconds = std::max(0, seconds);
  char buf[32];
  if (seconds >= 3600)
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

CheckForFreeLives::CheckForFreeLives(Ledger& ledger, LivesSystem& lives, const fw::WallClock& clock)
    : ledger_(ledger), lives_(lives), clock_(clock) {
  ledgerId_ = ledger_.Subscribe([this](const LedgerEvent& e) { OnLedger(e); });
}

// The subscription's callback holds this object's pointer, so it must not outlive the object.
CheckForFreeLives::~CheckForFreeLives() { ledger_.Unsubscribe(ledgerId_); }

void CheckForFreeLives::Start() {
  fw::KvStore& store = ledger_.Store();
  const GameConfiguration& cfg = ledger_.Config();
  if (!store.HasKey(NumLivesKey)) {
    ledger_.Apply([&](Ledger::Txn& t) {
      t.SetInt(NumLivesKey, cfg.MaxLives);
      return true;
    });
  }
  isRunningCountdown_ = false;
  if (ledger_.Lives() >= cfg.MaxLives) return;

  double now = clock_.Now();
  double due = 0;
  std::string text = store.GetString(NextLifeTimeKey);
  if (!DecodeTime(text, due)) {
    if (!text.empty()) fw::log::Error("store: \"" + std::string(NextLifeTimeKey) + "\": not a time: \"" + text + "\"");
    // No due time with lives below the maximum (a first install, an older
    // store): start a fresh countdown, or the lives would never refill.
    StartCountdown(cfg.TimeToNextLife);
    return;
  }
  double seen = 0;
  if (DecodeTime(store.GetString(LivesClockSeenKey), seen) && now < seen) {
    // Keeps the time that was left: with due 1000, seen 400 and now 100, due becomes 700, still
    // 600 s ahead.
    due = now + (due - seen);  // clock set back since the last run
  }
  // Never more than one life's time ahead, whatever the store says.
  due = std::min(due, now + cfg.TimeToNextLife);
  dueAt_ = due;
  lastSeen_ = now;
  isRunningCountdown_ = true;
  // SecondsLeft never gives -1, so the Sync below finds a difference and reports at once, unless
  // it grants lives first.
  lastReported_ = -1;
  fw::log::Info("<color=yellow>Start count down: </color>" + std::to_string(SecondsLeft()));
  Sync();
}

void CheckForFreeLives::Update(float dt) {
  if (!isRunningCountdown_) return;
  accTime_ += dt;
  double now = clock_.Now();
  // Syncs about once a second, but at once when a life is due or the clock has gone back. accTime_
  // covers a clock that stands still.
  if (now < lastSeen_ || now - lastSeen_ >= 1.0 || now >= dueAt_ || accTime_ >= 1.0f) {
    accTime_ = 0;
    Sync();
  }
}

void CheckForFreeLives::Sync() {
  if (!isRunningCountdown_) return;
  const GameConfiguration& cfg = ledger_.Config();
  double now = clock_.Now();
  const bool setBack = now < lastSeen_;
  if (setBack) dueAt_ += now - lastSeen_;  // the time left stays
  lastSeen_ = now;
  int lives = ledger_.Lives();
  int gained = 0;
  // Grants all lives that came due. With 2 of 5 lives, 600 s per life, due 1000 and now 1700, two
  // are gained and the next is due at 2200. The small margin absorbs rounding.
  while (lives + gained < cfg.MaxLives && now >= dueAt_ - 1e-6) {
    ++gained;
    dueAt_ += cfg.TimeToNextLife;
  }
  if (gained > 0) {
    int before = lives;
    // Makes OnLedger ignore this grant, which is reported below once the new due time is in place.
    catchingUp_ = true;
    // The lives and their next due time go into one transaction, since new lives stored beside the
    // old due time would be granted again on the next start.
    ledger_.Apply([&](Ledger::Txn& t) {
      t.lives = before + gained;
      t.SetString(NextLifeTimeKey, EncodeTime(dueAt_));
      t.SetString(LivesClockSeenKey, EncodeTime(now));
      return true;
    });
    catchingUp_ = false;
    if (ledger_.Lives() >= cfg.MaxLives) {
      StopCountdown();
      return;
    }
    lastReported_ = SecondsLeft();
    NotifyUpdate();
    return;
  }
  int left = SecondsLeft();
  if (setBack) Store(now);  // a relaunch measures from the clock as it is now
  // Saves and notifies only when the shown second changes, not on every call.
  if (left != lastReported_) {
    lastReported_ = left;
    Store(now);
    NotifyUpdate();
  }
}

void CheckForFreeLives::Store(double now) {
  fw::KvStore& store = ledger_.Store();
  store.Batch([&] {
    store.SetString(NextLifeTimeKey, EncodeTime(dueAt_));
    store.SetString(LivesClockSeenKey, EncodeTime(now));
  });
}

void CheckForFreeLives::StartCountdown(int timeToNextLife) {
  fw::log::Info("<color=yellow>Start count down: </color>" + std::to_string(timeToNextLife));
  double now = clock_.Now();
  dueAt_ = now + timeToNextLife;
  lastSeen_ = now;
  isRunningCountdown_ = true;
  lastReported_ = SecondsLeft();
  Store(now);
  NotifyUpdate();
}

void CheckForFreeLives::StopCountdown() {
  isRunningCountdown_ = false;
  lastReported_ = -1;
  NotifyFinish();
}

// Losing a life while a countdown runs keeps its due time; only the first drop below the maximum
// starts a full period.
void CheckForFreeLives::OnLedger(const LedgerEvent& e) {
  if (!e.livesChanged || catchingUp_) return;
  int max = ledger_.Config().MaxLives;
  if (e.lives >= max) {
    if (isRunningCountdown_)
      StopCountdown();
    else
      NotifyFinish();
  } else if (!isRunningCountdown_) {
    StartCountdown(ledger_.Config().TimeToNextLife);
  } else {
    NotifyUpdate();
  }
}

void CheckForFreeLives::AddLife() { lives_.AddLife(); }
void CheckForFreeLives::RemoveLife() { lives_.RemoveLife(); }

bool CheckForFreeLives::RefillLives() {
  int cost = ledger_.Config().LivesRefillCost;
  int max = ledger_.Config().MaxLives;
  // When the cost can't be spent, the transaction returns false before the lives are touched.
  return ledger_.Apply([&](Ledger::Txn& t) {
    if (!t.Spend(cost)) return false;
    t.lives = max;
    return true;
  });
}

void CheckForFreeLives::RefillLivesFree() { lives_.Refill(); }

int CheckForFreeLives::Subscribe(UpdateFn onCountdownUpdated, FinishFn onCountdownFinished) {
  int id = nextId_++;
  subs_.push_back({id, std::move(onCountdownUpdated), std::move(onCountdownFinished)});
  int lives = ledger_.Lives();
  Sub& s = subs_.back();
  // The new listener hears the present state at once, before it has its id.
  if (isRunningCountdown_ && lives < ledger_.Config().MaxLives) {
    if (s.update) s.update(SecondsLeft(), lives);
  } else if (s.finish) {
    s.finish(lives);
  }
  return id;
}

void CheckForFreeLives::Unsubscribe(int id) {
  std::erase_if(subs_, [id](const Sub& s) { return s.id == id; });
}

int CheckForFreeLives::SecondsLeft() const {
  if (!isRunningCountdown_) return 0;
  // Measured from the last synced time, not the live clock. Rounding up shows 60 for 59.2 and
  // reaches 0 only when the life is due; the margin keeps a tiny excess over 60 from showing 61.
  return std::max(0, static_cast<int>(std::ceil(dueAt_ - lastSeen_ - 1e-6)));
}

std::string CheckForFreeLives::CountdownText() const {
  return isRunningCountdown_ ? FormatTimeLeft(SecondsLeft()) : "Full";
}

double CheckForFreeLives::SecondsToNextChange() const {
  if (!isRunningCountdown_) return -1;
  double left = dueAt_ - clock_.Now();
  double frac = left - std::floor(left);
  // The fraction is the wait until the rounded-up display drops: with 12.3 s left, 13 turns to 12
  // in 0.3 s. On a whole second the next change is a full second away.
  return frac > 1e-3 ? frac : 1.0;
}

void CheckForFreeLives::NotifyUpdate() {
  int lives = ledger_.Lives();
  int left = SecondsLeft();
  // Iterating over a copy lets a callback subscribe or unsubscribe without upsetting the loop.
  auto copy = subs_;
  for (auto& s : copy)
    if (s.update) s.update(left, lives);
}

void CheckForFreeLives::NotifyFinish() {
  int lives = ledger_.Lives();
  auto copy = subs_;
  for (auto& s : copy)
    if (s.finish) s.finish(lives);
}

}  // namespace game
