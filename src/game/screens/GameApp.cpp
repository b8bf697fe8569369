/*
 * Builds the game's services in order of dependence, opens the first scene and then drives
 * everything frame by frame. Step advances the network, adverts, interface timers, scene manager,
 * current screen and economy. Input is offered from the top layer down, and Draw paints the same
 * layers from the bottom up. NextDueIn gathers the nearest deadline of all these parts, so a
 * window can sleep between frames.
 */
#include "game/screens/GameApp.h"

#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/system_wall_clock.h"
#include "engine/store/prefs.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/SampleAdLayer.h"
#include "game/services/Invoker.h"
#include "game/services/ScriptedAdService.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
// store_ is a reference and must be bound in the initialiser list, so the null check has to happen
// here and not in the constructor's body. It reads options_, which is declared before store_ and
// thus already filled.
fw::KvStore& Required(fw::KvStore* s) {
  if (!s) throw std::invalid_argument("GameApp needs a store");
  return *s;
}
}  // namespace

GameApp::GameApp(GameAppOptions options) : options_(std::move(options)), store_(Required(options_.store)) {
  if (!options_.renderer) throw std::invalid_argument("GameApp needs a renderer");
  // Code that reads the settings without being handed the store reads this one.
  fw::SetThreadPrefs(&store_);
  config_ = options_.config ? options_.config : GameConfiguration::LoadOrDefault();
  if (!options_.clock) {
    ownClock_ = std::make_unique<fw::SystemWallClock>();
    // From here on options_.clock is set in either case, and the economy can take it by reference.
    options_.clock = ownClock_.get();
  }
  // A service passed in wins over sampleAdverts; in that case no sample card layer is made either.
  if (options_.ads) {
    ads_ = options_.ads;
  } else if (options_.sampleAdverts) {
    sampleAds_ = std::make_unique<SampleAdService>();
    ads_ = sampleAds_.get();
  } else {
    ownAds_ = std::make_unique<ScriptedAdService>();
    ads_ = ownAds_.get();
  }
  pixelW_ = std::max(1, options_.pixelWidth);
  pixelH_ = std::max(1, options_.pixelHeight);
  economy_ = std::make_unique<Economy>(store_, *options_.clock, config_);
  economy_->Start();
  // The wrapper needs the economy's pacing and the underlying advert service, so both must exist
  // by now.
  pacedAds_ = std::make_unique<PacedAdService>(*ads_, economy_->Pacing());
  if (sampleAds_) {
    adLayer_ = std::make_unique<SampleAdLayer>(*sampleAds_, *options_.renderer, options_.font);
    adLayer_->Resize(pixelW_, pixelH_);
  }
  http_ = std::make_unique<fw::net::HttpClient>(fw::net::HttpClient::Options{options_.trustedPem});
  promotions_ = std::make_unique<LoadJsonFromUrl>(*http_, config_->CrossPromotionUrl);
  fanpage_ = std::make_unique<FanpageLink>(*http_, config_->FanpageUrl);
  promotions_->Start();
  fanpage_->Start();
  // ads_ switches to the wrapper only after the wrapper has taken the underlying service. The
  // manager and screens are made later and get the paced one from Ads().
  ads_ = pacedAds_.get();
  loading_ = std::make_unique<LoadingManager>(uiTweens_, *options_.renderer, options_.font);
  loading_->Resize(pixelW_, pixelH_);
  manager_ = std::make_unique<GameManager>(*this, *loading_);
  Sound().Init();
  Sound().Start();  // this store's switches, also after a relaunch
  // The factories must be registered before the first scene is loaded, or its name could not be
  // found.
  RegisterGameScreens(*this);
  directLevel_ = options_.directLevel;
  manager_->LoadFirstScene(directLevel_ > 0 ? "Game" : options_.firstScene);
}

GameApp::~GameApp() {
  manager_.reset();  // screens and popups first: they use everything below
  adLayer_.reset();
  // Both downloads were given the HTTP client by reference, so they go before it.
  promotions_.reset();
  fanpage_.reset();
  http_.reset();
  loading_.reset();
  economy_.reset();
  fw::SetThreadPrefs(nullptr);
}

SoundManager& GameApp::Sound() { return SoundManager::Instance(); }

const GameApp::ScreenFactory* GameApp::FindScreen(const std::string& name) const {
  auto it = screens_.find(name);
  // The pointer refers to the factory inside the map. Adding other names leaves it valid, but
  // registering the same name again replaces the factory it points to.
  return it == screens_.end() ? nullptr : &it->second;
}

const GameApp::PopupFactory* GameApp::FindPopup(const std::string& path) const {
  auto it = popups_.find(path);
  return it == popups_.end() ? nullptr : &it->second;
}

void GameApp::Resize(int pixelW, int pixelH) {
  // A size of 0, as a minimised window may report, is raised to 1.
  pixelW_ = std::max(1, pixelW);
  pixelH_ = std::max(1, pixelH);
  loading_->Resize(pixelW_, pixelH_);
  if (adLayer_) adLayer_->Resize(pixelW_, pixelH_);
  if (BaseScreen* s = Screen()) s->Resize(pixelW_, pixelH_);
}

void GameApp::HandlePointer(fw::input::PointerInput& input) {
  // A sample advert card takes every press while it shows.
  if (adLayer_ && adLayer_->HandlePointer(input)) return;
  loading_->HandlePointer(input);
  if (BaseScreen* s = Screen(); s && s->Started()) s->HandlePointer(input);
}

void GameApp::Step(float dt) {
  // An exception ends the rest of this frame's work and is logged. The economy update stands
  // outside the block, so its timers go on regardless.
  try {
    http_->Poll();
    if (adLayer_) adLayer_->Update(dt);
    ads_->Update(dt);
    uiTweens_.Update(dt);
    manager_->Update(dt);
    if (BaseScreen* s = Screen(); s && s->Started()) {
      // A screen created since the last Resize gets the current size here.
      s->Resize(pixelW_, pixelH_);
      s->Simulate(dt);
      // Simulate may replace the current screen, which would leave s pointing to a destroyed
      // object. The pointer is therefore compared before it is used again.
      if (Screen() == s) s->Update(dt);
    }
  } catch (const std::exception& e) {
    fw::log::Error(std::string("GameApp.Step: ") + e.what());
  }
  economy_->Update(dt);
}

void GameApp::Draw(fw::render::Renderer& r) {
  if (BaseScreen* s = Screen(); s && s->Started()) s->Draw(r);
  loading_->Draw(r);
  if (adLayer_) adLayer_->Draw(r);
}

bool GameApp::AtRest() {
  if (manager_->ChangingScene() || uiTweens_.ActiveCount() > 0) return false;
  BaseScreen* s = Screen();
  return s && s->Started() && s->AtRest();
}

void GameApp::OnKey(fw::input::Key key) {
  if (manager_->ChangingScene()) return;
  if (BaseScreen* s = Screen(); s && s->Started()) s->OnKey(key);
}

double GameApp::NextDueIn() {
  // Returning 0 asks for another frame right away; the lines below work out how long the window
  // may sleep.
  if (manager_->ChangingScene() || uiTweens_.AnyAnimating()) return 0;
  BaseScreen* s = Screen();
  if (s && (!s->Started() || !s->AtRest() || s->Animating())) return 0;
  double due = uiTweens_.NextDueIn();
  if (s) due = std::min(due, s->NextChangeIn());
  due = std::min(due, fw::tween::Tweens().NextDueIn());
  due = std::min(due, Invoker::Instance().NextDueIn());
  // A negative value means that no change of lives is pending. With due at 30, a value of 12.5
  // shortens the wait to 12.5, while -1 leaves it at 30.
  if (double lives = economy_->FreeLives().SecondsToNextChange(); lives >= 0) due = std::min(due, lives);
  if (adLayer_ && adLayer_->CardShown()) due = std::min(due, 0.25);  // the card's countdown
  if (http_->Busy()) due = std::min(due, 0.1);  // answers from the network are collected by polling
  return due;
}

}  // namespace game
