// Paces a window loop that sleeps at rest. While something moves, passes
// come at the display rate (the cap also holds when the driver refuses or
// ignores vsync, so a fast machine never spins); once the loop reports two
// passes in a row that changed nothing on screen and had nothing waiting for
// a frame, it is at rest and waits for input, or for the next timer that
// will change something by itself.
//
//   fw::FramePacer pacer(window.RefreshRate());
//   while (!quit) {
//     window.WaitEvents(input, pacer.WaitTime(Now(), nextDueIn));
//     bool slept = pacer.Resting();  // the time since the last pass passed without frames
//     ...step, draw (renderer.EndFrame() says whether it drew)...
//     pacer.EndPass(Now(), busy, drew);
//   }
#pragma once

namespace fw {

class FramePacer {
 public:
  explicit FramePacer(double refreshHz = 60) { SetRefreshRate(refreshHz); }

  // Unknown, zero or absurd rates mean 60 Hz.
  void SetRefreshRate(double hz);
  double FrameInterval() const { return interval_; }

  // Seconds to wait for events before the next pass, at time `now`
  // (seconds on any steady clock). Awake: until one frame interval after
  // the last pass began (drawn or not, so a held pointer cannot spin).
  // At rest: until `dueIn` seconds after now (infinity: until an event),
  // never sooner than the next frame.
  double WaitTime(double now, bool wake, double dueIn) const;

  // The pass that began at `now`: `busy` when something waited for a frame
  // (input held, systems with work, animations), `drew` when a frame
  // differing from the one on screen was shown.
  void EndPass(double now, bool busy, bool drew);
  // Wakes the loop for at least two passes (input arrived, window damaged).
  void Wake() { quietPasses_ = 0; }
  bool Resting() const { return quietPasses_ >= kQuietPassesToRest; }

 private:
  static constexpr int kQuietPassesToRest = 2;
  double interval_ = 1.0 / 60;
  double lastPass_ = -1e300;
  int quietPasses_ = 0;
};

}  // namespace fw
