/*
 * Turns rows of text tokens into a LevelData, starts a whole game level from it for tests, plays
 * drags on it and reads the board back. ParseCell reads one cell, LevelFromRows gathers them row
 * by row, and the constructor sets up store, random seed, session and screen before it starts the
 * level. The fixture's references and system pointers lead into the session, so they are good only
 * as long as it lives.
 */
#include "game/board/BoardFixture.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/store/prefs.h"
#include "game/board/LevelCreationSystem.h"
#include "game/level/BoardPrinter.h"

namespace game::test {

namespace {
// A letter's place here becomes its ColorTileType value, R 0 to P 5, so the order matters.
const std::string kFruit = "ROYGBP";

SlotType SlotFromToken(const std::string& s) {
  if (s == "i1") return SlotType::Ice;
  if (s == "i2") return SlotType::Ice2;
  if (s == "i3") return SlotType::Ice3;
  if (s == "j2") return SlotType::Jelly2;
  if (s == "j3") return SlotType::Jelly3;
  // The number is taken as the enum's raw value; text that does not start with a number makes
  // std::stoi throw.
  if (s.size() > 1 && s[0] == 's') return static_cast<SlotType>(std::stoi(s.substr(1)));
  throw std::invalid_argument("bad slot token " + s);
}

}  // namespace

// The slot suffix is cut off first and the rest matched as if it stood alone: R/i3 sets Ice3 and
// leaves R. Whatever matches no fixed token has to be a fruit, or it throws.
LevelTileData ParseCell(std::string t) {
  LevelTileData c;
  if (size_t slash = t.find('/'); slash != std::string::npos) {
    c.SlotType = SlotFromToken(t.substr(slash + 1));
    t.resize(slash);
  }
  auto blocker = [&](BlockerType b) {
    c.TileType = TileType::Blocker;
    c.BlockerType = b;
  };
  if (t == "#")
    c.TileType = TileType::Hole;
  else if (t == "%")
    c.TileType = TileType::HoleImage;
  else if (t == ".")
    c.TileType = TileType::Empty;
  else if (t == "?")
    c.TileType = TileType::Random;
  else if (t.size() == 2 && t[0] == '?' && t[1] >= '1' && t[1] <= '6') {
    c.TileType = TileType::RandomColor;
    c.RandomColorTileType = static_cast<RandomColorTileType>(t[1] - '1');
  } else if (t == "X")
    blocker(BlockerType::Block);
  else if (t == "S1")
    blocker(BlockerType::Stone);
  else if (t == "S2")
    blocker(BlockerType::Stone2);
  else if (t == "S3")
    blocker(BlockerType::Stone3);
  else if (t == "W1")
    blocker(BlockerType::Wood);
  else if (t == "W2")
    blocker(BlockerType::Wood2);
  else if (t == "W3")
    blocker(BlockerType::Wood3);
  else if (t == "J")
    blocker(BlockerType::Jam);
  else if (t == "C" || t == "K" || t == "D") {
    c.TileType = TileType::Collectible;
    c.CollectibleType = t == "C" ? CollectibleType::Cake : t == "K" ? CollectibleType::Cupcake : CollectibleType::Donut;
  } else {
    // Fruit with an optional covering prefix written as the cover's slot kind.
    if (t.size() == 2 && (t[0] == 'v' || t[0] == 'c' || t[0] == 'j')) {
      // Suffix and prefix share the one SlotType, and the suffix wins: vR/i2 stays Ice2 and the v
      // is only dropped.
      if (c.SlotType == SlotType::Normal)
        c.SlotType = t[0] == 'v' ? SlotType::Vines : t[0] == 'c' ? SlotType::Cage : SlotType::Jelly;
      t = t.substr(1);
    }
    size_t colour = t.size() == 1 ? kFruit.find(t[0]) : std::string::npos;
    if (colour == std::string::npos) throw std::invalid_argument("bad cell token " + t);
    c.TileType = TileType::Color;
    c.ColorTileType = static_cast<ColorTileType>(colour);
  }
  return c;
}

std::shared_ptr<LevelData> LevelFromRows(const std::vector<std::string>& rows, const FixtureOptions& opt) {
  auto level = std::make_shared<LevelData>();
  level->Name = "999";
  level->Height = static_cast<int>(rows.size());
  for (const std::string& row : rows) {
    std::istringstream in(row);
    int w = 0;
    for (std::string t; in >> t; ++w) level->Tiles.push_back(ParseCell(t));
    // The first row sets the width and each later one must match it, since tiles are stored row
    // after row.
    if (level->Width && w != level->Width) throw std::invalid_argument("rows of different widths");
    level->Width = w;
  }
  level->Moves = opt.moves;
  level->Goals = opt.goals;
  level->AvailableColors = opt.colors;
  level->Star1Score = opt.star1;
  level->Star2Score = opt.star2;
  level->Star3Score = opt.star3;
  // Asks whether a stock was given, not how large it is: a stock of 0 still makes all four
  // available.
  if (opt.powerupStock)
    level->IsCrusherAvailable = level->IsBombAvailable = level->IsSwapAvailable = level->IsColorBombAvailable = true;
  return level;
}

std::unique_ptr<BoardFixture> BoardFixture::FromRows(const std::vector<std::string>& rows, FixtureOptions opt) {
  return std::make_unique<BoardFixture>(LevelFromRows(rows, opt), opt);
}

// Runs in the constructor's initializer list and works on members through references, so `prefs`
// and `screen` must stay declared before `session`. The store is installed and the random numbers
// seeded first, so that the session's own constructor already runs with both.
std::unique_ptr<GameSession> BoardFixture::MakeGameSession(const FixtureOptions& opt,
                                                           std::unique_ptr<fw::KvStore>& prefs,
                                                           HeadlessGameScreen& screen) {
  if (opt.systems != FixtureSystems::All) throw std::invalid_argument("a whole level runs all systems");
  prefs = fw::KvStore::OpenInMemory();
  fw::SetThreadPrefs(prefs.get());
  fw::Random().Seed(opt.seed);
  SessionOptions so;
  so.screen = &screen;
  so.blockSlotTypes = opt.blockSlotTypes;
  return std::make_unique<GameSession>(so);
}

BoardFixture::BoardFixture(std::shared_ptr<LevelData> lvl, FixtureOptions opt)
    : options(opt),
      session(MakeGameSession(opt, prefs, screen)),
      world(session->World()),
      systems(session->Systems()),
      scene(session->Scene()),
      ctx(session->Context()),
      state(session->State()),
      level(std::move(lvl)) {
  camera = &session->Camera();
  tilePools = &session->Pools();
  particlePools = &session->Effects();
  screen.Attach(session.get());
  // The stock is the player's before the level starts, as it is in the game.
  if (opt.powerupStock) PowerupController::SetStockOfEach(*opt.powerupStock);
  if (!session->Start(level)) throw std::runtime_error("fixture level did not start");
  session->StepFrames(2);
  if (opt.settleOnStart) session->RunUntilSettled();
  // Fetched once the level has started. Other system pointers, such as `gravity` and `fill`, stay
  // null on a whole level, so helpers that use them, such as Enable, are for boards running named
  // systems.
  board = session->Board();
  input = session->Input();
  powerups = &session->Powerups();
  crusherPowerup = session->System<CrusherPowerupResolutionSystem>();
  bombPowerup = session->System<BombPowerupResolutionSystem>();
  swapPowerup = session->System<SwapPowerupResolutionSystem>();
  colorBombPowerup = session->System<ColorBombPowerupResolutionSystem>();
  // Added once the level is at rest: it sees only what the test does.
  if (opt.powerupStock) probe = &systems.Add<EventProbe>();
}

BoardFixture::~BoardFixture() {
  if (options.systems == FixtureSystems::All) {
    // The session goes first, while its store is still in place. The store itself is destroyed
    // after this body, so the thread's pointer to it is cleared before that.
    session.reset();
    fw::SetThreadPrefs(nullptr);
    return;
  }
  // `ctx` belongs to the session, which on this path is destroyed only after the body, so it can
  // still be reset here.
  ctx.pointer = PointerState{};
  fw::tween::Tweens().Clear();
}

void BoardFixture::Drag(const std::vector<std::pair<int, int>>& cells, bool settle) {
  if (cells.empty()) return;
  // Without settling, the frames stepped below are 3 a cell, the figure passed here, plus 2: three
  // cells take 11 frames, and the board may still be moving afterwards.
  session->PushDrag(cells, 3);
  if (settle)
    Settle();
  else
    session->StepFrames(static_cast<int>(cells.size()) * 3 + 2);
}

int BoardFixture::Width() const { return session->Board() ? session->Board()->Width : 0; }
int BoardFixture::Height() const { return session->Board() ? session->Board()->Height : 0; }

std::string BoardFixture::Token(int x, int y) { return BoardPrinter::Token(*session, Index(x, y)); }

std::string BoardFixture::Row(int y) {
  std::string out;
  for (int x = 0; x < Width(); ++x) out += (x ? " " : "") + Token(x, y);
  return out;
}

std::vector<std::string> BoardFixture::Rows() {
  std::vector<std::string> out;
  for (int y = 0; y < Height(); ++y) out.push_back(Row(y));
  return out;
}

// Gives Null when there is no board or the index is out of range. The check is on the flat index,
// so x has to lie within the row: on a board 3 wide, (3, 0) has the index of (0, 1).
fw::ecs::Entity BoardFixture::At(int x, int y) const {
  auto* b = session->Board();
  return b && b->TileEntities.InRange(Index(x, y)) ? b->TileEntities[Index(x, y)] : fw::ecs::Entity::Null();
}

}  // namespace game::test
