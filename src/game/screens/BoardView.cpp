#include "game/screens/BoardView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "game/board/BoardTemplates.h"
#include "game/board/BoosterPreviewSystem.h"
#include "game/board/BorderTerrain.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TilePools.h"
#include "game/board/Views.h"
#include "game/level/GameSession.h"
#include "game/model/LevelData.h"
#include "game/powerups/PowerupController.h"

namespace game {

using fw::Color;
using fw::Vec2;
using fw::Vec3;
using fw::render::Renderer;
using fw::scene::GameObject;
using fw::scene::ParticleEffect;
using fw::scene::SpriteRenderer;

namespace {

// The outline component keeps its points at ten times the board's scale.
constexpr float kOutlineScale = 10.f;
constexpr float kDegToRad = 3.14159265f / 180.f;

float ViewSmooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Baked frames outlive their view: restarting a level draws the same
// outline again. Two are kept: the frame on screen and the one before it
// (a view on its way out may still draw it); more only grew the memory of a
// window playing level after level.
struct CachedFrame {
  // The pointer is only compared. A hit also needs the renderer to know the sprite name, so an
  // address used again by another renderer is not enough.
  const Renderer* renderer = nullptr;
  std::vector<Vec2> outline;
  float ppu = 0;
  std::string sprite;
  std::shared_ptr<BakedFrame> frame;
};
std::vector<CachedFrame>& FrameCache() {
  // Per thread: a baked frame's texture belongs to the renderer of the
  // thread that drew it.
  static thread_local std::vector<CachedFrame> cache;
  return cache;
}
// Numbers are not handed out twice, so a new frame cannot take the name of an older one in the
// same renderer.
int NextFrameNumber() {
  static int n = 0;
  return ++n;
}

}  // namespace

BoardView::BoardView(GameSession& session, BoardFrameStyle style) : session_(session), style_(style) {}
BoardView::~BoardView() = default;

namespace {
constexpr float kHintPulseSeconds = 3 * 2 * 3.14159265f / 5.f;
}  // namespace

void BoardView::Update(float dt) {
  if (!(dt > 0)) return;
  feedback_.Update(session_, dt);
  time_ += dt;
  for (auto& b : bursts_) b->Update(dt);
  std::erase_if(bursts_, [](const auto& b) { return !b->IsPlaying(); });
  for (Pop& p : pops_) p.age += dt;
  std::erase_if(pops_, [](const Pop& p) { return p.age >= 0.35f; });
  for (auto& [go, a] : effectAges_) a.age += dt;
}

void BoardView::Draw(Renderer& r) {
  try {
    counts_ = {};
    ++frameStamp_;
    const fw::scene::Camera& cam = session_.Camera();
    r.SetLayer(fw::render::Layer::World);
    r.SetCamera(cam.center, cam.orthographicSize);
    LevelCreationSystem* board = session_.Board();
    pitch_ = board && board->GetSpriteWidth() > 0 ? board->GetSpriteWidth() : 1.f;
    ComputeColumnTops();
    DrawBackdrop(r);
    DrawFrame(r);
    // New fruit falling in and the bursts are cut at the board's outline.
    if (BorderTerrain* terrain = session_.Pools().GetBorderTerrain(); terrain && terrain->points.size() >= 3) {
      std::vector<Vec2> outline;
      outline.reserve(terrain->points.size());
      for (Vec2 p : terrain->points) outline.push_back(p * (1.f / kOutlineScale));
      r.SetClipPolygon(outline);
    }

    if (const PowerupController* pc = session_.Context().powerups) {
      const PowerupOverlay& o = pc->Overlay();
      if (o.visible && o.imageAlpha > 0) {
        Vec2 half = r.GetCamera().HalfExtents();
        r.DrawRoundedRect(cam.center, {half.x * 2 + 1, half.y * 2 + 1}, 0, {0.05f, 0.02f, 0.1f, o.imageAlpha},
                          BoardOrder::PowerupDim);
      }
    }

    // The scene's sprites, with the particle effects noticed on the way.
    const auto* moveHint = session_.System<MoveHintSystem>();
    const bool hint = moveHint && moveHint->isSuggestShowing;
    if (hint && !hintShowing_) hintSince_ = time_;
    hintShowing_ = hint;
    Walk root;
    for (const auto& child : session_.Scene().Root().Children()) DrawObject(r, *child, root);

    r.SetClipping(true);
    for (const Pop& p : pops_) {
      float t = p.age / 0.35f;
      Color c = p.color;
      c.a *= 1 - t;
      r.DrawRing(p.at, pitch_ * (0.25f + 0.4f * t), pitch_ * 0.09f * (1 - t) + 0.01f, c, BoardOrder::Pop);
    }
    for (const auto& b : bursts_) {
      b->Draw(r, BoardOrder::Burst);
      counts_.particles += static_cast<int>(b->Particles().size());
    }
    r.SetClipping(false);
    counts_.bursts = static_cast<int>(bursts_.size());
    feedback_.Draw(r, session_, pitch_, BoardOrder::Feedback);
    std::erase_if(effectAges_, [&](const auto& kv) { return kv.second.stamp != frameStamp_; });
  } catch (const std::exception& e) {
    fw::log::Error(std::string("BoardView.Draw: ") + e.what());
  }
}

void BoardView::DrawBackdrop(Renderer& r) {
  fw::render::SpriteId bg = r.FindSprite("bg_game");
  if (!bg.Valid()) return;
  Vec2 native = r.SpritePixelSize(bg);
  if (native.x <= 0 || native.y <= 0) return;
  // Cover the whole view, keeping the picture's shape.
  Vec2 half = r.GetCamera().HalfExtents();
  // The larger ratio covers both directions. A 10 by 20 view and a 1080 by 1920 picture give
  // 20/1920, so the picture becomes 11.25 by 20, and 2% is added on top.
  float k = std::max(half.x * 2 / native.x, half.y * 2 / native.y) * 1.02f;
  Vec2 c = r.GetCamera().center;
  r.DrawSprite(bg, {c.x, c.y, 0}, {native.x * k, native.y * k}, 0, {1, 1, 1, 1}, BoardOrder::Backdrop);
  counts_.backdrop = true;
}

void BoardView::DrawFrame(Renderer& r) {
  BorderTerrain* terrain = session_.Pools().GetBorderTerrain();
  if (!terrain || terrain->points.size() < 3) return;
  std::vector<Vec2> outline;
  outline.reserve(terrain->points.size());
  for (Vec2 p : terrain->points) outline.push_back(p * (1.f / kOutlineScale));
  const float ppu = std::clamp(r.GetCamera().PixelsPerUnit(), 16.f, 72.f);

  // Bake again only for a new outline, a new renderer or a much sharper screen.
  bool stale = frameSprite_.empty() || outline != frameOutline_ || frameRenderer_ != &r || ppu > framePpu_ * 1.5f ||
               !r.FindSprite(frameSprite_).Valid();
  if (stale) {
    frameOutline_ = outline;
    frameRenderer_ = &r;
    frameSprite_.clear();
    auto& cache = FrameCache();
    for (const CachedFrame& c : cache)
      if (c.renderer == &r && c.outline == outline && ppu <= c.ppu * 1.5f && r.FindSprite(c.sprite).Valid()) {
        frameSprite_ = c.sprite;
        framePpu_ = c.ppu;
        frame_ = c.frame;
        break;
      }
    if (frameSprite_.empty()) {
      auto baked = std::make_shared<BakedFrame>();
      if (!BoardFrame::Bake(outline, pitch_, ppu, style_, *baked)) {
        fw::log::Warning("BoardView: the board outline encloses nothing; no frame drawn");
        frame_ = nullptr;
        frameSprite_ = "";
        framePpu_ = ppu;
        return;
      }
      fw::render::Atlas atlas;
      atlas.width = baked->image.width;
      atlas.height = baked->image.height;
      std::string name = "board_frame_" + std::to_string(NextFrameNumber());
      atlas.sprites.push_back({name, 0, 0, atlas.width, atlas.height, {0.5f, 0.5f}});
      if (!r.AddAtlas(atlas, &baked->image, name)) return;
      // Uploaded, the pixels are the GPU's: only the frame's place is kept.
      if (r.DrawsPixels()) baked->image = {};
      frameSprite_ = name;
      framePpu_ = ppu;
      frame_ = baked;
      if (cache.size() >= 2) {
        // The oldest frame's page goes with it: each level's board bakes one,
        // and kept they grew the window's memory level after level.
        if (cache.front().renderer == &r && cache.front().sprite != frameSprite_) r.UnloadSprite(cache.front().sprite);
        cache.erase(cache.begin());
      }
      cache.push_back({&r, outline, ppu, name, std::move(baked)});
    }
  }
  if (frameSprite_.empty() || !frame_) return;
  r.DrawSprite(frameSprite_, {frame_->center.x, frame_->center.y, 0}, frame_->size, 0, {1, 1, 1, 1}, BoardOrder::Frame);
  counts_.frame = true;
}

void BoardView::DrawObject(Renderer& r, const GameObject& go, const Walk& parent) {
  if (!go.ActiveSelf()) return;
  Walk w;
  const fw::scene::Transform& t = go.transform;
  const float rad = parent.rot * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
  Vec3 l{t.position.x * parent.scale.x, t.position.y * parent.scale.y, t.position.z * parent.scale.z};
  w.pos = parent.pos + Vec3{l.x * cs - l.y * sn, l.x * sn + l.y * cs, l.z};
  w.rot = parent.rot + t.rotation;
  w.scale = {parent.scale.x * t.scale.x, parent.scale.y * t.scale.y, parent.scale.z * t.scale.z};
  w.preview = parent.preview;
  w.clip = parent.clip || AboveColumnTop({w.pos.x, w.pos.y}) > 0.02f * pitch_;
  const ChainInputSystem* input = session_.Input();
  if (const auto* preview = session_.System<BoosterPreviewSystem>();
      preview && input && preview->lastBooster && input->isDraggingInput)
    w.preview = w.preview || preview->lastBooster->gameObject == &go;

  for (const auto& c : go.Components()) {
    if (auto* fx = dynamic_cast<const ParticleEffect*>(c.get())) NoticeParticles(*fx, {w.pos.x, w.pos.y}, r);
  }
  DrawSprite(r, go, w);
  for (const auto& child : go.Children()) DrawObject(r, *child, w);
}

void BoardView::DrawSprite(Renderer& r, const GameObject& go, const Walk& w) {
  const SpriteRenderer* sr = go.GetComponent<SpriteRenderer>();
  if (!sr || !sr->visible || sr->sprite.empty()) return;
  if (StartsWith(go.name, "BoosterEffect") || StartsWith(go.name, "Knife") || StartsWith(go.name, "CrusherFx") ||
      StartsWith(go.name, "BombFx")) {
    DrawEffectSprite(r, go, w, EffectAge(&go));
    return;
  }
  Color c = sr->color;
  // Selection markers are white rings tinted with their effect's colour,
  // over a glow that lifts the marked fruit off the board: white while
  // chaining, pulsing in the fruit's colour for the hint.
  if (const auto* fx = go.GetComponent<ParticleEffect>(); fx && fx->style == "ring") {
    c = {c.r * fx->startColor.r, c.g * fx->startColor.g, c.b * fx->startColor.b, c.a * fx->startColor.a};
    // The hint pulses three times from its brightest and then holds there,
    // so a board left alone stops drawing.
    const float hintAge = time_ - hintSince_;
    const float pulse = hintShowing_ && hintAge < kHintPulseSeconds ? 0.5f + 0.5f * std::cos(hintAge * 5.f) : 1.f;
    Color glow = hintShowing_ ? Color{fx->startColor.r, fx->startColor.g, fx->startColor.b, 0.45f + 0.4f * pulse}
                              : Color{1, 1, 1, 0.8f};
    const float gs = pitch_ * (1.15f + 0.08f * pulse) * w.scale.x;
    r.DrawSprite("hint_glow", w.pos, {gs, gs}, 0, glow, BoardOrder::HintGlow);
  } else if (go.GetComponent<SelectionLine>()) {
    // A light edge keeps the line readable over fruit of its own colour.
    Vec2 under{sr->size.x * w.scale.x * 1.9f, sr->size.y * w.scale.y};
    r.DrawSprite(sr->sprite, w.pos, under, w.rot, {1, 1, 1, 0.9f * c.a}, sr->sortingOrder - 1);
  }
  if (sr->sortingOrder >= Layer::SlotUnder && sr->sortingOrder < Layer::Highlight) {
    float a = FallInAlpha({w.pos.x, w.pos.y});
    if (a <= 0.001f) return;
    if (a < 1) ++counts_.faded;
    c.a *= a;
  }
  Vec2 size{sr->size.x * w.scale.x, sr->size.y * w.scale.y};
  r.SetClipping(w.clip);
  struct Unclip {
    Renderer& r;
    ~Unclip() { r.SetClipping(false); }
  } unclip{r};
  if (w.preview && StartsWith(sr->sprite, "arrow_")) {
    // The preview reads on every fruit colour and over the chain's line.
    r.DrawSprite("preview_" + sr->sprite.substr(6), w.pos, size * 1.3f, w.rot, c, BoardOrder::Preview);
    ++counts_.sprites;
    return;
  }
  r.DrawSprite(sr->sprite, w.pos, size, w.rot, c, sr->sortingOrder);
  ++counts_.sprites;
}

void BoardView::DrawEffectSprite(Renderer& r, const GameObject& go, const Walk& w, float age) {
  const SpriteRenderer* sr = go.GetComponent<SpriteRenderer>();
  Vec2 size{sr->size.x * w.scale.x, sr->size.y * w.scale.y};
  const int order = sr->sortingOrder;
  if (StartsWith(go.name, "BoosterEffect")) {
    // The beam shoots out along its line, then fades.
    float grow = ViewSmooth(0.f, 0.12f, age), fade = 1 - ViewSmooth(0.3f, 0.6f, age);
    if (fade <= 0) return;
    Vec2 glow{size.x * 1.7f, size.y * grow}, core{size.x * 0.45f, size.y * grow};
    r.DrawSprite(sr->sprite, w.pos, glow, w.rot, {1, 0.8f, 0.35f, 0.85f * fade}, order);
    r.DrawSprite(sr->sprite, w.pos, core, w.rot, {1, 1, 0.92f, fade}, order + 1);
    ++counts_.sprites;
    return;
  }
  float rot = w.rot, scale = ViewSmooth(0.f, 0.15f, age);
  if (StartsWith(go.name, "Knife")) {
    rot += 900.f * ViewSmooth(0.f, 1.f, age);  // spins up to its strike
  } else if (StartsWith(go.name, "CrusherFx")) {
    rot += age < 0.3f ? -35.f * ViewSmooth(0.f, 0.3f, age) : -35.f + 50.f * ViewSmooth(0.3f, 0.4f, age);
  } else {
    scale *= 1 + 0.12f * std::sin(age * 18.f);  // the bomb's fuse burns
  }
  if (scale <= 0.001f) return;
  r.DrawSprite(sr->sprite, w.pos, size * scale, rot, sr->color, order);
  ++counts_.sprites;
}

float BoardView::EffectAge(const GameObject* go) {
  // Ages are kept by address, and a pooled object returns under the same one. The stamp therefore
  // decides whether the age goes on or starts again from 0.
  Age& a = effectAges_[go];
  // Not drawn last frame: a new appearance (views come back from pools).
  if (a.stamp + 1 != frameStamp_ && a.stamp != frameStamp_) a.age = 0;
  a.stamp = frameStamp_;
  return a.age;
}

void BoardView::NoticeParticles(const ParticleEffect& fx, Vec2 at, Renderer& r) {
  if (fx.style == "ring") return;  // the selection marker is drawn as its sprite
  // Stores the play count at first sight and tells whether the effect is new here. Later only a
  // higher count starts a burst: 3 remembered and 4 now gives one, and a jump from 3 to 5 also
  // gives just one.
  auto [it, fresh] = seenPlays_.try_emplace(&fx, fx.plays);
  // An effect first seen well into its play started before this view
  // drew (a replayed script): old news, not a new burst.
  bool play = fresh ? fx.playing && fx.elapsed < 0.1f : fx.plays > it->second;
  // Updated before the early return, so a play that was passed over is not taken for a new one in
  // the next frame.
  it->second = fx.plays;
  if (!play) return;
  ++burstsStarted_;
  const float p = pitch_;
  auto burst = std::make_unique<fw::ui::ParticleBurst>(seed_++);
  fw::ui::ParticleSettings& s = burst->settings;
  s.count = std::clamp(fx.count, 0, 64);
  // Speeds, sizes and gravity are multiplied by the pitch, so a burst keeps its proportions to the
  // cells on boards of any scale.
  s.speedMin = fx.speed * p * 0.6f;
  s.speedMax = fx.speed * p * 1.5f;
  s.lifetimeMin = fx.duration * 0.55f;
  s.lifetimeMax = std::max(fx.duration, 0.05f);
  s.startColor = fx.startColor;
  s.startSize = fx.size * p * 2.2f;
  s.endSize = fx.size * p * 0.5f;
  s.gravity = {0, -5.f * p};
  // The styles adjust the values set above; a style not named here, \"burst\" among them, keeps
  // them as they are.
  if (fx.style == "shards") {
    s.sprite = r.FindSprite("sparkle");
    s.startSize *= 1.4f;
    s.gravity = {0, -9.f * p};
  } else if (fx.style == "leaves") {
    s.gravity = {0, -3.f * p};
  } else if (fx.style == "sparkle") {
    s.sprite = r.FindSprite("sparkle");
    s.directionDeg = 90;
    s.spreadDeg = 160;
    s.gravity = {0, -1.5f * p};
    s.startSize *= 1.8f;
  }
  burst->Play(at);
  bursts_.push_back(std::move(burst));
  if (fx.style == "burst") {
    // A few white glints and a ring of juice.
    auto glints = std::make_unique<fw::ui::ParticleBurst>(seed_++);
    fw::ui::ParticleSettings& g = glints->settings;
    // s still refers to live settings: the move above passed on the pointer, while the burst
    // itself stayed where it was on the heap. The copy takes over speeds and lifetimes, and the
    // lines below replace the rest of the look.
    g = s;
    g.count = 4;
    g.sprite = r.FindSprite("sparkle");
    g.startColor = {1, 1, 1, 0.95f};
    g.startSize = fx.size * p * 2.2f;
    g.gravity = {0, 0};
    glints->Play(at);
    bursts_.push_back(std::move(glints));
    pops_.push_back({at, fx.startColor, 0});
  }
}

void BoardView::ComputeColumnTops() {
  // Left empty when there is no usable board or level, which FallInAlpha reads as no fading.
  columnTop_.clear();
  LevelCreationSystem* board = session_.Board();
  const LevelData* level = session_.Level();
  if (!board || !level || board->TilePositions.empty() || board->Width <= 0) return;
  const int w = board->Width, h = board->Height;
  // The shorter of the two lists sets the limit, so neither is read past its end.
  const size_t n = std::min(board->TilePositions.size(), level->Tiles.size());
  // NaN marks a column without a playable cell; sprites there are not faded.
  columnTop_.assign(static_cast<size_t>(w), std::numeric_limits<float>::quiet_NaN());
  column0X_ = board->TilePositions[0].x;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      size_t i = static_cast<size_t>(y * w + x);
      if (i >= n || level->Tiles[i].TileType == TileType::Hole) continue;
      // The first cell from row 0 that is not a hole gives the column's top, taken as its centre
      // plus half a cell. Holes above it do not count, so tiles fade in at the edge of the real
      // board.
      columnTop_[static_cast<size_t>(x)] = board->TilePositions[i].y + pitch_ * 0.5f;
      break;
    }
}

float BoardView::AboveColumnTop(Vec2 at) const {
  if (columnTop_.empty()) return -1;
  long col = std::lround((at.x - column0X_) / pitch_);
  col = std::clamp(col, 0L, static_cast<long>(columnTop_.size()) - 1);
  float top = columnTop_[static_cast<size_t>(col)];
  if (std::isnan(top)) return -1;
  return at.y - (top - pitch_ * 0.5f);
}

float BoardView::FallInAlpha(Vec2 at) const {
  // Fully there in the top cell, gone once its centre passes the board's edge.
  const float over = AboveColumnTop(at);
  if (over <= 0) return 1;
  return 1 - ViewSmooth(0.f, pitch_ * 0.5f, over);
}

}  // namespace game
