#include "ui/popups/RatePopup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/results/KezGameResult.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectGeometry.h"
#include "progression/achievements/AchievementOverlay.h"
#include "ui/home/HomeServices.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

void RatePopup::Start() {
  // The sliding base's own start would make the whole object the panel. An
  // offer that showed it at once has set it up already (and it is shown).
  if (started_) return;
  init();
  ShowLikeQuestion();
  started_ = true;
}

void RatePopup::PutUp(const Page& page) {
  if (engine::Text* t = status.get()) t->text = SceneFlowServices::Translate(page.statusKey, page.statusText);
  auto wire = [this](const Ref<engine::Button>& button, const char* key, const char* text,
                     void (RatePopup::*action)()) {
    engine::Button* b = button.get();
    if (!b) return;
    if (auto* caption = b->GetComponentInChildren<engine::Text>(true))
      caption->text = SceneFlowServices::Translate(key, text);
    // Fitted now: a caption written while the prompt is hidden is never measured.
    if (auto* face = b->GetComponent<ButtonFaceLayout>()) face->Lay();
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, action);
  };
  wire(btnYes, page.yesKey, page.yesText, page.yes);
  wire(btnNo, page.noKey, page.noText, page.no);
}

void RatePopup::ShowLikeQuestion() {
  PutUp({"text_rate_enjoy", "Do you enjoy the game, or do you want more songs?", "text_rate_yes", "Sure <3",
         &RatePopup::ShowLike, "text_rate_no", "Not at all", &RatePopup::NotRate});
}

void RatePopup::ShowLike() {
  PutUp({"text_rate_like", "Would you leave us a review on the store page?", "text_rate_now", "Right now",
         &RatePopup::RateNow, "text_rate_later", "Later", &RatePopup::RemindLater});
  ReShow();
}

void RatePopup::showUnlike() {
  PutUp({"text_rate_dont_like", "Fine, no hard feelings :))", "text_rate_ok", "Ok, sure", &RatePopup::RateNow,
         "text_rate_no_thanks", "No, thanks", &RatePopup::RemindLater});
  ReShow();
}

void RatePopup::RandomShow() {
  const bool rated = engine::Settings::GetInt(kRatedKey, 0) == 1;
  engine::Debug::Log(std::string(" Is rate ") + (rated ? "True" : "False"));
  if (rated) return;
  const int rolls = engine::Settings::GetInt(kRollsKey, 0);
  engine::Settings::SetInt(kRollsKey, rolls + 1);
  engine::SystemRandom draw(kRollSeedBase + rolls);
  if (draw.Next(3) != 0) return;
  ShowLikeQuestion();
  Fit();
  Appear();
}

void RatePopup::Appear() {
  if (!AchievementOverlay::Announcing()) {
    waiting_ = false;
    showPopup();
    return;
  }
  if (waiting_) return;
  waiting_ = true;
  AchievementOverlay::AfterAnnouncements([prompt = Ref<RatePopup>(this)] {
    if (RatePopup* p = prompt.get(); p && p->waiting_) {
      p->waiting_ = false;
      p->Appear();
    }
  });
}

void RatePopup::LateUpdate() {
  Fit();
  // Cards that come while it shows: it steps aside, its page kept, until they go.
  if (!isShow() || !AchievementOverlay::Announcing()) return;
  hidePopup();
  if (GameObject* p = popup.get()) p->SetActive(false);
  Appear();
}

void RatePopup::Fit() {
  const int wide = engine::Screen::width() > engine::Screen::height() ? 1 : 0;
  auto* panel = popup ? dynamic_cast<RectTransform*>(popup->transform()) : nullptr;
  if (!panel || !showPos || !hidePos) return;
  // Smaller, about its foot, where a banner or a window near square leaves
  // the dock too little room under the corner buttons; never so small that
  // its answers are drawn in type a player cannot read.
  constexpr float kLeastScale = 0.6f, kLeastPixels = 8.5f;
  float least = kLeastScale;
  for (const Ref<Button>& answer : {btnYes, btnNo}) {
    Text* caption = answer ? answer->GetComponentInChildren<Text>() : nullptr;
    const float high = caption ? caption->rectTransform()->rect().height : 0;
    if (!caption || caption->fontSize <= 0 || high <= 0 || panel->localScale.x <= 0) continue;
    // Screen pixels a unit of its type takes with the prompt at its full size.
    const float unit = RectGeometry::WorldRect(caption->rectTransform()).height / high / panel->localScale.x;
    if (unit > 0) least = std::max(least, kLeastPixels / (static_cast<float>(caption->fontSize) * unit));
  }
  auto* dock = dynamic_cast<RectTransform*>(panel->parent());
  const float top = dock ? KezGameResult::DockBandTop(dock->rect().height, wide == 1)
                         : KezGameResult::kPromptFoot + KezGameResult::kPromptHeight;
  float scale = std::min(1.0f, std::max((top - KezGameResult::kPromptFoot) / KezGameResult::kPromptHeight, least));
  // Where the band leaves it small, it may stand larger right of the table.
  if (!wide) scale = std::max(scale, BesideTableScale(panel, dock));
  if (scale != panel->localScale.x) panel->localScale = Vector3(scale, scale, 1);
  if (wide == wide_) {
    if (!wide) StandBesideTable(panel, dock, scale);
    return;
  }
  wide_ = wide;
  // On the buttons, under the songs list that ends above it: across a tall
  // window, whose judgement table stands above the songs; in the column of
  // songs and buttons at the right of a wide one, clear of the table.
  const Vector2 anchor = wide ? Vector2(1, 0) : Vector2(0.5f, 0);
  const float x = wide ? KezGameResult::kWideSongsX : 0;
  const Vector2 shownAt(x, KezGameResult::kPromptFoot), hiddenAt(x, -KezGameResult::kPromptHeight - 80);
  for (RectTransform* r : {panel, showPos.get(), hidePos.get()}) {
    r->anchorMin = anchor;
    r->anchorMax = anchor;
    r->pivot = Vector2(0.5f, 0);
  }
  showPos->anchoredPosition = shownAt;
  hidePos->anchoredPosition = hiddenAt;
  panel->anchoredPosition = isShow() ? shownAt : hiddenAt;
  if (!wide) StandBesideTable(panel, dock, scale);
}

namespace {
// The result's table and dock in the world, for a prompt standing beside it.
struct BesideTable {
  KezGameResult* result = nullptr;
  Rect dock, table;
  float perUnit = 0, from = 0;  // units to pixels; where the room right of the table starts
};

std::optional<BesideTable> TableOf(RectTransform* dock, float gapUnits) {
  auto* result = dock ? dock->GetComponentInParent<KezGameResult>(true) : nullptr;
  Text* table = result ? result->txtResult.get() : nullptr;
  const float units = dock ? dock->rect().width : 0;
  if (!table || !table->gameObject()->activeInHierarchy() || units <= 0) return std::nullopt;
  BesideTable b{result, RectGeometry::WorldRect(dock), RectGeometry::WorldRect(table->rectTransform())};
  b.perUnit = b.dock.width / units;
  b.from = b.table.xMax() + gapUnits * b.perUnit;
  return b;
}
}  // namespace

float RatePopup::BesideTableScale(RectTransform* panel, RectTransform* dock) {
  const std::optional<BesideTable> b = TableOf(dock, kBesideGap);
  if (!b) return 0;
  const float gap = kBesideGap * b->perUnit;
  // From the table's right edge to the coin panel or the window's side, and
  // from its foot over the buttons up to the rating's stamp or the count.
  const float from = b->from, foot = b->dock.yMin() + KezGameResult::kPromptFoot * b->perUnit;
  float ceiling = b->table.yMax();
  float to = b->dock.xMax() - gap;
  if (GameObject* coins = b->result->coinRewardInfo.get(); coins && coins->activeInHierarchy())
    if (auto* c = dynamic_cast<RectTransform*>(coins->transform()))
      if (const Rect r = RectGeometry::WorldRect(c); r.yMin() < ceiling && r.yMax() > foot)
        to = std::min(to, r.xMin() - gap);
  KezGameResult* result = b->result;
  std::vector<GameObject*> above{result->groupPerfect.get(), result->groupExcellent.get(), result->groupGreat.get(),
                                 result->groupGood.get(), result->groupShit.get()};
  if (Text* counter = result->accuracyNumberRunning.get()) above.push_back(counter->gameObject());
  for (GameObject* go : above) {
    auto* r = go && go->activeInHierarchy() ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    if (!r) continue;
    if (const Rect box = RectGeometry::WorldRect(r); box.xMax() > from && box.xMin() < to)
      ceiling = std::min(ceiling, box.yMin() - gap);
  }
  const float across = panel->sizeDelta.x * b->perUnit, down = panel->sizeDelta.y * b->perUnit;
  if (across <= 0 || down <= 0) return 0;
  return std::clamp(std::min((to - from) / across, (ceiling - foot) / down), 0.0f, 1.0f);
}

void RatePopup::StandBesideTable(RectTransform* panel, RectTransform* dock, float scale) {
  float x = 0;
  if (const std::optional<BesideTable> b = TableOf(dock, kBesideGap)) {
    const float perUnit = b->perUnit;
    // The prompt's top where it stands, and its half width, in the dock's world.
    const float top = b->dock.yMin() + (KezGameResult::kPromptFoot + KezGameResult::kPromptHeight * scale) * perUnit;
    const float half = panel->sizeDelta.x * scale / 2 * perUnit, centre = b->dock.center().x;
    // Its least readable size may reach it over the table's foot (a window
    // near square, a banner): there it stands right of the table's lines,
    // short of the coin panel, rather than over them.
    if (top > b->table.yMin() && centre - half < b->from) {
      float to = b->dock.xMax() - kBesideGap * perUnit;
      if (GameObject* coins = b->result->coinRewardInfo.get(); coins && coins->activeInHierarchy())
        if (auto* c = dynamic_cast<RectTransform*>(coins->transform()))
          if (const Rect r = RectGeometry::WorldRect(c); top > r.yMin())
            to = std::min(to, r.xMin() - kBesideGap * perUnit);
      const float at = to - b->from >= 2 * half ? b->from + half : (b->from + to) / 2;
      x = (at - centre) / perUnit;
    }
  }
  if (x == showPos->anchoredPosition.x) return;
  showPos->anchoredPosition.x = x;
  hidePos->anchoredPosition.x = x;
  panel->anchoredPosition.x = x;
}

void RatePopup::Hide() {
  waiting_ = false;
  hidePopup();
  if (GameObject* p = popup.get()) p->SetActive(false);
}

void RatePopup::RateNow() {
  Hide();
  HomeServices::OpenAdvertisedLink(GameConfig::GAME_URL());
  // Stored whether or not the page opened: the prompt never comes back.
  engine::Settings::SetInt(kRatedKey, 1);
}

void RatePopup::NotRate() { Hide(); }

// Never quits the game (a later visit may ask again).
void RatePopup::RemindLater() { Hide(); }

void RatePopup::Offer(Transform* over) {
  RatePopup* prompt = current_.get();
  if (!prompt) {
    GameObject* made = Templates::Has(kTemplateName) ? Object::Instantiate(Templates::Get(kTemplateName)) : nullptr;
    if (made) made->name = "RatePrompt";
    if (made && over) made->transform()->SetParent(over, false);
    prompt = made ? made->GetComponent<RatePopup>() : nullptr;
    current_ = prompt;
  }
  if (!prompt) return;
  // The first page is wired before the roll may show it.
  if (!prompt->started_) {
    prompt->init();
    prompt->ShowLikeQuestion();
    prompt->started_ = true;
  }
  prompt->RandomShow();
}

namespace {

// The answers' type, in canvas units; a longer caption is set smaller.
constexpr int kCaptionSize = 30;

void BuildRatePopup(GameObject& root) {
  // Over the screen it stands on, under the loading overlays and the modal
  // popups a result's button may open (the new-version question).
  auto* layer = root.AddComponent<Canvas>();
  layer->overrideSorting = true;
  layer->sortingOrder = 999;
  // Placed for the window's shape by Fit; the two places are only read.
  auto* box = static_cast<RectTransform*>(root.transform());
  const Vector2 corner(0.5f, 0);
  box->anchorMin = box->anchorMax = corner;
  box->sizeDelta = Vector2(380, KezGameResult::kPromptHeight);
  layout::Fill(box, Color(0.14f, 0.1f, 0.26f, 0.97f));
  RectTransform* shown = layout::Box("ShowPos", box, corner, Vector2(0, KezGameResult::kPromptFoot), Vector2(1, 1));
  RectTransform* hidden =
      layout::Box("HidePos", box, corner, Vector2(0, -KezGameResult::kPromptHeight - 80), Vector2(1, 1));
  auto* prompt = root.AddComponent<RatePopup>();
  prompt->popup = &root;
  prompt->showPos = shown;
  prompt->hidePos = hidden;
  prompt->status = layout::CodeLabel(box, "Status", "", 28, Vector2(0.5f, 1), Vector2(0, -68), Vector2(350, 110));
  // The game's button faces; each page's captions are fitted to them.
  auto button = [&](const std::string& name, float x, Color color) {
    const Vector2 size(176, 84);
    RectTransform* r = layout::Box(name, box, Vector2(0.5f, 0), Vector2(x, 62), size);
    DressButton(r->gameObject(), {"", color, std::nullopt, size, ButtonLook::Shape::Wide, kCaptionSize});
    Text* caption = AddLabel(r, "Text", "", kCaptionSize, TextAnchor::MiddleCenter, CaptionColor(color), true);
    caption->horizontalOverflow = HorizontalWrapMode::Overflow;
    if (auto* face = r->gameObject()->GetComponent<ButtonFaceLayout>()) face->label = caption;
    return r->gameObject()->AddComponent<Button>();
  };
  prompt->btnYes = button("btnRateYes", -96, PanelColors::advert);
  prompt->btnNo = button("btnRateNo", 96, PanelColors::replay);
  // Each page's no only hides the prompt: the back key answers it so.
  BackKey::Mark(prompt->btnNo->gameObject());
  box->anchoredPosition = hidden->anchoredPosition;
  root.SetActive(false);
}

}  // namespace

void RatePopup::RegisterTemplate() { Templates::RegisterUI(kTemplateName, BuildRatePopup); }

}  // namespace game
