#pragma once
// Which intro videos have been played: one integer per intro url under
// "gameintro-" + url (anything but 0 means played). Not part of the backup.
#include <concepts>
#include <string>

#include "base/store/PrefsStoreBase.h"

namespace game {

class IGameIntroStorage {
 public:
  virtual ~IGameIntroStorage() = default;
  virtual bool HasPlayed(const std::string& url) = 0;
  // Stores 1 whatever the integer (callers pass 1).
  virtual void MarkPlayed(const std::string& url, int value) = 0;

  // Intro records: anything with a `url`.
  template <class Intro>
  requires requires(const Intro& i) {
    { i.url } -> std::convertible_to<std::string>;
  }
  bool HasPlayed(const Intro& intro) { return HasPlayed(std::string(intro.url)); }
  template <class Intro>
  requires requires(const Intro& i) {
    { i.url } -> std::convertible_to<std::string>;
  }
  void MarkPlayed(const Intro& intro, int value) { MarkPlayed(std::string(intro.url), value); }
};

class GameIntroStorage : public PrefsStoreBase, public IGameIntroStorage {
 public:
  GameIntroStorage() = default;
  using IGameIntroStorage::HasPlayed;
  using IGameIntroStorage::MarkPlayed;
  bool HasPlayed(const std::string& url) final { return GetValue<int32_t>(Key(url), 0) != 0; }
  void MarkPlayed(const std::string& url, int) final { SetValue(Key(url), int32_t{1}); }

  static std::string Key(const std::string& url) { return "gameintro-" + url; }
};

}  // namespace game
