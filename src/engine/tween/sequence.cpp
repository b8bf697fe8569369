#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/node.h"
#include "engine/tween/tween.h"

namespace fw::tween {
namespace detail {

// Walks the timeline event by event (step starts, tween ends) up to `to`,
// so a long frame plays several steps in order and each tween starts from
// the value the step before it left.
void Impl::AdvanceSequence(Node& s, double to) {
  while (!s.dead) {
    double next = to;
    for (const Step& step : s.steps) {
      if (step.done) continue;
      double event = step.at;
      if (step.tween != 0) {
        const Node* child = Live(step.tween);
        if (!child)
          event = s.elapsed;  // killed: skip it now
        else if (child->started)
          event = step.at + child->duration;
      }
      next = std::min(next, std::max(event, s.elapsed));
    }
    s.elapsed = next;
    for (size_t i = 0; i < s.steps.size() && !s.dead; ++i) {
      if (s.steps[i].done || s.steps[i].at > next + kTimeEpsilon) continue;
      s.steps[i].done = true;
      if (s.steps[i].tween == 0) {
        // Moved out: the callback may add steps and move the vector.
        std::function<void()> callback = std::move(s.steps[i].callback);
        RunGuarded(callback);
        continue;
      }
      Node* child = Live(s.steps[i].tween);
      if (!child) continue;
      double local = next - s.steps[i].at;
      StepTween(*child, local);
      if (child->dead) continue;
      if (local >= child->duration - kTimeEpsilon)
        Finish(*child);
      else
        s.steps[i].done = false;
    }
    if (next >= to - kTimeEpsilon) break;
  }
}

bool Impl::SequenceDone(const Node& s) const {
  if (s.elapsed < s.duration - kTimeEpsilon) return false;
  return std::all_of(s.steps.begin(), s.steps.end(), [](const Step& step) { return step.done; });
}

void Impl::AddStep(uint64_t sequence, double at, uint64_t tween, std::function<void()> callback) {
  Node* s = Live(sequence);
  if (!s || !s->isSequence) {
    log::Warning("tween: step added to a sequence that is not running; ignored");
    return;
  }
  if (at < 0) at = s->duration;
  double end = at;
  if (tween != 0) {
    Node* t = Live(tween);
    if (!t || t->isSequence || t->parent != 0 || t == s) {
      log::Warning("tween: only a running tween that is in no sequence can be added to one; ignored");
      return;
    }
    t->parent = s->id;
    t->started = false;
    t->elapsed = 0;
    end += t->duration;
    s->lastStart = at;
  }
  s->duration = std::max(s->duration, end);
  // Kept in time order (stable), so steps meeting at one instant run in the
  // order they were added: a step ends before the one after it begins.
  auto pos =
      std::upper_bound(s->steps.begin(), s->steps.end(), at, [](double t, const Step& step) { return t < step.at; });
  s->steps.insert(pos, Step{at, tween, std::move(callback), false});
}

}  // namespace detail

SequenceRef& SequenceRef::Append(Handle tween) {
  manager_->impl_->AddStep(handle_.id, -1, tween.id, nullptr);
  return *this;
}

SequenceRef& SequenceRef::AppendInterval(float seconds) {
  detail::Node* s = manager_->impl_->Live(handle_.id);
  if (!s || seconds < 0) {
    log::Warning("tween: interval on a sequence that is not running, or negative; ignored");
    return *this;
  }
  s->duration += seconds;
  return *this;
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> callback) {
  manager_->impl_->AddStep(handle_.id, -1, 0, std::move(callback));
  return *this;
}

SequenceRef& SequenceRef::Join(Handle tween) {
  const detail::Node* s = manager_->impl_->Live(handle_.id);
  manager_->impl_->AddStep(handle_.id, s ? s->lastStart : 0, tween.id, nullptr);
  return *this;
}

SequenceRef& SequenceRef::Insert(float atTime, Handle tween) {
  manager_->impl_->AddStep(handle_.id, std::max(0.0f, atTime), tween.id, nullptr);
  return *this;
}

SequenceRef& SequenceRef::InsertCallback(float atTime, std::function<void()> callback) {
  manager_->impl_->AddStep(handle_.id, std::max(0.0f, atTime), 0, std::move(callback));
  return *this;
}

SequenceRef& SequenceRef::OnComplete(std::function<void()> callback) {
  manager_->OnComplete(handle_, std::move(callback));
  return *this;
}

SequenceRef& SequenceRef::SetId(int64_t id) {
  manager_->SetId(handle_, id);
  return *this;
}

SequenceRef& SequenceRef::SetTarget(const void* target) {
  manager_->SetTarget(handle_, target);
  return *this;
}

}  // namespace fw::tween
