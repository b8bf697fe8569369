/*
 * Wires screen and session both ways: the session takes the screen's address in its options, and
 * Attach hands the session back once it exists.
 */
#include "game/level/HeadlessGame.h"

namespace game {

namespace {
SessionOptions SessionFor(HeadlessGameScreen* screen, const HeadlessGameOptions& o) {
  SessionOptions so;
  so.screen = screen;
  so.driveInvoker = o.driveInvoker;
  so.runtime = o.runtime;
  so.warmPools = o.warmPools;
  return so;
}
}  // namespace

HeadlessGame::HeadlessGame(HeadlessGameOptions options) : session(SessionFor(&screen, options)) {
  screen.Attach(&session);
  session.SetFastForward(options.fastForward);
}

}  // namespace game
