// The swap exchanges a pressed tile with the neighbour it is dragged onto.
#include <gtest/gtest.h>

#include "engine/scene/animator.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardFixture.h"
#include "game/model/WorldTransform.h"

namespace game::test {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

struct SwapCase {
  const char* name;
  Cells drag;  // press on the first, move over the rest, release
  Rows after;
  bool swapped;
};

TEST(SwapPowerup, SwapsWithTheNeighbourReached) {
  const Rows before = {"R G Y", "O B Y", "R R R"};
  const SwapCase cases[] = {
      {"onto the right neighbour", {{0, 0}, {1, 0}}, {"G R Y", "O B Y", "R R R"}, true},
      {"onto a diagonal neighbour", {{0, 0}, {1, 1}}, {"B G Y", "O R Y", "R R R"}, true},
      {"a tile two cells away is passed over until a neighbour is reached",
       {{0, 0}, {2, 0}, {1, 0}},
       {"G R Y", "O B Y", "R R R"},
       true},
      {"released two cells away: nothing, still armed", {{0, 0}, {2, 0}}, before, false},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows(before, Powerups());
    int moves = b->session->MovesLeft();
    b->Arm(PowerupType::Swap);
    b->Chain(c.drag);
    b->Seconds(0.5);
    EXPECT_EQ(b->Rows(), c.after);
    EXPECT_EQ(sounds.Count("SwapUse"), c.swapped ? 1 : 0);
    EXPECT_TRUE(b->probe->tiles.empty());
    EXPECT_EQ(b->powerups->GetPowerUpSelected(), c.swapped ? PowerupType::NONE : PowerupType::Swap);
    EXPECT_EQ(b->input->IsInputLocked(), !c.swapped);
    EXPECT_EQ(b->session->MovesLeft(), moves);
    EXPECT_EQ(b->probe->moves, 0);
  }
}

// The board changes the frame the neighbour is reached; the views take
// the slide's time and end in each other's place, drawn as before.
TEST(SwapPowerup, BoardAtOnceViewsSlide) {
  auto b = BoardFixture::FromRows({"R G Y", "O cB Y", "R R R"}, Powerups());
  b->MakeBooster({0, 0}, BoosterType::Vertical);
  fw::ecs::Entity a = b->At(0, 0), c = b->At(1, 1);
  fw::scene::GameObject* viewA = b->View({0, 0});
  fw::scene::GameObject* viewC = b->View({1, 1});
  fw::Vec3 posA = viewA->transform.position, posC = viewC->transform.position;
  Translation worldA = b->world.Get<Translation>(a), worldC = b->world.Get<Translation>(c);
  int order = viewA->GetComponent<fw::scene::SpriteRenderer>()->sortingOrder;

  b->Arm(PowerupType::Swap);
  b->Press({0, 0});
  b->DragTo({1, 1});
  EXPECT_EQ(b->At(0, 0), c);
  EXPECT_EQ(b->At(1, 1), a);
  EXPECT_EQ(b->View({0, 0}), viewC);
  EXPECT_EQ(b->View({1, 1}), viewA);
  EXPECT_EQ(b->world.Get<TilePosition>(a), (TilePosition{1, 1}));
  EXPECT_EQ(b->world.Get<TilePosition>(c), (TilePosition{0, 0}));
  EXPECT_EQ(b->world.Get<Translation>(a).x, worldC.x);
  EXPECT_EQ(b->world.Get<Translation>(c).y, worldA.y);
  EXPECT_NE(viewA->transform.position.x, posC.x) << "still sliding";
  EXPECT_EQ(viewA->GetComponent<fw::scene::SpriteRenderer>()->sortingOrder, SwapPowerupResolutionSystem::SlidingOrder);

  b->Seconds(SwapPowerupResolutionSystem::SlideTime + 0.1);
  EXPECT_FLOAT_EQ(viewA->transform.position.x, posC.x);
  EXPECT_FLOAT_EQ(viewA->transform.position.y, posC.y);
  EXPECT_FLOAT_EQ(viewC->transform.position.x, posA.x);
  EXPECT_EQ(viewA->GetComponent<fw::scene::SpriteRenderer>()->sortingOrder, order);
  // Booster and cage travel with their tiles.
  EXPECT_EQ(b->Token(1, 1), "Rv");
  EXPECT_EQ(b->Token(0, 0), "cB");
  b->Release();
}

// A new press never reuses the second tile of an earlier drag: the tile
// pressed next (not a neighbour of the first) is chosen instead.
TEST(SwapPowerup, EarlierDragLeavesNothingBehind) {
  auto b = BoardFixture::FromRows({"R G Y", "O B Y", "R R R"}, Powerups());
  b->Arm(PowerupType::Swap);
  b->Chain({{0, 0}, {2, 0}});  // tile B is (2, 0), too far
  b->Chain({{2, 1}});          // new tile A, a neighbour of (2, 0), no drag
  b->Seconds(0.5);
  EXPECT_EQ(b->Rows(), (Rows{"R G Y", "O B Y", "R R R"}));
  EXPECT_EQ(b->powerups->GetPowerUpSelected(), PowerupType::Swap);
  EXPECT_EQ(b->swapPowerup->tileA, b->View({2, 1}));
}

// "Swap two tiles" by tapping them one after the other: the first tap
// chooses (the tile swells), a tap on a neighbour swaps, a tap further away
// chooses again; disarming from the bar lets the chosen tile go.
TEST(SwapPowerup, TwoTapsSwapNeighbours) {
  const Rows before = {"R G Y", "O B Y", "R R R"};
  struct Case {
    const char* name;
    Cells taps;
    Rows after;
    bool swapped;
  } cases[] = {
      {"then the right neighbour", {{0, 0}, {1, 0}}, {"G R Y", "O B Y", "R R R"}, true},
      {"then a diagonal neighbour", {{2, 2}, {1, 1}}, {"R G Y", "O R Y", "R R B"}, true},
      {"then a tile two away: chosen instead, then its neighbour",
       {{0, 0}, {2, 0}, {2, 1}},
       {"R G Y", "O B Y", "R R R"},
       true},
      {"the same tile twice: still armed", {{0, 0}, {0, 0}}, before, false},
      {"one tap only: still armed", {{1, 1}}, before, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRecorder sounds;
    auto b = BoardFixture::FromRows(before, Powerups());
    b->Arm(PowerupType::Swap);
    for (Cell t : c.taps) b->Tap(t);
    b->Seconds(0.5);
    EXPECT_EQ(b->Rows(), c.after);
    EXPECT_EQ(sounds.Count("SwapUse"), c.swapped ? 1 : 0);
    EXPECT_EQ(b->powerups->GetPowerUpSelected(), c.swapped ? PowerupType::NONE : PowerupType::Swap);
    if (!c.swapped) {
      fw::scene::GameObject* chosen = b->swapPowerup->tileA;
      ASSERT_NE(chosen, nullptr);
      auto* anim = chosen->GetComponent<fw::scene::Animator>();
      ASSERT_NE(anim, nullptr);
      EXPECT_EQ(anim->State(), "Pressed") << "the chosen tile shows";
      b->powerups->OnButtonPressed(PowerupType::Swap);  // disarm
      b->Seconds(0.2);
      EXPECT_EQ(b->swapPowerup->tileA, nullptr);
      EXPECT_EQ(anim->State(), "Idle");
      EXPECT_FLOAT_EQ(chosen->transform.scale.x, 1.f) << "back to its size";
    }
  }
}

}  // namespace
}  // namespace game::test
