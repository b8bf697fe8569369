// Draws one level's board through the renderer's world layer, seen through
// the session's camera: the backdrop picture, the baked frame around the
// outline, then every active scene object with a sprite renderer in sorting
// order (children included, in their views' current colours, so the path
// highlight's dimming shows as the input system set it), the particle
// effects as bursts in their start colours, the hint's glow, the booster,
// knife, crusher and bomb effects, and fruit falling in from above the
// board fading in as they enter it.
//
//   game::BoardView view(session);
//   view.Update(dt);                    // visual time only
//   renderer.BeginFrame(...); view.Draw(renderer); hud.Draw(renderer); renderer.EndFrame();
//
// Particle settings are read in cells: a ParticleEffect's speed and size
// are multiplied by the board's pitch.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/particle_effect.h"
#include "engine/ui/particle_burst.h"
#include "game/screens/BoardFrame.h"
#include "game/screens/ChainFeedback.h"

namespace game {

class GameSession;

// Sorting orders of what the view adds around the scene's own sprites.
namespace BoardOrder {
constexpr int Backdrop = -1000;
constexpr int Frame = -500;
constexpr int PowerupDim = 3;  // over the cells, under every piece
constexpr int HintGlow = 9;    // just under the fruit
constexpr int Pop = 44;
constexpr int Burst = 45;
constexpr int Preview = 35;   // the booster preview, over the chain's line
constexpr int Feedback = 60;  // the chain badge and floating points, over everything
}  // namespace BoardOrder

class BoardView {
 public:
  explicit BoardView(GameSession& session, BoardFrameStyle style = {});
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // The font of the chain badge and the floating points (default: the
  // renderer's first).
  void SetFont(fw::render::FontId font) { feedback_.SetFont(font); }
  const ChainFeedback& Feedback() const { return feedback_; }
  // Advances the bursts and effect animations by `dt` seconds of real time.
  void Update(float dt);
  // Sets the renderer's camera from the session's and draws on the world
  // layer; call between BeginFrame and EndFrame.
  void Draw(fw::render::Renderer& r);

  // What the last Draw submitted.
  struct Counts {
    int sprites = 0;  // scene sprites
    int faded = 0;    // of those, drawn partly transparent as they fall in
    int bursts = 0;   // bursts alive
    int particles = 0;
    bool frame = false;  // the baked frame was drawn
    bool backdrop = false;
  };
  const Counts& LastCounts() const { return counts_; }
  int BurstsStarted() const { return burstsStarted_; }
  // The frame picture of the current outline (empty before the first Draw).
  // The last baked frame; its pixels only where the renderer keeps none.
  const BakedFrame& Frame() const {
    static const BakedFrame none;
    return frame_ ? *frame_ : none;
  }

 private:
  struct Walk {
    fw::Vec3 pos;
    float rot = 0;
    fw::Vec3 scale{1, 1, 1};
    bool preview = false;  // under the tile showing the chain's booster preview
    bool clip = false;     // falling in from above the board: cut at its outline
  };
  struct Pop {
    fw::Vec2 at;
    fw::Color color;
    float age = 0;
  };
  void DrawBackdrop(fw::render::Renderer& r);
  void DrawFrame(fw::render::Renderer& r);
  void DrawObject(fw::render::Renderer& r, const fw::scene::GameObject& go, const Walk& parent);
  void DrawSprite(fw::render::Renderer& r, const fw::scene::GameObject& go, const Walk& w);
  void DrawEffectSprite(fw::render::Renderer& r, const fw::scene::GameObject& go, const Walk& w, float age);
  void NoticeParticles(const fw::scene::ParticleEffect& fx, fw::Vec2 at, fw::render::Renderer& r);
  void ComputeColumnTops();
  float FallInAlpha(fw::Vec2 at) const;
  // How far above its column's resting top row a point is (<= 0: on the board).
  float AboveColumnTop(fw::Vec2 at) const;
  float EffectAge(const fw::scene::GameObject* go);

  GameSession& session_;
  BoardFrameStyle style_;
  float pitch_ = 1;
  float time_ = 0;
  bool hintShowing_ = false;
  float hintSince_ = 0;
  uint64_t frameStamp_ = 0;
  Counts counts_;
  int burstsStarted_ = 0;
  uint32_t seed_ = 1;

  // The frame picture and the outline it was baked from.
  std::shared_ptr<const BakedFrame> frame_;  // shared with the frame cache
  std::vector<fw::Vec2> frameOutline_;
  float framePpu_ = 0;
  std::string frameSprite_;
  const fw::render::Renderer* frameRenderer_ = nullptr;

  std::vector<float> columnTop_;  // world y of each column's top edge; NaN: no cell
  float column0X_ = 0;

  std::unordered_map<const fw::scene::ParticleEffect*, int> seenPlays_;
  struct Age {
    float age = 0;
    uint64_t stamp = 0;
  };
  std::unordered_map<const fw::scene::GameObject*, Age> effectAges_;
  std::vector<std::unique_ptr<fw::ui::ParticleBurst>> bursts_;
  std::vector<Pop> pops_;
  ChainFeedback feedback_;
};

}  // namespace game
