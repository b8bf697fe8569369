/*
 * Runs the game with no window and prints what happens to standard output. RunHeadless plays one
 * level in a GameSession: the script is parsed and its cells checked against the board before any
 * move, then replayed, and the demo player, if asked for, goes on from the position the script
 * left. RunHeadlessApp instead hands the script text to an AppDriver. Both return 2 for a script
 * that cannot be read or run.
 */
#include "app/headless.h"

#include <iostream>

#include "app/window_app.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/store/kv_store.h"
#include "engine/store/prefs.h"
#include "game/board/ChainFinder.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/TilePools.h"
#include "game/level/BoardPrinter.h"
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"
#include "game/level/ScriptRunner.h"
#include "game/powerups/PowerupController.h"
#include "game/screens/AppDriver.h"

namespace app {

void PrintLegend() { std::cout << game::BoardPrinter::Legend(); }

int RunHeadless(const HeadlessOptions& opt) {
  std::vector<game::ScriptCommand> commands;
  if (!opt.script.empty()) {
    std::string text, error;
    if (!fw::ReadTextFile(opt.script, text)) {
      std::cerr << "cannot read script " << opt.script << "\n";
      return 2;
    }
    if (!game::ParseScript(text, opt.script, commands, error)) {
      std::cerr << error << "\n";
      return 2;
    }
  }
  // A replay must not depend on (or change) the player's saved progress.
  std::unique_ptr<fw::KvStore> prefs = fw::KvStore::OpenInMemory();
  // The thread gets a raw pointer to a store this function owns, so each return below first sets
  // it back to null.
  fw::SetThreadPrefs(prefs.get());
  fw::Random().Seed(opt.seed);
  if (!opt.colors.empty()) game::TilePools::StoreColorOrder(ToColors(opt.colors));

  game::HeadlessGameScreen screen;
  game::SessionOptions so;
  so.screen = &screen;
  game::GameSession session(so);
  // Session and screen refer to each other: the session got the screen through its options, and
  // the screen gets the session here, before Start.
  screen.Attach(&session);
  if (!session.Start(opt.level)) {
    std::cerr << "level " << opt.level << " cannot be played (see the errors above)\n";
    fw::SetThreadPrefs(nullptr);
    return 1;
  }
  // A cell off the board would play another cell (or overflow the screen
  // point), so the script is refused before anything is played.
  if (std::string error;
      !game::CheckScriptCells(commands, session.Level()->Width, session.Level()->Height, opt.script, error)) {
    std::cerr << error << "\n";
    fw::SetThreadPrefs(nullptr);
    return 2;
  }
  game::ScriptRunner runner(session, screen, std::cout);
  // A replay starts with three of each powerup, as a player who has some.
  game::PowerupController::SetStockOfEach(3);
  runner.WaitForBoard();
  runner.PrintState("level " + std::to_string(opt.level) + " (seed " + std::to_string(opt.seed) + ") built");
  if (!commands.empty()) runner.Run(commands);
  if (opt.demo) {
    // The demo player draws the longest chain it can see, move after move.
    for (int guard = 0; guard < 200 && !runner.Finished(); ++guard) {
      game::LevelCreationSystem* board = session.Board();
      std::vector<int> chain =
          game::ChainFinder::Longest(session.World(), board->TileEntities, board->Width, board->Height);
      // No chain right now: let a second pass and look again. The wait uses up one of the 200
      // rounds, so a board that never offers a chain still ends the loop.
      if (chain.empty()) {
        runner.Wait(1.0);
        continue;
      }
      std::vector<std::pair<int, int>> cells;
      std::string text = "drag";
      for (int i : chain) {
        // Cell indexes run row by row: on a board 7 wide, index 17 is column 3, row 2, written
        // 3,2.
        cells.push_back({i % board->Width, i / board->Width});
        text += " " + std::to_string(i % board->Width) + "," + std::to_string(i / board->Width);
      }
      runner.Drag(cells);
      runner.PrintState("move " + std::to_string(++runner.moves) + ": " + text);
    }
  }
  runner.PrintOutcome();
  fw::SetThreadPrefs(nullptr);
  return 0;
}

}  // namespace app

namespace app {

int RunHeadlessApp(const HeadlessOptions& opt) {
  std::string text;
  if (!opt.script.empty() && !fw::ReadTextFile(opt.script, text)) {
    std::cerr << "cannot read script " << opt.script << "\n";
    return 2;
  }
  game::AppDriverOptions o;
  o.dataDir = opt.dataDir;
  o.seed = opt.seed;
  // 0 means no direct level, so the default level 1 is not mistaken for a request.
  o.directLevel = opt.levelGiven ? opt.level : 0;
  o.devScreens = opt.dev;
  game::AppDriver driver(o, std::cout);
  std::string error;
  if (!driver.Run(text, opt.script.empty() ? "(no script)" : opt.script, error)) {
    // Flushed first so that the driver's output comes before the error when both streams share a
    // terminal.
    std::cout.flush();
    std::cerr << error << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
