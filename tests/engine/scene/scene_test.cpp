/*
 * Exercises the scene graph through its public calls: building trees, switching objects on and
 * off, ticking, and instantiating templates, then the entity bridge, collider queries and camera.
 * Small probe components make engine calls visible, one by appending hook names to a log and one
 * by counting updates, so a test drives a scene step by step and compares the record. The bridge
 * reaches its world through a global pointer, and collider queries take no scene argument, so
 * those two rely on state outside the scene object.
 */
#include <gtest/gtest.h>

#include "engine/ecs/world.h"
#include "engine/scene/entity_bridge.h"
#include "engine/scene/scene.h"

using namespace fw;
using namespace fw::scene;

namespace {
// The log is borrowed, not owned, so the tests declare the vector ahead of the objects whose hooks
// write into it; it then outlives them.
struct Hooks : ComponentT<Hooks> {
  explicit Hooks(std::vector<std::string>* out) : out(out) {}
  std::vector<std::string>* out = nullptr;
  void Awake() override { out->push_back("awake"); }
  void Start() override { out->push_back("start"); }
  void OnEnable() override { out->push_back("enable"); }
  void OnDisable() override { out->push_back("disable"); }
  void Update(float) override { out->push_back("update"); }
  void OnDestroy() override { out->push_back("destroy"); }
};
struct Colour {
  int v = 0;
};

// Declare this first in a test: locals die in reverse order, so the scene and its views go while
// the world still exists. The destructor body clears the pointer before the world member itself is
// destroyed.
struct WorldGuard {
  ecs::World world;
  WorldGuard() { EntityBridge::TargetWorld() = &world; }
  ~WorldGuard() { EntityBridge::TargetWorld() = nullptr; }
};
}  // namespace

TEST(Scene, LifecycleHooksFollowActivationAndInstantiation) {
  std::vector<std::string> log;
  GameObject templ("Fruit");
  templ.AddComponent<Hooks>(&log);
  EXPECT_EQ(log, std::vector<std::string>{"awake"}) << "a template outside a scene is never enabled";
  log.clear();

  Scene scene("Game");
  // The copy writes to the same log as the template's component, which is how its own awake and
  // enable show up here.
  GameObject* obj = scene.Instantiate(templ);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
  // Start waits for the first Update and runs just ahead of it, once: two frames log start,
  // update, update.
  scene.Update(0.016f);
  scene.Update(0.016f);
  // The frame run while the object is off logs nothing. Switching it on again gives a second
  // enable but no second start, and destroying an active object disables it first.
  obj->SetActive(false);
  scene.Update(0.016f);
  obj->SetActive(true);
  scene.Destroy(obj);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "update", "disable", "enable",
                                           "disable", "destroy"}));
}

TEST(Scene, ParentDeactivationReachesChildrenAndTransformsCompose) {
  std::vector<std::string> log;
  Scene scene;
  GameObject* parent = scene.Create("Board");
  parent->transform.position = {10, 0, 0};
  parent->transform.scale = {2, 2, 1};
  GameObject* child = scene.Create("Tile", parent);
  child->AddComponent<Hooks>(&log);
  child->transform.position = {1, 1, 0};
  // The parent's scale applies to the child's offset before its position is added: x = 10 + 2 * 1
  // = 12, y = 0 + 2 * 1 = 2.
  EXPECT_EQ(child->WorldPosition(), (Vec3{12, 2, 0}));
  child->SetWorldPosition({0, 0, 0});
  // Setting a world position solves for the local one: x = (0 - 10) / 2 = -5.
  EXPECT_EQ(child->transform.position, (Vec3{-5, 0, 0}));
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own flag stays set, so it can come back with its parent; only the combined state
  // turns false.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(log, std::vector<std::string>{"disable"});
}

TEST(Scene, SiblingOrderAndReparenting) {
  Scene scene;
  GameObject* a = scene.Create("A");
  GameObject* b = scene.Create("B");
  GameObject* c = scene.Create("C");
  // Root order goes from A, B, C to C, A, B, so A shifts from 0 to 1.
  c->SetSiblingIndex(0);
  EXPECT_EQ(c->SiblingIndex(), 0);
  EXPECT_EQ(a->SiblingIndex(), 1);
  a->transform.position = {3, 0, 0};
  b->transform.position = {1, 0, 0};
  // With true the object stays where it is in the world: under B at x = 1, A must still read x =
  // 3.
  a->SetParent(b, true);
  EXPECT_EQ(a->Parent(), b);
  EXPECT_EQ(a->WorldPosition(), (Vec3{3, 0, 0}));
  EXPECT_EQ(scene.Find("A"), a);
}

struct Counter : ComponentT<Counter> {
  int updates = 0;
  void Update(float) override { ++updates; }
};
struct Data : ComponentT<Data> {
  int v = 0;
};

// The frame skips subtrees with nothing that ticks; an updating component
// must still be reached wherever it is added, copied or moved to.
TEST(Scene, UpdatesReachTickingComponentsAfterEveryTreeChange) {
  Scene scene;
  GameObject* board = scene.Create("Board");
  GameObject* cell = scene.Create("Cell", board);
  cell->AddComponent<Data>();
  GameObject* deep = scene.Create("Deep", cell);
  Counter* added = deep->AddComponent<Counter>();  // under objects that only hold data

  GameObject templ("Fruit");
  templ.AddComponent<Data>();
  // AddChild takes ownership of the part, so the raw component pointer is fetched before the move
  // and stays usable while the template lives.
  auto part = std::make_unique<GameObject>("Part");
  Counter* inTemplate = part->AddComponent<Counter>();
  templ.AddChild(std::move(part));
  GameObject* copy = scene.Instantiate(templ, cell);
  Counter* copied = copy->Children()[0]->GetComponent<Counter>();
  ASSERT_NE(copied, nullptr);

  GameObject* other = scene.Create("Other");
  GameObject* moved = scene.Create("Moved", board);
  Counter* reparented = moved->AddComponent<Counter>();
  // The component was added under Board, so the move has to take its tick away from that branch
  // and give it to Other.
  moved->SetParent(other);

  scene.Update(0.016f);
  EXPECT_EQ(added->updates, 1);
  EXPECT_EQ(copied->updates, 1);
  EXPECT_EQ(inTemplate->updates, 0) << "a template outside the scene never ticks";
  EXPECT_EQ(reparented->updates, 1);

  // Both tickers under Cell go here, leaving it with data only until Late is added. The pointers
  // added and copied are not read after this point.
  scene.Destroy(deep);
  scene.Destroy(copy);
  GameObject* late = scene.Create("Late", cell);
  Counter* lateCounter = late->AddComponent<Counter>();
  // Detaching hands ownership to the caller, and the object lives on outside the tree until
  // AddChild takes it back below.
  std::unique_ptr<GameObject> detached = other->DetachChild(moved);
  scene.Update(0.016f);
  EXPECT_EQ(lateCounter->updates, 1) << "a subtree that lost its tickers must count a new one";
  EXPECT_EQ(reparented->updates, 1) << "a detached object is out of the frame";
  board->AddChild(std::move(detached));
  scene.Update(0.016f);
  EXPECT_EQ(reparented->updates, 2);
  EXPECT_EQ(lateCounter->updates, 2);

  // Put away and taken again, as a pool does; added to while put away.
  GameObject* pool = scene.Create("Pool");
  GameObject* pooled = scene.Create("Pooled", pool);
  Counter* first = pooled->AddComponent<Counter>();
  // Pooled is switched off before Inner gets its counter, so the second ticker arrives in a branch
  // that is already inactive.
  pooled->SetActive(false);
  GameObject* inner = scene.Create("Inner", pooled);
  Counter* second = inner->AddComponent<Counter>();
  cell->SetActive(false);
  scene.Update(0.016f);
  EXPECT_EQ(first->updates, 0);
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(lateCounter->updates, 2);
  pooled->SetActive(true);
  cell->SetActive(true);
  scene.Update(0.016f);
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(second->updates, 1);
  EXPECT_EQ(lateCounter->updates, 3);
  // Inner is off by its own flag while its parent changes branch, then comes on under Board; its
  // counter must still be found from the new root.
  inner->SetActive(false);
  pooled->SetParent(board);
  inner->SetActive(true);
  scene.Update(0.016f);
  EXPECT_EQ(first->updates, 2);
  EXPECT_EQ(second->updates, 2);
}

TEST(Scene, KeptObjectsSurviveASceneChange) {
  Scene scene("Home");
  GameObject* keep = scene.Create("Services");
  scene.Create("Popup");
  scene.DontDestroyOnLoad(keep);
  scene.LoadNew("Game");
  EXPECT_EQ(scene.Name(), "Game");
  // The same pointer comes back, so a kept object is carried over rather than rebuilt.
  EXPECT_EQ(scene.Find("Services"), keep);
  EXPECT_EQ(scene.Find("Popup"), nullptr);
}

TEST(EntityBridge, ActiveViewOwnsExactlyOneFreshEntity) {
  WorldGuard g;
  GameObject templ("Fruit");
  templ.AddComponent<EntityBridge>()->With(Colour{3});
  Scene scene;
  GameObject* view = scene.Instantiate(templ);
  auto* bridge = view->GetComponent<EntityBridge>();
  ecs::Entity first = bridge->GetEntity();
  ASSERT_TRUE(g.world.Exists(first));
  EXPECT_EQ(g.world.Get<Colour>(first).v, 3);
  // This edit lives in the entity alone. Deactivation destroys that entity, so the 5 is lost and
  // the next activation starts from 3 again.
  g.world.Get<Colour>(first).v = 5;  // play changes it
  EXPECT_EQ(g.world.Count(), 1u);

  view->SetActive(false);
  EXPECT_FALSE(g.world.Exists(first));
  EXPECT_EQ(g.world.Count(), 0u);
  view->SetActive(true);
  ecs::Entity second = bridge->GetEntity();
  // The new handle must differ from the old one, so a handle kept from before the deactivation
  // cannot be mistaken for the new entity.
  EXPECT_FALSE(first == second);
  EXPECT_EQ(g.world.Get<Colour>(second).v, 3) << "a reactivated view starts from the template's values";
  scene.Destroy(view);
  EXPECT_EQ(g.world.Count(), 0u);
}

#include "engine/scene/collider.h"

TEST(Physics, PointQueryHitsOnlyActiveCollidersOfTheLayer) {
  Scene scene;
  GameObject* tile = scene.Create("Tile");
  tile->transform.position = {2, 3, 0};
  tile->AddComponent<Collider2D>("Tile", Vec2{0.5f, 0.5f});
  GameObject* slot = scene.Create("Slot");
  slot->transform.position = {2, 3, 0};
  slot->AddComponent<Collider2D>("Slot", Vec2{0.5f, 0.5f});
  // The size is a half extent: around (2, 3) the box covers x 1.5 to 2.5 and y 2.5 to 3.5, so this
  // point is inside and x = 2.6 is not. Slot lies on the same spot, leaving the layer name to tell
  // them apart.
  EXPECT_EQ(physics::OverlapPoint({2.4f, 2.6f}, "Tile"), tile);
  EXPECT_EQ(physics::OverlapPoint({2.6f, 3.f}, "Tile"), nullptr);
  EXPECT_EQ(physics::OverlapPoint({2.f, 3.f}, "Slot"), slot);
  tile->SetActive(false);
  EXPECT_EQ(physics::OverlapPoint({2.f, 3.f}, "Tile"), nullptr);
  scene.Destroy(slot);
  EXPECT_EQ(physics::OverlapPoint({2.f, 3.f}, "Slot"), nullptr);
}

#include "engine/scene/camera.h"

TEST(Camera, ScreenAndWorldRoundTripWithOrthographicSize) {
  fw::scene::Camera cam;
  cam.center = {1, -2};
  cam.orthographicSize = 10;  // 20 world units over 960 px
  cam.screenWidth = 540;
  cam.screenHeight = 960;
  Vec2 mid = cam.ScreenToWorld({270, 480});
  EXPECT_FLOAT_EQ(mid.x, 1);
  EXPECT_FLOAT_EQ(mid.y, -2);
  // The top edge is 480 px above the middle, and 480 * 20 / 960 = 10 units, so y = -2 + 10 = 8.
  Vec2 top = cam.ScreenToWorld({270, 0});
  EXPECT_FLOAT_EQ(top.y, 8) << "screen y grows down, world y up";
  Vec2 back = cam.WorldToScreen(cam.ScreenToWorld({100, 700}));
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 700, 1e-3);
}
