/*
 * Animates the mascot by working out every part's place from two clocks, one for the body and one
 * for the face. Play names an animation and resets its clock, Update advances both and ends what
 * has run out, and each of them calls Pose to redraw the figure from the current state. Pose keeps
 * nothing between calls, so the same names and times give the same picture. NextChangeIn reads the
 * same clocks to tell how long the picture will stay as it is.
 */
#include "game/screens/Mascot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace game {
namespace {
constexpr float kPi = 3.14159265f;
// Idle: one breath as it starts, then the mascot holds still (a window at
// rest sleeps) until a blink or a wink.
constexpr float kBreathTime = 1.2f;
constexpr float kBreathFrame = 1.f / 12;  // a slow breath needs no more frames than this
constexpr float kHappyTime = 0.9f;
constexpr float kWinkTime = 0.35f;
constexpr float kBlinkTime = 0.16f;

// Anchors each part at the parent's {0, 0} corner, so Pose can give positions in the mascot's own
// 240 by 270 units.
fw::ui::Image* Part(fw::ui::Widget& parent, const fw::render::Renderer& r, const char* sprite, fw::Vec2 size) {
  auto* img = parent.AddChild<fw::ui::Image>(sprite);
  img->anchorMin = img->anchorMax = {0, 0};
  img->size = size;
  img->SetSprite(r, sprite);
  return img;
}
}  // namespace

Mascot::Mascot(const fw::render::Renderer& r) : Widget("Mascot") {
  size = {Width, Height};
  shadow_ = Part(*this, r, "mascot_shadow", {200, 40});
  leaf_ = Part(*this, r, "mascot_leaf", {100, 76});
  leaf_->pivot = {0.44f, 0.92f};  // sways about the stem's foot
  body_img_ = Part(*this, r, "mascot_body", {220, 220});
  handL_ = Part(*this, r, "mascot_hand", {48, 44});
  // The negative width mirrors the one hand picture for the other side.
  handR_ = Part(*this, r, "mascot_hand", {-48, 44});
  eyeL_ = Part(*this, r, "mascot_eye", {44, 52});
  eyeR_ = Part(*this, r, "mascot_eye", {44, 52});
  eyeLClosed_ = Part(*this, r, "mascot_eye_closed", {44, 52});
  eyeRClosed_ = Part(*this, r, "mascot_eye_closed", {44, 52});
  mouth_ = Part(*this, r, "mascot_mouth", {80, 48});
  mouthOpen_ = Part(*this, r, "mascot_mouth_open", {80, 48});
  Pose();
}

bool Mascot::HasAnimation(std::string_view a) { return a == "idle" || a == "happy" || a == "wink" || a == "blink"; }

bool Mascot::Play(std::string_view animation, int track) {
  const bool face = animation == "wink" || animation == "blink";
  // The name has to fit its track: "wink" on track 1 and "happy" on track 2 are both refused. A
  // refusal leaves the running animations alone.
  if (!HasAnimation(animation) || face != (track == 2)) {
    fw::log::Warning("Mascot: no animation \"" + std::string(animation) + "\" on track " + std::to_string(track));
    return false;
  }
  if (face) {
    face_ = animation;
    faceTime_ = 0;
  } else {
    body_ = animation;
    bodyTime_ = 0;
  }
  Pose();
  return true;
}

float Mascot::NextChangeIn() const {
  if (body_ != "idle") return 0;
  // With the body at rest and a wink 0.1 s old, the answer is 0.25 s; during the breath the
  // shorter 1/12 s wins. Without a face animation a resting body gives infinity.
  float next = bodyTime_ < kBreathTime ? kBreathFrame : std::numeric_limits<float>::infinity();
  // A wink is one picture: only its end needs a frame.
  if (!face_.empty()) next = std::min(next, (face_ == "wink" ? kWinkTime : kBlinkTime) - faceTime_);
  return std::max(next, 0.f);
}

void Mascot::Update(float dt) {
  if (!active) return;
  bodyTime_ += dt;
  if (body_ == "happy" && bodyTime_ >= kHappyTime) {
    // A hop ends in a fresh idle, so one breath follows the landing.
    body_ = "idle";
    bodyTime_ = 0;
  }
  // Held at the end of the breath, where the sines in Pose come back to zero; this also lets
  // NextChangeIn see that the breath is over.
  if (body_ == "idle") bodyTime_ = std::min(bodyTime_, kBreathTime);
  if (!face_.empty()) {
    faceTime_ += dt;
    if (faceTime_ >= (face_ == "wink" ? kWinkTime : kBlinkTime)) face_.clear();
  }
  Pose();
  Widget::Update(dt);
}

void Mascot::Pose() {
  // Body: a slow breath (squash and stretch) when idle, a hop when happy.
  float lift = 0, squashY = 1, handsUp = 0;
  const bool happy = body_ == "happy";
  if (happy) {
    const float t = bodyTime_ / kHappyTime;
    // The hop takes only part of the 0.9 s: it peaks at 46 units after about 0.32 s and lands at
    // about 0.64 s. The squash goes on to the end, and the hands are down at 0.75 s.
    lift = std::sin(std::min(t * 1.4f, 1.f) * kPi) * 46;
    squashY = 1 + 0.08f * std::sin(t * 2 * kPi * 2);
    handsUp = std::sin(std::min(t * 1.2f, 1.f) * kPi);
  } else {
    const float t = std::min(bodyTime_ / kBreathTime, 1.f);
    squashY = 1 + 0.035f * std::sin(t * 2 * kPi);
    lift = 4 * std::sin(t * kPi);
  }
  // What the body gains in height it loses in width: a squashY of 1.08 makes it 237.6 high and
  // 202.4 wide.
  const float squashX = 2 - squashY;
  const fw::Vec2 base{Width / 2, Height - 26};  // where the body touches the ground
  const float bodyH = 220 * squashY, bodyW = 220 * squashX;
  // Half the height is taken off, so stretching moves the top and not the foot. At rest the centre
  // is y 144 and the foot 254, 10 below the ground line.
  const fw::Vec2 centre{base.x, base.y - lift - bodyH / 2 + 10};
  auto place = [](fw::ui::Image* img, fw::Vec2 at) { img->position = at; };

  shadow_->position = {base.x, base.y};
  // The shadow shrinks as the body rises, to about 0.67 at the top of a hop.
  const float shadowScale = 1 - lift / 140;
  shadow_->scale = {shadowScale, shadowScale};
  body_img_->size = {bodyW, bodyH};
  place(body_img_, centre);
  const float sway =
      happy ? std::sin(bodyTime_ * 9.f) * 10.f : std::sin(std::min(bodyTime_ / kBreathTime, 1.f) * 2 * kPi) * 4.f;
  place(leaf_, {centre.x + 4 + sway, centre.y - bodyH / 2 + 18});
  const float eyeY = centre.y - 12 * squashY;
  // Open and closed eyes are both placed each time, so switching between them below never shows
  // one in an old position.
  place(eyeL_, {centre.x - 34, eyeY});
  place(eyeR_, {centre.x + 34, eyeY});
  place(eyeLClosed_, {centre.x - 34, eyeY});
  place(eyeRClosed_, {centre.x + 34, eyeY});
  place(mouth_, {centre.x, centre.y + 36 * squashY});
  place(mouthOpen_, {centre.x, centre.y + 38 * squashY});
  // Fully raised hands go 90 units up and 10 further out.
  const float handY = centre.y + 40 - handsUp * 90;
  place(handL_, {centre.x - bodyW / 2 - 6 - handsUp * 10, handY});
  place(handR_, {centre.x + bodyW / 2 + 6 + handsUp * 10, handY});

  // Face: the left eye winks, both blink, and a happy mascot laughs with
  // both eyes shut.
  const bool wink = face_ == "wink", blink = face_ == "blink";
  const bool closedL = wink || blink || happy, closedR = blink || happy;
  eyeL_->active = !closedL;
  eyeLClosed_->active = closedL;
  eyeR_->active = !closedR;
  eyeRClosed_->active = closedR;
  mouth_->active = !happy;
  mouthOpen_->active = happy;
}

}  // namespace game
