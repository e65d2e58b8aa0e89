/*
 * Fills one list row from either a week's settings or a list of rewards; the two SetData overloads
 * drive the same glow, finished and next marks. Progress comes from LevelController's currentWeek,
 * and whether a reward was taken from EventDataRewards. The reward overload stores its list first,
 * because a later click reaches Claim, which passes that stored list to the EventController found
 * in the scene. Widget references that give null are skipped, so a row may be bound in part.
 */
#include "progression/events/WeekEventItem.h"

#include "base/localisation/TextTranslator.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/events/EventController.h"
#include "progression/events/EventDataRewards.h"

namespace game {
using namespace engine;

namespace {
void WeekItemShow(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const char* WeekEventItem::RewardCaption(EventRewardType type) {
  switch (type) {
    case EventRewardType::Partner: return "PARTNER";
    case EventRewardType::OpponentCharacter: return "OPPONENT";
    case EventRewardType::ArrowTheme: return "ARROW";
    default: return "HERO";
  }
}

std::string WeekEventItem::HardModeText(Difficulty mode) {
  switch (mode) {
    case Difficulty::easy: return "EASY";
    case Difficulty::normal: return "NORMAL";
    case Difficulty::hard: return "HARD";
    case Difficulty::hell: return "HELL";
  }
  // Reached by a value that matches none of the cases: 7 comes out as "7".
  return std::to_string(static_cast<int>(mode));
}

// Without a LevelController the current week counts as 0, so the row of index 0 glows, and the
// empty song list hides the track labels.
void WeekEventItem::SetData(const EventWeekSetting& setting) {
  weekSetting = setting;
  LevelController* level = LevelController::ins;
  const int currentWeek = level ? level->currentWeek : 0;
  if (Text* t = txtName.get()) t->text = Str::ToUpper(setting.weekName);
  if (Text* t = txtHardMode.get()) t->text = HardModeText(setting.hardMode);
  WeekItemShow(gGlow, setting.index == currentWeek);
  WeekItemShow(gFinished, setting.index < currentWeek);
  // A row of type week shows the mark whatever its index; the index test matters just for the
  // other type.
  WeekItemShow(gNext, type == RowType::week || (level && setting.index == level->GetMaxWeekLocal() - 1));
  const auto songs = level ? level->GetWeekSong(setting.index) : LevelController::SongList{};
  for (size_t j = 0; j < listTxtTrackName.size(); ++j) {
    Text* t = listTxtTrackName[j].get();
    if (!t) continue;
    // Labels beyond the songs are switched off, and songs beyond the labels are not shown: with 3
    // labels and 2 songs the third label goes. The same bound guards songs[j] below.
    t->gameObject()->SetActive(j < songs.size());
    if (j < songs.size()) t->text = songs[j]->songName;
  }
}

void WeekEventItem::SetData(const std::vector<EventReward>& rewards) {
  listReward = rewards;
  if (rewards.empty()) {
    Debug::LogWarning("A reward row without rewards");
    return;
  }
  LevelController* level = LevelController::ins;
  const EventReward& first = rewards.front();
  const std::string eventId = level ? level->EventIdText() : std::string();
  // Strictly less, so the week in progress does not count: at currentWeek 3, weeks 0 to 2 are
  // reached. Without a controller nothing is reached and no claim is offered.
  const bool reached = level && first.weekIndex < level->currentWeek;
  const bool claimable = reached && !EventDataRewards::IsReceived(first, eventId);
  if (claimable && !hasClaim_) {
    // One button for the row's life: a later claimable call keeps it.
    hasClaim_ = true;
    Button* button = gameObject()->GetComponent<Button>();
    if (!button) button = gameObject()->AddComponent<Button>();
    button->onClick.AddListener(engine::WhileAlive(this, &WeekEventItem::Claim));
  }
  WeekItemShow(gGlow, claimable);
  WeekItemShow(gFinished, EventDataRewards::IsReceived(first, eventId));
  WeekItemShow(gNext, type == RowType::week || (level && first.weekIndex != level->GetMaxWeekLocal()));
  Transform* holder = tRewardHolder.get();
  GameObject* prefab = gPrefabRewardItem.get();
  // The marks and the claim are settled by now, so a row lacking its holder or prefab still shows
  // its state and can be claimed.
  if (!holder || !prefab) return;
  for (const EventReward& r : rewards) {
    GameObject* item = Object::Instantiate(prefab, holder, false);
    // Side by side from the holder's left, after the items already there.
    if (auto* rect = dynamic_cast<RectTransform*>(item->transform())) {
      const float width = rect->sizeDelta.x;
      rect->anchorMin = rect->anchorMax = Vector2(0, 0.5f);
      // childCount already includes the new item: in an empty holder with width 100, the first
      // lands at 50 and the second at 150.
      rect->anchoredPosition = Vector2(width * (static_cast<float>(holder->childCount()) - 0.5f), 0);
    }
    item->SetActive(true);
    if (auto* image = item->GetComponent<Image>()) {
      image->sprite = r.rewardIcon;
      image->set_enabled(image->sprite != nullptr);
    }
    // The panel fills while hidden: the first label switched on, shown or not.
    for (Text* t : item->GetComponentsInChildren<Text>(true))
      if (t->gameObject()->activeSelf()) {
        t->text = TextTranslator::InPlayerLanguage(RewardCaption(r.rewardType));
        break;
      }
  }
}

// The first reward's week stands for the whole list, so the rewards of one row are taken to share
// a week. The empty check guards front().
void WeekEventItem::Claim() {
  if (listReward.empty()) return;
  if (auto* scene = Object::FindObjectOfType<EventController>())
    scene->ReceiveReward(listReward, listReward.front().weekIndex);
}

}  // namespace game
