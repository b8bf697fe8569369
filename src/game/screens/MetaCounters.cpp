/*
 * Makes two counter plates, a heart and a coin, and rewrites their numbers from the app's lives
 * and coin balance at each Update, so nothing has to tell it of a change.
 */
#include "game/screens/MetaCounters.h"

#include "engine/ui/image.h"
#include "game/screens/GameApp.h"

namespace game {
namespace {
fw::ui::Text* Counter(fw::ui::Widget& parent, GameApp& app, const char* icon, float x) {
  auto* plate = parent.AddChild<fw::ui::Image>(std::string(icon) + "Plate");
  plate->SetAnchor({0, 0.5f});
  // With the pivot on the left edge, x is where the plate begins: the first covers 0 to 130, the
  // second starts at 145.
  plate->pivot = {0, 0.5f};
  plate->position = {x, 0};
  plate->size = {130, 50};
  plate->color = {0.22f, 0.1f, 0.38f, 0.55f};
  plate->cornerRadius = 25;
  auto* pic = plate->AddChild<fw::ui::Image>(icon);
  pic->SetAnchor({0, 0.5f});
  pic->position = {22, 0};
  pic->size = {52, 52};
  pic->SetSprite(app.Renderer(), icon);
  auto* t = plate->AddChild<fw::ui::Text>(std::string(icon) + "Count");
  t->SetAnchor({0, 0.5f});
  t->position = {82, -2};
  t->size = {90, 50};
  t->font = app.Font();
  t->fontSize = 30;
  t->color = {1, 1, 1, 1};
  return t;
}
}  // namespace

MetaCounters::MetaCounters(GameApp& app) : Widget("Counters"), app_(app) {
  Stretch();
  lives_ = Counter(*this, app, "heart", 0);
  coins_ = Counter(*this, app, "coin", 145);
  // Fills both texts before the first frame; it needs both counters made already.
  Update(0);
}

void MetaCounters::Update(float dt) {
  lives_->text = std::to_string(app_.Lives().GetLive());
  coins_->text = std::to_string(app_.Coins().Balance());
  Widget::Update(dt);
}

}  // namespace game
