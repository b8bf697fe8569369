// Runs a session on the clock of its own timers instead of fixed frames: a
// frame in which no request, event or pointer input waits for a system
// lasts exactly until the next timer is due (a tween or sequence step, the
// booster wave's gravity delay, a delayed call). Frames in which systems
// still have work run at the normal length, so they see the same frames of
// game time as in real time. The systems, the scene and the input path are
// the same; only the clock differs.
#pragma once

namespace game {

class GameSession;

class FastForward {
 public:
  // A little past the due time, so float accumulators cross their threshold.
  static constexpr double Overshoot = 1e-5;

  // Something waits for a system in the next frame: input, requests, events,
  // a chain reaction hand-over.
  static bool WorkPending(GameSession& session);
  // Seconds until the next timer of the session is due; infinity when none.
  static double NextDueIn(GameSession& session);
  // The length the next frame should have.
  static double NextStep(GameSession& session);
  // Nothing is left to happen without the player: the board is settled,
  // the end-of-move bookkeeping is done, input is open and nothing moves
  // (what GameSession::Settled() answers).
  static bool Quiet(GameSession& session);
  // The same without the open input: what rest is for a level that has
  // ended, whose board stays shut.
  static bool Still(GameSession& session);
};

}  // namespace game
