// The bot's command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bot {

struct Options {
  std::vector<int> levels{1};
  int seeds = 10;
  uint64_t seedBase = 1;
  std::string policy = "greedy";
  int threads = 1;
  std::string json;
  bool check = false;
  bool realTime = false;  // fixed frames instead of fast-forward
  int maxMoves = 500;
  bool help = false;
};

// False with a message naming the bad argument.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string Usage();

}  // namespace bot
