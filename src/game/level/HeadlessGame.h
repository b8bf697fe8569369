// A level played without a window: a session and its headless screen, made
// and attached together. Bots, trial copies, benchmarks and tests start
// their games here.
#pragma once
#include "game/level/GameSession.h"
#include "game/level/HeadlessGameScreen.h"

namespace game {

struct HeadlessGameOptions {
  bool fastForward = true;
  fw::Runtime* runtime = nullptr;  // see SessionOptions::runtime
  // Off: the process's delayed calls are not this game's to run (bots, tests).
  bool driveInvoker = false;
  bool warmPools = true;  // see SessionOptions::warmPools
};

class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessGameOptions options = {});
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  HeadlessGameScreen screen;  // first: the session reports to it
  GameSession session;
};

}  // namespace game
