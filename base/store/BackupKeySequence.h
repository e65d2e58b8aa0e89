#pragma once
// The player progress keys that the cloud backup copies: for every game mode
// the legacy run total, then per song its unlock, legacy and current best
// score, then per distinct week its legacy total, unlock and completion; and
// finally the coin balance. Each entry is produced when the walk reaches it
// (all with type code 9); absent keys come out as EmptyBackupData, which the
// collector drops. The level controller's song list and event id are read
// during the walk, so a walk sees the state of that moment.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/store/BackupData.h"
#include "base/store/LevelState.h"

namespace game {

class BackupKeySequence {
 public:
  class Enumerator {
   public:
    // Advances to the next entry; false after the last one.
    bool MoveNext();
    const std::shared_ptr<BackupData>& Current() const { return current_; }
    // The stored-settings key of the current entry (also for empty entries).
    const std::string& CurrentKey() const { return currentKey_; }
    // A walk cannot be rewound; start a new one instead.
    [[noreturn]] void Reset();

   private:
    enum class Stage { ModeTotal, Songs, Weeks, Coin, Done };
    bool NextKey(std::string& key);

    int mode_ = 0;
    Stage stage_ = Stage::ModeTotal;
    std::vector<LevelSongRef> songs_;
    std::vector<std::string> weeks_;
    size_t index_ = 0;
    int step_ = 0;
    std::shared_ptr<BackupData> current_;
    std::string currentKey_;
  };

  Enumerator GetEnumerator() const { return Enumerator(); }

  // Range-for support over the entries.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::shared_ptr<BackupData>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    iterator() = default;
    explicit iterator(bool start);
    reference operator*() const { return e_->Current(); }
    iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(const iterator& o) const { return done_ == o.done_; }

   private:
    std::shared_ptr<Enumerator> e_;
    bool done_ = true;
  };
  iterator begin() const { return iterator(true); }
  iterator end() const { return iterator(); }
};

}  // namespace game
