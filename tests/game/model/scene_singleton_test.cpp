/*
 * Follows one singleton component type through its life: the first component registers itself and
 * is initialised, a later one is marked as a duplicate and disabled, and Instance creates a
 * temporary object when there is none.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/model/SceneSingleton.h"

using namespace game;

namespace {
struct Probe : SceneSingleton<Probe> {
  static inline int inits = 0;
  void Init() override { ++inits; }
};

struct SingletonTest : ::testing::Test {
  void SetUp() override {
    // The registered instance is static and can outlive a test, so it is dropped before and after
    // each one.
    Probe::OnApplicationQuit();
    Probe::inits = 0;
    fw::log::ClearTail();
  }
  void TearDown() override { Probe::OnApplicationQuit(); }
};
}  // namespace

TEST_F(SingletonTest, FirstComponentRegistersAndALaterOneStandsDown) {
  fw::scene::Scene scene("Home");
  Probe* first = scene.Create("GameManager")->AddComponent<Probe>();
  Probe* second = scene.Create("Copy")->AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(), first);
  EXPECT_TRUE(second->IsDuplicate());
  EXPECT_FALSE(second->enabled);
  EXPECT_FALSE(first->IsDuplicate());
  // Init ran for the first component only; the duplicate must not repeat the setup.
  EXPECT_EQ(Probe::inits, 1);
  EXPECT_EQ(fw::log::TailCount(fw::log::Level::Warning), 0);
}

TEST_F(SingletonTest, InstanceWithoutOneMakesATemporaryInstance) {
  Probe& made = Probe::Instance();
  EXPECT_TRUE(fw::log::TailContains("No instance of Probe, a temporary one is created.", fw::log::Level::Warning));
  ASSERT_NE(made.gameObject, nullptr);
  EXPECT_EQ(made.gameObject->name, "Temp Instance of Probe");
  EXPECT_EQ(&Probe::Instance(), &made);
  EXPECT_EQ(Probe::inits, 1);
}

TEST_F(SingletonTest, DestroyedInstanceIsForgotten) {
  {
    // Leaving this block destroys the scene and its component, which has to clear the
    // registration.
    fw::scene::Scene scene("Game");
    scene.Create("Sound")->AddComponent<Probe>();
    EXPECT_TRUE(Probe::HasInstance());
  }
  EXPECT_FALSE(Probe::HasInstance());
}
