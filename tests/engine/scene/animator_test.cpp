/*
 * Steps Animator by hand with chosen time steps and checks the state, scale and alpha it reports,
 * first alone, then on a canvas widget and on a scene object. SetTrigger picks the state and
 * Update moves time on, so the order and length of the steps decide which part of a curve each
 * check sees.
 */
#include "engine/scene/animator.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace fw;
using namespace fw::ui;
using fw::scene::Animator;

TEST(Animator, TriggersPlayTheirStateOnFrameTime) {
  Animator a = Animator::WithDefaultStates();
  EXPECT_EQ(a.State(), "Idle");
  EXPECT_FLOAT_EQ(a.Scale(), 1);
  a.SetTrigger("Pressed");
  a.Update(0.04f);
  EXPECT_GT(a.Scale(), 1);
  EXPECT_LT(a.Scale(), 1.15f);
  // A step far longer than the state stops at its last key.
  a.Update(1);
  EXPECT_FLOAT_EQ(a.Scale(), 1.15f);  // holds while pressed
  a.SetTrigger(Animator::StringToHash("Idle"));
  EXPECT_FLOAT_EQ(a.Scale(), 1.15f);  // eases back from where it was, no jump
  a.Update(0.05f);
  EXPECT_GT(a.Scale(), 1);
  // The two steps add up to 0.11 seconds, enough to finish the way back that was still under way
  // at 0.05.
  a.Update(0.06f);
  EXPECT_FLOAT_EQ(a.Scale(), 1);
  a.SetTrigger("Pop");
  // The first key of the new state applies at once, before any Update.
  EXPECT_FLOAT_EQ(a.Alpha(), 0);
  a.Update(0.15f);
  EXPECT_FLOAT_EQ(a.Scale(), 1.25f);
  a.Update(1);
  EXPECT_FLOAT_EQ(a.Scale(), 1);
  EXPECT_FLOAT_EQ(a.Alpha(), 1);
}

TEST(Animator, UnknownTriggersWarnOnceAndDisabledAnimatorsIgnoreTriggers) {
  // The count below covers the whole tail, so warnings from earlier tests must go first.
  log::ClearTail();
  Animator a = Animator::WithDefaultStates();
  a.SetTrigger("Dance");
  a.SetTrigger("Dance");
  EXPECT_EQ(log::TailCount(log::Level::Warning), 1);
  EXPECT_TRUE(log::TailContains("'Dance'", log::Level::Warning));
  EXPECT_EQ(a.State(), "Idle");
  a.enabled = false;
  a.SetTrigger("Pressed");
  a.Update(1);
  EXPECT_EQ(a.State(), "Idle");
  // One string is put together at run time, so equal hashes must come from equal text and not from
  // a shared literal.
  EXPECT_EQ(Animator::StringToHash("Pressed"), Animator::StringToHash(std::string("Press") + "ed"));
  EXPECT_NE(Animator::StringToHash("Pressed"), Animator::StringToHash("Idle"));
}

TEST(Animator, ChainsAndLoops) {
  Animator a;
  a.AddState({"Blink", {}, {{{0, 1}, {0.5f, 0}, {1, 1}}}, true, ""});
  a.AddState({"Flash", {{{0, 1}, {0.2f, 2}}}, {}, false, "Settle"});
  a.AddState({"Settle", {{{0, 0}, {0.2f, 1}}, true}, {}, false, ""});
  a.SetTrigger("Blink");
  // The cycle lasts 1 second, so 2.5 falls at 0.5 in the third one, where the alpha key is 0.
  a.Update(2.5f);  // loops: half way through its third cycle
  EXPECT_NEAR(a.Alpha(), 0, 1e-4f);
  a.SetTrigger("Flash");
  // Flash lasts 0.2 seconds, so this step runs past its end and into the state named as its
  // successor.
  a.Update(0.25f);
  EXPECT_EQ(a.State(), "Settle");  // moved on when Flash ended
  a.Update(0.2f);
  EXPECT_FLOAT_EQ(a.Scale(), 1);
}

TEST(Animator, DrivesItsWidget) {
  Canvas canvas;
  auto* img = canvas.Root().AddChild<fw::ui::Image>();
  img->size = {100, 100};
  Animator& a = img->AddAnimator();
  a.SetTrigger("Pop");  // starts invisible and small
  render::NullRenderer r;
  r.BeginFrame({}, 540, 960);
  canvas.Draw(r);
  r.EndFrame();
  // At zero alpha the widget submits no draw at all.
  EXPECT_EQ(r.Stats().TotalDraws(), 0);
  canvas.Update(0.15f);
  canvas.Layout();
  // At 0.15 seconds Pop is at scale 1.25, so a width of 100 becomes 125.
  EXPECT_FLOAT_EQ(img->CanvasRect().w, 125);
}

// On a tile the animator writes the object's scale while a state has keys
// for it, and "Idle" lets go once it has eased back: a pool or tween that
// sets the scale afterwards keeps it.
TEST(Animator, TileStatesWriteTheScaleAndIdleLetsGoOfIt) {
  scene::Scene s("Anim");
  scene::GameObject* go = s.Create("Tile");
  auto* a = go->AddComponent<Animator>(Animator::WithTileStates());
  a->Update(1);
  EXPECT_EQ(a->State(), "Idle");
  EXPECT_FLOAT_EQ(go->transform.scale.x, 1) << "a resting tile is left alone";
  // Idle has nothing left to ease here, so a scale set from outside must survive a whole second of
  // updates.
  go->transform.scale = {0.5f, 0.5f, 1};
  a->Update(1);
  EXPECT_FLOAT_EQ(go->transform.scale.x, 0.5f);

  a->SetTrigger("Pressed");
  a->Update(0.04f);
  // Half of the rise from 1 to 1.15 gives 1.075. Starting from the 0.5 set above would give 0.825.
  EXPECT_NEAR(go->transform.scale.x, 1.075f, 1e-5f) << "from its own size, not from where it was";
  a->Update(1);
  EXPECT_FLOAT_EQ(go->transform.scale.x, 1.15f) << "holds while pressed";

  a->SetTrigger("Idle");
  a->Update(0.04f);
  EXPECT_NEAR(go->transform.scale.x, 1.075f, 1e-5f) << "eases back from where it was";
  // Together with the step before, this makes 0.08 seconds, the full length of the way back.
  a->Update(0.04f);
  EXPECT_FLOAT_EQ(go->transform.scale.x, 1);
  go->transform.scale = {0.3f, 0.3f, 1};  // a tween takes over
  a->Update(0.1f);
  EXPECT_FLOAT_EQ(go->transform.scale.x, 0.3f);

  a->SetTrigger("Falling");
  // Falling peaks at 1.08 after 0.09 seconds and is back at 1 after 0.18.
  a->Update(0.09f);
  EXPECT_NEAR(go->transform.scale.x, 1.08f, 1e-5f);
  a->Update(0.09f);
  EXPECT_NEAR(go->transform.scale.x, 1, 1e-5f);

  a->SetTrigger("Pressed");
  // Disabling drops the Pressed state before any Update has run it, so the next Update finds Idle
  // and leaves the scale set below alone.
  a->OnDisable();
  go->transform.scale = {0.2f, 0.2f, 1};
  a->Update(0.1f);
  EXPECT_EQ(a->State(), "Idle");
  EXPECT_FLOAT_EQ(go->transform.scale.x, 0.2f) << "a tile switched off rests without easing";
}
