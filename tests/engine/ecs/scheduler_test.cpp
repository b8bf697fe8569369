/*
 * Runs small test systems through a Scheduler to pin down their order, when they run, and what
 * happens on errors. The recording systems append their names to one shared list, so the order of
 * a frame can be compared as a plain vector. The event consumer shows both query gating and
 * deferred changes: it asks for destroys through its command buffer, and the world still holds the
 * entities until its update is over. Bad ordering constraints are expected to surface as
 * exceptions from Resolve, while an exception in an update is only logged.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ecs/scheduler.h"

using namespace fw::ecs;

namespace {
struct Ping {};

// Takes its name, group and constraints as arguments, so one type can stand for many systems. The
// list it writes to is borrowed and must last for as long as updates run.
struct Recorder : System {
  Recorder(std::string n, std::vector<std::string>* log, SystemGroup g = SystemGroup::Simulation,
           std::vector<std::string> after = {}, std::vector<std::string> before = {})
      : name(std::move(n)), out(log), group(g), after(std::move(after)), before(std::move(before)) {
    // It declares no query, so it asks to run in each frame instead.
    AlwaysUpdate = true;
  }
  std::string Name() const override { return name; }
  SystemGroup Group() const override { return group; }
  std::vector<std::string> UpdateAfter() const override { return after; }
  std::vector<std::string> UpdateBefore() const override { return before; }
  void OnUpdate() override { out->push_back(name); }
  std::string name;
  std::vector<std::string>* out;
  SystemGroup group;
  std::vector<std::string> after, before;
};

// Consumes Ping events; runs only when one exists.
struct PingConsumer : System {
  PingConsumer() { DeclareQuery(MakeQuery(With<Ping>{})); }
  std::string Name() const override { return "PingConsumer"; }
  void OnUpdate() override {
    ++runs;
    GetWorld().ForEach(With<Ping>{}, [&](Entity e, Ping&) { Commands().Destroy(e); });
    // Counted after the destroys were requested but before they are played back, so it should
    // still include the doomed entities.
    seenInUpdate = GetWorld().CountWith<Ping>();
  }
  int runs = 0;
  size_t seenInUpdate = 0;
};

struct Thrower : System {
  Thrower() { AlwaysUpdate = true; }
  std::string Name() const override { return "Thrower"; }
  void OnUpdate() override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST(Scheduler, ResolvesConstraintsAndRunsSimulationBeforePresentation) {
  World w;
  Scheduler s(w);
  std::vector<std::string> log;
  s.Add<Recorder>("Anim", &log, SystemGroup::Presentation);
  s.Add<Recorder>("Booster", &log, SystemGroup::Simulation, std::vector<std::string>{"Fill"});
  s.Add<Recorder>("Fill", &log, SystemGroup::Simulation, std::vector<std::string>{"Gravity"});
  s.Add<Recorder>("Gravity", &log);
  // Added last but ordered before Gravity, so the result can't come from the order of the Add
  // calls.
  s.Add<Recorder>("Tutorial", &log, SystemGroup::Simulation, std::vector<std::string>{},
                  std::vector<std::string>{"Gravity", "Unknown"});
  // Without this, Resolve would reject the constraint on Unknown as a misspelling; a known name
  // with no system behind it is ignored.
  s.SetKnownNames({"Unknown"});  // a system this game leaves out
  s.Resolve();
  s.Update();
  // Fill waits for Gravity and Booster for Fill, though both were added in the opposite order.
  // Anim was added first but runs last, as its group comes after Simulation.
  EXPECT_EQ(log, (std::vector<std::string>{"Tutorial", "Gravity", "Fill", "Booster", "Anim"}));
}

TEST(Scheduler, AConstraintOnANameThatIsNoSystemIsAStartupError) {
  World w;
  Scheduler s(w);
  std::vector<std::string> log;
  s.Add<Recorder>("Fill", &log, SystemGroup::Simulation, std::vector<std::string>{"Gravty"});
  s.Add<Recorder>("Gravity", &log);
  try {
    s.Resolve();
    // Reached only when Resolve returns normally. FAIL leaves the test rather than throwing, so
    // the catch below can't hide it.
    FAIL() << "misspelt constraint not reported";
  } catch (const UnknownSystem& e) {
    EXPECT_NE(std::string(e.what()).find("Fill is ordered against Gravty"), std::string::npos) << e.what();
  }
}

TEST(Scheduler, CycleIsAStartupErrorNamingTheSystems) {
  World w;
  Scheduler s(w);
  std::vector<std::string> log;
  s.Add<Recorder>("A", &log, SystemGroup::Simulation, std::vector<std::string>{"B"});
  s.Add<Recorder>("B", &log, SystemGroup::Simulation, std::vector<std::string>{"A"});
  s.Add<Recorder>("C", &log);
  try {
    s.Resolve();
    FAIL() << "cycle not detected";
  } catch (const OrderCycle& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("A"), std::string::npos);
    EXPECT_NE(what.find("B"), std::string::npos);
    // C has no part in the cycle and must not be blamed. The search is for a single capital
    // letter, so the wording of the message can't contain one either.
    EXPECT_EQ(what.find("C"), std::string::npos);
  }
}

TEST(Scheduler, QueryGatedSystemRunsOnlyInFramesWithAMatch) {
  World w;
  Scheduler s(w);
  auto& c = s.Add<PingConsumer>();
  s.Update();
  EXPECT_EQ(c.runs, 0);
  w.CreateWith<Ping>();
  w.CreateWith<Ping>();
  // Two events but a single run: a match opens the gate for the frame, and the system loops over
  // the matches itself.
  s.Update();
  EXPECT_EQ(c.runs, 1);
  EXPECT_EQ(c.seenInUpdate, 2u) << "destroys are deferred to the end of the update";
  EXPECT_EQ(w.CountWith<Ping>(), 0u) << "played back right after the consumer";
  s.Update();
  EXPECT_EQ(c.runs, 1);
  // A new event is waiting this time, so only the flag can keep the system from running.
  c.Enabled = false;
  w.CreateWith<Ping>();
  s.Update();
  EXPECT_EQ(c.runs, 1) << "a disabled system never runs";
}

TEST(Scheduler, AFailingSystemIsLoggedAndTheFrameGoesOn) {
  World w;
  Scheduler s(w);
  std::vector<std::string> log;
  s.Add<Thrower>();
  // Ordered after the failing system, so it shows that the exception did not end the frame.
  s.Add<Recorder>("After", &log, SystemGroup::Simulation, std::vector<std::string>{"Thrower"});
  fw::log::ClearTail();
  s.Update();
  EXPECT_EQ(log, std::vector<std::string>{"After"});
  EXPECT_TRUE(fw::log::TailContains("Update Thrower: boom", fw::log::Level::Error));
}
