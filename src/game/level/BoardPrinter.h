// The board as text: one short token per cell, for the headless driver,
// the bots and scenario tests. Legend in docs/headless.md (and Legend()).
#pragma once
#include <string>
#include <vector>

namespace game {

class GameSession;

class BoardPrinter {
 public:
  // Token of every cell, row-major from the top-left cell.
  static std::vector<std::string> Tokens(GameSession& session);
  static std::string Token(GameSession& session, int index);
  // Rows of tokens padded to a common width.
  static std::string Board(GameSession& session);
  static std::string Goals(GameSession& session);
  static std::string Status(GameSession& session);  // score and moves left
  static std::string Legend();
};

}  // namespace game
