// The first-levels tutorial: a level with a path file shows, 2.5 s after
// its board is built, its chain lit on a dimmed board and a hand tracing it
// (0.5 s per cell, looping). While the hand shows only that chain is taken;
// playing it ends the tutorial. A press before the hand shows ends it unseen.
#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/handle.h"
#include "game/board/BoardSystem.h"

namespace game {

struct TutorialData {
  std::vector<int> IdxList;  // cells X + Y * Width, in drag order
};

class TutorialSystem : public BoardSystem {
 public:
  static constexpr float SecondsPerCell = 0.5f;
  // The hand rests on the last cell this long before it traces the path
  // again: a window waiting for the first move sleeps meanwhile.
  static constexpr float RestSeconds = 2.0f;

  explicit TutorialSystem(GameContext* ctx);
  std::string Name() const override { return "TutorialSystem"; }
  std::vector<std::string> UpdateBefore() const override { return {"LevelCreationSystem"}; }

  // "tutorials/<level>.json" under the assets. False without a file (error
  // empty) or with a damaged one (error names the file and the field).
  static bool Load(int level, TutorialData& out, std::string& error);
  // The cells are fixed, uncovered fruit of one colour, each touching the
  // one before, in the level's file (so every seed can draw the chain).
  static bool FitsLevel(int level, const TutorialData& data, std::string& error);
  // Parses a path file's text; `name` goes into the error.
  static bool Parse(const std::string& text, const std::string& name, TutorialData& out, std::string& error);

  // False: levels play without their tutorial.
  bool Armed = false;

  bool Showing() const { return showing_; }
  const std::vector<int>& Cells() const { return cells_; }
  // Where the hand is now, in world units, and how long one loop takes
  // (the trace along the cells, then the rest).
  fw::Vec3 HandPosition() const;
  float LoopSeconds() const {
    return SecondsPerCell * static_cast<float>(cells_.empty() ? 0 : cells_.size() - 1) + RestSeconds;
  }
  // Seconds the hand stays where it is from now: the rest of its pause on
  // the last cell; 0 while it moves (or when it does not show).
  double StillFor() const;
  // Whether a released chain is the tutorial's (the same cells).
  bool Accepts(const std::vector<int>& cells) const;
  // Lights the chain again (after a wrong drag cleared it).
  void Relight();
  // The hand goes; the tutorial is over.
  void Destroy();

 protected:
  void OnUpdate() override;

 private:
  void Show(int level);
  fw::ecs::QueryDesc query;
  bool showing_ = false;
  std::vector<int> cells_;
  std::vector<fw::Vec3> points_;
  double shownAt_ = 0;
};

}  // namespace game
