/*
 * Creates the game's storages on demand and walks the preference ones in order. Getters make a
 * storage when its field is empty and return the same object afterwards. The walk's iterator calls
 * those getters through AtWalkPosition, so advancing it creates storages one at a time.
 */
#include "content/storage/ApplicationStorageRegistry.h"

#include <stdexcept>

#include "engine/objects/GameRun.h"

namespace game {

namespace {

class PlainAdsBannerStorage : public PrefsStoreBase, public IAdsBannerStorage {};

// Kept outside the registry, so a factory can be set before the registry exists and outlasts it;
// the local static is built on first use.
ApplicationStorageRegistry::AdsBannerFactory& Factory() {
  static ApplicationStorageRegistry::AdsBannerFactory f;
  return f;
}

// T is the concrete class held by the field, while most getters return it as its interface.
template <class T>
T& Make(std::unique_ptr<T>& field) {
  if (!field) field = std::make_unique<T>();
  return *field;
}

}  // namespace

ApplicationStorageRegistry& ApplicationStorageRegistry::Instance() {
  return engine::GameRun::Part<ApplicationStorageRegistry>();
}

// Has no effect on a banner storage this registry has already made.
void ApplicationStorageRegistry::SetAdsBannerFactory(AdsBannerFactory factory) { Factory() = std::move(factory); }

ApplicationStorageRegistry::StorageSequence ApplicationStorageRegistry::AllStorages() { return StorageSequence(this); }

IChallengeStorage& ApplicationStorageRegistry::ChallengeProgress() { return Make(challenge_); }
IAchievementStorage& ApplicationStorageRegistry::AchievementProgress() { return Make(achievement_); }

IAdsBannerStorage& ApplicationStorageRegistry::AdsBanners() {
  if (!adsBanners_) {
    if (Factory()) adsBanners_ = Factory()();
    // Also covers a factory that returns null.
    if (!adsBanners_) adsBanners_ = std::make_unique<PlainAdsBannerStorage>();
  }
  return *adsBanners_;
}

IProfileStorage& ApplicationStorageRegistry::PlayerData() { return Make(playerData_); }
ICachedAssetDataStorage& ApplicationStorageRegistry::CacheDates() { return Make(cacheDates_); }
IFileStore& ApplicationStorageRegistry::FileStore() { return Make(fileStore_); }
GameIntroStorage& ApplicationStorageRegistry::GameIntros() { return Make(gameIntros_); }
HardModeUnlockStorage& ApplicationStorageRegistry::HardModeUnlocks() { return Make(hardMode_); }

// Positions run from 0 to kWalkedStorages - 1, and position 6 lands in default. A storage added to
// the walk needs its own case and a higher count, or the walk ends before reaching the last one.
IApplicationStorage& ApplicationStorageRegistry::AtWalkPosition(int position) {
  switch (position) {
    case 0: return ChallengeProgress();
    case 1: return AchievementProgress();
    case 2: return AdsBanners();
    case 3: return PlayerData();
    case 4: return CacheDates();
    case 5: return GameIntros();
    default: return HardModeUnlocks();
  }
}

ApplicationStorageRegistry::StorageSequence::iterator::iterator(ApplicationStorageRegistry* r, int position)
    : registry_(r), position_(position) {
  // Creating the begin iterator already makes the challenge storage; one at kWalkedStorages makes
  // nothing and leaves current_ null.
  if (position_ < kWalkedStorages) current_ = &registry_->AtWalkPosition(position_);
}

void ApplicationStorageRegistry::StorageSequence::iterator::Reset() const {
  throw std::logic_error("A storage walk cannot be rewound");
}

ApplicationStorageRegistry::StorageSequence::iterator&
ApplicationStorageRegistry::StorageSequence::iterator::operator++() {
  if (++position_ < kWalkedStorages) {
    current_ = &registry_->AtWalkPosition(position_);
  } else {
    // Holds the position at 7 however often the iterator is advanced, so it still equals end().
    position_ = kWalkedStorages;
    current_ = nullptr;
  }
  return *this;
}

}  // namespace game
