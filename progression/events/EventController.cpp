/*
 * Builds the week list from a private copy of the current event and drives it through coroutines
 * and button callbacks. Start fixes the order: copy the event, enter event mode, build the rows,
 * show the waiting offer, then start the scroll. AddRow stacks rows upward through rowsHeight_,
 * BuildWeekList records each week row's span, and OpeningScroll turns those spans into a scroll
 * position. Weeks count from zero and the level's currentWeek is the next one to play, so the week
 * cleared last is currentWeek - 1. Two flags, startingPlay_ and receiving_, keep a second tap from
 * starting a play or a claim again.
 */
#include "progression/events/EventController.h"

#include <algorithm>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Str.h"
#include "engine/tweens/Tweens.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/events/EventDataRewards.h"
#include "progression/events/EventRewardGrant.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
using namespace engine;

namespace {
void EventSceneReport(const std::string& name) { AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent(name, 1); }
}  // namespace

void EventController::Start() {
  SceneController::Start();
  if (SceneLoadingIcon* icon = SceneLoadingIcon::Instance()) icon->EndLoading();
  LevelController* level = LevelController::ins;
  if (!level || !level->eventService) Debug::LogError("event service null");
  const EventDataMaster* event = level && level->eventService ? level->eventService->currentEvent() : nullptr;
  // Leaves before event mode is entered or a button is wired, so there is nothing to undo. Past
  // this check level cannot be null, because event is taken from it.
  if (!event) {
    Debug::LogError("Event data null error");
    LoadScene(SCENE_MODE_SELECT);
    return;
  }
  eventDataMaster = std::make_shared<EventDataMaster>(*event);
  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
  level->EnterEventMode();
  // The event record's name, when the record is this event's.
  std::string title;
  // The ids are compared because the level may hold another event's record; its name must not head
  // this scene. An empty name falls back to the event's own.
  if (level->eventSongData && level->eventSongData->eventData.eventId == eventDataMaster->eventId)
    title = level->eventSongData->eventData.eventName;
  if (title.empty()) title = eventDataMaster->eventName;
  if (Text* t = txtName.get()) t->text = Str::ToUpper(SceneFlowServices::TranslateContent(title));
  // The rows come before the offer and the scroll: ScrollToCurrentWeek gives up when no week spans
  // were recorded.
  BuildWeekList();
  OfferEventDataRewards();
  // Aimed at the room the list has once the offer took its share.
  StartCoroutine(ScrollToCurrentWeek());
  if (Button* b = btnNext.get()) b->onClick.AddListener(engine::WhileAlive(this, &EventController::OnClickNext));
  if (Button* b = btnQuit.get()) b->onClick.AddListener(engine::WhileAlive(this, &EventController::OnClickQuit));
}

namespace {
// A missing template, or one without a RectTransform, counts as zero height, so the layout sums
// still work.
float HeightOf(GameObject* row) {
  auto* rect = row ? dynamic_cast<RectTransform*>(row->transform()) : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}
}  // namespace

// Returns null without moving rowsHeight_ when the template or the holder is missing, so callers
// test the result.
GameObject* EventController::AddRow(GameObject* prefab, const std::string& name) {
  Transform* holder = tListHolder.get();
  if (!prefab || !holder) return nullptr;
  GameObject* row = Object::Instantiate(prefab, holder, false);
  row->name = name;
  row->SetActive(true);
  // The list climbs: the first week at the bottom, where the scroll
  // position currentWeek / count starts. Each row takes its own height.
  const float height = HeightOf(prefab);
  // rowsHeight_ is the top of the last row, and 0 means no row yet. With a gap of 10 and rows of
  // 100, the first row spans 5 to 105 and the second 115 to 215. BuildWeekList must reset it
  // before the first row.
  const float bottom = rowsHeight_ == 0 ? rowGap / 2 : rowsHeight_ + rowGap;
  if (auto* rect = dynamic_cast<RectTransform*>(row->transform()))
    rect->anchoredPosition = Vector2(0, -(ListHeight() - bottom - height / 2));
  rowsHeight_ = bottom + height;
  return row;
}

// Must agree with the steps AddRow takes, since row positions are measured back from this total.
// Two weeks of 100 and one reward row of 60 with a gap of 10 give 10 + 100 + 70 + 100 + 10 = 290;
// the rows end at 285, leaving half a gap on top.
float EventController::ListHeight() const {
  float height = rowGap;
  for (const EventWeekData& week : eventDataMaster->eventWeeksData) {
    height += HeightOf(gWeekItem.get());
    if (!week.rewards.empty()) height += rowGap + HeightOf(gRewardItem.get());
  }
  // Needs at least one week: the size is unsigned, so size() - 1 would wrap on an empty list.
  // BuildWeekList returns before calling this when there are none.
  return height + rowGap * static_cast<float>(eventDataMaster->eventWeeksData.size() - 1);
}

// Position 0 is the list's foot and 1 its top. The caller must make sure there is a week, as the
// count is a divisor.
float EventController::OpeningScroll() const {
  const int count = static_cast<int>(eventDataMaster->eventWeeksData.size());
  const float aim = static_cast<float>(currentWeek_) / static_cast<float>(count);
  ScrollRect* scroll = scrollbar.get();
  if (!scroll) return aim;
  const float view = scroll->ViewSize(1), hidden = scroll->ContentSize(1) - view;
  // The whole list shows from its top.
  if (hidden <= 0) return 1;
  // The week it opens on, the last one when every week is cleared, stands
  // whole: its top in the view before its foot.
  const size_t week = static_cast<size_t>(std::clamp(currentWeek_, 0, count - 1));
  if (week >= weekSpans_.size()) return aim;
  const auto [foot, top] = weekSpans_[week];
  // A row taller than the view shows its top.
  const float least = top - view, most = std::max(least, foot);
  // The clamps work in list units, then the result is scaled back to 0..1. With a list of 290, a
  // view of 200 and week 1 of 2 spanning 185 to 285, hidden is 90 and the aim is 45. The week's
  // top needs at least 85, so the result is 85 / 90, about 0.94.
  return std::clamp(std::clamp(aim * hidden, least, most), 0.0f, hidden) / hidden;
}

void EventController::BuildWeekList() {
  LevelController* level = LevelController::ins;
  currentWeek_ = level ? level->currentWeek : 0;
  const auto& weeks = eventDataMaster->eventWeeksData;
  const int count = static_cast<int>(weeks.size());
  rowsHeight_ = 0;
  weekSpans_.clear();
  if (count == 0) {
    Debug::LogWarning("Event " + eventDataMaster->eventId + " has no weeks");
    return;
  }
  // Sized before the rows are made, because AddRow places each one by its distance from the list's
  // top.
  const float listHeight = ListHeight();
  if (auto* content = dynamic_cast<RectTransform*>(tListHolder.get()))
    content->sizeDelta = Vector2(content->sizeDelta.x, listHeight);
  for (int b = 0; b < count; ++b) {
    const EventWeekData& week = weeks[static_cast<size_t>(b)];
    for (const std::string& id : week.rewards)
      if (!EventRewardGrant::FindReward(id))
        Debug::LogError("Event " + eventDataMaster->eventId + " week " + week.weekId + " names an unknown reward " +
                        id);
    GameObject* weekRow = AddRow(gWeekItem.get(), "WeekRow:" + std::to_string(b));
    // Taken right after the week row is added and before its reward row, while rowsHeight_ is
    // still the week row's top. One entry per week keeps the index equal to the week's number.
    weekSpans_.emplace_back(rowsHeight_ - HeightOf(gWeekItem.get()), rowsHeight_);
    auto* weekUi = weekRow ? weekRow->GetComponent<WeekEventRegularItemUI>() : nullptr;
    if (weekUi) weekUi->SetData(b, count, week);
    if (week.rewards.empty()) continue;
    GameObject* rewardRow = AddRow(gRewardItem.get(), "RewardRow:" + std::to_string(b));
    auto* rewardUi = rewardRow ? rewardRow->GetComponent<WeekEventRewardRegularItemUI>() : nullptr;
    if (rewardUi) rewardUi->SetData(eventDataMaster->eventId, b, count, week);
    // Reached just for weeks with rewards, so these fields stay unset when the cleared week has
    // none or nothing is cleared yet. The pointer looks into eventDataMaster's own list and holds
    // as long as that copy is kept unchanged.
    if (b == currentWeek_ - 1) {
      clearedWeekData = &week;
      clearedWeekItem = Ref<WeekEventRegularItemUI>(weekUi);
      clearedRewardItem = Ref<WeekEventRewardRegularItemUI>(rewardUi);
    }
  }
}

Routine EventController::ScrollToCurrentWeek() {
  // The view as the screen's shape lays it out, at the first frame's end.
  co_await NextFrame();
  ScrollRect* scroll = scrollbar.get();
  if (!scroll || weekSpans_.empty()) co_return;
  // The tween can outlast the view, so both callbacks go through a Ref and do nothing once it is
  // gone.
  Ref<ScrollRect> view(scroll);
  Tweens::Float([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                [view](float v) {
                  if (ScrollRect* s = view.get()) s->set_verticalNormalizedPosition(v);
                },
                OpeningScroll(), kScrollSeconds);
}

bool EventController::HandleReceiveReward(const std::string& eventId, const EventWeekData& weekData) {
  return EventRewardGrant::GrantWeek(eventId, weekData);
}

// One press either claims or plays. With 3 weeks and currentWeek 3, the first press claims week
// 2's waiting rewards and returns; the next finds them received, wraps to week 0 and starts it.
void EventController::OnClickNext() {
  LevelController* level = LevelController::ins;
  if (!level || !eventDataMaster || startingPlay_) return;
  const auto& weeks = eventDataMaster->eventWeeksData;
  const int count = static_cast<int>(weeks.size());
  if (count == 0) {
    Debug::LogWarning("Event " + eventDataMaster->eventId + " has no weeks to play");
    return;
  }
  int w = level->currentWeek;
  if (w > count) {
    // Stored progress past the event's weeks: nothing cleared to claim here.
    Debug::LogWarning("Event " + eventDataMaster->eventId + " week " + std::to_string(w) + " is past its " +
                      std::to_string(count) + " weeks");
  } else if (w >= 1) {
    const EventWeekData& cleared = weeks[static_cast<size_t>(w - 1)];
    // A week none of whose rewards is known grants nothing: Next plays on
    // instead of asking for that claim for good.
    if (!cleared.rewards.empty() && !EventRewardGrant::IsReceived(eventDataMaster->eventId, cleared.weekId) &&
        HandleReceiveReward(eventDataMaster->eventId, cleared)) {
      // currentWeek is left as it is, so the next press comes back to this week, finds it received
      // and goes on to play.
      if (WeekEventRewardRegularItemUI* row = clearedRewardItem.get()) {
        row->RemoveClaimButton();
        row->UpdateReceivedRewardStatus(true, true);
      }
      return;
    }
  }
  // Every week is cleared, or the stored progress lies past the end: the event starts over from
  // its first week.
  if (w >= count) {
    level->currentWeek = 0;
    w = 0;
  }
  const EventWeekData& week = weeks[static_cast<size_t>(w)];
  level->gameDifficultMode = week.gameDifficultMode;
  const auto songs = level->GetWeekSong(week.weekId);
  if (songs.empty()) {
    Debug::LogWarning("Event week " + week.weekId + " has no song to play");
    return;
  }
  // Set after the checks that can return, so a press that found no song can be tried again.
  startingPlay_ = true;
  StartCoroutine(LoadGameScene(songs.front(), GameMode::EventMode, level->gameDifficultMode, false, false, true,
                               nullptr, true, nullptr));
  EventSceneReport("Event:" + level->EventIdText() + ":play_week_" + std::to_string(w));
}

void EventController::OfferEventDataRewards() {
  WeekEventItem* offer = gEventDataReward.get();
  const LevelController* level = LevelController::ins;
  if (!offer || !level || !level->eventSongData || !eventDataMaster) return;
  const EventData& data = level->eventSongData->eventData;
  // Another event's record has nothing for this one.
  if (data.eventId != eventDataMaster->eventId) return;
  // Record weeks count from zero too: currentWeek 3 asks for index 2. Before the first clear it
  // asks for -1.
  const std::vector<EventReward> rewards = EventDataRewards::GetWeekRewards(data, level->currentWeek - 1);
  // Testing the first reward is enough: the mark is made from the event and the week, which these
  // rewards share.
  if (rewards.empty() || EventDataRewards::IsReceived(rewards.front(), level->EventIdText())) return;
  offer->SetData(rewards);
  offer->gameObject()->SetActive(true);
  // A scene that lays the list out for the window's shape makes the room itself.
  if (onOfferShown) {
    onOfferShown();
    return;
  }
  if (ScrollRect* scroll = scrollbar.get())
    if (auto* view = dynamic_cast<RectTransform*>(scroll->transform())) {
      // Less height and half of that upward keep the top edge in place with a centred pivot. A
      // height of 600 with offerRoom 100 becomes 500, moved up 50, so just the foot rises.
      view->sizeDelta = Vector2(view->sizeDelta.x, view->sizeDelta.y - offerRoom);
      view->anchoredPosition = view->anchoredPosition + Vector2(0, offerRoom / 2);
    }
}

void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex) {
  LevelController* level = LevelController::ins;
  // One claim a scene: the panel's own button and a second tap wait for the reload.
  if (!level || receiving_ || rewards.empty()) return;
  // Stays set for the rest of this controller's life; the reload brings a new one.
  receiving_ = true;
  if (WeekEventItem* offer = gEventDataReward.get()) offer->gameObject()->SetActive(false);
  SceneFlowServices::PlaySfx("confirmMenu");
  if (WeekEventItem* panel = gRewardReceive.get()) {
    panel->SetData(rewards);
    if (GameObject* next = panel->gNext.get()) next->SetActive(false);
    panel->gameObject()->SetActive(true);
  }
  if (GameObject* cover = gRewardCover.get()) cover->SetActive(true);
  // Granted before the wait begins, so leaving while the panel shows does not lose the rewards.
  if (level->eventSongData) EventDataRewards::GrantWeekRewards(level->eventSongData->eventData, weekIndex);
  StartCoroutine(ReloadAfterReward());
  EventSceneReport("Event:" + level->EventIdText() + ":receive_reward_week_" + std::to_string(weekIndex));
}

// Opening the scene anew runs Start again, which rebuilds the rows and checks the offer against
// the stored marks.
Routine EventController::ReloadAfterReward() {
  co_await Seconds(kRewardPanelSeconds);
  if (WeekEventItem* panel = gRewardReceive.get()) panel->gameObject()->SetActive(false);
  if (GameObject* cover = gRewardCover.get()) cover->SetActive(false);
  // This scene again, never one named by event data.
  LoadScene(SCENE_EVENT_REGULAR);
}

void EventController::OnClickQuit() {
  if (LevelController* level = LevelController::ins) level->QuitEventMode();
  LoadScene(SCENE_MODE_SELECT);
}

}  // namespace game
