// The short effects of the game, one generator per sound name.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace synth {

struct Sound {
  std::string Name;
  int Rate;
  bool Loop;
  double LoudnessDb;  // effects only: RMS of the loudest 100 ms
  std::function<Buffer(int rate)> Make;
};

// Every sound of the game, effects first, then the loops.
std::vector<Sound> AllSounds();

Buffer FruitSelect(int rate, int chainLength);
Buffer Effect(const std::string& name, int rate);  // empty for unknown names

Buffer Rain(int rate);
Buffer MenuBgm(int rate);
Buffer GameBgm(int rate);

}  // namespace synth
