// Headless scripts: parsed, then every cell checked against a 12 x 12 board.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<game::ScriptCommand> commands;
  std::string error;
  if (game::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", commands, error))
    game::CheckScriptCells(commands, 12, 12, "fuzz.txt", error);
  return 0;
}
