/*
 * Keeps a star marker and its sparkles at the same point and plays the pop, sound and burst on the
 * change from dark to lit.
 */
#include "game/screens/StarWidget.h"

#include <string>

#include "game/screens/HudWidgets.h"
#include "game/services/SoundManager.h"

namespace game {

StarWidget::StarWidget(fw::ui::Widget& parent, const fw::render::Renderer& r, int n)
    : on_(r.FindSprite("star_on")), off_(r.FindSprite("star_off")) {
  star_ = hud::AddImage(parent, r, "star_off", {0, 0}, {Size, Size}, "Star" + std::to_string(n));
  star_->AddAnimator();
  sparkle_ = parent.AddChild<fw::ui::ParticleView>("StarSparkle" + std::to_string(n), 30u + static_cast<uint32_t>(n));
  sparkle_->anchorMin = sparkle_->anchorMax = {0, 0};
  hud::SetupSparkles(*sparkle_, r, hud::kGold);
}

void StarWidget::Sync(fw::Vec2 at, bool reached) {
  star_->position = sparkle_->position = at;
  // The position is updated on every call, but an unchanged state ends here, so calling each frame
  // does not replay the effects.
  if (reached == lit_) return;
  lit_ = reached;
  star_->sprite = lit_ ? on_ : off_;
  if (!lit_) return;
  ++pops_;
  SoundManager::Instance().Play("StarProgressBar");
  star_->GetAnimator()->SetTrigger("Achieved");
  sparkle_->Play();
}

}  // namespace game
