#include "progression/rewards/AdAccumulateRewardController.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "ui/toolkit/ButtonController.h"

namespace game {

using namespace engine;

namespace {

// Distance from p to the segment a-b.
float AdTickDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const float ex = ax + t * dx - px, ey = ay + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// A round box `side` across: its ring, a filled disc when ticked and the
// tick's stroke drawn up to `drawn` (0 to 1) of its length.
std::shared_ptr<Sprite> AdTickFrame(int side, Color ring, Color disc, float drawn) {
  auto texture = std::make_shared<Texture2D>(side, side);
  const float s = static_cast<float>(side), c = (s - 1) / 2, outer = s / 2 - 1, inner = outer - 5;
  // The tick: down to its elbow, then up to the right (row 0 is the bottom).
  const float ax = 0.27f * s, ay = 0.52f * s, bx = 0.43f * s, by = 0.33f * s, ex = 0.75f * s, ey = 0.70f * s;
  const float first = std::hypot(bx - ax, by - ay), second = std::hypot(ex - bx, ey - by);
  const float reach = drawn * (first + second);
  const float fx = reach < first ? ax + (bx - ax) * reach / first : bx;
  const float fy = reach < first ? ay + (by - ay) * reach / first : by;
  const float along = reach <= first ? 0 : (reach - first) / second;
  const float gx = bx + (ex - bx) * along, gy = by + (ey - by) * along;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float px = static_cast<float>(x), py = static_cast<float>(y);
      const float d = std::hypot(px - c, py - c);
      Color out(0, 0, 0, 0);
      if (d <= inner && drawn > 0) out = disc;
      if (d > inner && d <= outer) out = ring;
      const bool tick = drawn > 0 && (AdTickDistance(px, py, ax, ay, fx, fy) < 3.5f ||
                                      (along > 0 && AdTickDistance(px, py, bx, by, gx, gy) < 3.5f));
      if (tick) out = Color::white();
      texture->SetPixel(x, y, out);
    }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, s, s), Vector2(0.5f, 0.5f), 100.0f, 0, SpriteMeshType::FullRect);
}

// One state's frames on the box: the tick drawing itself, or the empty ring.
ImageAnimate* AdTickAnimation(Transform* box, const std::string& name, bool ticked) {
  constexpr int kSide = 56;
  GameObject* go = GameObject::CreateUI(name, box);
  StretchRect(go);
  auto* image = go->AddComponent<Image>();
  image->raycastTarget = false;
  auto* frames = go->AddComponent<ImageAnimate>();
  if (ticked)
    for (float drawn : {0.25f, 0.5f, 0.75f, 1.0f})
      frames->spriteList.push_back(AdTickFrame(kSide, PanelColors::go, PanelColors::go, drawn));
  else frames->spriteList.push_back(AdTickFrame(kSide, Color(0.75f, 0.72f, 0.85f, 1), Color(0, 0, 0, 0), 0));
  frames->uiImage = image;
  frames->timeChange = 0.06f;
  frames->isLoop = false;
  frames->autoPlay = false;
  image->sprite = frames->spriteList.back();
  return frames;
}

// Heights of the card's rows. The turned screen's card is too short for the
// upright rows: there they sit closer, so OK stays clear of the tally's two lines.
// Upright, the icon, its amount and the tally stand a little higher than the
// middle, the tally's box just its two lines tall, so room stays above OK.
struct AdAccumulateRows {
  float title, checks, progress, icon, description, tally, tallyHeight, closeFromBottom;
};
AdAccumulateRows RowsFor(Vector2 card) {
  if (card.y >= 600) return {card.y / 2 - 90, 130, 60, -34, -114, -174, 60, 64};
  return {card.y / 2 - 80, 135, 72, -10, -90, -148, 60, 58};
}

// Units kept between the card and the banner, or the window's edge.
constexpr float kFitMargin = 12;

void BuildAdAccumulateScreen(GameObject& root, Vector2 card) {
  const AdAccumulateRows rows = RowsFor(card);
  // Under the reward popup, which shows what it grants.
  // Over a play in a wide window the card keeps its type as large as the
  // pause card's, instead of shrinking to the window's height.
  RectTransform* area = RewardReceivedPopup::BuildOverlayCanvas(root, 1090, true);
  auto* popup = root.AddComponent<AdAccumulateRewardPopup>();
  GameObject* panel = GameObject::CreateUI("AdAccumulate", area);
  StretchRect(panel);
  // Its card stands above the advertising banner, shrunk to the room a wide
  // window leaves there; the dim reaches on down under the banner.
  BannerArea::StandAbove(panel, "AdAccumulateDock");
  auto* fit = panel->AddComponent<BannerFitFrame>();
  fit->width = card.x + 2 * kFitMargin;
  fit->height = card.y + 2 * kFitMargin;
  fit->pinned = Vector2(0.5f, 0.5f);
  if (auto* dim = dynamic_cast<RectTransform*>(AddDim(panel, Color(0, 0, 0, 0.6f))->transform()))
    dim->anchorMin = Vector2(0, -1);
  AddCard(panel, {0, 0}, card);
  popup->container = panel;
  Transform* t = panel->transform();
  popup->titleTxt = AddLabel(t, "Title", "", 26, TextAnchor::MiddleCenter, PanelColors::gold, true);
  // Room for its two lines, the second the longer.
  PlaceCentred(popup->titleTxt->gameObject(), {0, rows.title}, {card.x - 40, card.y >= 600 ? 120.0f : 100.0f});
  Image* back = AddPicture(t, "ProgressBack", PanelPictures::Button(440, 28, 14), PanelColors::muted);
  PlaceCentred(back->gameObject(), {0, rows.progress}, {440, 28});
  popup->progressImg = AddPicture(t, "Progress", PanelPictures::Button(440, 28, 14), PanelColors::go);
  popup->progressImg->type = ImageType::Filled;
  // The bar fills from its left end as the adverts are counted (an image's
  // own fill turns about its centre, a wedge across a bar this long).
  popup->progressImg->fillMethod = FillMethod::Horizontal;
  PlaceCentred(popup->progressImg->gameObject(), {0, rows.progress}, {440, 28});
  for (int i = 0; i < 5; ++i) {
    GameObject* box = GameObject::CreateUI("Check" + std::to_string(i), t);
    PlaceCentred(box, {-160.0f + 80.0f * static_cast<float>(i), rows.checks}, {56, 56});
    auto* check = box->AddComponent<CheckBoxAnimation>();
    check->enable = AdTickAnimation(box->transform(), "Ticked", true);
    check->disable = AdTickAnimation(box->transform(), "Empty", false);
    popup->checkBoxAnimations.emplace_back(check);
  }
  popup->rewardIconImg = AddPicture(t, "RewardIcon", nullptr, Color::white());
  PlaceCentred(popup->rewardIconImg->gameObject(), {0, rows.icon}, {110, 110});
  popup->rewardDescriptionTxt = AddLabel(t, "RewardDescription", "", 26, TextAnchor::MiddleCenter, Color::white());
  PlaceCentred(popup->rewardDescriptionTxt->gameObject(), {0, rows.description}, {card.x - 60, 40});
  popup->numRewardRemainTxt = AddLabel(t, "Tally", "", 24, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceCentred(popup->numRewardRemainTxt->gameObject(), {0, rows.tally}, {card.x - 60, rows.tallyHeight});
  GameObject* close = GameObject::CreateUI("btnCloseAdAccumulate", t);
  popup->btnClose = close->AddComponent<Button>();
  close->AddComponent<ButtonController>();
  DressButton(close, {"OK", PanelColors::go, std::nullopt, {220, 84}, ButtonLook::Shape::Wide, 34});
  PlaceCentred(close, {0, -card.y / 2 + rows.closeFromBottom}, {220, 84});
  panel->SetActive(false);
}

}  // namespace

std::shared_ptr<ListRewardData> ListRewardData::Read(const std::string& text) {
  auto doc = Json::Parse(text);
  if (!doc || !doc->IsObject()) return nullptr;
  auto list = CreateInstance<ListRewardData>();
  list->listRewardData = RewardData::ListFromNode((*doc)["listRewardData"]);
  return list;
}

void AdAccumulateRewardController::RegisterTemplates() {
  if (!Templates::Has(kTemplatePath)) {
    Templates::RegisterUI(kTemplatePath, [](GameObject& root) { BuildAdAccumulateScreen(root, {600, 640}); });
    Templates::RegisterUI(kLandscapeTemplatePath, [](GameObject& root) { BuildAdAccumulateScreen(root, {760, 560}); });
  }
  static const bool loader =
      (Resources::RegisterLoader<ListRewardData>({".json"},
                                                 [](const std::string& file) -> std::shared_ptr<ListRewardData> {
                                                   auto text = File::ReadAllText(file);
                                                   auto list = text ? ListRewardData::Read(*text) : nullptr;
                                                   if (!list)
                                                     Debug::LogError("Reward list \"" + file + "\" does not read");
                                                   return list;
                                                 }),
       true);
  (void)loader;
}

void AdAccumulateRewardController::OnInstanceCreated() {
  Singleton<AdAccumulateRewardController>::OnInstanceCreated();
  RegisterTemplates();
  listRewardData = Resources::Load<ListRewardData>(kRewardListPath);
  const DateTime last = PlayerDataStore::GetLastTimeLoginAdAccumulate();
  const DateTime today = GameClock::GetNow().Date();
  if ((today - last).Days() >= 1) {
    PlayerDataStore::SetNumAdAccumulateRewardReceived(0);
    PlayerDataStore::SetNumAdAccumulate(0);
    PlayerDataStore::SetLastTimeLoginAdAccumulate(today);
    Settings::Save();
  }
}

std::shared_ptr<RewardData> AdAccumulateRewardController::NextReward() const {
  if (!listRewardData || listRewardData->listRewardData.empty()) return nullptr;
  const auto& list = listRewardData->listRewardData;
  const int received = std::max(0, PlayerDataStore::GetNumAdAccumulateRewardReceived());
  return list[static_cast<size_t>(received) % list.size()];
}

std::string AdAccumulateRewardController::RewardMark(int index) {
  return "AdAccumulateReward-" + PlayerDataStore::FormatStoredDay(PlayerDataStore::GetLastTimeLoginAdAccumulate()) +
         "-" + std::to_string(index);
}

void AdAccumulateRewardController::OnWatchAd(std::function<void()> onContinue) {
  Ref<AdAccumulateRewardController> self(this);
  auto wrapped = [self, onContinue = std::move(onContinue)] {
    if (onContinue) onContinue();
    if (AdAccumulateRewardController* c = self.get()) c->isShowing = false;
  };
  if (PlayerDataStore::GetNumAdAccumulateRewardReceived() >= GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY) {
    wrapped();
    return;
  }
  const ScreenOrientation o = Screen::orientation();
  const bool landscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  Ref<AdAccumulateRewardPopup>& field = landscape ? landscapePopup : portraitPopup;
  if (!field.get()) {
    GameObject* source = Templates::Get(landscape ? kLandscapeTemplatePath : kTemplatePath);
    GameObject* copy = source ? Object::Instantiate(source) : nullptr;
    if (!copy) {
      wrapped();
      return;
    }
    // Its canvas fitted itself to the screen as it was made: it keeps that
    // place and scale, so its first frame stands where the later ones do.
    Object::DontDestroyOnLoad(copy);
    field = copy->GetComponent<AdAccumulateRewardPopup>();
  }
  if (AdAccumulateRewardPopup* popup = field.get()) popup->Show(std::move(wrapped));
  isShowing = true;
}

void AdAccumulateRewardController::CountNumberTimeWatchAd() {
  const int counted =
      std::clamp(PlayerDataStore::GetNumAdAccumulate() + 1, 0, GameConfig::NUM_AD_ACCUMULATE_PER_REWARD);
  PlayerDataStore::SetNumAdAccumulate(counted);
  Settings::Save();
}

void AdAccumulateRewardController::Hide() {
  for (Ref<AdAccumulateRewardPopup>* p : {&portraitPopup, &landscapePopup})
    if (AdAccumulateRewardPopup* popup = p->get())
      if (GameObject* c = popup->container.get()) c->SetActive(false);
  isShowing = false;
}

}  // namespace game
