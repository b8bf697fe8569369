/*
 * Both calls forward to the SoundManager singleton, so the class holds no state itself.
 */
#include "game/services/PlaySound.h"

#include "game/services/SoundManager.h"

namespace game {

void PlaySound::Play(const std::string& soundName) { SoundManager::Instance().Play(soundName); }
void PlaySound::Stop(const std::string& soundName) { SoundManager::Instance().StopSound(soundName); }

}  // namespace game
