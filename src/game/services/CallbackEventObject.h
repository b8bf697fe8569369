// A multicast event carrying one switch value. Listeners are plain
// functions, so each subscription hands back an id to unsubscribe with.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

class CallbackEventObject {
 public:
  using Listener = std::function<void(bool)>;
  using Id = int;

  Id Add(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  // A listener may subscribe or unsubscribe others while being called; the
  // ones present when the event was raised are called.
  void Invoke(bool value) const {
    auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot)
      if (listener) listener(value);
  }
  size_t Count() const { return listeners_.size(); }

 private:
  std::vector<std::pair<Id, Listener>> listeners_;
  Id lastId_ = 0;
};

}  // namespace game
