/*
 * Reads the bot's command line into an Options value, taking the arguments from left to right and
 * stopping at the first bad one with a message in error. Fields set before that point stay
 * changed, and a repeated flag overwrites its earlier value. Numbers pass ToInt and a range check
 * before they are narrowed, so the casts to int lose nothing.
 */
#include "bot_options.h"

#include <sstream>

#include "game/level/BotPolicy.h"

namespace bot {

namespace {
// stoll stops at the first character it cannot use, so "12x" gives used = 2 against a size of 3
// and fails. Empty, non-numeric or overflowing text throws, which becomes false here.
bool ToInt(const std::string& s, long long& v) {
  try {
    size_t used = 0;
    v = std::stoll(s, &used);
    return used == s.size();
  } catch (const std::exception&) {
    return false;
  }
}

// "1-12", "3", "1,4,7" or a mix: "1-3,9".
bool ParseLevels(const std::string& text, std::vector<int>& out) {
  out.clear();
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    long long a = 0, b = 0;
    // An empty part ("1,,3") or a missing end ("-3", "3-") reaches ToInt as an empty string and is
    // refused.
    const size_t dash = part.find('-');
    if (dash == std::string::npos) {
      if (!ToInt(part, a)) return false;
      b = a;
    } else if (!ToInt(part.substr(0, dash), a) || !ToInt(part.substr(dash + 1), b)) {
      return false;
    }
    // Checked before the loop, so one range adds at most 100000 levels; "5-3" fails on b < a.
    if (a < 1 || b < a || b > 100000) return false;
    for (long long l = a; l <= b; ++l) out.push_back(static_cast<int>(l));
  }
  return !out.empty();
}
}  // namespace

std::string Usage() {
  return "usage: fruitweave-bot [--levels 1-12] [--seeds 200] [--seed-base 1] [--policy random|greedy|lookahead]\n"
         "                      [--threads 2] [--json out.json] [--check] [--realtime] [--max-moves 500]\n"
         "  --check     run the board invariants after every settled move; exit 1 on any violation\n"
         "  --realtime  step fixed 1/60 s frames instead of fast-forwarding\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the word after the flag and moves i past it, so the loop does not read it as a flag.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    auto number = [&](long long lo, long long hi, long long& v) {
      std::string s;
      if (!value(s)) return false;
      if (!ToInt(s, v) || v < lo || v > hi) {
        error = a + ": \"" + s + "\" is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
      }
      return true;
    };
    long long n = 0;
    std::string s;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--levels") {
      if (!value(s)) return false;
      if (!ParseLevels(s, o.levels)) {
        error = "--levels: \"" + s + "\" is not a list of levels such as 1-12 or 1,4,7";
        return false;
      }
    } else if (a == "--seeds") {
      if (!number(1, 1000000, n)) return false;
      o.seeds = static_cast<int>(n);
    } else if (a == "--seed-base") {
      // The ceiling leaves room for main to add the seed index without wrapping.
      if (!number(0, (1LL << 62), n)) return false;
      o.seedBase = static_cast<uint64_t>(n);
    } else if (a == "--threads") {
      if (!number(1, 256, n)) return false;
      o.threads = static_cast<int>(n);
    } else if (a == "--max-moves") {
      if (!number(1, 100000, n)) return false;
      o.maxMoves = static_cast<int>(n);
    } else if (a == "--policy") {
      if (!value(o.policy)) return false;
      // Built only to test the name; main makes its own policy for each thread.
      if (!game::MakeBotPolicy(o.policy)) {
        error = "--policy: unknown policy \"" + o.policy + "\" (random, greedy, lookahead)";
        return false;
      }
    } else if (a == "--json") {
      if (!value(o.json)) return false;
    } else if (a == "--check") {
      o.check = true;
    } else if (a == "--realtime") {
      o.realTime = true;
    } else {
      error = "unknown argument \"" + a + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace bot
