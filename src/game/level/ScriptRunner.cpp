/*
 * Turns the text of a move script into commands, plays them on a session and writes what happens
 * to a stream. ParseScript checks the syntax, CheckScriptCells checks the cells against a board
 * size, and Run carries the commands out in order. Drags, taps and holds become queued pointer
 * events that the session consumes as it steps. Drag, Wait and an armed Powerup end in Settle,
 * which advances until the board rests and reports on the way; Hold and Release stop as soon as
 * their events are consumed.
 */
#include "game/level/ScriptRunner.h"

#include <ostream>
#include <sstream>

#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardPrinter.h"
#include "game/level/FastForward.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/model/Components.h"
#include "game/model/GameState.h"
#include "game/powerups/PowerupByName.h"
#include "game/powerups/PowerupController.h"

namespace game {

namespace {
// Gives the heading for a printed board, such as "drag 1,2 1,3". Run asks for it only after drags
// and powerups, so the other kinds get no verb.
std::string Describe(const ScriptCommand& c) {
  std::ostringstream s;
  if (c.kind == ScriptCommand::Kind::Drag) s << "drag";
  if (c.kind == ScriptCommand::Kind::Powerup) s << "powerup " << c.powerup;
  for (auto [x, y] : c.cells) s << " " << x << "," << y;
  return s.str();
}
}  // namespace

// std::stoi stops quietly at the first character that is not a digit, so the used lengths are
// compared with the whole halves: in "3x,4" the comma is at 2 but only 1 character was read, and
// the word is refused. Text without digits and numbers too large for an int throw, which also ends
// in false. The cell is written only on success.
bool ParseCell(const std::string& word, std::pair<int, int>& cell) {
  size_t comma = word.find(',');
  if (comma == std::string::npos) return false;
  try {
    size_t a = 0, b = 0;
    int x = std::stoi(word.substr(0, comma), &a);
    int y = std::stoi(word.substr(comma + 1), &b);
    if (a != comma || b != word.size() - comma - 1 || x < 0 || y < 0) return false;
    cell = {x, y};
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Commands before a bad line are already in out when this returns false, so a caller must look at
// the result before using them. An empty script is valid and adds nothing.
bool ParseScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>& out,
                 std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // script.
    ++number;
    // The comment is cut from the line itself, so neither the stored text nor an error message
    // repeats it.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) continue;
    ScriptCommand cmd;
    cmd.line = number;
    cmd.text = line;
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(number) + ": " + why + ": \"" + line + "\"";
      return false;
    };
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (verb == "drag") {
      cmd.kind = ScriptCommand::Kind::Drag;
      for (auto& w : rest) {
        std::pair<int, int> c;
        if (!ParseCell(w, c)) return fail("a cell must be X,Y with whole numbers from 0");
        cmd.cells.push_back(c);
      }
      if (cmd.cells.empty()) return fail("drag needs at least one cell");
    } else if (verb == "hold") {
      cmd.kind = ScriptCommand::Kind::Hold;
      for (auto& w : rest) {
        std::pair<int, int> c;
        if (!ParseCell(w, c)) return fail("a cell must be X,Y with whole numbers from 0");
        cmd.cells.push_back(c);
      }
      if (cmd.cells.empty()) return fail("hold needs at least one cell");
    } else if (verb == "release") {
      cmd.kind = ScriptCommand::Kind::Release;
      if (!rest.empty()) return fail("release takes nothing");
    } else if (verb == "wait") {
      cmd.kind = ScriptCommand::Kind::Wait;
      if (rest.size() != 1) return fail("wait needs one number of seconds");
      try {
        size_t used = 0;
        cmd.seconds = std::stod(rest[0], &used);
        // Comparing with a negated >= also refuses NaN, which std::stod accepts as a word; the
        // upper limit refuses infinity. The length check refuses leftovers, as in "2s".
        if (used != rest[0].size() || !(cmd.seconds >= 0) || cmd.seconds > 3600) return fail("bad number of seconds");
      } catch (const std::exception&) {
        return fail("bad number of seconds");
      }
    } else if (verb == "powerup") {
      cmd.kind = ScriptCommand::Kind::Powerup;
      if (rest.empty()) return fail("powerup needs a kind");
      cmd.powerup = rest[0];
      if (PowerupByName(cmd.powerup) == PowerupType::NONE)
        return fail("unknown powerup (crusher, bomb, swap, colorbomb)");
      for (size_t i = 1; i < rest.size(); ++i) {
        std::pair<int, int> c;
        if (!ParseCell(rest[i], c)) return fail("a cell must be X,Y with whole numbers from 0");
        cmd.cells.push_back(c);
      }
      // A swap names the tile and its neighbour, the other kinds a single target. Powerup relies
      // on this count to choose between a drag and a tap.
      size_t want = cmd.powerup == "swap" ? 2 : 1;
      if (cmd.cells.size() != want)
        return fail("powerup " + cmd.powerup + " needs " + std::to_string(want) + " cell(s)");
    } else {
      return fail("unknown command (drag, hold, release, wait, powerup)");
    }
    out.push_back(cmd);
  }
  return true;
}

// Stops at the first cell outside the board. Coordinates count from 0, so on an 8 x 8 board 7,7
// passes and 8,0 fails.
bool CheckScriptCells(const std::vector<ScriptCommand>& commands, int width, int height, const std::string& name,
                      std::string& error) {
  for (const ScriptCommand& c : commands)
    for (auto [x, y] : c.cells)
      if (x < 0 || x >= width || y < 0 || y >= height) {
        error = name + ":" + std::to_string(c.line) + ": cell " + std::to_string(x) + "," + std::to_string(y) +
                " is off the " + std::to_string(width) + " x " + std::to_string(height) + " board: \"" + c.text + "\"";
        return false;
      }
  return true;
}

ScriptRunner::ScriptRunner(GameSession& session, HeadlessGameScreen& screen, std::ostream& out)
    : session_(session), screen_(screen), out_(out) {}

bool ScriptRunner::Finished() const { return screen_.outcome != Outcome::Running; }

void ScriptRunner::Settle() {
  // Frame by frame until the board rests, telling what happens on the way:
  // what the screen was asked, each booster that goes off, each new hint.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Read before the frame advances, so a booster wave is reported on the frame it begins and not
    // again while it lasts.
    bool wasBoosting = session_.State().IsBoosting;
    session_.Advance();
    // The index lives in the runner, not in this call: events raised while other methods stepped
    // the session are printed here too, each of them once.
    for (; printedEvents_ < screen_.events.size(); ++printedEvents_)
      out_ << "  >> " << screen_.events[printedEvents_] << "\n";
    if (session_.State().IsBoosting && !wasBoosting) ReportBooster();
    // An empty hint is remembered as well, so the same hint is reported again if it goes away and
    // comes back.
    if (session_.State().SuggestIndexes != lastHint_) {
      lastHint_ = session_.State().SuggestIndexes;
      if (!lastHint_.empty()) ReportHint();
    }
    // An ended level keeps its input shut; it is at rest once still.
    if (Finished() ? FastForward::Still(session_) : session_.Settled()) return;
  }
  out_ << "  >> the board did not come to rest within a minute\n";
}

// Lists the boosters that carry PendingBoosterData at this moment, one line each with type and
// cell.
void ScriptRunner::ReportBooster() {
  fw::ecs::World& w = session_.World();
  w.ForEach(fw::ecs::With<BoosterData, PendingBoosterData, TilePosition>{},
            [&](fw::ecs::Entity, BoosterData& b, PendingBoosterData&, TilePosition& p) {
              out_ << "  >> booster wave: " << ToString(b.Type) << " at " << p.X << "," << p.Y << "\n";
            });
}

void ScriptRunner::ReportHint() {
  LevelCreationSystem* board = session_.Board();
  // Without a board, or with a width of 0, the indexes cannot be turned into cells, and the
  // division below would fail.
  if (!board || board->Width <= 0) return;
  out_ << "  >> hint:";
  // Indexes run row by row: with a width of 7, index 16 is 16 % 7 = 2 and 16 / 7 = 2, printed as
  // 2,2.
  for (int i : lastHint_) out_ << " " << i % board->Width << "," << i / board->Width;
  out_ << "\n";
}

// The result is that of RunUntilSettled. The Settle after it prints the events gathered meanwhile;
// a timeout there is written to the stream but does not change the result.
bool ScriptRunner::WaitForBoard() {
  session_.StepFrames(2);
  bool ok = session_.RunUntilSettled();
  Settle();
  return ok;
}

void ScriptRunner::Drag(const std::vector<std::pair<int, int>>& cells) {
  // Three frames on each cell, as a finger lingers over it.
  session_.PushDrag(cells, 3);
  Settle();
}

// The bar may refuse a press, so success is judged by what is selected afterwards and not by the
// press itself.
bool ScriptRunner::ArmThroughBar(const std::string& kind) {
  const PowerupType t = PowerupByName(kind);
  if (t == PowerupType::NONE) return false;
  PowerupController& bar = session_.Powerups();
  bar.OnButtonPressed(t);
  return bar.GetPowerUpSelected() == t;
}

// The armPowerup hook, when set, replaces the bar entirely. If arming fails, no pointer event is
// pushed, since the taps would otherwise reach the board as ordinary input.
bool ScriptRunner::Powerup(const std::string& kind, const std::vector<std::pair<int, int>>& cells) {
  const bool armed = armPowerup ? armPowerup(kind) : ArmThroughBar(kind);
  if (!armed) {
    out_ << "  powerup " << kind << " is not available here\n";
    return false;
  }
  if (cells.size() == 2) {
    session_.PushDrag(cells, 3);  // a swap is a drag from one tile onto its neighbour
  } else {
    for (auto [x, y] : cells) {
      session_.PushPointer(PointerKind::Down, session_.CellCenterScreen(x, y));
      session_.PushPointer(PointerKind::Up, session_.CellCenterScreen(x, y));
    }
  }
  Settle();
  return true;
}

void ScriptRunner::Wait(double seconds) {
  // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 29.9999 gives 30 frames,
  // where plain truncation would give 29.
  int frames = static_cast<int>(seconds / GameSession::FixedStep + 0.5);
  // The time asked for is a minimum, because Settle then goes on until the board rests.
  session_.StepFrames(frames);
  Settle();
}

void ScriptRunner::PrintState(const std::string& header) {
  out_ << "== " << header << "\n"
       << BoardPrinter::Board(session_) << BoardPrinter::Goals(session_) << BoardPrinter::Status(session_);
}

// A negative count of moves is printed as 0.
void ScriptRunner::PrintOutcome() {
  out_ << "== outcome: " << OutcomeName(screen_.outcome) << " (score " << session_.Score() << ", moves left "
       << std::max(0, session_.MovesLeft()) << ", stars " << session_.ScoreBar().Stars() << ")\n";
}

// Once the level is over, the remaining commands are named as skipped, not run. Only drags raise
// the move number, and a powerup that could not be armed prints no board.
void ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& c : commands) {
    if (Finished()) {
      out_ << "== line " << c.line << " skipped: the level is over\n";
      continue;
    }
    switch (c.kind) {
      case ScriptCommand::Kind::Drag:
        Drag(c.cells);
        PrintState("move " + std::to_string(++moves) + ": " + Describe(c));
        break;
      case ScriptCommand::Kind::Powerup:
        if (Powerup(c.powerup, c.cells)) PrintState("after " + Describe(c));
        break;
      case ScriptCommand::Kind::Wait:
        Wait(c.seconds);
        break;
      case ScriptCommand::Kind::Hold:
        // The finger stays down on the last cell: a chain being drawn.
        session_.PushPointer(PointerKind::Down, session_.CellCenterScreen(c.cells[0].first, c.cells[0].second));
        // Each further cell gets two moves, so the finger spends two events there. The first cell
        // is read without a check, which relies on the parser refusing a hold without cells.
        for (size_t i = 1; i < c.cells.size(); ++i)
          for (int k = 0; k < 2; ++k)
            session_.PushPointer(PointerKind::Move, session_.CellCenterScreen(c.cells[i].first, c.cells[i].second));
        // A release names no cell, so the point is kept for its Up event. The loop below only
        // empties the pointer queue; waiting for the board to rest would be wrong with a chain
        // still held.
        held_ = session_.CellCenterScreen(c.cells.back().first, c.cells.back().second);
        while (session_.PointerPending()) session_.Step();
        break;
      case ScriptCommand::Kind::Release:
        // Lifts the finger and leaves the board moving (a moment of a move).
        session_.PushPointer(PointerKind::Up, held_);
        while (session_.PointerPending()) session_.Step();
        break;
    }
  }
}

}  // namespace game
