#pragma once
// What the free-play tab bars need of the song list and of the free-play
// screen: the song list's tab values, its loads and search, and the screen's
// tab selection. The list and the screen implement these; a bar keeps them
// with the life of the engine object behind them.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace game {

class Song;

class IFreePlaySongList {
 public:
  // The tab values every tab bar passes.
  static constexpr int ALL_SONGS = 1;
  static constexpr int FAVOURITE_SONGS = 2;
  static constexpr int SEARCH_SONGS = 3;
  static constexpr int YOUTUBE_SONGS = 4;
  static constexpr int NEWS_SONGS = 5;
  static constexpr int WEEK_SONGS = 6;
  static constexpr int MOD_SONGS = 7;

  virtual ~IFreePlaySongList() = default;
  virtual void loadListSong(int tab, const std::string& id, int scrollIndex) = 0;
  virtual void LoadListSongMod(const std::string& modId) = 0;
  // Searches the text; empty reloads the tab shown before the search.
  virtual void OnSearchSong(const std::string& text) = 0;
  // The rows shown now.
  virtual const std::vector<std::shared_ptr<Song>>& ListSongs() const = 0;
};

class IFreePlayTabScreen {
 public:
  virtual ~IFreePlayTabScreen() = default;
  virtual void SelectListSong(int tab, bool force, const std::string& id, int scrollIndex) = 0;
  virtual GameMode CurrentGameMode() const = 0;
  virtual IFreePlaySongList* SongList() = 0;
};

// A link to an engine object through one of its interfaces: absent once the
// object is destroyed.
template <class I>
class LinkTo {
 public:
  LinkTo() = default;
  template <class T>
  LinkTo(T* target)  // NOLINT: implicit, as a pointer converts
      : link_(target), life_(static_cast<engine::Object*>(target)) {}
  I* get() const { return life_ ? link_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* link_ = nullptr;
  engine::Ref<engine::Object> life_;
};

}  // namespace game
