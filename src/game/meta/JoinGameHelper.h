// Which level the player is about to play or is playing, the five-move
// bonus armed for a level, the selected map, and the level-progress keys.
// One per game: the app owns it and hands it to the sessions it starts; a
// headless session (bots, tools, tests) has its own. The fields live as
// long as their owner and are never stored. The markers of one attempt
// (continued once, the buy-jelly offer) live on that attempt's GameState.
#pragma once

namespace game {

class JoinGameHelper {
 public:
  static constexpr int LEVEL_MAX = 600;
  static constexpr int MAP_MAX = 6;
  static constexpr int BonusMoves = 5;

  // Level chosen or being played; 0 until one is chosen.
  int level = 0;
  // Level for which a five-move bonus was armed by Add5Moves.
  int levelAddMoves = 0;
  // The armed bonus has been handed out by AddMoves.
  bool onAddMoves = false;
  // Selected map index.
  int map = 0;

  // Level choice and progress.
  void StartLevel(int lv);
  void NextLevel();
  bool IsMaxLevel() const;
  int GetLevel();
  int GetCurrentLevel() const;
  int GetNextLevel() const;
  int GetLastLevel() const;
  bool IsUnlockNextLevel() const;
  bool IsEndMap() const;

  // Five-move bonus for a watched advert.
  void Add5Moves();
  bool AddMoves();
  bool SubMoves() const;
  // Move budget of the attempt being loaded: the authored moves, plus the
  // bonus on the one load it is armed for. The cached level description is
  // never changed, so later loads start from the authored value again.
  int AttemptMoves(int authoredMoves);

  // Map bookkeeping.
  void StartMap(int _map);
  void SetMapUnlocked(int indexMap);
  int GetMapUnlocked() const;
  void SetUnlockedNewMap(bool unlocked);
  bool IsUnlockedNewMap() const;
  int GetMapSelected() const;
};

}  // namespace game
