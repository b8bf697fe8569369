/*
 * Runs one level on screen: it owns the session, the board view and the interface, passes them
 * frames, input and size changes, and decides what follows a win, a loss or a stuck board. Delayed
 * steps are tween sequences whose handles are kept, so one outcome can cancel another and AtRest
 * can see what is pending. Popups over the board share a depth count that holds the input lock. A
 * win runs from OnPlayerWon through the award steps to OpenWinPopup; a loss runs from OnPlayerLost
 * to the out-of-moves offer or straight to OpenLosePopup.
 */
#include "game/level/GameScreen.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/board/ChainInputSystem.h"
#include "game/board/LevelCreationSystem.h"
#include "game/board/MoveHintSystem.h"
#include "game/board/TileUtils.h"
#include "game/board/UpdateRemainingMovesUiSystem.h"
#include "game/level/BuyJellyPopup.h"
#include "game/level/EndGameAwardPopup.h"
#include "game/level/FastForward.h"
#include "game/level/LevelGoalsPopup.h"
#include "game/level/LosePopup.h"
#include "game/level/OutOfMovesPopup.h"
#include "game/level/PausePopup.h"
#include "game/level/SkipCompletePopup.h"
#include "game/level/TutorialSystem.h"
#include "game/level/WinPopup.h"
#include "game/model/Components.h"
#include "game/model/Events.h"
#include "game/model/GameState.h"
#include "game/model/PrefKeys.h"
#include "game/model/Requests.h"
#include "game/screens/AlertPopup.h"
#include "game/screens/BoardView.h"
#include "game/screens/CheatPanel.h"
#include "game/screens/ConfirmationPopup.h"
#include "game/screens/GameApp.h"
#include "game/screens/GameplayUI.h"
#include "game/screens/ScreenWidgets.h"
#include "game/services/AdService.h"
#include "game/services/SoundManager.h"

namespace game {

GameScreen::GameScreen(GameApp& app) : BaseScreen(app, "Game") {
  SessionOptions so;
  so.screen = this;
  so.screenWidth = app.PixelWidth();
  so.screenHeight = app.PixelHeight();
  so.config = app.ConfigPtr();
  so.tutorials = true;
  so.joinGame = &app.JoinGame();
  session_ = std::make_unique<GameSession>(so);
  session_->Context().ledger = &app.Econ().Accounts();
  if (app.Options().devScreens) Content().AddChild<CheatPanel>(app);
  app.lastWonLevel = 0;  // a new attempt: no win to come back from yet
  // This place is provisional: once the interface exists, Resize moves the button to the top
  // panel.
  pause_ = screenui::AddIconButton(Content(), app, "Pause", "button_pause", {1, 0}, {-44, 150}, {72, 72}, [this] {
    App().Sound().PlayButtonClick();
    OnSettingsButtonPressed();
  });
}

GameScreen::~GameScreen() {
  App().Sound().StopMusic("GameBGM");
  App().Sound().StopSound("Rain");
  // The interface and the view read the session: they go first.
  hud_.reset();
  view_.reset();
  session_.reset();
}

int GameScreen::LevelNumber() const { return session_ && session_->Level() ? session_->Level()->Number() : 0; }

void GameScreen::Start() {
  BaseScreen::Start();
  App().Sound().PlayMusic("GameBGM");
  OnStart();
  // InitializeLevel has already asked for the map here, so no goal popup or banner may follow.
  if (!ready_) return;
  ShowGoalPopup();
  // The banner is asked for a few seconds into the first level; the map
  // hides it, and every later level shows it again from its start.
  if (!App().Ads().BannerRequested())
    bannerRoutine = After(3, [this] { App().Ads().ShowBanner(); });
  else
    App().Ads().ShowBanner();
}

void GameScreen::OnStart() {
  session_->State().Reset();
  // A level asked for directly is handed to JoinGame first, because the number to play is read
  // from there on the next line.
  if (int direct = App().TakeDirectLevel(); direct > 0) App().JoinGame().StartLevel(direct);
  const int level = App().JoinGame().GetLevel();
  InitializeLevel(level);
  GS().OnClear();
}

void GameScreen::InitializeLevel(int levelNumber) {
  if (!session_->Start(levelNumber)) {
    fw::log::Error("GameScreen: level " + std::to_string(levelNumber) + " cannot be played");
    ready_ = false;
    // Back to the map with a word rather than a dead screen.
    App().Manager().OnLoadScene("Level", [] {});
    return;
  }
  ready_ = true;
  session_->StepFrames(1);  // the board is built in the first update
  hud_ = std::make_unique<GameplayUI>(*session_, App().Renderer(), App().Font());
  // Every level shows a banner a few seconds in: its room is kept from the
  // start, so nothing moves when it comes.
  hud_->ReserveTop(AdService::BannerHeight);
  hud_->Resize(App().PixelWidth(), App().PixelHeight());
  if (App().Options().drawBoard) view_ = std::make_unique<BoardView>(*session_);
  Resize(App().PixelWidth(), App().PixelHeight());
}

void GameScreen::Kill(fw::tween::Handle& h) {
  // Works for a routine that never started or has already run. Emptying the handle keeps later
  // activity checks from looking at an old sequence.
  if (fw::tween::Tweens().IsActive(h)) fw::tween::Tweens().Kill(h);
  h = {};
}

fw::tween::Handle GameScreen::After(float seconds, std::function<void()> f) {
  // The delay runs on the tween clock, so it counts as an active tween in AtRest. Keep the
  // returned handle when the call may have to be cancelled. Standard exceptions are logged here
  // instead of passing into the tween update.
  return fw::tween::Tweens().Sequence().SetTarget(this).AppendInterval(seconds).AppendCallback([f] {
    try {
      f();
    } catch (const std::exception& e) {
      fw::log::Error(std::string("GameScreen: ") + e.what());
    }
  });
}

void GameScreen::Simulate(float dt) {
  if (!session_) return;
  // The longest pointer step is 0.45 of a cell, in pixels, so a fast drag cannot jump over a cell.
  // Pixel height over twice the orthographic size gives pixels per world unit: at 1280 pixels,
  // size 8 and a cell of 2, a cell is 160 pixels and the step 72. It stays 0 while there is no
  // board.
  float maxStep = 0;
  if (auto* board = session_->Board(); board && board->Width > 0)
    maxStep = board->GetSpriteWidth() * static_cast<float>(App().PixelHeight()) /
              (2 * session_->Camera().orthographicSize) * 0.45f;
  session_->SetPointerStep(maxStep);
  session_->Step(dt);
}

void GameScreen::Update(float dt) {
  if (view_) view_->Update(dt);
  if (hud_) hud_->Update(dt);
  BaseScreen::Update(dt);
}

void GameScreen::HandlePointer(fw::input::PointerInput& input) {
  BaseScreen::HandlePointer(input);  // popups and the pause button first
  if (hud_) hud_->HandlePointer(input);
  if (session_) session_->TakeWindowPointer(input);
}

void GameScreen::Draw(fw::render::Renderer& r) {
  if (view_) view_->Draw(r);
  // The hand is placed in board coordinates and scaled by the cell width, so it keeps its
  // proportions on boards of different sizes. It is drawn after the board and before the
  // interface, which may cover it.
  if (auto* t = session_ ? session_->Systems().Get<TutorialSystem>() : nullptr; t && t->Showing() && view_) {
    // The hand's fingertip on the path, its palm below and to the right.
    const fw::Vec3 p = t->HandPosition();
    const float cell = session_->Board() ? session_->Board()->GetSpriteWidth() : 2.2f;
    r.SetLayer(fw::render::Layer::World);
    r.DrawSprite("hand", {p.x + 0.25f * cell, p.y - 0.5f * cell, 0}, {1.3f * cell, 1.4f * cell}, 0, {1, 1, 1, 1}, 900);
  }
  if (hud_) hud_->Draw(r);
  BaseScreen::Draw(r);
}

void GameScreen::Resize(int pixelW, int pixelH) {
  BaseScreen::Resize(pixelW, pixelH);
  if (!session_) return;
  fw::scene::Camera& cam = session_->Camera();
  // The board is zoomed again only when the size really changed and a board exists;
  // InitializeLevel calls Resize with the current size as well.
  if (cam.screenWidth != pixelW || cam.screenHeight != pixelH) {
    cam.screenWidth = pixelW;
    cam.screenHeight = pixelH;
    if (auto* board = session_->Board(); board && board->Width > 0) board->ZoomMainCamera();
  }
  // Before the level is loaded there is no interface and no layout, so the pause button keeps its
  // first place.
  if (!hud_) return;
  hud_->Resize(pixelW, pixelH);
  // The pause button sits at the right end of the top panel, wherever the
  // layout put the panel.
  const GameLayout& l = hud_->Layout();
  pause_->SetAnchor({0, 0});
  pause_->position = {l.top.x + GameLayout::GroupWidth - 44, l.top.y + 150};
}

std::vector<fw::ui::Canvas*> GameScreen::Canvases() {
  std::vector<fw::ui::Canvas*> out{&UiCanvas()};
  if (hud_) out.push_back(&hud_->Canvas());
  return out;
}

bool GameScreen::AtRest() {
  // A level that could not start has nothing left to wait for, so it counts as at rest.
  if (!session_ || !ready_) return true;
  fw::tween::TweenManager& t = fw::tween::Tweens();
  // These come before the boardStopped_ test, since a win or lose popup may still be on its way
  // after the board has stopped.
  for (auto* h : {&outOfMovesRoutine, &awardRoutine, &openWinRoutine, &showSkipRoutine, &loseRoutine})
    if (t.IsActive(*h)) return false;
  if (session_->PointerPending()) return false;
  if (boardStopped_) return true;
  if (GS().IsPlayingEndGameSequence) return false;
  if (FastForward::WorkPending(*session_)) return false;
  if (GS().IsBoosting || GS().IsKnifeCutting || GS().IsSwapping) return false;
  // The hint, the tutorial and the banner delay may run while the player thinks. With the hint and
  // the banner pending, two active tweens still count as rest; a third means something is moving.
  size_t idle = (t.IsActive(GS().SuggestSequence) ? 1 : 0) + (t.IsActive(GS().TutorialSequence) ? 1 : 0) +
                (t.IsActive(bannerRoutine) ? 1 : 0);
  return t.ActiveCount() <= idle;
}

bool GameScreen::Animating() {
  if (hud_ && hud_->Animating()) return true;
  auto* t = session_ ? session_->Systems().Get<TutorialSystem>() : nullptr;
  // The hand counts as moving only while it has no rest time left; during a pause between traces
  // NextChangeIn reports how long that lasts.
  return t && t->Showing() && t->StillFor() <= 0;
}

double GameScreen::NextChangeIn() {
  // The tutorial's hand resting between two traces.
  auto* t = session_ ? session_->Systems().Get<TutorialSystem>() : nullptr;
  // The huge value means that no change is coming by itself.
  return t && t->Showing() ? t->StillFor() : 1e300;
}

bool GameScreen::AwaitingMove() {
  return ready_ && !boardStopped_ && popupDepth_ == 0 && !GS().IsPlayerWon && !playerLost &&
         !GS().IsPlayingEndGameSequence && AtRest() && session_->Input() && !session_->Input()->IsInputLocked();
}

std::string GameScreen::StatusLine() {
  if (!ready_) return "";
  return "level " + std::to_string(LevelNumber()) + ": moves " + std::to_string(std::max(0, session_->MovesLeft())) +
         ", score " + std::to_string(session_->Score());
}

GoalsModel* GameScreen::Goals() { return session_ ? &session_->Goals() : nullptr; }

// Popups over the board.

void GameScreen::OpenPopupAndLockInput() {
  // Needs a matching ClosePopupAndUnlockInput, from the popup's close action or at once when the
  // popup fails to open. The win and lose paths leave theirs unmatched, so the board stays shut
  // once the level is over.
  ++popupDepth_;
  GS().IsPopup = true;
  session_->Context().inputLock.Lock(InputLockReason::Popup);
}

void GameScreen::ClosePopupAndUnlockInput() {
  // Two popups may overlap (one closing as the next opens): input opens
  // again only when the last of them is gone.
  popupDepth_ = std::max(0, popupDepth_ - 1);
  if (popupDepth_ > 0) return;
  GS().IsPopup = false;
  session_->Context().inputLock.Unlock(InputLockReason::Popup);
}

void GameScreen::ShowGoalPopup() {
  OpenPopupAndLockInput();
  if (auto* p = App().Manager().OnShowDialog<LevelGoalsPopup>(LevelGoalsPopup::Path, session_->Level()))
    p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
  else
    ClosePopupAndUnlockInput();
  // The popup's own jingle plays as it lands.
}

void GameScreen::OnSettingsButtonPressed() {
  // Pausing is refused over another popup and once the level is decided, so it cannot get between
  // the end-of-level steps.
  if (!ready_ || popupDepth_ > 0 || GS().IsPlayerWon || playerLost) return;
  OpenPopupAndLockInput();
  if (auto* p = App().Manager().OnShowDialog<PausePopup>(PausePopup::Path))
    p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
  else
    ClosePopupAndUnlockInput();
}

void GameScreen::ContinueGame() {
  CloseTopCanvas();
  // While this flag is set, running out of moves again skips the offer: OnPlayerLost goes straight
  // to the lose popup.
  GS().onContinue = true;
  if (auto* moves = session_->Systems().Get<UpdateRemainingMovesUiSystem>())
    moves->Initialize(App().Config().NumExtraMoves);
  if (auto* input = session_->Input()) input->OnGameRestarted();
  GS().IsPlayerWon = false;
  // Must be cleared, or OnPlayerLost would return at its first line and the next loss would go
  // unnoticed.
  playerLost = false;
}

void GameScreen::RestartGame() {
  if (App().Lives().GetLive() <= 0) {
    OpenPopupAndLockInput();
    Popup* shop = App().Manager().ShowDialog("Popups/BuyLivesPopup");
    if (!shop) {
      if (auto* a = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path))
        a->SetText("No lives left.\nA new life is on its way.");
    }
    // Whichever of the two popups opened, the shop or the notice, releases the lock when it
    // closes.
    if (Popup* p = shop ? shop : App().Manager().GetDialog<AlertPopup>())
      p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
    return;
  }
  App().Ads().ShowInterstitial();
  _RestartGame();
}

void GameScreen::_RestartGame() {
  // Takes the life without the check and the ad of RestartGame. The prompt for a stuck board comes
  // here directly.
  App().FreeLives().RemoveLife();
  App().Manager().OnLoadScene("Game");
}

void GameScreen::PenalizePlayer() { App().FreeLives().RemoveLife(); }

void GameScreen::ExitGame() {
  CloseTopCanvas();
  App().Manager().OnLoadScene("Level");
}

void GameScreen::NextGame() { App().Manager().OnLoadScene("Game"); }

void GameScreen::OpenCoinsPopup() {
  if (!App().Manager().ShowDialog("Popups/BuyCoinsPopup"))
    if (auto* a = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path)) a->SetText("Not enough coins.");
}

void GameScreen::OpenPowerupShop(PowerupType type) {
  if (!App().Manager().ShowDialog("Popups/BuyPowerupsPopup", type))
    if (auto* a = App().Manager().OnShowDialog<AlertPopup>(AlertPopup::Path)) a->SetText("None of these left.");
}

// Winning.

int GameScreen::ScorePerMove() const {
  const LevelData* l = session_->Level();
  if (!l) return 0;
  // Worth grows with the board and is rounded down to a multiple of ten. A 7 by 9 board has a =
  // 16, so 48 + 16 = 64 gives 60. For an odd sum the halving drops the remainder: a = 15 gives 45
  // + 14 = 59, hence 50.
  const int a = l->Width + l->Height;
  return ((3 * a + 2 * (a / 2)) / 10) * 10;
}

void GameScreen::OnPlayerWon() {
  // A win may be reported again while the award boosters go off; the level must be unlocked and
  // the life added once.
  if (GS().IsPlayerWon || GS().IsPlayingEndGameSequence) return;
  // Goals met during the delay after a loss still win, so the pending out-of-moves offer is
  // dropped.
  Kill(outOfMovesRoutine);
  GS().IsPlayerWon = true;
  fw::tween::Tweens().Kill(GS().SuggestSequence);
  session_->Context().inputLock.Lock(InputLockReason::LevelOver);
  OpenPopupAndLockInput();
  if (auto* hint = session_->System<MoveHintSystem>()) hint->DestroySuggetion();

  // Progress first: a process killed now still has the level unlocked.
  fw::KvStore& store = App().Store();
  const int number = LevelNumber();
  int next = store.GetInt(NextLevelKey);
  // Zero means nothing has been stored yet, which stands for level 1.
  if (next == 0) next = 1;
  // Only winning the newest level moves progress on. With 7 stored, winning 7 stores 8, while
  // replaying 3 keeps 7 and sets the unlocked flag to 0.
  const bool raised = next == number;
  store.Batch([&] {
    if (raised) store.SetInt(NextLevelKey, number + 1);
    store.SetInt(UnlockedNextLevelKey, raised ? 1 : 0);
  });
  App().Lives().AddLife();
  App().lastWonLevel = number;

  // With no moves left there is nothing to convert, so the award steps are skipped.
  if (session_->MovesLeft() <= 0) {
    OpenWinPopupAsync();
  } else {
    // The award popup: the jelly offer gives way to it.
    App().Manager().CloseDialog<BuyJellyPopup>();
    awardRoutine = After(0.5f, [this] {
      OpenPopupAndLockInput();
      if (auto* p = App().Manager().OnShowDialog<EndGameAwardPopup>(EndGameAwardPopup::AwardPath))
        p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
      else
        ClosePopupAndUnlockInput();
      BeginEndGameAwardSequence();
    });
  }
}

void GameScreen::BeginEndGameAwardSequence() {
  // Taken once here, then counted down as moves become boosters; what remains at the end is paid
  // as plain score.
  numMovesEnd = std::max(0, session_->MovesLeft());
  awardRoutine = After(2, [this] { AwardStart(); });
  // The skip offer appears for four or more moves. It is timed with the first conversion, and its
  // handle is kept so a finished award can cancel it.
  if (numMovesEnd > 3)
    showSkipRoutine = After(2, [this] {
      if (App().Manager().OnShowDialog<SkipCompletePopup>(SkipCompletePopup::Path)) skipShown_ = true;
    });
}

void GameScreen::AwardStart() {
  // The score that skipping guarantees, fixed before any booster adds to it: 1200 points with 5
  // moves at 60 each gives 1500.
  score_save = session_->Score() + numMovesEnd * ScorePerMove();
  // The cells that can take a booster, listed once: the award never waits
  // for a tile that is not there.
  awardCells_.clear();
  if (auto* board = session_->Board()) {
    fw::ecs::World& w = session_->World();
    for (int i = 0; i < board->TileEntities.Length(); ++i) {
      fw::ecs::Entity e = board->TileEntities[i];
      if (e.IsNull() || !w.Exists(e)) continue;
      if (i >= static_cast<int>(board->TileGos.size()) || !board->TileGos[i]) continue;
      // A tile that already carries a booster is left out, since a second one would use up a move
      // for nothing.
      if (w.Has<TileData>(e) && !w.Has<BoosterData>(e)) awardCells_.push_back(i);
    }
  }
  AwardStep();
}

void GameScreen::AwardStep() {
  auto* board = session_->Board();
  fw::ecs::World& w = session_->World();
  // Converts one tile per call and schedules itself again after 0.2 seconds. The loop repeats
  // within a call only to pass over cells that have gone stale.
  while (numMovesEnd > 0 && board && !awardCells_.empty()) {
    const int pick = fw::Random().Range(0, static_cast<int>(awardCells_.size()));
    const int idx = awardCells_[pick];
    // Removed before the checks below, so no cell is drawn twice and the loop ends even if every
    // remaining cell is unusable.
    awardCells_.erase(awardCells_.begin() + pick);
    fw::ecs::Entity e = board->TileEntities[idx];
    // The list was made before the first step and the board may have changed since, so each cell
    // is checked again.
    if (e.IsNull() || !w.Exists(e) || !board->TileGos[idx] || !w.Has<TileData>(e) || w.Has<BoosterData>(e)) continue;
    const float roll = fw::Random().Value();
    // Horizontal and vertical each take 35 percent of the rolls, the two diagonals 15 percent
    // each: a roll of 0.5 is vertical, 0.9 diagonal right.
    const BoosterType type = roll < 0.35f   ? BoosterType::Horizontal
                             : roll < 0.7f  ? BoosterType::Vertical
                             : roll < 0.85f ? BoosterType::DiagonalLeft
                                            : BoosterType::DiagonalRight;
    TileUtils::AddBoosterToTile(board->TileGos[idx], type, w);
    w.CreateFrom(MatchHappenedEvent{});
    App().Sound().Play("AwardBoosterPop");
    --numMovesEnd;
    ++awardConverted_;
    awardRoutine = After(0.2f, [this] { AwardStep(); });
    return;
  }
  // All converted, or no tile left to take one: the rest is scored as is.
  AdvanceEndGameSequence();
}

void GameScreen::AdvanceEndGameSequence() {
  // Once the win is paid or the player has skipped, a late call must not set off more boosters or
  // schedule another popup.
  if (winApplied_ || onClickSkip) return;
  GS().IsPlayingEndGameSequence = true;
  auto* board = session_->Board();
  fw::ecs::World& w = session_->World();
  if (board) {
    for (fw::ecs::Entity e : board->TileEntities) {
      if (e.IsNull() || !w.Exists(e) || !w.Has<BoosterData>(e)) continue;
      // Sets off one booster per call and returns. It has to be called again after that one
      // resolves; a call that finds no booster left goes on to the win popup. A booster already
      // pending gets no second request.
      if (!w.Has<PendingBoosterData>(e)) {
        w.Add(e, PendingBoosterData{});
        w.CreateFrom(ResolveBoostersData{});
      }
      return;
    }
  }
  GS().IsPlayingEndGameSequence = false;
  Kill(showSkipRoutine);
  OpenWinPopupAsync();
}

void GameScreen::OnSkipCompleteGame() {
  fw::log::Info("Click skip");
  Kill(awardRoutine);
  Kill(openWinRoutine);
  // Changes how OpenWinPopup counts the score, and makes AdvanceEndGameSequence return at once if
  // it is still called.
  onClickSkip = true;
  GS().IsPlayingEndGameSequence = false;
  OpenWinPopupAsync();
}

void GameScreen::OpenWinPopupAsync() {
  // A repeated request restarts the half second instead of queuing a second opening.
  Kill(openWinRoutine);
  openWinRoutine = After(0.5f, [this] { OpenWinPopup(); });
}

void GameScreen::StopBoard() {
  boardStopped_ = true;
  session_->StopBoard();
}

void GameScreen::OpenWinPopup() {
  // However the win popup comes to open (the skip, the award's end), the
  // win is paid once and any other pending opening is dropped.
  Kill(openWinRoutine);
  Kill(showSkipRoutine);
  Kill(awardRoutine);
  if (winApplied_) return;
  winApplied_ = true;
  if (skipShown_) App().Manager().CloseDialog<SkipCompletePopup>();
  StopBoard();

  const int cur = session_->Score();
  const int spm = ScorePerMove();
  // A skip pays at least the guaranteed score: with 1500 saved and 60 per move, skipping at 1380
  // pays 1500 and at 1520 pays 1580. Without a skip, moves that found no tile are added, so two of
  // them bring 120.
  int score = cur;
  if (onClickSkip)
    score = cur > score_save ? cur + spm : score_save;
  else if (numMovesEnd > 0)
    score = cur + numMovesEnd * spm;
  // State, score bar and goals all get the final score before the popup is filled, so a score goal
  // reached by this bonus is marked as met.
  session_->State().Score = score;
  session_->ScoreBar().UpdateScore(score);
  session_->Goals().OnScoreUpdated(score);

  const LevelData& level = *session_->Level();
  int stars = score >= level.Star3Score ? 3 : score >= level.Star2Score ? 2 : score >= level.Star1Score ? 1 : 0;
  stars = std::max(1, stars);  // a won level earns at least one star
  const auto& bonus = App().Config().CoinBonusPerStars;
  // The list is indexed by star count, so entry 0 is not used here; a list too short for the count
  // pays nothing.
  const int coins = stars < static_cast<int>(bonus.size()) ? bonus[stars] : 0;
  winScore_ = score;
  winStars_ = stars;
  winCoins_ = coins;

  // Stored and paid before the popup says so.
  fw::KvStore& store = App().Store();
  const int number = level.Number();
  store.Batch([&] {
    // Stars and score are compared separately, so a replay can raise one and leave the other as it
    // was.
    if (store.GetInt(LevelStarsKey(number)) < stars) store.SetInt(LevelStarsKey(number), stars);
    if (store.GetInt(LevelScoreKey(number)) < score) store.SetInt(LevelScoreKey(number), score);
  });
  App().Coins().BuyCoins(coins);

  OpenPopupAndLockInput();
  WinPopup* popup = App().Manager().GetDialog<WinPopup>();
  if (!popup) popup = App().Manager().OnShowDialog<WinPopup>(WinPopup::Path);
  if (popup) {
    popup->SetStars(stars);
    popup->SetScore(score);
    popup->SetGoals(session_->Goals(), session_->Context());
    popup->SetCoin(coins);
  }
  // Asks for a rating after three stars on levels 5, 11, 17 and so on, as long as the stored key
  // is 0 and the popup exists.
  if (stars == 3 && App().Store().GetInt(ShowRateKey) == 0 && (number + 1) % 6 == 0 &&
      App().FindPopup("Popups/RatePopup"))
    After(1, [this] {
      if (!App().Manager().Cached("Popups/RatePopup") || !App().Manager().Cached("Popups/RatePopup")->IsOpen())
        App().Manager().ShowDialog("Popups/RatePopup");
    });
  App().Sound().Play("Win");
}

// Losing.

void GameScreen::OnPlayerLost() {
  // The flag holds until ContinueGame clears it, so repeated reports of the same loss start one
  // offer.
  if (playerLost) return;
  playerLost = true;
  session_->Context().inputLock.Lock(InputLockReason::LevelOver);
  if (auto* hint = session_->System<MoveHintSystem>()) hint->DestroySuggetion();
  if (GS().onContinue) {
    OpenLosePopup();
    return;
  }
  App().Manager().CloseDialog<BuyJellyPopup>();
  // The handle is kept because OnPlayerWon cancels this delay.
  outOfMovesRoutine = After(1.5f, [this] { OpenOutOfMovesPopup(); });
}

void GameScreen::OpenOutOfMovesPopup() {
  OpenPopupAndLockInput();
  if (auto* p = App().Manager().OnShowDialog<OutOfMovesPopup>(OutOfMovesPopup::Path)) {
    p->SetActionClose([this] {
      ClosePopupAndUnlockInput();
      CloseTopCanvas();
    });
  } else {
    ClosePopupAndUnlockInput();
    OpenLosePopup();
  }
  App().Sound().Play("OutOfMovesPopup");
}

void GameScreen::OpenLosePopup() {
  // Several paths lead here, such as giving up the jelly or declining moves; this guard takes the
  // life once.
  if (loseShown_) return;
  loseShown_ = true;
  playerLost = true;
  OpenPopupAndLockInput();
  loseRoutine = After(0.5f, [this] {
    // The life is gone before the popup says so; the refill clock starts.
    App().FreeLives().RemoveLife();
    // Stopped before the popup reads score and goals, so the board cannot change them afterwards.
    StopBoard();
    if (auto* p = App().Manager().OnShowDialog<LosePopup>(LosePopup::Path)) {
      p->SetScore(session_->Score());
      p->SetGoals(session_->Goals(), session_->Context());
    }
    App().Sound().Play("Lose");
  });
}

void GameScreen::OpenBuyJellyPopup() {
  OpenPopupAndLockInput();
  auto* p = App().Manager().OnShowDialog<BuyJellyPopup>(BuyJellyPopup::Path);
  if (!p) {
    ClosePopupAndUnlockInput();
    OpenLosePopup();
    return;
  }
  // Getting the jelly puts it on the board and opens the input again. Giving up keeps the lock, as
  // the lose popup follows.
  p->SetCallbackJelly(
      [this] {
        if (auto* board = session_->Board()) board->SpawnRandomJellyOnTile();
        GS().showBuyJelly = -1;
        ClosePopupAndUnlockInput();
      },
      [this] { OpenLosePopup(); });
}

// Stuck boards.

void GameScreen::OpenCantFindPossible() {
  fw::log::Info("<color=red>No possible end game</color>");
  if (GS().IsPopupNoPossible) return;
  // Set before the prompt opens, so further reports of a stuck board do not stack more prompts or
  // locks.
  GS().IsPopupNoPossible = true;
  OpenPopupAndLockInput();
  auto* p = App().Manager().OnShowDialog<ConfirmationPopup>(ConfirmationPopup::Path);
  if (!p) {
    ClosePopupAndUnlockInput();
    return;
  }
  p->SetInfo("No possible", "Can't find possible move? \nDo you want restart level?", [this] { _RestartGame(); });
  p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
}

void GameScreen::OpenNoMoreMovePopup() {
  OpenPopupAndLockInput();
  if (auto* p = App().Manager().OnShowDialog<EndGameAwardPopup>(EndGameAwardPopup::NoMoreMovesPath))
    p->SetActionClose([this] { ClosePopupAndUnlockInput(); });
  else
    ClosePopupAndUnlockInput();
}

std::optional<bool> GameScreen::HasPlayerWon() {
  GoalsModel* goals = Goals();
  // No session means no answer, which callers can tell apart from a level not yet won.
  if (!goals) return std::nullopt;
  return goals->HasPlayerWon();
}

}  // namespace game
