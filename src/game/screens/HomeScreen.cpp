/*
 * Builds the home menu up front, then, a short delay after Start, either sends a first-time player
 * into level 1 or shows the menu and starts its music. The buttons act through the app's services:
 * pressing the music or sound switch changes the service, whose callback then updates the picture.
 * While the menu is visible, two idle controllers animate the mascot and the play button, and
 * NextChangeIn tells how long the screen can go without a new frame.
 */
#include "game/screens/HomeScreen.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/JoinGameHelper.h"
#include "game/model/PrefKeys.h"
#include "game/screens/AnimationButton.h"
#include "game/screens/GameApp.h"
#include "game/screens/MetaCounters.h"
#include "game/screens/RatePopup.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/SettingsPopup.h"
#include "game/services/SoundManager.h"

namespace game {
namespace {
constexpr const char* kMenuMusic = "MenuBGM";
// Where the rate buttons send the player: the game's page in the platform's
// store, by its application identifier.
constexpr const char* kApplicationId = "org.fruitweave.game";

fw::ui::AnimationClip FlashClip() {
  // A quick double pulse that says "press me".
  return {"Flash", {{{0, 1}, {0.12f, 1.08f}, {0.24f, 1}, {0.36f, 1.08f}, {0.5f, 1}}, true}, {}, false, "Idle"};
}
}  // namespace

std::string HomeScreen::StoreUrl() { return std::string("https://store.example/apps/") + kApplicationId; }

HomeScreen::HomeScreen(GameApp& app) : BaseScreen(app, "Home") {
  const fw::render::Renderer& r = app.Renderer();
  screenui::AddBackdrop(Content(), r);
  menu_ = Content().AddChild<fw::ui::Widget>("Menu");
  menu_->Stretch();
  // A first-time player is on the way into level 1: no menu flashes by.
  menu_->active = app.Store().GetInt(NextLevelKey) > 0;

  auto* top = menu_->AddChild<fw::ui::Widget>("TopBar");
  top->anchorMin = {0, 0};
  top->anchorMax = {1, 0};
  top->pivot = {0.5f, 0};
  top->size = {0, 96};
  // The counters come either from the hook or from a plain MetaCounters, never from both.
  if (app.MapHooks().placeCounters) {
    app.MapHooks().placeCounters(*top);
  } else {
    auto* counters = top->AddChild<MetaCounters>(app);
    counters->position = {136, 4};
  }

  auto* ribbon = menu_->AddChild<fw::ui::Image>("TitleRibbon");
  ribbon->SetSprite(r, "title_ribbon");
  ribbon->size = {440, 100};
  ribbon->position = {0, -252};  // below the economy's buttons in the top corners
  // The shadow is added before the title because later children draw on top.
  auto* titleShadow = ribbon->AddChild<fw::ui::Text>("TitleShadow");
  auto* title = ribbon->AddChild<fw::ui::Text>("Title");
  for (fw::ui::Text* t : {titleShadow, title}) {
    t->text = "Fruit Weave";
    t->font = app.Font();
    t->fontSize = 54;
    t->size = {390, 84};
  }
  title->position = {0, -12};
  titleShadow->position = {2, -8};
  title->color = {1, 1, 1, 1};
  titleShadow->color = {0.45f, 0.04f, 0.2f, 0.7f};

  mascot_ = menu_->AddChild<Mascot>(r);
  mascot_->position = {0, -55};
  wink_ = std::make_unique<IdleWinkController>(mascot_);

  fw::ui::Button* play = screenui::AddBigButton(*menu_, app, "Play", {0, 170}, {320, 116}, "button_green",
                                                [this] { OnPlayButtonPressed(); });
  play->AddAnimator().AddState(FlashClip());
  flash_ = std::make_unique<IdleAnimatorController>(play);

  struct Icon {
    const char* name;
    const char* sprite;
    void (HomeScreen::*press)();
  } icons[] = {{"Settings", "icon_settings", &HomeScreen::OnSettingsButtonPressed},
               {"Music", "music_on", &HomeScreen::OnMusicButtonPressed},
               {"Sound", "sound_on", &HomeScreen::OnSoundButtonPressed},
               {"Rate", "icon_rate", &HomeScreen::OnRateButtonPressed}};
  // Four buttons 110 apart from -165 land at -165, -55, 55 and 165, which centres the row; at 88
  // wide they leave gaps of 22.
  float x = -165;
  for (const Icon& icon : icons) {
    // Copied so that the click handler holds the member pointer itself; `icon` refers to a local
    // array that is gone by the time a button is pressed.
    auto press = icon.press;
    auto* b = menu_->AddChild<AnimationButton>(icon.name);
    b->position = {x, 330};
    b->size = {88, 88};
    b->SetSprite(r, icon.sprite);
    b->onClick = [this, press] { (this->*press)(); };
    if (std::string(icon.name) == "Music") musicButton = {b, r.FindSprite("music_on"), r.FindSprite("music_off")};
    if (std::string(icon.name) == "Sound") soundButton = {b, r.FindSprite("sound_on"), r.FindSprite("sound_off")};
    x += 110;
  }
  // Last, so they draw above the title and the mascot.
  if (app.MapHooks().placeHomeExtras) app.MapHooks().placeHomeExtras(*menu_);
  // The switches show the sound service's state from the start, and follow
  // it wherever it is changed (the settings popup, the pause popup).
  musicListener_ = app.Sound().AddCallbackMusic([this](bool on) { ChangeMusic(on); });
  soundListener_ = app.Sound().AddCallbackSounds([this](bool on) { ChangeSound(on); });
}

// Both listeners capture `this`, so they must be removed here, or a later change of sound settings
// would call into a destroyed screen.
HomeScreen::~HomeScreen() {
  SoundManager& sound = App().Sound();
  sound.RemoveCallbackMusic(musicListener_);
  sound.RemoveCallbackSounds(soundListener_);
  sound.StopMusic(kMenuMusic);
}

void HomeScreen::Start() {
  BaseScreen::Start();
  // From here until the countdown ends AtRest() is false.
  openingIn_ = OpeningDelay;
}

void HomeScreen::Simulate(float dt) {
  BaseScreen::Simulate(dt);
  if (openingIn_ > 0 && (openingIn_ -= dt) <= 0) {
    // Set to -1 before Opening() runs, since AtRest() and ChangeMusic() test for a value below 0;
    // a countdown that ended on exactly 0 would otherwise still look unfinished.
    openingIn_ = -1;
    Opening();
  }
}

void HomeScreen::Update(float dt) {
  // Behind a hidden menu the idle waits do not run down.
  if (menu_->active) {
    wink_->Update(dt);
    flash_->Update(dt);
  }
  BaseScreen::Update(dt);
}

// Returns the shortest wait among the mascot and the two idle controllers: 3, 1.2 and 14 s give
// 1.2. A hidden menu has nothing to animate, so a huge number stands for "no change". During the
// flash the result is capped at 1/12 s, so the pulses get about twelve frames a second.
double HomeScreen::NextChangeIn() {
  if (!menu_->active) return 1e300;
  double next = std::min({static_cast<double>(mascot_->NextChangeIn()), static_cast<double>(wink_->WaitLeft()),
                          static_cast<double>(flash_->WaitLeft())});
  // The play button's flash, while it runs: two soft pulses need few frames.
  if (const fw::ui::Animator* a = flash_->_target->GetAnimator(); a && a->State() == "Flash" && a->StateTime() < 0.5f)
    next = std::min(next, 1.0 / 12);
  return next;
}

void HomeScreen::Opening() {
  // Level 1 is started before the "Game" scene is requested, and the early return leaves the menu
  // hidden and its music off.
  if (App().Store().GetInt(NextLevelKey) <= 0) {
    App().JoinGame().StartLevel(1);
    App().Manager().OnLoadScene("Game");
    return;
  }
  menu_->active = true;
  PlayMenuMusic();
  ChangeMusic(App().Sound().isMusic);
  ChangeSound(App().Sound().isSound);
}

// Opening() calls this directly and ChangeMusic() can call it again right after, so a track
// already playing is left alone instead of being started twice.
void HomeScreen::PlayMenuMusic() {
  for (fw::audio::Source* s : App().Sound().soundBg.Listed(kMenuMusic))
    if (s && s->IsPlaying()) return;
  App().Sound().PlayMusic(kMenuMusic);
}

void HomeScreen::OnPlayButtonPressed() {
  App().Sound().PlayButtonClick();
  mascot_->Play("happy");
  App().Manager().OnLoadScene("Level");
}

void HomeScreen::OnSettingsButtonPressed() {
  App().Sound().PlayButtonClick();
  App().Manager().ShowDialog(SettingsPopup::Path);
}

void HomeScreen::OnMusicButtonPressed() {
  // A missing key counts as on, so the first press by a player who never touched the switch turns
  // the music off. The sound switch works the same way.
  const bool wasOn = App().Store().GetInt(MusicEnabledKey, 1) == 1;
  App().Sound().OnChangeMusic(!wasOn);  // stores and tells every listener
  App().Sound().PlayButtonClick();
}

void HomeScreen::OnSoundButtonPressed() {
  const bool wasOn = App().Store().GetInt(SoundEnabledKey, 1) == 1;
  App().Sound().OnChangeSounds(!wasOn);
  App().Sound().PlayButtonClick();
}

void HomeScreen::OnRateButtonPressed() {
  App().Links().Open(StoreUrl());
  RatePopup::OnShowRate(App().Store());
  App().Sound().PlayButtonClick();
}

void HomeScreen::ChangeMusic(bool value) {
  musicButton.SetEnabled(value);
  // Switched on here: the menu's own music comes back at once.
  if (value && Started() && openingIn_ < 0 && menu_->active) PlayMenuMusic();
}

void HomeScreen::ChangeSound(bool value) { soundButton.SetEnabled(value); }

}  // namespace game
