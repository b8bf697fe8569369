#include "game/board/KnifeStrikeSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/board/BoosterResolutionSystem.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TilePools.h"
#include "game/board/TileUtils.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/GameplayConstants.h"
#include "game/model/Grid.h"
#include "game/model/Requests.h"

namespace game {

using fw::ecs::Entity;
using fw::scene::GameObject;

namespace {

// One strike, alive until it has run.
struct KnifeStrike {
  std::vector<int> tilesToDestroy;
  std::vector<int> idBoosters;
  int width = 0;
  int height = 0;
  fw::tween::Handle seg;
  GameObject* go = nullptr;
  KnifeStrikeSystem* knives = nullptr;
  GameContext* ctx = nullptr;
};

// Delayed steps run only while the level that started them is still the
// one running here, with this knife system in it.
bool StillRunning(const KnifeStrike& k) {
  GameContext* now = Ctx();
  return now && now == k.ctx && now->world && now->System<KnifeStrikeSystem>() == k.knives;
}

void Strike(const std::shared_ptr<KnifeStrike>& k) {
  if (!StillRunning(*k)) return;
  KnifeStrikeSystem& knives = *k->knives;
  GameContext& ctx = *k->ctx;
  try {
    ctx.gameState->IsKnifeCutting = false;
    auto* level = ctx.System<LevelCreationSystem>();
    auto* boosters = ctx.System<BoosterResolutionSystem>();
    fw::ecs::World& world = *ctx.world;
    if (level) {
      bool first = true;
      for (int idx : k->tilesToDestroy) {
        if (!level->TileEntities.InRange(idx)) continue;
        Entity e = level->TileEntities[idx];
        if (!world.Has<BoosterData>(e)) continue;
        // A booster that already went off this move is cut like a fruit.
        if (boosters && boosters->HasFired(e)) continue;
        fw::log::Info("Booster data " + std::to_string(idx));
        if (first)
          world.Add(e, PendingBoosterData{});
        else
          ctx.boosterWave.pending.push_back(e);
        first = false;
        k->idBoosters.push_back(idx);
      }
      // Boosters in the area go off instead of being cut.
      std::vector<int>& area = k->tilesToDestroy;
      area.erase(
          std::remove_if(
              area.begin(), area.end(),
              [&](int i) { return std::find(k->idBoosters.begin(), k->idBoosters.end(), i) != k->idBoosters.end(); }),
          area.end());
      area.erase(std::remove_if(area.begin(), area.end(), [&](int i) { return !level->TileEntities.InRange(i); }),
                 area.end());
      if (!area.empty())
        TileUtils::DestroyTiles(area, level->TileEntities, level->TileGos, level->Slots, ctx.particlePools, k->width,
                                k->height, false);
    }

    // Struck. The move's own lock stays until the end of move that the
    // strike's settle calls finds nothing left to fire. The boosters found
    // go off through that end of move; a request here only when one is due,
    // never a stale one that would fire a later booster mid-wave.
    ctx.inputLock.Unlock(InputLockReason::Knife);
    if (ctx.boosterWave.exploding) {
      fw::tween::Tweens().Sequence().AppendInterval(0.3f).AppendCallback([k] {
        if (!StillRunning(*k)) return;
        try {
          fw::ecs::World& w = *k->ctx->world;
          if (w.CountWith<PendingBoosterData>()) w.CreateFrom(ResolveBoostersData{});
        } catch (const std::exception& ex) {
          fw::log::Error("Knife booster request: " + std::string(ex.what()));
        }
      });
    }
  } catch (const std::exception& ex) {
    fw::log::Error("Knife strike: " + std::string(ex.what()));
  }
  if (k->go && ctx.scene) ctx.scene->Destroy(k->go);
  k->go = nullptr;
  knives.OnStruck();
}

}  // namespace

bool KnifeStrikeSystem::StartKnifeStrike(const ChainCell& last, const std::vector<int>& tilesDontDestroy, bool large) {
  try {
    // The cell is checked before anything is set: a knife that cannot
    // strike must not leave the cutting flag on and the move uncounted.
    const TilePosition* pos = GetWorld().TryGet<TilePosition>(last.entity);
    auto* level = ctx->System<LevelCreationSystem>();
    if (!pos || !level) return false;
    const int x = pos->X, y = pos->Y;

    ctx->boosterWave.exploding = true;
    ctx->gameState->IsKnifeCutting = true;
    // Nothing may be drawn on the board until the strike has struck.
    ctx->inputLock.Lock(InputLockReason::Knife);
    fw::log::Info(large ? "create knife 2" : "create knife 1");

    auto k = std::make_shared<KnifeStrike>();
    k->width = level->Width;
    k->height = level->Height;
    k->knives = this;
    k->ctx = ctx;
    const int w = k->width, h = k->height;
    static constexpr int kRing[8][2] = {{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};
    static constexpr int kFar[8][2] = {{-2, 0}, {2, 0}, {-2, -2}, {0, -2}, {2, -2}, {-2, 2}, {0, 2}, {2, 2}};
    for (auto& d : kRing) AddTileToDestroyIfValid(x + d[0], y + d[1], k->tilesToDestroy, tilesDontDestroy, w, h);
    if (large)
      for (auto& d : kFar) AddTileToDestroyIfValid(x + d[0], y + d[1], k->tilesToDestroy, tilesDontDestroy, w, h);

    const GameObject* templ =
        ctx->particlePools ? (large ? ctx->particlePools->Knife2() : ctx->particlePools->Knife1()) : nullptr;
    if (templ && ctx->scene) {
      k->go = ctx->scene->Instantiate(*templ);
      auto* chain = ctx->System<ChainInputSystem>();
      const GameObject* view = chain ? chain->ViewOf(last) : nullptr;
      const int cell = FlatIndex(x, y, level->Width);
      fw::Vec3 at =
          view ? view->WorldPosition()
               : (cell < static_cast<int>(level->TilePositions.size()) ? level->TilePositions[cell] : fw::Vec3{});
      k->go->SetWorldPosition(at);
      k->go->transform.scale = large ? fw::Vec3{1.2f, 1.2f, 0} : fw::Vec3{0.9f, 0.9f, 0};
    }
    float delay = large ? GameplayConstants::BoosterKnife2Delay : GameplayConstants::BoosterKnife1Delay;
    k->seg = fw::tween::Tweens().Sequence().AppendInterval(delay).AppendCallback([k] { Strike(k); });
    return true;
  } catch (const std::exception& ex) {
    fw::log::Error("KnifeStrikeSystem.StartKnifeStrike: " + std::string(ex.what()));
    return false;
  }
}

void KnifeStrikeSystem::AddTileToDestroyIfValid(int x, int y, std::vector<int>& tiles,
                                                const std::vector<int>& tilesRemove, int width, int height) {
  if (x < 0 || x >= width || y < 0 || y >= height) return;
  int idx = FlatIndex(x, y, width);
  if (std::find(tilesRemove.begin(), tilesRemove.end(), idx) != tilesRemove.end()) return;
  if (std::find(tiles.begin(), tiles.end(), idx) != tiles.end()) return;
  tiles.push_back(idx);
}

void KnifeStrikeSystem::OnStruck() {
  try {
    fw::ecs::World& world = GetWorld();
    world.CreateFrom(ApplyGravityData{0, 0, MoveDirection::Vertical});
    world.CreateFrom(CheckGravityTag{});
    world.CreateFrom(MatchHappenedEvent{});
    if (auto* hint = ctx->System<MoveHintSystem>()) hint->DestroySuggetion();
  } catch (const std::exception& ex) {
    fw::log::Error("KnifeStrikeSystem.OnStruck: " + std::string(ex.what()));
  }
}

}  // namespace game
