/*
 * Builds and runs one level's button: the constructor makes its child pictures once, and later
 * calls only show, hide, recolour or scale them. State comes in through Apply, which passes it to
 * Init and SetCurrent. A press goes through OnButtonPressed, which shakes a locked button, opens a
 * waiting gift or else opens the level, the last two through callbacks the owner sets. Update then
 * plays out the shake and the gift's shrinking from the timers those calls start.
 */
#include "game/screens/LevelNoMapButton.h"

#include <cmath>
#include <string>

#include "game/services/SoundManager.h"

namespace game {
namespace {
constexpr float kShakeTime = 0.4f;
constexpr float kGiftShrinkTime = 0.2f;
const fw::Color kNumber{1, 1, 1, 1};
const fw::Color kNumberLocked{0.92f, 0.9f, 0.96f, 0.85f};

// Centres a child on a point measured from the parent's {0, 0} corner, since both anchors sit
// there and the pivot is the child's middle.
void Place(fw::ui::Widget& w, fw::Vec2 center, fw::Vec2 size) {
  w.anchorMin = w.anchorMax = {0, 0};
  w.pivot = {0.5f, 0.5f};
  w.position = center;
  w.size = size;
}
}  // namespace

LevelNoMapButton::LevelNoMapButton(const fw::render::Renderer& r, fw::render::FontId font) : Button("Level") {
  nodeOpen_ = r.FindSprite("level_node");
  nodeLocked_ = r.FindSprite("level_node_locked");
  starOn_ = r.FindSprite("star_on");
  starOff_ = r.FindSprite("star_off");
  size = {Size, Size};
  anchorMin = anchorMax = {0, 0};
  sprite = nodeLocked_;
  const fw::Vec2 c{Size / 2, Size / 2};
  imgCurrent = AddChild<fw::ui::Image>("Current");
  Place(*imgCurrent, c, {Size * 1.45f, Size * 1.45f});
  imgCurrent->SetSprite(r, "hint_glow");
  imgCurrent->color = {1, 0.85f, 0.25f, 1};
  imgCurrent->active = false;
  // The glow sits behind the node: the node draws itself first, so the glow
  // is a child drawn under a copy of the node.
  auto* face = AddChild<fw::ui::Image>("Face");
  Place(*face, c, {Size, Size});
  // Init has to keep this copy's sprite in step with the node's own, or the current level would
  // show a stale face over its glow.
  face->sprite = sprite;
  face->active = false;
  txtLevel = AddChild<fw::ui::Text>("Number");
  Place(*txtLevel, c + fw::Vec2{0, -2}, {Size, Size * 0.6f});
  txtLevel->font = font;
  txtLevel->fontSize = 30;
  txtLevel->color = kNumber;
  // Empty and lit stars share their centres, at x 14, 39 and 64; the lit one is added second and
  // is 2 units larger, so it covers the empty one.
  for (int i = 0; i < 3; ++i) {
    // Middle star a little higher, as on a podium.
    const fw::Vec2 at{Size / 2 + (i - 1) * 25.f, Size - 4 - (i == 1 ? 5.f : 0.f)};
    auto* back = AddChild<fw::ui::Image>("StarOff" + std::to_string(i));
    Place(*back, at, {26, 26});
    back->sprite = starOff_;
    starBacks_.push_back(back);
    auto* on = AddChild<fw::ui::Image>("Star" + std::to_string(i));
    Place(*on, at, {28, 28});
    on->sprite = starOn_;
    starOns.push_back(on);
  }
  tranLock = AddChild<fw::ui::Image>("Lock");
  Place(*tranLock, {Size - 14, Size - 16}, {30, 30});
  tranLock->SetSprite(r, "lock");
  imgGift = AddChild<fw::ui::Image>("Gift");
  Place(*imgGift, {Size - 12, 14}, {38, 38});
  imgGift->SetSprite(r, "gift");
  imgGift->active = false;
  // A quick pop when an open level is pressed.
  fw::ui::Animator pop;
  pop.AddState({"Idle", {}, {}, true, ""});
  pop.AddState({"Pressed", {{{0, 1}, {0.08f, 1.15f}, {0.22f, 1}}, true}, {}, false, "Idle"});
  AddAnimator(std::move(pop)).enabled = false;
  onClick = [this] { OnButtonPressed(); };
}

void LevelNoMapButton::Init(int level, bool locked, int numStar, bool gift) {
  numLevel = level;
  isLock = locked;
  isGift = gift;
  sprite = locked ? nodeLocked_ : nodeOpen_;
  if (auto* face = Find("Face")) static_cast<fw::ui::Image*>(face)->sprite = sprite;
  tranLock->active = locked;
  // The number shows on locked levels too: the player sees how far the map goes.
  txtLevel->text = std::to_string(level);
  txtLevel->color = locked ? kNumberLocked : kNumber;
  // With numStar 2, stars 0 and 1 light up and star 2 shows its empty back; a locked level hides
  // both rows.
  for (int i = 0; i < 3; ++i) {
    starOns[static_cast<size_t>(i)]->active = !locked && i < numStar;
    starBacks_[static_cast<size_t>(i)]->active = !locked;
  }
  imgGift->active = gift;
  // Drops a shrink still under way. The scale is reset below because a finished shrink leaves it
  // at zero.
  giftShrink_ = -1;
  if (gift) {
    imgGift->scale = {1, 1};
    imgGift->color = locked ? fw::Color{0.55f, 0.55f, 0.6f, 1} : fw::Color{1, 1, 1, 1};
  }
}

void LevelNoMapButton::Apply(const LevelButtonState& s) {
  Init(s.level, s.locked, s.stars, s.gift);
  SetCurrent(s.current);
}

void LevelNoMapButton::SetCurrent(bool current) {
  isCurrent = current;
  imgCurrent->active = current;
  if (auto* face = Find("Face")) face->active = current;
}

void LevelNoMapButton::SetHome(fw::Vec2 center) {
  home_ = center;
  position = center;
}

void LevelNoMapButton::OnButtonPressed() {
  SoundManager::Instance().PlayButtonClick();
  if (isLock) {
    shake_ = kShakeTime;
    SoundManager::Instance().Play("Stone");
    return;
  }
  // The press that opens a gift ends here, so the level itself takes another press.
  if (isGift && onOpenGift) {  // without anyone to hand it out, the gift waits
    OpenGift();
    return;
  }
  if (auto* a = GetAnimator()) {
    a->enabled = true;
    a->SetTrigger("Pressed");
  }
  OpenLevel();
}

void LevelNoMapButton::OpenGift() {
  if (isLock || !isGift) return;
  // Cleared before the callback runs, so another press cannot hand out the same gift again.
  isGift = false;
  giftShrink_ = 0;
  if (onOpenGift) onOpenGift(numLevel);
}

void LevelNoMapButton::OpenLevel() {
  if (onOpenLevel) onOpenLevel(numLevel);
}

void LevelNoMapButton::Update(float dt) {
  if (shake_ > 0) {
    shake_ = std::max(0.f, shake_ - dt);
    const float t = kShakeTime - shake_;
    // The swing fades with the time left: at 0.2 s it is at most 3.5 units, and at zero the button
    // stands exactly on home_.
    position = {home_.x + std::sin(t * 60.f) * 7.f * (shake_ / kShakeTime), home_.y};
  }
  if (giftShrink_ >= 0) {
    giftShrink_ += dt;
    // After 0.1 s the scale is 0.5; when it reaches zero the picture goes off and the timer
    // returns to its idle -1.
    const float s = std::max(0.f, 1.f - giftShrink_ / kGiftShrinkTime);
    imgGift->scale = {s, s};
    if (s <= 0) {
      imgGift->active = false;
      giftShrink_ = -1;
    }
  }
  Button::Update(dt);
}

}  // namespace game
