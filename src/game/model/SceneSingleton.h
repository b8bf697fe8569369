// Base of the game's process-wide services (a scene component of type T).
// The first T made registers itself and runs Init(); a later one disables
// itself and does nothing. Asking for Instance() before any exists makes a
// temporary one on an object outside every scene, so it gets no per-frame
// updates: services that need Update belong in a scene.
// A subclass overriding Awake or OnDestroy calls the base version first.
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

template <class T>
class SceneSingleton : public fw::scene::ComponentT<T> {
 public:
  static T& Instance() {
    if (m_Instance) return *m_Instance;
    fw::log::Warning("No instance of " + TypeName() + ", a temporary one is created.");
    try {
      // Lives until OnApplicationQuit; never freed during static destruction,
      // where the tween manager it reports to may already be gone.
      auto* holder = new fw::scene::GameObject("Temp Instance of " + TypeName());
      tempHolder = holder;
      holder->AddComponent<T>();  // Awake registers it and runs Init
    } catch (const std::exception& e) {
      fw::log::Error("Problem during the creation of " + TypeName() + ": " + e.what());
      throw;
    }
    return *m_Instance;
  }
  static bool HasInstance() { return m_Instance != nullptr; }
  // Forgets the instance (and drops a temporary one) when the game quits.
  static void OnApplicationQuit() {
    m_Instance = nullptr;
    delete tempHolder;
    tempHolder = nullptr;
  }

  virtual void Init() {}

  void Awake() override {
    if (!m_Instance) {
      m_Instance = static_cast<T*>(this);
    } else if (m_Instance != this) {
      duplicate_ = true;
      this->enabled = false;
      return;
    }
    if (!_isInitialized) {
      _isInitialized = true;
      m_Instance->Init();
    }
  }
  // A destroyed instance must not stay registered as a dangling pointer.
  void OnDestroy() override {
    if (m_Instance == this) m_Instance = nullptr;
  }
  bool IsDuplicate() const { return duplicate_; }

  static std::string TypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

 protected:
  bool _isInitialized = false;

 private:
  static inline T* m_Instance = nullptr;
  static inline fw::scene::GameObject* tempHolder = nullptr;
  bool duplicate_ = false;
};

}  // namespace game
