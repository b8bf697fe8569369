/*
 * Checks the entity world, its command buffer and the entity array on a few small components. The
 * world tests centre on handles: a slot is used again after a destroy, so an old handle must be
 * told apart from the new entity in the same slot. The command buffer tests show changes being
 * held back until Playback and then applied in the order they were recorded.
 */
#include <gtest/gtest.h>

#include "engine/ecs/command_buffer.h"
#include "engine/ecs/entity_array.h"
#include "engine/ecs/world.h"

using namespace fw::ecs;

namespace {
struct Pos {
  int x = 0, y = 0;
};
struct Kind {
  int v = 0;
};
struct Tag {};
}  // namespace

TEST(World, DestroyedHandleNeverAliasesTheSlotsNextEntity) {
  World w;
  Entity a = w.Create();
  w.Add<Pos>(a, {1, 2});
  w.Destroy(a);
  Entity b = w.Create();
  EXPECT_EQ(a.Index, b.Index) << "slot is reused";
  EXPECT_FALSE(w.Exists(a));
  EXPECT_TRUE(w.Exists(b));
  EXPECT_FALSE(w.Has<Pos>(a));
  EXPECT_FALSE(w.Has<Pos>(b)) << "components of the dead entity must not leak to the new one";
  EXPECT_EQ(w.TryGet<Pos>(a), nullptr);
  // Reading through a dead handle gives false or null, but writing through one throws.
  EXPECT_THROW(w.Add<Pos>(a, {}), std::invalid_argument);
  EXPECT_FALSE(w.Exists(Entity::Null()));
}

TEST(World, AddSetGetRemoveAndArchetypes) {
  World w;
  Entity e = w.CreateWith<Pos, Tag>();
  EXPECT_TRUE(w.Has<Pos>(e));
  EXPECT_TRUE(w.Has<Tag>(e));
  w.Set<Pos>(e, {3, 4});
  EXPECT_EQ(w.Get<Pos>(e).x, 3);
  w.Remove<Tag>(e);
  EXPECT_FALSE(w.Has<Tag>(e));
  // Get throws on a missing component, unlike TryGet, which returns null.
  EXPECT_THROW(w.Get<Kind>(e), MissingComponent);
  Entity f = w.CreateFrom(Kind{7});
  EXPECT_EQ(w.Get<Kind>(f).v, 7);
  EXPECT_EQ(w.Count(), 2u);
}

TEST(World, QueriesHonourRequiredAndExcludedComponents) {
  World w;
  Entity a = w.CreateFrom(Pos{}, Kind{1});
  Entity b = w.CreateFrom(Pos{}, Kind{2}, Tag{});
  w.CreateFrom(Kind{3});
  // Only the first entity qualifies: the second has the excluded tag and the third has no Pos.
  std::vector<int> seen;
  w.ForEach(With<Pos, Kind>{}, Without<Tag>{}, [&](Entity, Pos&, Kind& k) { seen.push_back(k.v); });
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(w.Any(MakeQuery(With<Tag>{})));
  w.Destroy(b);
  EXPECT_FALSE(w.Any(MakeQuery(With<Tag>{})));
  EXPECT_TRUE(w.Matches(a, MakeQuery(With<Pos>{}, Without<Tag>{})));
}

TEST(World, ForEachSurvivesDestroyingOtherMatchesMidLoop) {
  World w;
  std::vector<Entity> all;
  for (int i = 0; i < 6; ++i) all.push_back(w.CreateFrom(Kind{i}));
  int visits = 0;
  w.ForEach(With<Kind>{}, [&](Entity, Kind& k) {
    ++visits;
    // On the first visit this destroys entities 1, 3 and 5, all still ahead in the loop, leaving
    // 0, 2 and 4: three visits.
    if (k.v == 0)
      for (int i = 1; i < 6; i += 2) w.Destroy(all[i]);
  });
  EXPECT_EQ(visits, 3) << "destroyed entities must be skipped, not visited dangling";
}

TEST(CommandBuffer, ChangesWaitForPlaybackAndRunInOrder) {
  World w;
  Entity e = w.CreateFrom(Pos{1, 1});
  CommandBuffer cb;
  cb.Set<Pos>(e, {5, 5});
  cb.Add<Tag>(e);
  cb.Remove<Pos>(e);
  cb.CreateFrom(Kind{9});
  // The entity does not exist while recording, so the work on it is passed as a function that
  // receives it at playback.
  cb.Create([](World& world, Entity made) { world.Add<Tag>(made); });
  EXPECT_EQ(w.Get<Pos>(e).x, 1) << "nothing happens before playback";
  EXPECT_EQ(w.Count(), 1u);
  cb.Playback(w);
  EXPECT_FALSE(w.Has<Pos>(e)) << "the later remove wins over the earlier set";
  EXPECT_TRUE(w.Has<Tag>(e));
  // The original entity and the two created by the buffer.
  EXPECT_EQ(w.Count(), 3u);
  EXPECT_TRUE(cb.Empty());

  cb.Destroy(e);
  // Playback must pass over this quietly, although World::Add throws when called directly on a
  // destroyed entity.
  cb.Add<Kind>(e, {1});  // recorded for an entity that will be gone
  cb.Playback(w);
  EXPECT_FALSE(w.Exists(e));
}

TEST(World, CopyIsADeepSnapshot) {
  World w;
  Entity e = w.CreateFrom(Pos{1, 2});
  World snap = w;
  // Changes a value and then destroys the entity, so a copy that shared either components or slots
  // with the original would show it.
  w.Get<Pos>(e).x = 9;
  w.Destroy(e);
  EXPECT_TRUE(snap.Exists(e));
  EXPECT_EQ(snap.Get<Pos>(e).x, 1);
}

TEST(EntityArray, StartsNullAndChecksBounds) {
  EntityArray a;
  EXPECT_FALSE(a.IsCreated());
  a.Allocate(4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(a[i].IsNull());
  EXPECT_THROW(a[4], std::out_of_range);
  // A negative index must be caught as well as one past the end.
  EXPECT_THROW(a[-1], std::out_of_range);
  a.Dispose();
  EXPECT_FALSE(a.IsCreated());
}
