// The whole game as one object: the scene and dialog manager with the
// current screen, the loading overlay, the store, the level chosen, coins,
// lives and their refill clock, adverts and the interface timers. The window game, the
// headless driver and the tests each make one; nothing of it is global.
//
//   game::GameApp app(options);           // opens on options.firstScene
//   each frame: app.Resize(w, h); app.HandlePointer(input); app.Step(dt); app.Draw(r);
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/wall_clock.h"
#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/net/http_client.h"
#include "engine/net/link_opener.h"
#include "engine/render/renderer.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tween.h"
#include "game/meta/Economy.h"
#include "game/meta/JoinGameHelper.h"
#include "game/model/GameConfiguration.h"
#include "game/screens/GameManager.h"
#include "game/screens/LevelMapHooks.h"
#include "game/screens/LoadingManager.h"
#include "game/screens/SetFps.h"
#include "game/services/AdService.h"
#include "game/services/FanpageLink.h"
#include "game/services/LoadJsonFromUrl.h"
#include "game/services/PacedAdService.h"
#include "game/services/SampleAdService.h"

namespace game {

class BaseScreen;
class Popup;
class SampleAdLayer;
class SoundManager;

struct GameAppOptions {
  fw::KvStore* store = nullptr;                    // required: the player's settings
  const fw::render::Renderer* renderer = nullptr;  // required: sprites and text metrics
  fw::render::FontId font = fw::render::kNoFont;
  int pixelWidth = 540, pixelHeight = 960;
  AdService* ads = nullptr;                         // null: a scripted service of the app's own
  std::shared_ptr<const GameConfiguration> config;  // null: the shipped tuning
  std::string firstScene = "Home";
  int directLevel = 0;  // > 0: open straight into that level (play testing)
  // The calendar clock of lives and rewards; null: the system's.
  const fw::WallClock* clock = nullptr;
  // The adverts a player sees: the plainly labelled local stand-in (the
  // window game); otherwise `ads` or a scripted service.
  bool sampleAdverts = false;
  // PEM of the only certificate the network client trusts (tests); empty:
  // the system's.
  std::string trustedPem;
  bool drawBoard = false;  // make board views (a window draws them)
  // Development builds: the level test screen ("Editor") and the in-level
  // cheat panel exist; the shipped game never registers them.
  bool devScreens = false;
};

class GameApp {
 public:
  using ScreenFactory = std::function<std::unique_ptr<BaseScreen>(GameApp&)>;
  using PopupFactory = std::function<std::unique_ptr<Popup>(GameApp&)>;

  explicit GameApp(GameAppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  void Resize(int pixelW, int pixelH);
  void HandlePointer(fw::input::PointerInput& input);
  void Step(float dt);
  void Draw(fw::render::Renderer& r);
  // No scene change, interface animation, timer or board move is under way.
  bool AtRest();
  // Seconds until something is due (infinity: nothing), for a window that sleeps.
  double NextDueIn();

  GameManager& Manager() { return *manager_; }
  // Null while the app is being torn down.
  GameManager* ManagerIfAny() { return manager_.get(); }
  LoadingManager& Loading() { return *loading_; }
  BaseScreen* Screen() { return manager_->Current(); }
  fw::KvStore& Store() { return store_; }
  const GameConfiguration& Config() const { return *config_; }
  std::shared_ptr<const GameConfiguration> ConfigPtr() const { return config_; }
  Economy& Econ() { return *economy_; }
  CoinsSystem& Coins() { return economy_->Coins(); }
  LivesSystem& Lives() { return economy_->Lives(); }
  CheckForFreeLives& FreeLives() { return economy_->FreeLives(); }
  // The level the player chose or plays, its five-move bonus and the map;
  // the game screen's sessions play in it.
  JoinGameHelper& JoinGame() { return joinGame_; }
  AdService& Ads() { return *ads_; }
  // The sample advert card and banner; null unless sampleAdverts.
  SampleAdLayer* AdLayer() { return adLayer_.get(); }
  fw::net::HttpClient& Http() { return *http_; }
  // The home screen's promoted games and fan-page link, fetched once a run.
  const LoadJsonFromUrl& Promotions() const { return *promotions_; }
  const FanpageLink& Fanpage() const { return *fanpage_; }
  SoundManager& Sound();
  fw::tween::TweenManager& UiTweens() { return uiTweens_; }
  const fw::render::Renderer& Renderer() const { return *options_.renderer; }
  fw::render::FontId Font() const { return options_.font; }
  const GameAppOptions& Options() const { return options_; }
  int PixelWidth() const { return pixelW_; }
  int PixelHeight() const { return pixelH_; }
  // Level to open directly once (then 0).
  int TakeDirectLevel() {
    int l = directLevel_;
    directLevel_ = 0;
    return l;
  }

  // The arrow and page keys go to the current screen.
  void OnKey(fw::input::Key key);
  // What the economy fills in for the level map and home (coins and lives
  // counters, gifts, daily reward, the coin video).
  LevelMapHooks& MapHooks() { return mapHooks_; }
  // Opens checked https addresses (the store page) outside the game.
  fw::net::LinkOpener& Links() { return links_; }
  // The frame-rate setting the window paces its passes by.
  SetFps& FrameRate() { return frameRate_; }
  // Screens tell things a script run prints ("page 3"); the driver listens.
  std::function<void(const std::string&)> onAnnounce;
  void Announce(const std::string& what) {
    if (onAnnounce) onAnnounce(what);
  }
  // The level last won in this process (0: none), so the map knows it is
  // shown on the way back from a win.
  int lastWonLevel = 0;

  // What scenes and popups exist: names and paths to their factories.
  void RegisterScreen(const std::string& sceneName, ScreenFactory f) { screens_[sceneName] = std::move(f); }
  void RegisterPopup(const std::string& path, PopupFactory f) { popups_[path] = std::move(f); }
  const ScreenFactory* FindScreen(const std::string& name) const;
  const PopupFactory* FindPopup(const std::string& path) const;

 private:
  GameAppOptions options_;
  fw::KvStore& store_;
  std::shared_ptr<const GameConfiguration> config_;
  fw::tween::TweenManager uiTweens_;
  std::unique_ptr<AdService> ownAds_;
  AdService* ads_ = nullptr;
  std::unique_ptr<fw::WallClock> ownClock_;
  std::unique_ptr<Economy> economy_;
  JoinGameHelper joinGame_;
  std::unique_ptr<SampleAdService> sampleAds_;
  std::unique_ptr<SampleAdLayer> adLayer_;
  std::unique_ptr<fw::net::HttpClient> http_;
  std::unique_ptr<LoadJsonFromUrl> promotions_;
  std::unique_ptr<FanpageLink> fanpage_;
  std::unique_ptr<PacedAdService> pacedAds_;  // what the game calls: interstitials paced
  std::unique_ptr<LoadingManager> loading_;
  std::unique_ptr<GameManager> manager_;
  std::map<std::string, ScreenFactory> screens_;
  std::map<std::string, PopupFactory> popups_;
  int pixelW_ = 540, pixelH_ = 960;
  int directLevel_ = 0;
  LevelMapHooks mapHooks_;
  fw::net::LinkOpener links_;
  SetFps frameRate_;
};

// Registers every scene and popup the game ships (ScreenCatalogue.cpp).
void RegisterGameScreens(GameApp& app);

}  // namespace game
