// The headless screen, also noting every shop offer.
#pragma once
#include <vector>

#include "game/level/HeadlessGameScreen.h"
#include "game/model/Enums.h"

namespace game::test {

class ShopProbeScreen : public HeadlessGameScreen {
 public:
  void OpenPowerupShop(PowerupType type) override { shops.push_back(type); }
  std::vector<PowerupType> shops;
};

}  // namespace game::test
