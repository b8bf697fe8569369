// Runs a session on the clock of its own timers instead of fixed frames:
// while no request, event or pointer input waits for a system, the frames
// up to the one in which the next timer comes due (a tween or sequence
// step, the booster wave's gravity delay, a delayed call) go in one jump of
// whole frames. The frame a timer comes due in and the frames in which
// systems have work run at the normal length, so the systems see the same
// frames of game time as in real time. The systems, the scene and the input path are
// the same; only the clock differs.
#pragma once

namespace game {

class GameSession;

class FastForward {
 public:
  // A due time this close past a frame's end (a fraction of a frame) is
  // taken as that frame's: the float sums of frame times meet it there.
  static constexpr double FrameSlack = 1e-3;
  // A little past a due time, for callers that step to a timer themselves.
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
