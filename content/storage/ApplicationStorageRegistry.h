#pragma once
// The one place the game gets its persistent storages from. Each storage is
// made on its first request and kept for the rest of the run; AllStorages
// walks the preference storages (not the file store) in a fixed order for the
// cloud backup, making any that do not exist yet.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>

#include "content/storage/GameIntroStorage.h"
#include "content/storage/LocalFileStore.h"
#include "online/stores/AchievementStorage.h"
#include "online/stores/CachedAssetDataStorage.h"
#include "online/stores/ChallengeStorage.h"
#include "online/stores/HardModeUnlockStorage.h"
#include "online/stores/ProfileStorage.h"

namespace engine {
class GameRun;
}  // namespace engine

namespace game {

// The advertising banner records' storage. Its operations belong to the
// advertising code, which registers its storage with SetAdsBannerFactory.
class IAdsBannerStorage : public virtual IApplicationStorage {};

class ApplicationStorageRegistry {
 public:
  class StorageSequence;

  static ApplicationStorageRegistry& Instance();

  StorageSequence AllStorages();
  IChallengeStorage& ChallengeProgress();
  IAchievementStorage& AchievementProgress();
  IAdsBannerStorage& AdsBanners();
  IProfileStorage& PlayerData();
  ICachedAssetDataStorage& CacheDates();
  IFileStore& FileStore();
  GameIntroStorage& GameIntros();
  HardModeUnlockStorage& HardModeUnlocks();

  // How the ads banner storage is made on its first request. Without a
  // factory it is a plain preference storage with no backup items.
  using AdsBannerFactory = std::function<std::unique_ptr<IAdsBannerStorage>()>;
  static void SetAdsBannerFactory(AdsBannerFactory factory);

  // Number of storages the walk yields.
  static constexpr int kWalkedStorages = 7;

  class StorageSequence {
   public:
    class iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = IApplicationStorage*;
      using difference_type = std::ptrdiff_t;
      using pointer = value_type*;
      using reference = value_type;

      iterator() = default;
      iterator(ApplicationStorageRegistry* r, int position);
      IApplicationStorage& operator*() const { return *current_; }
      iterator& operator++();
      void operator++(int) { ++*this; }
      bool operator==(const iterator& o) const { return position_ == o.position_; }
      // A walk cannot be rewound; start a new one instead. The position stays.
      [[noreturn]] void Reset() const;

     private:
      ApplicationStorageRegistry* registry_ = nullptr;
      int position_ = kWalkedStorages;
      IApplicationStorage* current_ = nullptr;
    };
    iterator begin() const { return iterator(registry_, 0); }
    iterator end() const { return iterator(); }

   private:
    friend class ApplicationStorageRegistry;
    explicit StorageSequence(ApplicationStorageRegistry* r) : registry_(r) {}
    ApplicationStorageRegistry* registry_;
  };

  // Which storages exist yet (for checks that the walk makes them lazily).
  bool HasChallengeProgress() const { return challenge_ != nullptr; }
  bool HasFileStore() const { return fileStore_ != nullptr; }
  bool HasHardModeUnlocks() const { return hardMode_ != nullptr; }

 private:
  friend class engine::GameRun;  // the run keeps the registry, and its stores' caches end with it
  ApplicationStorageRegistry() = default;
  IApplicationStorage& AtWalkPosition(int position);

  std::unique_ptr<ChallengeStorage> challenge_;
  std::unique_ptr<AchievementStorage> achievement_;
  std::unique_ptr<IAdsBannerStorage> adsBanners_;
  std::unique_ptr<ProfileStorage> playerData_;
  std::unique_ptr<CachedAssetDataStorage> cacheDates_;
  std::unique_ptr<LocalFileStore> fileStore_;
  std::unique_ptr<GameIntroStorage> gameIntros_;
  std::unique_ptr<HardModeUnlockStorage> hardMode_;
};

}  // namespace game
