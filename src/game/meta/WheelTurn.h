// The wheel's turn: from the angle it rests at to a whole number of turns
// plus the drawn segment, over eight seconds on a smoother-step curve, so it
// speeds up, glides and settles exactly on the segment.
#pragma once

namespace game {

class WheelTurn {
 public:
  static constexpr float Duration = 8.0f;
  static constexpr int TotalItem = 8;

  // turns: whole turns before landing (8..11 drawn by the caller); dir: the
  // popup passes -3.
  void Start(int index, int dir, int turns);
  // Advances the turn; true on the frame it ends.
  bool Update(float dt);
  bool Turning() const { return turning_; }
  float Angle() const { return angle_; }  // degrees, counter-clockwise
  float FinalAngle() const { return finalAngle_; }
  float StartAngle() const { return startAngle_; }
  float Elapsed() const { return time_; }
  // The segment under the pointer at the top when the wheel is at `angle`:
  // segment i is drawn i eighths clockwise from the top at rest.
  static int SegmentAt(float angle);

  static float Ease(float p);

 private:
  bool turning_ = false;
  float time_ = 0;
  float startAngle_ = 0;
  float finalAngle_ = 0;
  float angle_ = 0;
};

}  // namespace game
