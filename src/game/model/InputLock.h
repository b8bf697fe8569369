// Whether the board takes the player's touches, and why not. Each holder
// takes and gives back its own reason, so the end of a move cannot open a
// board that a knife strike, a popup or an armed powerup still holds.
#pragma once
#include <cstdint>
#include <string>

namespace game {

enum class InputLockReason : uint8_t {
  ChainReleased,  // a move is settling (chain release, a collectible landing)
  Knife,          // a knife strike has not struck yet
  BoosterWave,    // the end of a move fired a waiting booster
  Popup,          // a popup or question covers the board
  Powerup,        // a powerup is armed or going off
  Tutorial,       // the tutorial takes only its own chain
  Reshuffle,      // the board is being reshuffled
  LevelOver,      // won or lost: no more moves until the player continues
  Count
};

const char* InputLockReasonName(InputLockReason reason);

class InputLock {
 public:
  void Lock(InputLockReason r) { bits_ |= Bit(r); }
  void Unlock(InputLockReason r) { bits_ &= static_cast<uint16_t>(~Bit(r)); }
  // The holders of one settling move: what the end of a move gives back.
  void UnlockMove() {
    Unlock(InputLockReason::ChainReleased);
    Unlock(InputLockReason::BoosterWave);
  }
  // A level restarted or continued: nobody holds the board any more.
  void Clear() { bits_ = 0; }
  bool Locked() const { return bits_ != 0; }
  bool Holds(InputLockReason r) const { return (bits_ & Bit(r)) != 0; }
  // "Knife, Popup" (or "open"), for logs and test messages.
  std::string Describe() const;

 private:
  static uint16_t Bit(InputLockReason r) { return static_cast<uint16_t>(1u << static_cast<unsigned>(r)); }
  uint16_t bits_ = 0;
};

}  // namespace game
