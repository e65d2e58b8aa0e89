#pragma once
// Before the result screen goes on to a song of a week the operators list
// as having a new version, a two-button popup offers the newer build's
// store page; "No" goes on with what the player asked for. A link the game
// does not open (not https, not the store) offers nothing.
#include <functional>
#include <memory>
#include <string>

#include "core/results/ResultServices.h"

namespace game {

class NewVersionNotice : public INewVersionNotice {
 public:
  void CheckAndShowNewGameVersionPopup(const std::shared_ptr<Song>& song, const std::string& url,
                                       std::function<void()> action) override;
  // Entries of WEEK_ID_HAS_NEW_VERSION split at commas, untrimmed; an empty
  // week id (a song of no week) matches none.
  static bool HasNewVersionOfWeek(const std::string& weekId);
  static std::string Message(const std::string& songName, const std::string& singer);
};

}  // namespace game
