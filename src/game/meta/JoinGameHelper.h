// Which level the player is about to play or is playing in this process,
// the per-attempt markers of that level, and the level-progress keys.
// Static only; the fields live for the process and are never stored.
#pragma once

namespace game {

class JoinGameHelper {
 public:
  static constexpr int LEVEL_MAX = 600;
  static constexpr int MAP_MAX = 6;
  static constexpr int BonusMoves = 5;

  // The fields are per thread: the bot tool plays games on several
  // threads at once, each choosing its own level (a lookahead's trial
  // copies on the same thread put them back with Save/Restore).

  // Level chosen or being played; 0 until one is chosen in this process.
  static inline thread_local int level = 0;
  // Level for which a five-move bonus was armed by Add5Moves.
  static inline thread_local int levelAddMoves = 0;
  // The armed bonus has been handed out by AddMoves.
  static inline thread_local bool onAddMoves = false;
  // This attempt was already continued once after running out of moves.
  static inline thread_local bool onContinue = false;
  // Buy-jelly offer in this attempt: 0 not offered yet; 1 offered,
  // -1 bought, 2 lose shown (owned by the jelly flow).
  static inline thread_local int showBuyJelly = 0;
  // Selected map index.
  static inline thread_local int map = 0;

  JoinGameHelper() = delete;

  // The fields as they stand, to put back after a trial game played on
  // the same thread (a bot's lookahead).
  struct Fields {
    int level, levelAddMoves;
    bool onAddMoves, onContinue;
    int showBuyJelly, map;
  };
  static Fields Save() { return {level, levelAddMoves, onAddMoves, onContinue, showBuyJelly, map}; }
  static void Restore(const Fields& f) {
    level = f.level;
    levelAddMoves = f.levelAddMoves;
    onAddMoves = f.onAddMoves;
    onContinue = f.onContinue;
    showBuyJelly = f.showBuyJelly;
    map = f.map;
  }

  // Level choice and progress.
  static void StartLevel(int lv);
  static void NextLevel();
  static bool IsMaxLevel();
  static int GetLevel();
  static int GetCurrentLevel();
  static int GetNextLevel();
  static int GetLastLevel();
  static bool IsUnlockNextLevel();
  static bool IsEndMap();
  static void OnClear();
  static void ConitnueGame();

  // Five-move bonus for a watched advert.
  static void Add5Moves();
  static bool AddMoves();
  static bool SubMoves();
  // Move budget of the attempt being loaded: the authored moves, plus the
  // bonus on the one load it is armed for. The cached level description is
  // never changed, so later loads start from the authored value again.
  static int AttemptMoves(int authoredMoves);

  // Map bookkeeping.
  static void StartMap(int _map);
  static void SetMapUnlocked(int indexMap);
  static int GetMapUnlocked();
  static void SetUnlockedNewMap(bool unlocked);
  static bool IsUnlockedNewMap();
  static int GetMapSelected();

  // Back to the state of a fresh process.
  static void ResetForTest();
};

}  // namespace game
