/*
 * Turns the systems' before/after names into one fixed run order per group and runs each group in
 * it. Adding a system marks the order stale; the next UpdateGroup resolves it again before running
 * anything. The orders hold raw pointers into the owned system list.
 */
#include "engine/ecs/scheduler.h"

#include <algorithm>
#include <map>

namespace fw::ecs {

void Scheduler::AddSystem(std::unique_ptr<System> sys) {
  sys->Attach(&world_);
  systems_.push_back(std::move(sys));
  // Lookups remember misses as well as hits, so a cached null could hide the system just added.
  cache_.clear();
  resolved_ = false;
}

System* Scheduler::Find(const std::string& name) const {
  for (auto& s : systems_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void Scheduler::Resolve() {
  for (auto& s : systems_) {
    std::vector<std::string> names = s->UpdateAfter();
    for (std::string& n : s->UpdateBefore()) names.push_back(std::move(n));
    // A name from the other group passes this check but creates no edge below, because the index
    // there holds only the group's own members.
    for (const std::string& n : names)
      if (!Find(n) && std::find(known_.begin(), known_.end(), n) == known_.end())
        throw UnknownSystem(s->Name() + " is ordered against " + n + ", which is no system");
  }
  for (int g = 0; g < 2; ++g) {
    std::vector<System*> members;
    for (auto& s : systems_)
      if (static_cast<int>(s->Group()) == g) members.push_back(s.get());
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < members.size(); ++i) index[members[i]->Name()] = i;
    // edges[a] holds every system that must run after a.
    std::vector<std::vector<size_t>> edges(members.size());
    std::vector<int> indegree(members.size(), 0);
    // A constraint stated twice, such as A before B and B after A, adds two edges and raises the
    // indegree by two; picking A lowers it twice, so the count still reaches zero.
    auto link = [&](size_t first, size_t then) {
      edges[first].push_back(then);
      ++indegree[then];
    };
    for (size_t i = 0; i < members.size(); ++i) {
      for (auto& n : members[i]->UpdateAfter())
        if (auto it = index.find(n); it != index.end()) link(it->second, i);
      for (auto& n : members[i]->UpdateBefore())
        if (auto it = index.find(n); it != index.end()) link(i, it->second);
    }
    // Kahn's algorithm, always taking the earliest-added ready system.
    std::vector<System*> sorted;
    std::vector<bool> done(members.size(), false);
    // Example: A, B, C are added and A must run after C. A starts with indegree 1, so B is picked,
    // then C, which frees A: the order is B, C, A.
    for (size_t step = 0; step < members.size(); ++step) {
      size_t pick = members.size();
      for (size_t i = 0; i < members.size(); ++i)
        if (!done[i] && indegree[i] == 0) {
          pick = i;
          break;
        }
      // Nothing is ready though systems remain, so they wait on each other. The throw leaves
      // resolved_ false, and the next UpdateGroup tries again.
      if (pick == members.size()) {
        std::string names;
        for (size_t i = 0; i < members.size(); ++i)
          if (!done[i]) names += (names.empty() ? "" : ", ") + members[i]->Name();
        throw OrderCycle("system order has a cycle among: " + names);
      }
      done[pick] = true;
      sorted.push_back(members[pick]);
      for (size_t then : edges[pick]) --indegree[then];
    }
    order_[g] = std::move(sorted);
  }
  resolved_ = true;
}

void Scheduler::UpdateGroup(SystemGroup g) {
  if (!resolved_) Resolve();
  for (System* s : order_[static_cast<int>(g)])
    if (s->ShouldRun()) s->Update();
}

void Scheduler::Update() {
  UpdateGroup(SystemGroup::Simulation);
  UpdateGroup(SystemGroup::Presentation);
}

std::vector<std::string> Scheduler::Order(SystemGroup g) const {
  std::vector<std::string> out;
  for (System* s : order_[static_cast<int>(g)]) out.push_back(s->Name());
  return out;
}

}  // namespace fw::ecs
