/*
 * Runs the life of tween nodes: Create registers one, Update advances those running on their own,
 * Finish or KillNode marks them dead, and Sweep erases them. Lookups go through Live, so a dead
 * node disappears for callers before its memory goes. Tweens adopted by a sequence are moved by
 * AdvanceSequence, and the loops here skip them by their parent id.
 */
#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/tween/node.h"
#include "engine/tween/tween.h"

namespace fw::tween {
namespace detail {

bool RunGuarded(const std::function<void()>& fn) {
  // A missing callback counts as success, so a tween without begin or apply is not dropped by
  // StepTween.
  if (!fn) return true;
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log::Error(std::string("tween callback failed: ") + e.what());
  } catch (...) {
    log::Error("tween callback failed: unknown exception");
  }
  return false;
}

Node* Impl::Live(uint64_t id) const {
  // Ids start at 1, so the 0 of a callback step or a null handle finds nothing.
  auto it = nodes.find(id);
  if (it == nodes.end() || it->second->dead) return nullptr;
  return it->second.get();
}

Node& Impl::Create(bool sequence) {
  auto node = std::make_unique<Node>();
  node->id = nextId++;
  node->isSequence = sequence;
  Node& ref = *node;
  // The map owns nodes by pointer, so a Node reference survives a rehash when a callback creates
  // more.
  nodes.emplace(ref.id, std::move(node));
  order.push_back(ref.id);
  return ref;
}

void Impl::StepTween(Node& n, double local) {
  float progress = 1.0f;
  // Duration 0 skips the division. With duration 0.5, local 0.25 gives 0.5, while 0.499995 is
  // within the epsilon and gives exactly 1.
  if (n.duration > 0 && local < n.duration - kTimeEpsilon) progress = static_cast<float>(local / n.duration);
  bool ok = RunGuarded([&] {
    if (!n.started) {
      n.started = true;
      if (n.begin) n.begin();
    }
    if (n.apply) n.apply(Evaluate(n.ease, progress));
  });
  if (!ok) n.dead = true;  // a tween that fails once is dropped, not retried every frame
}

void Impl::Finish(Node& n) {
  n.dead = true;  // first, so the callback sees it finished and may kill freely
  RunGuarded(n.onComplete);
}

void Impl::KillNode(Node& n, bool complete) {
  // While a node completes, a kill from one of its own callbacks is ignored, so its steps and
  // OnComplete cannot run twice.
  if (n.dead || n.completing) return;
  if (!complete) {
    n.dead = true;
    // Adopted tweens are no longer advanced by Update itself, so they must die with their
    // sequence.
    for (const Step& step : n.steps)
      if (Node* child = Live(step.tween)) child->dead = true;
    return;
  }
  n.completing = true;
  if (n.isSequence)
    AdvanceSequence(n, n.duration);
  else
    StepTween(n, n.duration);
  // Already dead here means the last step failed, and OnComplete is then not run.
  if (!n.dead) Finish(n);
}

// Takes the nearest of the node's end and its open steps' ends. In a 3 s sequence at 1 s, a 1 s
// tween placed at 0.5 ends at 1.5, so the answer is 0.5.
double Impl::DueIn(const Node& n) const {
  double due = n.duration - n.elapsed;
  for (const Step& step : n.steps) {
    if (step.done) continue;
    double end = step.at;
    if (step.tween != 0) {
      const Node* child = Live(step.tween);
      if (!child) continue;
      end += child->duration;
    }
    due = std::min(due, end - n.elapsed);
  }
  return std::max(0.0, due);
}

// A lone tween counts at once; a sequence counts only while a live tween step has been reached and
// is not done.
bool Impl::Animating(const Node& n) const {
  if (!n.isSequence) return true;
  for (const Step& step : n.steps)
    if (!step.done && step.tween != 0 && step.at <= n.elapsed + kTimeEpsilon && Live(step.tween)) return true;
  return false;
}

void Impl::Sweep() {
  // Dead nodes go first; the order list then loses their ids and those of adopted tweens, which
  // stay in the map for their sequence.
  for (auto it = nodes.begin(); it != nodes.end();) it = it->second->dead ? nodes.erase(it) : std::next(it);
  std::erase_if(order, [this](uint64_t id) {
    const Node* n = Live(id);
    return !n || n->parent != 0;
  });
}

}  // namespace detail

TweenManager::TweenManager() : impl_(std::make_unique<detail::Impl>()) {}
TweenManager::~TweenManager() = default;

void TweenManager::Update(float dt) {
  // A nested update would sweep away nodes the outer loop still refers to.
  if (impl_->updating) {
    log::Warning("tween: Update called from inside a tween callback; ignored");
    return;
  }
  double step = std::max(0.0f, dt);
  impl_->updating = true;
  impl_->Sweep();
  // Anything made by a callback during this update waits for the next one.
  const std::vector<uint64_t> ids = impl_->order;
  for (uint64_t id : ids) {
    detail::Node* n = impl_->Live(id);
    // Checked again for each id, since an earlier callback in this pass may have killed the node
    // or put it in a sequence.
    if (!n || n->parent != 0) continue;
    if (n->isSequence) {
      // The limit is fixed before any callback runs, so steps that extend the sequence past its
      // old end wait for the next update.
      impl_->AdvanceSequence(*n, std::min(n->elapsed + step, n->duration));
      if (!n->dead && impl_->SequenceDone(*n)) impl_->Finish(*n);
    } else {
      n->elapsed += step;
      impl_->StepTween(*n, n->elapsed);
      if (!n->dead && n->elapsed >= n->duration - detail::kTimeEpsilon) impl_->Finish(*n);
    }
  }
  impl_->updating = false;
  impl_->Sweep();
}

void TweenManager::Kill(Handle handle, bool complete) {
  if (detail::Node* n = impl_->Live(handle.id)) impl_->KillNode(*n, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Null is the default target, so matching it would kill every tween that has none.
  if (!target) return 0;
  // Collect first: completing may run callbacks that start new tweens.
  std::vector<uint64_t> hits;
  for (uint64_t id : impl_->order) {
    const detail::Node* n = impl_->Live(id);
    if (!n || n->parent != 0) continue;
    // A matching sequence takes its steps along, so they are not collected separately.
    if (n->target == target) {
      hits.push_back(id);
      continue;
    }
    for (const detail::Step& step : n->steps) {
      const detail::Node* child = impl_->Live(step.tween);
      if (child && child->target == target) hits.push_back(step.tween);
    }
  }
  int killed = 0;
  for (uint64_t id : hits) {
    // A callback run by an earlier kill may have ended this one already; it is then not counted.
    if (detail::Node* n = impl_->Live(id)) {
      impl_->KillNode(*n, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillId(int64_t id, bool complete) {
  std::vector<uint64_t> hits;
  for (uint64_t nodeId : impl_->order) {
    const detail::Node* n = impl_->Live(nodeId);
    // Only nodes running on their own are matched; an id set on a step inside a sequence is not
    // looked at.
    if (n && n->parent == 0 && n->hasUserId && n->userId == id) hits.push_back(nodeId);
  }
  int killed = 0;
  for (uint64_t nodeId : hits) {
    if (detail::Node* n = impl_->Live(nodeId)) {
      impl_->KillNode(*n, complete);
      ++killed;
    }
  }
  return killed;
}

bool TweenManager::IsActive(Handle handle) const { return impl_->Live(handle.id) != nullptr; }

double TweenManager::NextDueIn() const {
  double due = std::numeric_limits<double>::infinity();
  for (uint64_t id : impl_->order) {
    const detail::Node* n = impl_->Live(id);
    if (n && n->parent == 0) due = std::min(due, impl_->DueIn(*n));
  }
  return due;
}

bool TweenManager::AnyAnimating() const {
  for (uint64_t id : impl_->order) {
    const detail::Node* n = impl_->Live(id);
    if (n && n->parent == 0 && impl_->Animating(*n)) return true;
  }
  return false;
}

void TweenManager::Clear() {
  for (auto& [id, node] : impl_->nodes) node->dead = true;
  // During an update the nodes are only marked, and Update's closing sweep erases them.
  if (!impl_->updating) impl_->Sweep();
}

// Counts one by one because the order list can hold dead and adopted ids until the next sweep.
size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (uint64_t id : impl_->order) {
    const detail::Node* n = impl_->Live(id);
    if (n && n->parent == 0) ++count;
  }
  return count;
}

// Tweens() is the current runtime's (engine/runtime).

}  // namespace fw::tween
