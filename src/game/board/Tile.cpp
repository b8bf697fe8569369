/*
 * Switches a tile view's booster arrows on and off and manages an optional covering cloned from a
 * template. Awake looks up the child objects that the other methods toggle, so it has to run
 * first. Enabling the view resets its booster, scale and covering, so a reused view starts plain.
 */
#include "engine/scene/scene.h"
#include "game/board/Views.h"

namespace game {

using fw::scene::GameObject;

void Tile::Awake() {
  booster = gameObject->Find("Booster");
  horizontalArrows = gameObject->Find("HorizontalArrows");
  verticalArrows = gameObject->Find("VerticalArrows");
  diagonalLeftArrows = gameObject->Find("DiagonalLeftArrows");
  diagonalRightArrows = gameObject->Find("DiagonalRightArrows");
}

void Tile::OnEnable() {
  RemoveBooster();
  gameObject->transform.scale = {1, 1, 1};
  DestroyVines();
}

void Tile::OnDisable() {
  gameObject->transform.scale = {1, 1, 1};
  DestroyVines();
}

// The old covering goes before the null check, so a null template simply uncovers the tile. The
// tile's object owns the copy; vines only points to it.
void Tile::OnVines(const GameObject* templ) {
  DestroyVines();
  if (!templ) return;
  std::unique_ptr<GameObject> copy = templ->Clone();
  copy->transform.position = {0, 0, 0};
  vines = gameObject->AddChild(std::move(copy), false);
  vines->AwakeAll();
}

void Tile::DestroyVines() {
  if (!vines) return;
  GameObject* v = vines;
  // Cleared before the detach, so the member does not point at a destroyed object.
  vines = nullptr;
  gameObject->DetachChild(v);  // the covering dies here
}

bool Tile::BoosterShown() const { return booster && booster->ActiveSelf(); }

bool Tile::AddBooster(BoosterType type) {
  // A shown booster is not replaced; RemoveBooster must come first to change its type.
  if (type == BoosterType::Normal || BoosterShown()) return false;
  if (booster) booster->SetActive(true);
  for (GameObject* g : {horizontalArrows, verticalArrows, diagonalLeftArrows, diagonalRightArrows})
    if (g) g->SetActive(false);
  auto show = [](GameObject* g) {
    if (g) g->SetActive(true);
  };
  switch (type) {
    case BoosterType::Horizontal:
      show(horizontalArrows);
      break;
    case BoosterType::Vertical:
      show(verticalArrows);
      break;
    case BoosterType::DiagonalLeft:
      show(diagonalLeftArrows);
      break;
    case BoosterType::DiagonalRight:
      show(diagonalRightArrows);
      break;
    case BoosterType::Cross:
      show(horizontalArrows);
      show(verticalArrows);
      break;
    case BoosterType::Star:
      show(horizontalArrows);
      show(verticalArrows);
      show(diagonalLeftArrows);
      show(diagonalRightArrows);
      break;
    // A type without a case shows the booster object without arrows and still returns true.
    default:
      break;
  }
  return true;
}

void Tile::RemoveBooster() {
  if (booster) booster->SetActive(false);
  for (GameObject* g : {horizontalArrows, verticalArrows, diagonalLeftArrows, diagonalRightArrows})
    if (g) g->SetActive(false);
}

}  // namespace game
