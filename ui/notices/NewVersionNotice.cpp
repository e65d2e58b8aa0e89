/*
 * Checks whether a song's week is on the configured list and, if so, offers the newer build before
 * the player's action goes on. When no offer can be made the action runs at once; otherwise it
 * waits for the "No" button. "Yes" opens the link and does not run the action.
 */
#include "ui/notices/NewVersionNotice.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "ui/home/HomeServices.h"

namespace game {

namespace {
void NoticeReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder is
  // not expanded again. An empty `from` would be found at every position and never end the loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

bool NewVersionNotice::HasNewVersionOfWeek(const std::string& weekId) {
  // Without this an empty id would match an empty entry, such as the middle one of "a1,,a2".
  if (weekId.empty()) return false;
  const std::string& list = GameConfig::WEEK_ID_HAS_NEW_VERSION;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = list.find(',', start);
    const size_t end = comma == std::string::npos ? list.size() : comma;
    // Whole entries only: in "a1,a12" the id "a12" fails against positions 0 to 2, then matches
    // from 3 to 6.
    if (list.compare(start, end - start, weekId) == 0 && end - start == weekId.size()) return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}

std::string NewVersionNotice::Message(const std::string& songName, const std::string& singer) {
  // The shipped wording has a translation; an operator's own stays as written.
  std::string message = SceneFlowServices::TranslateContent(GameConfig::NEW_VERSION_GAME_DIALOG_MESSAGE);
  // The colour tags are part of the replacement, so the wording needs only the bare placeholder.
  NoticeReplaceAll(message, "{song_name}", "<color=#FF8000>" + songName + "</color>");
  NoticeReplaceAll(message, "{week_name}", "<color=#FF8000>" + singer + "</color>");
  return message;
}

void NewVersionNotice::CheckAndShowNewGameVersionPopup(const std::shared_ptr<Song>& song, const std::string& url,
                                                       std::function<void()> action) {
  ICommonPopup* popup = SceneFlowServices::Popup();
  // The link comes from remote configuration: the popup offers only one its
  // Yes can open (https or the store), never a Yes that does nothing.
  if (!song || !HasNewVersionOfWeek(song->weekId) || !popup || !HomeServices::IsOpenableLink(url)) {
    // The action may be empty, which is why both places that run it test it first.
    if (action) action();
    return;
  }
  popup->Show(SceneFlowServices::TranslateContent("New Version"), Message(song->songName, song->singer),
              {{SceneFlowServices::Translate("text_3012", "Yes"), [url] { HomeServices::OpenAdvertisedLink(url); }},
               {SceneFlowServices::Translate("text_3013", "No"),
                [action] {
                  // Hides before running the action, so a popup the action opens is not closed
                  // again.
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                  if (action) action();
                }}},
              false);
}

}  // namespace game
