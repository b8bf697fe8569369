// Replays a move script through the real input path: pointer events at
// the screen points of cell centres, in fixed frames.
//   drag X,Y X,Y ...        press on the first cell, move through the rest, release
//   powerup KIND X,Y [X,Y]  tap a powerup button, then the cell(s) (crusher, bomb, swap, colorbomb)
//   wait SECONDS            let time pass
//   # ...                   comment
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace game {

class GameSession;
class HeadlessGameScreen;

struct ScriptCommand {
  enum class Kind { Drag, Wait, Powerup, Hold, Release };
  Kind kind = Kind::Wait;
  std::vector<std::pair<int, int>> cells;
  double seconds = 0;
  std::string powerup;
  int line = 0;
  std::string text;
};

// A cell word "X,Y": whole numbers from 0, nothing around them.
bool ParseCell(const std::string& word, std::pair<int, int>& cell);
// Parses a whole script; on the first bad line returns false with an error
// naming the script and the line.
bool ParseScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>& out, std::string& error);
// Every cell of the script lies on a width x height board; otherwise false
// with an error naming the script, the line and the cell.
bool CheckScriptCells(const std::vector<ScriptCommand>& commands, int width, int height, const std::string& name,
                      std::string& error);

class ScriptRunner {
 public:
  ScriptRunner(GameSession& session, HeadlessGameScreen& screen, std::ostream& out);
  // Steps until the board is built and at rest.
  bool WaitForBoard();
  void Drag(const std::vector<std::pair<int, int>>& cells);
  // Taps the powerup button, then each cell. Needs a powerup hook.
  bool Powerup(const std::string& kind, const std::vector<std::pair<int, int>>& cells);
  void Wait(double seconds);
  // Runs every command, printing the board after each settled move.
  void Run(const std::vector<ScriptCommand>& commands);
  void PrintState(const std::string& header);
  void PrintOutcome();
  bool Finished() const;

  // Arms a powerup by name, false when it cannot be armed; unset, the
  // session's own powerup bar is pressed, as a player taps it.
  std::function<bool(const std::string&)> armPowerup;
  int moves = 0;

 private:
  void Settle();
  bool ArmThroughBar(const std::string& kind);
  void ReportBooster();
  void ReportHint();
  GameSession& session_;
  std::vector<int> lastHint_;
  HeadlessGameScreen& screen_;
  std::ostream& out_;
  size_t printedEvents_ = 0;
  fw::Vec2 held_;  // where a hold left the finger
};

}  // namespace game
