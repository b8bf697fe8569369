// The home screen's mascot: a round apple with a face, made of separate
// pictures (body, leaf, eyes, mouth, hands, shadow) that named animations
// move. Two tracks play at once: track 1 the body ("idle" breathes once and
// holds still, "happy" jumps once and returns to "idle"), track 2 the face
// ("wink", "blink").
//
//   auto* m = parent.AddChild<Mascot>(renderer);
//   m->Play("happy");          // track 1
//   m->Play("wink", 2);        // track 2, once
#pragma once
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace game {

class Mascot : public fw::ui::Widget {
 public:
  static constexpr float Width = 240, Height = 270;  // canvas units

  explicit Mascot(const fw::render::Renderer& r);

  // Starts a named animation on its track (1 body, 2 face). Unknown names
  // log a warning and change nothing; false then.
  bool Play(std::string_view animation, int track = 1);
  static bool HasAnimation(std::string_view animation);
  const std::string& Playing(int track) const { return track == 2 ? face_ : body_; }
  // Seconds until the picture changes next: 0 during a hop, a slow frame
  // rate during the breath, the end of a wink or blink, else never (it
  // holds still until told to play).
  float NextChangeIn() const;

  void Update(float dt) override;

 private:
  void Pose();

  fw::ui::Image *shadow_, *leaf_, *body_img_, *eyeL_, *eyeR_, *eyeLClosed_, *eyeRClosed_, *mouth_, *mouthOpen_, *handL_,
      *handR_;
  std::string body_ = "idle", face_;
  float bodyTime_ = 0, faceTime_ = 0;
};

}  // namespace game
