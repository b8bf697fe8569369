// Internal state of the tween manager, shared by its source files only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/ease.h"

namespace fw::tween::detail {

// Times within this of an event count as reaching it: frame times arrive as
// float while timelines add up in double.
constexpr double kTimeEpsilon = 1e-5;

struct Step {
  double at = 0;
  uint64_t tween = 0;              // a tween node, or 0 for a callback
  std::function<void()> callback;  // when tween == 0
  bool done = false;
};

// A tween or a sequence. Nodes are only marked dead while an update may be
// walking them and erased by the next sweep, so callbacks can kill freely.
struct Node {
  uint64_t id = 0;
  bool isSequence = false;
  const void* target = nullptr;
  bool hasUserId = false;
  int64_t userId = 0;
  std::function<void()> onComplete;
  uint64_t parent = 0;  // the sequence playing this tween; 0 = on its own
  bool dead = false;
  bool completing = false;
  double duration = 0;
  double elapsed = 0;
  // Tween only.
  bool started = false;
  Ease ease = Ease::Linear;
  std::function<void()> begin;             // reads the start value
  std::function<void(float eased)> apply;  // writes the value at a progress
  // Sequence only.
  std::vector<Step> steps;
  double lastStart = 0;  // where Join places a step
};

struct Impl {
  std::unordered_map<uint64_t, std::unique_ptr<Node>> nodes;
  std::vector<uint64_t> order;  // nodes running on their own, oldest first
  uint64_t nextId = 1;
  bool updating = false;

  Node* Live(uint64_t id) const;
  Node& Create(bool sequence);
  // Starts the tween if needed and writes its value; a failing tween dies.
  void StepTween(Node& n, double local);
  void AdvanceSequence(Node& s, double to);
  bool SequenceDone(const Node& s) const;
  void Finish(Node& n);
  void KillNode(Node& n, bool complete);
  // at < 0 appends at the sequence's current end.
  void AddStep(uint64_t sequence, double at, uint64_t tween, std::function<void()> callback);
  double DueIn(const Node& n) const;
  bool Animating(const Node& n) const;
  void Sweep();
};

// Runs a user callback; a failure is logged (false) and does not stop the
// update.
bool RunGuarded(const std::function<void()>& fn);

}  // namespace fw::tween::detail
