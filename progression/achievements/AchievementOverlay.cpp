#include "progression/achievements/AchievementOverlay.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "core/play/scene/PanelLooks.h"
#include "core/results/AnnouncementBand.h"
#include "core/results/KezGameResult.h"
#include "engine/input/Screen.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectGeometry.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementServices.h"
#include "progression/rewards/KezWeekClear.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ChildStack.h"

namespace game {

using namespace engine;

namespace {

constexpr float kItemWidth = 660, kItemHeight = 132;
constexpr float kTopControls = 130;
constexpr float kWideWidth = 1240;
constexpr float kSpacing = 10;
constexpr float kBottomMargin = 24;
// The title's box is the card less this; a title goes no smaller than kSmallestTitle.
constexpr float kTitleInset = 220;
// Without the second picture at its right, a title may run over its place.
constexpr float kTitleInsetAlone = 150;
constexpr int kTitleSize = 30, kSmallestTitle = 16;
// The description takes two lines at its size, or three in a smaller type
// where a narrow card or a long translation needs them.
constexpr int kContentSize = 22, kSmallestContent = 14;
constexpr float kContentHeight = 62;
constexpr float kContentWidthDelta = -220;  // of the card's width
// Without the second picture at its right, a description may run on there.
constexpr float kContentWidthDeltaAlone = -kTitleInsetAlone;
// A wrapped line's height, of its type size: the window's type sets its lines
// a little under this apart, and leaves out a last line its whole height misses.
constexpr float kLineHeight = 1.2f;

// The batch's cards stand for a moment under the top strip, then fade out
// and the panel hides, so they cover the play only briefly; a wide window
// puts them two a line. Over a result they stand in the band it keeps on
// its buttons, one a line, as small as that band needs, and show the band
// while they do, so its songs make room.
class AnnouncementFade : public CopyableComponent<AnnouncementFade, Behaviour> {
 public:
  std::string TypeName() const override { return "AnnouncementFade"; }
  static constexpr float kReadTime = 2.5f;
  static constexpr float kFadeTime = 0.4f;
  // The smallest a card is drawn at before the rest wait for a turn.
  static constexpr float kLeastScale = 0.75f;
  static constexpr float kShrinkDelay = AchievementNotificationItemController::kShrinkDelay;
  Ref<RectTransform> cards;
  // Run once, when the cards have gone.
  std::vector<std::function<void()>> after;

  void OnEnable() override { Restart(); }
  void OnDisable() override {
    HoldArea(nullptr);
    // Hidden, not torn down with the run.
    if (gameObject()->activeSelf()) return;
    std::vector<std::function<void()>> due;
    due.swap(after);
    for (auto& then : due) then();
  }
  void RemapRefs(const RefRemap& remap) override { remap(cards); }

  void LateUpdate() override {
    RectTransform* stackRect = cards.get();
    if (!stackRect) return;
    const bool wide = Screen::width() > Screen::height();
    auto* stack = stackRect->gameObject()->GetComponent<ChildStack>();
    const bool clear = StandInResultRoom(*stackRect, stack);
    const int columns = wide && !clear ? 2 : 1;
    if (!clear) stackRect->sizeDelta.x = wide ? kWideWidth : kItemWidth;
    const float cardWidth =
        (stackRect->sizeDelta.x - kSpacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    if (stack) stack->columns = columns;
    const int children = stackRect->childCount();
    auto id = [&](int i) { return i >= 0 && i < children ? stackRect->GetChild(i)->gameObject()->GetInstanceID() : 0; };
    // A new batch is added at the end: its last card is new, and its first
    // follows the last of the batch before, whose cards go at the frame's end.
    const int last = id(children - 1);
    if (last != lastCard_) {
      int previous = -1;
      for (int i = 0; i < children; ++i)
        if (id(i) == lastCard_) previous = i;
      firstCard_ = id(previous + 1);
    }
    int start = 0;
    while (start < children && id(start) != firstCard_) ++start;
    if (start == children) start = 0;
    const int count = children - start;
    const bool fresh = last != lastCard_ || wide != wide_;
    if (fresh) {
      lastCard_ = last;
      wide_ = wide;
      Restart();
    }
    if ((fresh || cardWidth != cardWidth_) && cardWidth > kTitleInset) {
      cardWidth_ = cardWidth;
      FitTitles(*stackRect, cardWidth);
    }
    shown_ += Time::deltaTime();
    // As many cards at a time as the room holds at a readable size; the
    // rest wait their turn, every turn over before the cards' own shrink.
    const int perPage = columns * Lines(*stackRect, stack);
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    const float turn = std::min(kReadTime, (kShrinkDelay - kFadeTime) / static_cast<float>(pages));
    const int page = std::min(pages - 1, static_cast<int>(shown_ / turn));
    for (int i = 0; i < start; ++i) stackRect->GetChild(i)->gameObject()->SetActive(false);
    for (int i = 0; i < count; ++i) {
      GameObject* card = stackRect->GetChild(start + i)->gameObject();
      if (card->activeSelf() != (i / perPage == page)) card->SetActive(i / perPage == page);
    }
    // Laid out for where it stands now, not a frame late.
    if (stack) stack->Arrange();
    const float fade = std::clamp((shown_ - turn * static_cast<float>(pages)) / kFadeTime, 0.0f, 1.0f);
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1 - fade;
    if (fade < 1) return;
    if (auto* panel = gameObject()->GetComponent<AchievementNotificationController>()) panel->Hide();
  }

 private:
  // The lines of cards the stack's room below its top holds at kLeastScale.
  static int Lines(RectTransform& stackRect, ChildStack* stack) {
    auto* parent = dynamic_cast<RectTransform*>(stackRect.parent());
    if (!parent) return 1;
    const float height = parent->rect().height;
    const float top = height * (1 - stackRect.anchorMax.y) - stackRect.anchoredPosition.y;
    const float room = (height - top - (stack ? stack->parentMargin : 0)) / kLeastScale;
    return std::max(1, static_cast<int>((room + kSpacing) / (kItemHeight + kSpacing)));
  }
  // The band of the result the cards stand over, if any: not a week clear,
  // which stands over the result with numbers of its own; the play's own
  // result, or a mode's that keeps one. Found by a walk of the scene, so a
  // batch looks at once and then a few times a second, not each frame of a
  // play it is announced over.
  RectTransform* BandUnder() {
    if (lookedAt_ < 0 || shown_ - lookedAt_ >= kLookEvery) {
      lookedAt_ = shown_;
      band_ = nullptr;
      if (!Object::FindObjectOfType<KezWeekClear>(false)) {
        if (auto* result = Object::FindObjectOfType<KezGameResult>(false)) band_ = result->announcementArea;
        if (!band_)
          if (auto* other = Object::FindObjectOfType<AnnouncementBand>(false)) band_ = other->area;
      }
    }
    return band_.get();
  }
  void Restart() {
    shown_ = 0;
    side_ = 0;
    noteHalf_ = 0;
    lookedAt_ = -1;
    lookedAtPlay_ = -1;
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1;
  }
  // A long title keeps its one line on the narrower cards of a wide window.
  static void FitTitles(RectTransform& stackRect, float cardWidth) {
    for (int i = 0; i < stackRect.childCount(); ++i) {
      auto* item = stackRect.GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>();
      Text* title = item ? item->txtTitle.get() : nullptr;
      if (!title) continue;
      Image* second = item->secondaryIcon.get();
      const float inset = second && second->gameObject()->activeSelf() ? kTitleInset : kTitleInsetAlone;
      if (auto* box = dynamic_cast<RectTransform*>(title->transform())) box->sizeDelta.x = -inset;
      const float room = (cardWidth - inset) / 1.1f;
      // From the card's own size: a room that grew gives a title its size back.
      title->fontSize = kTitleSize;
      while (title->fontSize > kSmallestTitle && title->preferredWidth() > room) --title->fontSize;
      if (Text* content = item->txtContent.get()) {
        // On a narrow card (a wide window's result band) that room is what keeps it whole.
        const float delta = second && second->gameObject()->activeSelf() ? kContentWidthDelta : kContentWidthDeltaAlone;
        if (auto* box = dynamic_cast<RectTransform*>(content->transform())) box->sizeDelta.x = delta;
        FitContent(*content, cardWidth + delta);
      }
    }
  }
  // The lines the label's words take wrapped at `width`, each line as the label measures it.
  static int WrappedLines(Text& label, float width) {
    const std::string whole = label.text;
    std::vector<std::string> words;
    for (size_t at = 0; at <= whole.size();) {
      const size_t end = std::min(whole.find(' ', at), whole.size());
      if (end > at) words.push_back(whole.substr(at, end - at));
      at = end + 1;
    }
    int lines = words.empty() ? 0 : 1;
    std::string line;
    for (const std::string& word : words) {
      label.text = line.empty() ? word : line + " " + word;
      if (!line.empty() && label.preferredWidth() > width) {
        ++lines;
        label.text = word;
      }
      line = label.text;
    }
    label.text = whole;
    return lines;
  }
  static void FitContent(Text& content, float width) {
    if (width <= 0) return;
    for (content.fontSize = kContentSize; content.fontSize > kSmallestContent; --content.fontSize) {
      const float size = static_cast<float>(content.fontSize);
      // Drawn a few pixels tall, letters run a little wider than measured at the type's size.
      const int lines = WrappedLines(content, width / 1.1f);
      if (static_cast<float>(lines) * size * kLineHeight <= kContentHeight) break;
    }
  }
  // The result's band the cards stand in, shown while they do; none: the one held, hidden.
  void HoldArea(RectTransform* area) {
    if (area_.get() == area) return;
    if (RectTransform* held = area_.get()) held->gameObject()->SetActive(false);
    area_ = area;
    if (area) area->gameObject()->SetActive(true);
  }
  // Over a result, the cards stand in the band it keeps for them; elsewhere
  // under the top strip, where the play keeps its pause button and time
  // bar. Whether they stand over a result.
  bool StandInResultRoom(RectTransform& stackRect, ChildStack* stack) {
    auto* screenRect = dynamic_cast<RectTransform*>(stackRect.parent());
    RectTransform* clear = BandUnder();
    Transform* dock = clear ? clear->parent() : nullptr;
    // Until the result has laid its band out, under the top strip.
    if (!screenRect || !clear || !dock || !dock->gameObject()->activeInHierarchy() || clear->rect().height <= 0 ||
        clear->rect().width <= 0) {
      HoldArea(nullptr);
      stackRect.anchorMin = stackRect.anchorMax = Vector2(0.5f, 1);
      stackRect.anchoredPosition = Vector2(0, -kTopControls);
      if (stack) stack->parentMargin = kBottomMargin;
      if (screenRect) KeepOffComingNotes(*screenRect, stackRect, stack);
      return false;
    }
    HoldArea(clear);
    // Its box on the screen, in the overlay's units from its bottom-left corner.
    const Rect at = RectGeometry::WorldRect(clear), whole = screenRect->rect();
    const Vector2 corner(screenRect->pivot.x * whole.width, screenRect->pivot.y * whole.height);
    const Vector3 low = RectGeometry::InverseTransformPoint(screenRect, Vector3(at.x, at.y, 0));
    const Vector3 high = RectGeometry::InverseTransformPoint(screenRect, Vector3(at.xMax(), at.yMax(), 0));
    stackRect.anchorMin = stackRect.anchorMax = Vector2(0, 0);
    stackRect.anchoredPosition = Vector2((low.x + high.x) / 2 + corner.x, high.y + corner.y);
    stackRect.sizeDelta.x = high.x - low.x;
    if (stack) stack->parentMargin = low.y + corner.y + kBottomMargin;
    return true;
  }

  // Mid-song the notes run from where they enter to the tap row: the cards
  // stand on the row's far side, where the notes on screen are not, below
  // it when they fall and above it, under the top strip, when they rise.
  // The side is taken once a batch finds notes, so the cards do not jump.
  void KeepOffComingNotes(RectTransform& screenRect, RectTransform& stackRect, ChildStack* stack) {
    // A walk of the scene and of the notes a few times a second, not each frame of the play.
    const bool look = lookedAtPlay_ < 0 || shown_ - lookedAtPlay_ >= kLookEvery;
    if (look) {
      lookedAtPlay_ = shown_;
      play_ = Object::FindObjectOfType<GameController>(false);
    }
    GameController* play = play_.get();
    Transform* row = play ? play->TapArea() : nullptr;
    Camera* camera = play ? play->Wiring().mainCamera.get() : nullptr;
    if (!row || !camera || !row->gameObject()->activeInHierarchy()) return;
    const float line = camera->WorldToScreenPoint(row->position()).y;
    // The row's keys and the notes' heads, not the lane strips or long tails.
    const float tallest = static_cast<float>(Screen::height()) / 4;
    if (Transform* notes = look ? play->Wiring().boxsContainer.get() : nullptr) {
      int above = 0, below = 0;
      for (BoxBase* note : notes->GetComponentsInChildren<BoxBase>(false)) {
        ++(camera->WorldToScreenPoint(note->transform()->position()).y > line ? above : below);
        for (Renderer* r : note->GetComponentsInChildren<Renderer>(false)) {
          const Bounds b = r->bounds();
          const float height = camera->WorldToScreenPoint(b.max()).y - camera->WorldToScreenPoint(b.min()).y;
          if (height <= tallest) noteHalf_ = std::max(noteHalf_, height / 2);
        }
      }
      if (side_ == 0 && above != below) side_ = above > below ? -1 : 1;
    }
    if (side_ == 0) return;
    // A note played at the row stands half over its far side.
    float low = line - noteHalf_, high = line + noteHalf_;
    for (Renderer* r : row->GetComponentsInChildren<Renderer>(false)) {
      const Bounds b = r->bounds();
      const float bottom = camera->WorldToScreenPoint(b.min()).y, top = camera->WorldToScreenPoint(b.max()).y;
      if (top - bottom > tallest) continue;
      low = std::min(low, bottom);
      high = std::max(high, top);
    }
    const Rect whole = screenRect.rect();
    const float cornerY = screenRect.pivot.y * whole.height;
    auto units = [&](float pixels) {
      return RectGeometry::InverseTransformPoint(&screenRect, Vector3(0, pixels, 0)).y + cornerY;
    };
    if (side_ > 0) {
      if (stack) stack->parentMargin = units(high) + kSpacing;
      return;
    }
    stackRect.anchoredPosition = Vector2(0, std::min(-kTopControls, units(low) - kSpacing - whole.height));
  }

  static constexpr float kLookEvery = 0.2f;
  Ref<GameController> play_;
  float lookedAtPlay_ = -1;
  // Where the cards stand of the tap row this batch: -1 below, 1 above, 0 not known yet.
  int side_ = 0;
  // Half the height of the notes seen this batch, screen pixels.
  float noteHalf_ = 0;
  Ref<RectTransform> band_;
  Ref<RectTransform> area_;
  float lookedAt_ = -1;
  int lastCard_ = 0, firstCard_ = 0;
  bool wide_ = false;
  float cardWidth_ = -1;
  float shown_ = 0;
};

void BuildItem(GameObject& root) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kItemWidth, kItemHeight});
  auto* item = root.AddComponent<AchievementNotificationItemController>();
  Transform* t = root.transform();
  Image* card = AddPicture(t, "Card",
                           PanelPictures::Card(static_cast<int>(kItemWidth), static_cast<int>(kItemHeight), 22,
                                               PanelColors::cardFill, PanelColors::gold),
                           Color::white());
  StretchRect(card->gameObject());
  item->icon = AddPicture(t, "Icon", nullptr, Color::white());
  PlaceRect(item->icon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {96, 96});
  item->txtTitle = AddLabel(t, "Title", "", kTitleSize, TextAnchor::UpperLeft, PanelColors::gold, true);
  PlaceRect(item->txtTitle->gameObject(), {0, 1}, {1, 1}, {0, 1}, {130, -14}, {-kTitleInset, 40});
  item->txtContent = AddLabel(t, "Content", "", kContentSize, TextAnchor::UpperLeft, PanelColors::lavender);
  PlaceRect(item->txtContent->gameObject(), {0, 1}, {1, 1}, {0, 1}, {130, -58}, {kContentWidthDelta, kContentHeight});
  item->secondaryIcon = AddPicture(t, "SecondaryIcon", nullptr, Color::white());
  PlaceRect(item->secondaryIcon->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {64, 64});
  item->secondaryIcon->gameObject()->SetActive(false);
}

}  // namespace

void AchievementOverlay::RegisterTemplates() { Templates::RegisterUI(kItemTemplate, BuildItem); }

bool AchievementOverlay::Announcing() {
  GameObject* panel = panel_.get();
  return panel && panel->activeInHierarchy();
}

void AchievementOverlay::AfterAnnouncements(std::function<void()> then) {
  GameObject* panel = panel_.get();
  auto* fade = panel && panel->activeInHierarchy() ? panel->GetComponent<AnnouncementFade>() : nullptr;
  if (fade) fade->after.push_back(std::move(then));
  else if (then) then();
}

AchievementEventHandler* AchievementOverlay::Ensure() {
  if (GameObject* existing = GameObject::Find(kObjectName))
    if (auto* handler = existing->GetComponent<AchievementEventHandler>()) return handler;
  if (!Templates::Has(kItemTemplate)) RegisterTemplates();
  GameObject* root = GameObject::CreateUI(kObjectName);
  Object::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* area = FitCanvasToScreen(root);
  // Turned in a wide window, so the cards keep readable type there.
  root->AddComponent<ReferenceFollowsAspect>();

  GameObject* panelObject = GameObject::CreateUI("AchievementNotifications", area);
  PlaceRect(panelObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* panel = panelObject->AddComponent<AchievementNotificationController>();
  GameObject* container = GameObject::CreateUI("CollectedAchievements", panelObject->transform());
  // Below the top strip where the play keeps its pause button and time bar (the fade moves it over a result).
  PlaceRect(container, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTopControls}, {kItemWidth, 0});
  auto* stack = container->AddComponent<ChildStack>();
  stack->spacing = kSpacing;
  stack->fitInParent = true;
  stack->parentMargin = kBottomMargin;
  panel->collectedAchievementContainer = container->transform();
  panel->collectedAchievementPrefab = Templates::Get(kItemTemplate);
  panelObject->AddComponent<CanvasGroup>();
  panelObject->AddComponent<AnnouncementFade>()->cards = dynamic_cast<RectTransform*>(container->transform());
  panelObject->SetActive(false);

  panel_ = panelObject;

  auto* handler = root->AddComponent<AchievementEventHandler>();
  handler->achievementNotificationController = panel;
  handler->achievementCollection = Resources::Load<AchievementCollection>(AchievementServices::kCollectionPath);
  if (!handler->achievementCollection) {
    // A build without its collection still announces the mode unlocks.
    handler->achievementCollection = std::make_shared<AchievementCollection>();
  }
  return handler;
}

}  // namespace game
