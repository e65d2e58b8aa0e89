#include "ui/settings/SettingsScreen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/skins/ImageAnimate.h"
#include "core/music/DelayScreenScenes.h"
#include "core/play/scene/CardFollowsRect.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "misc/ads/BannerArea.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/CheckBoxAnimation.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

namespace {

using layout::Box;
using layout::Fill;
using layout::Label;
using Handler = void (SettingController::*)();

constexpr float kColumnWidth = 330;
constexpr float kRowHeight = 50;
constexpr float kRowStep = 56;
// A stepper's row in a tall window: its caption has the least room beside
// the arrows, and its two lines keep clear of the row's top and foot.
constexpr float kStepperRowGrowth = 16;
constexpr float kCaptionInset = 12;  // a half button's caption from each of its ends
// A row's caption from its left end, and the room its controls take at the
// right: a check box, the flip button, a stepper's arrows, the output buttons.
constexpr float kCaptionLeft = 10;
constexpr float kCheckBoxRoom = 62;
constexpr float kFlipRoom = 112;
constexpr float kArrowsRoom = 179;
constexpr float kOutputRoom = 238;
const Color kValueColor(1, 0.9f, 0.45f, 1);

// A picture of the screen's folder; none when the assets lack it (plain fills then).
std::shared_ptr<Sprite> Picture(const std::string& name) { return Resources::Load<Sprite>("ui/settings/" + name); }

// The frames of a four-frame strip, left to right.
std::vector<std::shared_ptr<Sprite>> Strip(const std::string& name) {
  std::vector<std::shared_ptr<Sprite>> frames;
  auto texture = Resources::Load<Texture2D>("ui/settings/" + name);
  if (!texture) return frames;
  const float side = static_cast<float>(texture->height());
  for (int f = 0; f < 4; ++f)
    frames.push_back(
        Sprite::Create(texture, Rect(side * static_cast<float>(f), 0, side, side), Vector2(0.5f, 0.5f), 100.0f));
  return frames;
}

// The panel's, rows' and buttons' cards, in their pictures' colours: drawn at
// the size each stands at, where the small pictures blown up onto them showed
// their steps and squashed a square button's corners.
struct PlateCard {
  const char* picture;
  int radius;
  Color32 fill, rim;
};
constexpr PlateCard kPlateCards[] = {
    {"panel", 36, Color32(24, 22, 48, 245), Color32(120, 110, 220, 255)},
    {"row", 16, Color32(44, 40, 80, 255), Color32(70, 64, 120, 255)},
    {"button", 18, Color32(80, 96, 220, 255), Color32(160, 170, 255, 255)},
};

Image* Plate(RectTransform* r, const std::string& picture, Color fallback) {
  Image* image = Fill(r, fallback);
  for (const PlateCard& card : kPlateCards) {
    if (picture != card.picture || !Picture(picture)) continue;
    image->color = Color(1, 1, 1, 1);
    auto* follow = r->gameObject()->AddComponent<CardFollowsRect>();
    follow->radius = card.radius;
    follow->fill = card.fill.ToColor();
    follow->rim = card.rim.ToColor();
    return image;
  }
  if (auto sprite = Picture(picture)) {
    image->sprite = sprite;
    image->color = Color(1, 1, 1, 1);
  }
  return image;
}

Button* Clickable(RectTransform* r, SettingController* s, Handler handler, const std::string& name) {
  auto* b = r->gameObject()->AddComponent<Button>();
  b->onClick.AddPersistentListener(s, handler, name);
  // The panel's buttons click like every other of the game's.
  r->gameObject()->AddComponent<ButtonController>();
  return b;
}

class Builder {
 public:
  Builder(SettingController* s, Transform* panel) : s_(s), panel_(panel) {}

  // A row's plate in a column (0 left, 1 right) at a row number.
  RectTransform* Row(const std::string& name, int column, int row, const std::string& caption,
                     Transform* parent = nullptr) {
    const float x = column == 0 ? -kColumnWidth / 2 - 8 : kColumnWidth / 2 + 8;
    const float y = -120.0f - kRowStep * static_cast<float>(row) - (column == 0 ? 0 : rightGrowth_);
    RectTransform* r =
        Box(name, parent ? parent : panel_, Vector2(0.5f, 1), Vector2(x, y), Vector2(kColumnWidth, kRowHeight));
    Plate(r, "row", Color(0.17f, 0.16f, 0.31f, 1));
    TextTranslatorUI::AddTo(Label(r, "caption", caption, 20, Vector2(0, 0.5f), Vector2(100, 0),
                                  Vector2(190, kRowHeight), TextAnchor::MiddleLeft));
    CaptionRoom(r, kCheckBoxRoom);
    return r;
  }

  // The caption spans its row up to the room its controls take, as wide and
  // as tall as the row stands in each layout, so it wraps only when it must.
  static void CaptionRoom(RectTransform* row, float controls) {
    auto* caption = dynamic_cast<RectTransform*>(row->Find("caption"));
    if (!caption) return;
    caption->anchorMin = Vector2(0, 0);
    caption->anchorMax = Vector2(1, 1);
    caption->pivot = Vector2(0.5f, 0.5f);
    caption->sizeDelta = Vector2(-(kCaptionLeft + controls), 0);
    caption->anchoredPosition = Vector2((kCaptionLeft - controls) / 2, 0);
  }

  // A right column's row taller by a stepper's growth, the rows under it lower.
  void Grow(RectTransform* row) {
    row->sizeDelta.y += kStepperRowGrowth;
    row->anchoredPosition.y -= kStepperRowGrowth / 2;
    rightGrowth_ += kStepperRowGrowth;
  }

  // A check box at the right of its row; the box flips its look, the handler the setting.
  CheckBoxAnimation* CheckBox(RectTransform* row, Handler handler, const std::string& handlerName) {
    RectTransform* r = Box("CheckBox", row, Vector2(1, 0.5f), Vector2(-32, 0), Vector2(44, 44));
    auto* box = r->gameObject()->AddComponent<CheckBoxAnimation>();
    box->enable = Frames("enable", r, "checkOn", Color(0.35f, 0.9f, 0.55f, 1));
    box->disable = Frames("disable", r, "checkOff", Color(0.4f, 0.4f, 0.45f, 1));
    Fill(r, Color(0, 0, 0, 0));
    auto* b = r->gameObject()->AddComponent<Button>();
    b->onClick.AddPersistentListener(box, &CheckBoxAnimation::Toggle, "Toggle");
    if (handler) b->onClick.AddPersistentListener(s_, handler, handlerName);
    r->gameObject()->AddComponent<ButtonController>();
    return box;
  }

  // Two arrows around a value label at the right of the row.
  Text* Stepper(RectTransform* row, Handler previous, const std::string& previousName, Handler next,
                const std::string& nextName) {
    CaptionBeforeArrows(row);
    Grow(row);
    // The value's longest words ("Medium", "English") keep a gap to both arrows.
    Arrow(row, "btnPrevious", Vector2(-154, 0), true, previous, previousName);
    Arrow(row, "btnNext", Vector2(-22, 0), false, next, nextName);
    Text* value = Label(row, "value", "", 18, Vector2(1, 0.5f), Vector2(-88, 0), Vector2(96, kRowHeight));
    value->color = kValueColor;
    InScriptTextTranslatorUI::AddTo(value);
    return value;
  }

  // The caption ends a gap before the left arrow, so a long one wraps
  // instead of running into it.
  static void CaptionBeforeArrows(RectTransform* row) { CaptionRoom(row, kArrowsRoom); }

  void Arrow(RectTransform* row, const std::string& name, Vector2 at, bool left, Handler handler,
             const std::string& handlerName) {
    RectTransform* r = Box(name, row, Vector2(1, 0.5f), at, Vector2(36, 40));
    Plate(r, "arrow", Color(0.35f, 0.4f, 0.8f, 1));
    if (left) r->localScale = Vector3(-1, 1, 1);
    Clickable(r, s_, handler, handlerName);
  }

  // Half a row's width: `half` 0 the left, 1 the right.
  void HalfAction(const std::string& name, int row, int half, const std::string& caption, Handler handler,
                  const std::string& handlerName) {
    const float width = (kColumnWidth - 8) / 2;
    const float x = kColumnWidth / 2 + 8 + (half == 0 ? -1.0f : 1.0f) * (width / 2 + 4);
    RectTransform* r = Box(name, panel_, Vector2(0.5f, 1), Vector2(x, -120.0f - kRowStep * row - rightGrowth_),
                           Vector2(width, kRowHeight));
    Plate(r, "button", Color(0.3f, 0.38f, 0.85f, 1));
    // A longer word of another language is set smaller, clear of the button's rounded ends.
    Text* label = Label(r, "caption", caption, 20, Vector2(0.5f, 0.5f), Vector2(0, 0),
                        Vector2(width - 2 * kCaptionInset, kRowHeight));
    TextTranslatorUI::AddTo(label);
    label->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 17;
    Clickable(r, s_, handler, handlerName);
  }

  // A wide button filling its row.
  void Action(const std::string& name, int row, const std::string& caption, Handler handler,
              const std::string& handlerName) {
    RectTransform* r =
        Box(name, panel_, Vector2(0.5f, 1), Vector2(kColumnWidth / 2 + 8, -120.0f - kRowStep * row - rightGrowth_),
            Vector2(kColumnWidth, kRowHeight));
    Plate(r, "button", Color(0.3f, 0.38f, 0.85f, 1));
    TextTranslatorUI::AddTo(
        Label(r, "caption", caption, 21, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kColumnWidth, kRowHeight)));
    Clickable(r, s_, handler, handlerName);
  }

 private:
  ImageAnimate* Frames(const std::string& name, RectTransform* parent, const std::string& strip, Color fallback) {
    RectTransform* r = Box(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(44, 44));
    auto* image = Fill(r, fallback);
    auto* frames = r->gameObject()->AddComponent<ImageAnimate>();
    frames->spriteList = Strip(strip);
    frames->uiImage = image;
    frames->timeChange = 0.05f;
    frames->isLoop = false;
    frames->autoPlay = false;
    if (!frames->spriteList.empty()) {
      image->sprite = frames->spriteList.back();
      image->color = Color(1, 1, 1, 1);
    }
    return frames;
  }

  SettingController* s_;
  Transform* panel_;
  float rightGrowth_ = 0;  // how much lower the right column's next row stands
};

struct SwitchRow {
  const char* name;
  const char* caption;
  Handler handler;
  const char* handlerName;
};

#define RB_SWITCH(obj, caption, method) \
  { obj, caption, &SettingController::method, #method }
const SwitchRow kSwitchRows[SettingController::kSwitches] = {
    RB_SWITCH("settingSFX", "Sound effects", OnSfxClick),
    RB_SWITCH("settingMusic", "Music", OnBgMusicClick),
    RB_SWITCH("settingVibration", "Vibration", OnVibrationClick),
    RB_SWITCH("settingOpponentNote", "Opponent notes", OnDisPlayOpNoteClick),
    RB_SWITCH("settingShowRating", "Show rating", OnShowRatingClick),
    RB_SWITCH("settingShowCombo", "Show combo", OnShowComboClick),
    RB_SWITCH("settingShowNoteSplash", "Note splash", OnShowNoteSplashClick),
    RB_SWITCH("settingShowFlashLight", "Flashing lights", OnShowFlashLightClick),
    RB_SWITCH("settingShowCameraEffect", "Camera effects", OnShowCameraEffectClick),
    RB_SWITCH("settingShowFPS", "Show FPS", OnShowFPSClick),
    RB_SWITCH("settingShowSongLength", "Song length", OnShowSongLengthClick),
    RB_SWITCH("settingShowHUD", "Show HUD", OnShowHUDClick),
    RB_SWITCH("settingGunSFX", "Gun sounds", OnGunSFXClick),
    RB_SWITCH("settingCombineNote", "Combine notes", OnCombineNoteClick),
    RB_SWITCH("settingTapAreaTransparent", "Clear tap areas", OnTapAreaTransparentClick),
    RB_SWITCH("settingMultiNoteHitEffect", "Multi-note effect", OnMultiNoteHitEffectClick),
    RB_SWITCH("settingTouchEffectRepeating", "Repeat touch effect", OnTouchEffectRepeatingClick),
};
#undef RB_SWITCH

// A wide window's 1280 x 720 canvas: the panel fills it and its rows stand
// in four columns of ten rows at most, the switches in two narrower ones on
// the left, as far apart as the rows are and clear of the panel's rim on both
// sides; the rows taller than a tall window's, so a two-line caption has room.
constexpr float kWideSwitchWidth = 260;
constexpr float kWidePanelWidth = 1256;
constexpr float kWidePanelHeight = 700;
// The room the panel keeps with no banner in a 16:9 window: 5 units over and under it.
constexpr float kBareFrame = 10;
constexpr float kWidePanelFrame = kWidePanelHeight + kBareFrame;
constexpr float kWideColumns[] = {-472, -204, 99, 437};
constexpr float kWideFirstRow = -103;
constexpr float kWideRowStep = 60;
constexpr float kWideRowHeight = 54;

std::vector<WideSpot> WidePlaces() {
  std::vector<WideSpot> places{
      {"ScrollView/Content", {0, 0}, {kWidePanelWidth, kWidePanelHeight}},
      {"ScrollView/Content/title", {0, -40}},
      {"ScrollView/Content/btnClose", {-56, -40}},
      {"ScrollView/Content/btnCredits", {80, -40}},
      // Under the switches, whose columns end higher than the others.
      {"ScrollView/Content/txtVersion", {-344, 30}},
  };
  auto at = [&](const std::string& name, int column, int row, float width = kColumnWidth, float dx = 0) {
    places.push_back({"ScrollView/Content/" + name,
                      {kWideColumns[column] + dx, kWideFirstRow - kWideRowStep * static_cast<float>(row)},
                      {width, kWideRowHeight}});
  };
  constexpr int kFirstColumn = (SettingController::kSwitches + 1) / 2;
  for (int i = 0; i < SettingController::kSwitches; ++i)
    at(kSwitchRows[i].name, i < kFirstColumn ? 0 : 1, i < kFirstColumn ? i : i - kFirstColumn, kWideSwitchWidth);
  // The developers' first row under the shorter switch column.
  at("DebugPanel/settingEnableRemoteConfig", 1, SettingController::kSwitches - kFirstColumn, kWideSwitchWidth);
  int row = 0;
  // The song's own zoom, shown in a play only, last in its column: no gap elsewhere.
  for (const char* name : {"settingNoteDirection", "Language", "Server", "FPS", "Quality", "TapAreaPosition",
                           "btnCustomTapArea", "Sensitivity", "Volume", "CurrentMapZoom"})
    at(name, 2, row++);
  row = 0;
  at("OutputDevice", 3, row++);
  at("NoteDelay", 3, row++);
  const float halfWidth = (kColumnWidth - 8) / 2;
  const float half = halfWidth / 2 + 4;
  at("btnMusicDelay", 3, row, halfWidth, -half);
  at("btnAdjustLatency", 3, row++, halfWidth, half);
  for (const char* name : {"CommonMapZoom", "btnClearCachedData", "btnClearData", "btnRestart",
                           "DebugPanel/settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA",
                           "DebugPanel/settingEnableRemoteConfig_CHARACTER_CLOUD_URL", "DebugPanel/debugSongDataUrl"})
    at(name, 3, row++);
  return places;
}

// A window near square: a canvas of this reference, the panel as tall as
// the window, and the rows in three columns of the tall layout's width,
// taller than there so a two-line caption has room; the switches fill the
// first column and start the second, the version line under the first, the
// developers' rows at the third's end.
constexpr Vector2 kSquareReference(1080, 910);
constexpr float kSquarePanelWidth = 1060;
constexpr float kSquarePanelHeight = 890;  // at the reference: 10 units short of it at each end
constexpr float kSquareColumns[] = {-344, 0, 344};
constexpr float kSquareFirstRow = -104;
constexpr float kSquareRowStep = 62;
constexpr float kSquareRowHeight = 54;

std::vector<std::pair<std::string, ShapeRects::Place>> NearSquarePlaces() {
  using Place = ShapeRects::Place;
  std::vector<std::pair<std::string, Place>> places{
      // On the banner's dock, whose foot stands a bare strip over the window's with no banner on show.
      {"ScrollView",
       Place{.at = {0, -BannerArea::kBareStrip / 2},
             .size = Vector2(kSquarePanelWidth, kSquarePanelHeight - kSquareReference.y + BannerArea::kBareStrip),
             .anchorMin = Vector2(0.5f, 0),
             .anchorMax = Vector2(0.5f, 1)}},
      {"ScrollView/Content", Place{.at = {0, 0},
                                   .size = Vector2(kSquarePanelWidth, 0),
                                   .anchorMin = Vector2(0.5f, 0),
                                   .anchorMax = Vector2(0.5f, 1)}},
      {"ScrollView/Content/title", Place{.at = {0, -42}}},
      {"ScrollView/Content/btnClose", Place{.at = {-56, -42}}},
      {"ScrollView/Content/btnCredits", Place{.at = {80, -42}}},
      {"ScrollView/Content/txtVersion", Place{.at = {kSquareColumns[0], 24}}},
  };
  // Each row stands at its share of the panel's height from the top: a
  // window taller than the reference spaces the rows out.
  auto at = [&](const std::string& name, int column, int row, float width = kColumnWidth, float dx = 0) {
    const float fromTop = -kSquareFirstRow + kSquareRowStep * static_cast<float>(row);
    const Vector2 anchor(0.5f, 1 - fromTop / kSquarePanelHeight);
    places.push_back({"ScrollView/Content/" + name, Place{.at = {kSquareColumns[column] + dx, 0},
                                                          .size = Vector2(width, kSquareRowHeight),
                                                          .anchorMin = anchor,
                                                          .anchorMax = anchor}});
  };
  constexpr int kFirstColumn = 12;
  for (int i = 0; i < SettingController::kSwitches; ++i)
    at(kSwitchRows[i].name, i < kFirstColumn ? 0 : 1, i < kFirstColumn ? i : i - kFirstColumn);
  int row = SettingController::kSwitches - kFirstColumn;
  for (const char* name : {"settingNoteDirection", "Language", "Server", "FPS", "Quality", "TapAreaPosition",
                           "btnCustomTapArea", "Sensitivity"})
    at(name, 1, row++);
  row = 0;
  at("Volume", 2, row++);
  at("OutputDevice", 2, row++);
  at("NoteDelay", 2, row++);
  const float half = (kColumnWidth - 8) / 2;
  at("btnMusicDelay", 2, row, half, -(half / 2 + 4));
  at("btnAdjustLatency", 2, row++, half, half / 2 + 4);
  // The song's own zoom, shown in a play only, after the actions: no gap among them.
  for (const char* name :
       {"CommonMapZoom", "btnClearCachedData", "btnClearData", "btnRestart", "CurrentMapZoom",
        "DebugPanel/settingEnableRemoteConfig", "DebugPanel/settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA",
        "DebugPanel/settingEnableRemoteConfig_CHARACTER_CLOUD_URL", "DebugPanel/debugSongDataUrl"})
    at(name, 2, row++);
  return places;
}

// The delay tests' widgets stand above the advertising banner: in a wide
// window the 440 units their column needs are scaled down whole to the room
// a banner leaves, so TAP and Close take their taps there.
Transform* AboveBanner(Transform* area) {
  GameObject* panel = GameObject::CreateUI("Panel", area);
  auto* rect = static_cast<RectTransform*>(panel->transform());
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 1);
  rect->sizeDelta = Vector2(0, 0);
  BannerArea::StandAboveFitted(panel, "PanelDock", 440, {0.5f, 0.5f});
  return rect;
}

void BuildPanel(GameObject& root) {
  // The canvas is a child: the screen's root stays a plain object that the
  // opener shows and hides.
  auto* s = root.AddComponent<SettingController>();
  GameObject* canvas = GameObject::CreateUI("Canvas", root.transform());
  canvas->AddComponent<Canvas>()->sortingOrder = SettingsScreen::kSortingOrder;
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* area = FitCanvasToScreen(canvas);

  // The dim cover keeps touches off what lies below: it takes them and does nothing.
  RectTransform* cover = Box("cover", area, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  cover->anchorMin = Vector2(0, 0);
  cover->anchorMax = Vector2(1, 1);
  Fill(cover, Color(0, 0, 0, 0.65f))->raycastTarget = true;

  // From 20 units under the top to 20 over the foot, the rows scrolling in
  // it: above the advertising banner the panel ends higher. It stands on the
  // banner's dock, whose foot is a bare strip over the window's with none.
  RectTransform* view = Box("ScrollView", area, Vector2(0.5f, 0.5f), Vector2(0, -BannerArea::kBareStrip / 2),
                            Vector2(700, -40 + BannerArea::kBareStrip));
  view->anchorMin = Vector2(0.5f, 0);
  view->anchorMax = Vector2(0.5f, 1);
  // In a wide window the panel's 700 units scale down whole to the room a banner leaves.
  BannerFitFrame* fit = BannerArea::StandAboveFitted(view->gameObject(), "PanelDock", kWidePanelFrame, {0.5f, 0.5f});
  // Near square too, whose canvas is taller: its rows are spaced for that
  // whole height, and a banner drawing them together would lay them over the
  // X and over each other.
  fit->screenLess = kBareFrame;
  Plate(view, "panel", Color(0.1f, 0.09f, 0.2f, 0.96f));
  RectTransform* content = Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(700, 1240));
  content->pivot = Vector2(0.5f, 1);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  s->scrollRect = scroll;

  TextTranslatorUI::AddTo(Label(content, "title", "SETTINGS", 34, Vector2(0.5f, 1), Vector2(0, -50), Vector2(400, 60)));
  RectTransform* close = Box("btnClose", content, Vector2(1, 1), Vector2(-56, -50), Vector2(64, 64));
  Plate(close, "button", Color(0.75f, 0.25f, 0.3f, 1));
  Label(close, "caption", "X", 28, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(64, 64));
  Clickable(close, s, &SettingController::OnClickClose, "OnClickClose");
  RectTransform* credits = Box("btnCredits", content, Vector2(0, 1), Vector2(80, -50), Vector2(120, 56));
  Plate(credits, "button", Color(0.3f, 0.38f, 0.85f, 1));
  TextTranslatorUI::AddTo(
      Label(credits, "caption", "Credits", 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 56)));
  Clickable(credits, s, &SettingController::OnShowCredits, "OnShowCredits");

  Builder b(s, content);
  for (int i = 0; i < SettingController::kSwitches; ++i) {
    const SwitchRow& row = kSwitchRows[i];
    RectTransform* r = b.Row(row.name, 0, i, row.caption);
    s->switches[static_cast<size_t>(i)] = b.CheckBox(r, row.handler, row.handlerName);
  }
  RectTransform* direction = b.Row("settingNoteDirection", 0, SettingController::kSwitches, "Note direction");
  Builder::CaptionRoom(direction, kFlipRoom);
  RectTransform* flip = Box("btnFlip", direction, Vector2(1, 0.5f), Vector2(-56, 0), Vector2(96, 40));
  Plate(flip, "button", Color(0.3f, 0.38f, 0.85f, 1));
  TextTranslatorUI::AddTo(Label(flip, "caption", "Flip", 18, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(96, 40)));
  Clickable(flip, s, &SettingController::OnNoteDirectionClick, "OnNoteDirectionClick");

  int row = 0;
  RectTransform* languageRow = b.Row("Language", 1, row++, "Language");
  s->txtLanguageSetting = b.Stepper(languageRow, &SettingController::OnPreviousLanguageIndex, "OnPreviousLanguageIndex",
                                    &SettingController::OnNextLanguageIndex, "OnNextLanguageIndex");
  // The language's name between the arrows opens the list of every language.
  RectTransform* list = Box("btnLanguageList", languageRow, Vector2(1, 0.5f), Vector2(-87, 0), Vector2(86, kRowHeight));
  Fill(list, Color(0, 0, 0, 0));
  Clickable(list, s, &SettingController::OnShowLanguageList, "OnShowLanguageList");
  s->txtServerSetting = b.Stepper(b.Row("Server", 1, row++, "Server"), &SettingController::OnPreviousServer,
                                  "OnPreviousServer", &SettingController::OnNextServer, "OnNextServer");
  s->txtFPSSetting = b.Stepper(b.Row("FPS", 1, row++, "Frame rate"), &SettingController::OnDecreaseFPS, "OnDecreaseFPS",
                               &SettingController::OnIncreaseFPS, "OnIncreaseFPS");
  s->txtQualitySetting = b.Stepper(b.Row("Quality", 1, row++, "Quality"), &SettingController::OnMinusQuality,
                                   "OnMinusQuality", &SettingController::OnAddQuality, "OnAddQuality");
  RectTransform* tapRow = b.Row("TapAreaPosition", 1, row++, "Tap area");
  s->txtTapAreaPositionSetting = b.Stepper(tapRow, &SettingController::OnMinusTapAreaPosition, "OnMinusTapAreaPosition",
                                           &SettingController::OnAddTapAreaPosition, "OnAddTapAreaPosition");
  b.Action("btnCustomTapArea", row++, "Custom tap area", &SettingController::OnShowCustomTapAreaPositionScreen,
           "OnShowCustomTapAreaPositionScreen");
  s->txtBouncewayPlayerSensitivity =
      b.Stepper(b.Row("Sensitivity", 1, row++, "Lane-hop sensitivity"),
                &SettingController::OnMinusBouncewayPlayerSensitivity, "OnMinusBouncewayPlayerSensitivity",
                &SettingController::OnAddBouncewayePlayerSensitivity, "OnAddBouncewayePlayerSensitivity");

  RectTransform* volume = b.Row("Volume", 1, row++, "Volume");
  Builder::CaptionBeforeArrows(volume);
  b.Grow(volume);
  b.Arrow(volume, "btnPrevious", Vector2(-154, 0), true, &SettingController::OnDecreaseVolume, "OnDecreaseVolume");
  b.Arrow(volume, "btnNext", Vector2(-22, 0), false, &SettingController::OnIncreaseVolume, "OnIncreaseVolume");
  for (int i = 0; i < 10; ++i) {
    RectTransform* bar = Box("bar" + std::to_string(i), volume, Vector2(1, 0.5f),
                             Vector2(-122.0f + 7.0f * static_cast<float>(i), -10.0f + 2.0f * static_cast<float>(i)),
                             Vector2(5, 8.0f + 4.0f * static_cast<float>(i)));
    Fill(bar, kValueColor);
    s->volumeIcons.emplace_back(bar->gameObject());
  }

  RectTransform* device = b.Row("OutputDevice", 1, row++, "Output");
  Builder::CaptionRoom(device, kOutputRoom);
  auto deviceButton = [&](const std::string& name, const std::string& caption, float x, Handler h,
                          const std::string& hn) {
    RectTransform* r = Box(name, device, Vector2(1, 0.5f), Vector2(x, 0), Vector2(104, 40));
    // A button's face like the other controls'; the chosen device's is lit.
    // Its caption as large as the steppers' values, so a window near square still reads it.
    Image* image = Fill(r, Color(1, 1, 1, 1));
    image->sprite = PanelPictures::Button(104, 40, 14);
    Text* t = Label(r, "caption", caption, 18, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(104, 40));
    t->color = Color(0.1f, 0.1f, 0.2f, 1);
    TextTranslatorUI::AddTo(t);
    Clickable(r, s, h, hn);
    return image;
  };
  // The right one keeps clear of the row's end, as far as from its neighbour.
  s->buttonInternalSpeaker =
      deviceButton("btnSpeaker", "Speaker", -178, &SettingController::OnSelectInternalDeviceSpeakerSetting,
                   "OnSelectInternalDeviceSpeakerSetting");
  s->buttonHeadphones =
      deviceButton("btnHeadphones", "Bluetooth", -66, &SettingController::OnSelectBluetoothDeviceSpeakerSetting,
                   "OnSelectBluetoothDeviceSpeakerSetting");
  s->txtDelayTime = b.Stepper(b.Row("NoteDelay", 1, row++, "Note delay"), &SettingController::OnMinusDelayTime,
                              "OnMinusDelayTime", &SettingController::OnAddDelayTime, "OnAddDelayTime");
  b.HalfAction("btnMusicDelay", row, 0, "Tap test", &SettingController::OnShowMusicDelayScreen,
               "OnShowMusicDelayScreen");
  b.HalfAction("btnAdjustLatency", row++, 1, "Listen test", &SettingController::OnShowAdjustLatencyScreen,
               "OnShowAdjustLatencyScreen");
  s->txtCommonMapZoomSetting =
      b.Stepper(b.Row("CommonMapZoom", 1, row++, "Map zoom"), &SettingController::OnPreviousCommonMapZoom,
                "OnPreviousCommonMapZoom", &SettingController::OnNextCommonMapZoom, "OnNextCommonMapZoom");
  b.Action("btnClearCachedData", row++, "Clear cached data", &SettingController::OClearCachedDataButtonClicked,
           "OClearCachedDataButtonClicked");
  b.Action("btnClearData", row++, "Clear all data", &SettingController::OnClearData, "OnClearData");
  b.Action("btnRestart", row++, "Restart", &SettingController::OnRestartApp, "OnRestartApp");
  // The song's own zoom, shown in a play only, after the actions: no gap among them.
  s->txtCurrentMapZoomSetting =
      b.Stepper(b.Row("CurrentMapZoom", 1, row++, "Song zoom"), &SettingController::OnPreviousCurrentMapZoom,
                "OnPreviousCurrentMapZoom", &SettingController::OnNextCurrentMapZoom, "OnNextCurrentMapZoom");

  // The developers' switch: five taps on the version line.
  // The version the HUD and the support screen show too. Under the switches,
  // whose column ends higher than the right one with its developers' rows.
  Text* version = Label(content, "txtVersion", "Version " + GameConfig::GAME_VERSION_STR, 18, Vector2(0.5f, 0),
                        Vector2(-kColumnWidth / 2 - 8, 40), Vector2(300, 40));
  version->color = Color(0.7f, 0.7f, 0.8f, 1);
  InScriptTextTranslatorUI::AddTo(version);
  Clickable(static_cast<RectTransform*>(version->transform()), s, &SettingController::OnClickEnableDebugMode,
            "OnClickEnableDebugMode");

  GameObject* debug = GameObject::CreateUI("DebugPanel", content);
  auto* debugRect = static_cast<RectTransform*>(debug->transform());
  debugRect->anchorMin = Vector2(0, 0);
  debugRect->anchorMax = Vector2(1, 1);
  debugRect->sizeDelta = Vector2(0, 0);
  s->debugGameObject = debug;
  // Shown by the panel's start in debug mode only: not for its first frame either.
  debug->SetActive(false);
  s->settingEnableRemoteConfig =
      b.CheckBox(b.Row("settingEnableRemoteConfig", 1, row++, "Remote config", debug->transform()),
                 &SettingController::ToogleEnableRemoteConfig, "ToogleEnableRemoteConfig");
  s->settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA = b.CheckBox(
      b.Row("settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", 1, row++, "Remote song data", debug->transform()),
      &SettingController::ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA,
      "ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA");
  s->settingEnableRemoteConfig_CHARACTER_CLOUD_URL = b.CheckBox(
      b.Row("settingEnableRemoteConfig_CHARACTER_CLOUD_URL", 1, row++, "Remote characters", debug->transform()),
      &SettingController::ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL, "ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL");
  RectTransform* urlRow = b.Row("debugSongDataUrl", 1, row++, "", debug->transform());
  auto* field = urlRow->gameObject()->AddComponent<InputField>();
  field->textComponent = Label(urlRow, "text", "", 16, Vector2(0.5f, 0.5f), Vector2(0, 0),
                               Vector2(kColumnWidth - 20, kRowHeight), TextAnchor::MiddleLeft);
  InScriptTextTranslatorUI::AddTo(field->textComponent.get());
  Text* hint = Label(urlRow, "placeholder", "Song data address", 16, Vector2(0.5f, 0.5f), Vector2(0, 0),
                     Vector2(kColumnWidth - 20, kRowHeight), TextAnchor::MiddleLeft);
  hint->color = Color(0.6f, 0.6f, 0.7f, 1);
  TextTranslatorUI::AddTo(hint);
  field->placeholder = hint;
  field->onEndEdit.AddPersistentListener(s, &SettingController::OnSongDataUrlChanged, "OnSongDataUrlChanged");
  s->debugSongDataUrl = field;

  // A wide window turns the canvas and lays the rows out for it; one near
  // square takes a reference and a layout of its own where they draw the
  // type larger.
  canvas->AddComponent<ReferenceFollowsAspect>()->nearSquare = kSquareReference;
  auto* shapes = fit->gameObject()->AddComponent<ShapeRects>();
  shapes->Add("ScrollView", ShapeRects::Place{.at = {0, 0},
                                              .size = Vector2(kWidePanelWidth, kWidePanelHeight),
                                              .anchorMin = Vector2(0.5f, 0.5f),
                                              .anchorMax = Vector2(0.5f, 0.5f)});
  shapes->Add(WidePlaces());
  for (const auto& [path, place] : NearSquarePlaces()) shapes->AddNearSquare(path, place);

  // The two delay panels, hidden over the screen until their entries open them.
  GameObject* delay =
      DelayScreenScenes::BuildOver(root.transform(), false, SettingsScreen::kSortingOrder + 10, AboveBanner);
  delay->SetActive(false);
  s->musicDelayPanel = delay;
  GameObject* latency =
      DelayScreenScenes::BuildOver(root.transform(), true, SettingsScreen::kSortingOrder + 10, AboveBanner);
  latency->SetActive(false);
  s->adjustLatencyPanel = latency;
  Transform* creditsArea = nullptr;
  GameObject* roll = CreditsScene::BuildOver(root.transform(), SettingsScreen::kSortingOrder + 10, &creditsArea);
  // As large as the game's other BACK corners, its caption as large as theirs, above the roll's title.
  RectTransform* back = Box("btnBack", creditsArea, Vector2(0, 1), Vector2(96, -50), Vector2(160, 68));
  Plate(back, "button", Color(0.55f, 0.3f, 0.78f, 1));
  TextTranslatorUI::AddTo(Label(back, "caption", "BACK", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(160, 68)));
  Clickable(back, s, &SettingController::OnHideCredits, "OnHideCredits");
  roll->SetActive(false);
  s->creditsPanel = roll;
}

Ref<SettingController>& OpenPanel() {
  static Ref<SettingController> panel;
  return panel;
}

}  // namespace

void SettingsScreen::Register() {
  Templates::Register(kTemplateName, BuildPanel);
  SceneManager::Register(kSceneName, [] {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    Open();
  });
}

SettingController* SettingsScreen::Open() {
  Ref<SettingController>& panel = OpenPanel();
  if (panel == nullptr) {
    if (!Templates::Has(kTemplateName)) return nullptr;
    GameObject* copy = Object::Instantiate(Templates::Get(kTemplateName));
    panel = copy->GetComponent<SettingController>();
    if (panel == nullptr) return nullptr;
  }
  panel->gameObject()->SetActive(true);
  return panel.get();
}

void SettingsScreen::Close() {
  if (SettingController* s = OpenPanel().get()) s->gameObject()->SetActive(false);
}

}  // namespace game
