#include "core/play/scene/PlaySceneLooks.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/resources/NoteSpriteList.h"
#include "content/skins/ImageAnimate.h"
#include "core/music/DebugMusicTimebar.h"
#include "core/music/MusicTimeBar.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "core/play/scene/HealthNumberSide.h"
#include "core/play/scene/PlayPanelLooks.h"
#include "core/play/scene/PlayPictures.h"
#include "core/play/scene/StagePicture.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/scoring/HealthBar.h"
#include "core/taps/LaneStrip.h"
#include "core/taps/TapAreaController.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMapLayerNumber = 8;
// World units: the main camera shows the four lanes with room to spare on a
// 9:16 screen; the map camera frames the stage in the upper part of it.
constexpr float kMainCameraSize = 7.5f;
constexpr float kMapCameraSize = 2.5f;
constexpr float kMapCameraY = -1.1f;
const Color kStageSky(0.1f, 0.05f, 0.2f, 1);
// Canvas units from the top: the time bar, and under it the pause button, score and combo.
constexpr float kTopStripHeight = 124;

constexpr int kNoteOrder = 10;
constexpr int kTargetOrder = 0;
constexpr int kStripOrder = -20;

RectTransform* Rt(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

void Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  RectTransform* rt = Rt(go);
  if (!rt) return;
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
}

void Stretch(GameObject* go, Vector2 grow = {}) { Place(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, grow); }

Image* Backdrop(const std::string& name, Transform* parent, Color color, bool first) {
  GameObject* go = GameObject::CreateUI(name, parent);
  if (first) go->transform()->SetAsFirstSibling();
  auto* image = go->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

void StyleText(Text* t, int size, TextAnchor alignment, Color color = Color::white()) {
  if (!t) return;
  t->fontSize = size;
  t->alignment = alignment;
  t->color = color;
  t->raycastTarget = false;
  auto* shadow = t->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = Color(0, 0, 0, 0.7f);
  shadow->effectDistance = Vector2(2, -2);
}

void DressCameras(GameController& gc) {
  const int map = 1 << MapLayer();
  if (Camera* main = gc.Wiring().mainCamera.get()) {
    main->orthographicSize = kMainCameraSize;
    main->depth = 0;
    main->clearFlags = CameraClearFlags::Depth;
    main->cullingMask = ~map;
  }
  if (Camera* cam = gc.Wiring().mapCamera.get()) {
    cam->orthographicSize = kMapCameraSize;
    cam->depth = -1;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kStageSky;
    cam->cullingMask = map;
    cam->transform()->localPosition = Vector3(0, kMapCameraY, 0);
  }
}

void DressNote(GameObject* note, bool isLong) {
  auto* box = note ? note->GetComponent<BoxBase>() : nullptr;
  if (!box) return;
  for (int lane = 0; lane < 4; ++lane) {
    box->iconSpriteList.push_back(PlayPictures::NoteHead(lane));
    if (isLong) {
      box->lineSpriteList.push_back(PlayPictures::HoldBody(lane));
      box->lineEndSpriteList.push_back(PlayPictures::HoldEnd(lane));
    }
  }
  box->iconSpriteListOpponent = box->iconSpriteList;
  box->lineSpriteListOpponent = box->lineSpriteList;
  box->lineEndSpriteListOpponent = box->lineEndSpriteList;
  if (Transform* icon = note->transform()->Find("icon")) {
    box->icon = icon->GetComponent<SpriteRenderer>();
    box->icon->sortingOrder = kNoteOrder;
    // A long note's box keeps scale 1 for its hold; its head matches the short note's size.
    if (isLong) icon->localScale = Vector3(GameConfig::DEFAULT_BOX_SIZE, GameConfig::DEFAULT_BOX_SIZE, 1);
  }
  if (Transform* tail = note->transform()->Find("tail")) {
    box->lineObj = tail->gameObject();
    box->line = tail->GetComponent<SpriteRenderer>();
    box->line->sortingOrder = kNoteOrder - 1;
    tail->localScale = Vector3(0.35f, 1, 1);
    GameObject* end = GameObject::Create("tailEnd", tail);
    end->transform()->localPosition = Vector3(0, 1, 0);
    box->lineEnd = end->AddComponent<SpriteRenderer>();
    box->lineEnd->sortingOrder = kNoteOrder - 1;
  }
}

void DressTapArea(TapAreaController& row) {
  Transform* area = row.transform();
  for (size_t lane = 0; lane < row.sNotesLayer1.size(); ++lane) {
    SpriteRenderer* target = row.sNotesLayer1[lane].get();
    if (!target) continue;
    target->sprite = PlayPictures::TapTarget(static_cast<int>(lane));
    target->sortingOrder = kTargetOrder;
    target->transform()->localScale = Vector3(GameConfig::DEFAULT_BOX_SIZE, GameConfig::DEFAULT_BOX_SIZE, 1);
    // The lane's strip: decoration under the target, from below the screen
    // up to the stage, which stays clear.
    GameObject* strip = GameObject::Create(kLaneStripName, area);
    strip->transform()->localPosition = Vector3(target->transform()->localPosition.x, 0, 0);
    strip->transform()->localScale = Vector3(1.8f, 1, 1);
    LaneStrip::Lay(strip->transform(), -0.8f, 9);
    auto* r = strip->AddComponent<SpriteRenderer>();
    r->sprite = PlayPictures::White();
    r->color = Color(0, 0, 0, 0.35f);
    r->sortingOrder = kStripOrder;
  }
}

void DressHealthBar(HealthBar& bar) {
  GameObject* go = bar.gameObject();
  Transform* t = go->transform();
  Place(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}, {kHealthBarWidth, 26});
  Backdrop("Frame", t, Color(0.05f, 0.03f, 0.1f, 0.9f), true);
  Stretch(t->Find("Frame")->gameObject(), {10, 10});
  Image* back = Backdrop("Back", t, Color(0.3f, 0.9f, 0.4f, 1), false);
  back->transform()->SetSiblingIndex(1);
  Stretch(back->gameObject());
  bar.myHealthImage = back;
  if (Image* fill = bar.fillImage.get()) {
    Stretch(fill->gameObject());
    fill->sprite = PlayPictures::White();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = 0;  // the opponent's share, from the opponent's (left) side
    fill->color = Color(0.95f, 0.3f, 0.32f, 1);
    fill->raycastTarget = false;
    bar.opHealthImage = fill;
  }
  if (Slider* slider = bar.iconSlider.get()) {
    Stretch(slider->gameObject());
    slider->interactable = false;
    slider->direction = Slider::Direction::RightToLeft;
    GameObject* handle = GameObject::CreateUI("Handle", slider->transform());
    Place(handle, {1, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    slider->handleRect = Rt(handle);
    for (auto [icon, x] : {std::pair{bar.myIcon.get(), 48.0f}, std::pair{bar.opIcon.get(), -48.0f}}) {
      if (!icon) continue;
      icon->transform()->SetParent(handle->transform(), false);
      Place(icon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {100, 100});
      icon->raycastTarget = false;
    }
  }
  if (Text* text = bar.txtHealth.get()) {
    Place(text->gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {HealthNumberSide::kGap, 0}, {90, 40});
    StyleText(text, 24, TextAnchor::MiddleLeft);
    InScriptTextTranslatorUI::AddTo(text);
    text->gameObject()->AddComponent<HealthNumberSide>()->bar = &bar;
  }
}

// Under the song's progress, a wider bar the tester drags to a time.
// The testers' seek bar stands just under the top strip, whose pause button,
// score, combo and skip button it would otherwise cross.
void DressSeekBar(DebugMusicTimebar& bar) {
  Place(bar.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -(kTopStripHeight + 4)}, {-120, 36});
  Image* back = bar.gameObject()->AddComponent<Image>();  // takes the presses along the bar
  back->color = Color(0.15f, 0.05f, 0.05f, 0.7f);
  if (Slider* slider = bar.sliderTime.get()) {
    slider->interactable = true;
    Image* fill = Backdrop("Fill", bar.transform(), Color(1, 0.55f, 0.3f, 0.85f), false);
    fill->transform()->SetAsFirstSibling();
    Place(fill->gameObject(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {});
    slider->fillRect = Rt(fill->gameObject());
  }
  if (Text* left = bar.txtTimeLeft.get()) {
    Stretch(left->gameObject());
    StyleText(left, 20, TextAnchor::MiddleCenter);
    InScriptTextTranslatorUI::AddTo(left);
    InScriptTextTranslatorUI::SetTranslatedText(left, "drag to seek",
                                                PlayScreenServices::TranslateContent("drag to seek"));
  }
  if (Text* time = bar.txtTime.get()) {
    // Inside the bar's right end: beside it the bar reaches the window's edge.
    Place(time->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {100, 30});
    StyleText(time, 18, TextAnchor::MiddleRight);
    time->text = "0";
    InScriptTextTranslatorUI::AddTo(time);
  }
}

void DressHud(GameUI& ui) {
  if (Text* info = ui.textInfo.get()) {
    // The score line stands above the advertising banner.
    if (Transform* hud = ui.hudContainer.get()) info->transform()->SetParent(BannerArea::DockAbove(hud), false);
    // Its lines hang from the box's top, clear under the health bar's faces
    // as they bounce to the beat: the auto play mark put before them grows
    // the line downwards, not into the faces.
    Place(info->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 90});
    StyleText(info, 22, TextAnchor::UpperCenter);
    // The score line is written translated; its font follows the language.
    InScriptTextTranslatorUI::AddTo(info);
  }
  Stretch(ui.gameObject());
  Transform* hud = ui.hudContainer.get();
  if (hud) {
    Stretch(hud->gameObject());
    // The notes come out from under the strip that holds the time bar, the
    // pause button, the score and the combo, so none of them crosses those.
    Image* strip = Backdrop("TopStrip", hud, kStageSky, true);
    Place(strip->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTopStripHeight});
  }
  if (auto* seek = hud ? hud->GetComponentInChildren<DebugMusicTimebar>(true) : nullptr) DressSeekBar(*seek);
  MusicTimeBar* timeBar = nullptr;
  if (hud)
    for (MusicTimeBar* bar : hud->GetComponentsInChildren<MusicTimeBar>(true))
      if (!dynamic_cast<DebugMusicTimebar*>(bar)) timeBar = bar;
  if (!timeBar) return;
  Place(timeBar->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-120, 30});
  if (Slider* slider = timeBar->sliderTime.get()) {
    Stretch(slider->gameObject());
    slider->interactable = false;
    Image* back = Backdrop("Back", slider->transform(), Color(0, 0, 0, 0.55f), true);
    Stretch(back->gameObject());
    Image* fill = Backdrop("Fill", slider->transform(), Color(0.85f, 0.8f, 1, 0.85f), false);
    Place(fill->gameObject(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {});  // empty until the song moves
    slider->fillRect = Rt(fill->gameObject());
  }
  if (Text* left = timeBar->txtTimeLeft.get()) {
    Stretch(left->gameObject());
    StyleText(left, 22, TextAnchor::MiddleCenter);
    InScriptTextTranslatorUI::AddTo(left);
  }
  if (Text* time = timeBar->txtTime.get()) {
    Place(time->gameObject(), {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {10, 0}, {100, 30});
    StyleText(time, 18, TextAnchor::MiddleLeft);
    InScriptTextTranslatorUI::AddTo(time);
  }
}

}  // namespace

int MapLayer() {
  int layer = LayerMask::NameToLayer("Map");
  if (layer < 0 && LayerMask::Define(kMapLayerNumber, "Map")) layer = kMapLayerNumber;
  return layer < 0 ? kMapLayerNumber : layer;
}

void DressNoteTemplate(GameObject* note, bool isLong) { DressNote(note, isLong); }

void DressHealthBarTemplate(HealthBar& bar) { DressHealthBar(bar); }

void AnimateNoteTemplate(GameObject* note) {
  auto* box = note ? note->GetComponent<BoxBase>() : nullptr;
  if (!box) return;
  auto player = [](SpriteRenderer* r, float interval) {
    auto* a = r->gameObject()->AddComponent<ImageAnimate>();
    a->timeChange = interval;
    a->autoPlay = false;
    a->spriteDrawer = r;
  };
  auto* frames = note->AddComponent<NoteSpriteList>();
  auto lanes = [](NoteSpriteList::Lists& lists, auto picture) {
    for (int lane = 0; lane < 4; ++lane) {
      SpriteListData data;
      for (int f = 0; f < PlayPictures::kPulseFrames; ++f) data.sprites.push_back(picture(lane, f));
      lists.push_back(std::move(data));
    }
  };
  if (SpriteRenderer* head = box->icon.get()) {
    player(head, 0.09f);
    lanes(frames->iconSpriteList, &PlayPictures::NoteHeadPulse);
  }
  if (SpriteRenderer* hold = box->line.get()) {
    player(hold, 0.06f);
    lanes(frames->lineSpriteList, &PlayPictures::HoldBodyPulse);
  }
}

void DressSkinTapArea(TapAreaController& row) {
  DressTapArea(row);
  for (size_t lane = 0; lane < row.sNotesLayer1.size(); ++lane)
    if (SpriteRenderer* target = row.sNotesLayer1[lane].get())
      target->sprite = PlayPictures::GlowTarget(static_cast<int>(lane));
}

namespace {

// A wide window's canvas is 720 units tall or less (wider than 16:9), about
// as tall as the pause card and the revival offers' card: a card and what
// stands on it shrink together to stand inside it, clear of its edges.
void FitCardToWideWindow(Transform* screen, std::initializer_list<const char*> pieces) {
  if (!screen) return;
  constexpr float kWide = 0.8f;
  auto* shapes = screen->gameObject()->AddComponent<ShapeRects>();
  for (const char* name : pieces)
    if (auto* piece = dynamic_cast<RectTransform*>(screen->Find(name)))
      shapes->Add(piece->gameObject(), ShapeRects::Place{.at = piece->anchoredPosition * kWide, .scale = kWide});
}

void FitCardsToWideWindow(GameUI& ui) {
  Transform* pause = ui.transform()->Find("PauseScreen");
  FitCardToWideWindow(pause, {"Card", "txtTitle", "btnResume", "btnReplay", "btnSettings", "btnExit"});
  // A paused play shows the advertising banner: the card stands above it,
  // the wide one (576 units tall about 8 over the middle) scaled down further
  // where the banner leaves less room, and the dim reaches under it.
  if (pause) {
    BannerArea::StandAbove(pause->gameObject(), "PauseDock");
    if (auto* dim = dynamic_cast<RectTransform*>(pause->Find("Dim"))) {
      dim->sizeDelta.y += 4000;
      dim->anchoredPosition.y -= 2000;
    }
    auto* fit = pause->gameObject()->AddComponent<BannerFitFrame>();
    fit->height = 608;
    fit->pinned = Vector2(0.5f, 0.5f);
  }
  for (GameObject* offer : {ui.gReplayScreen.get(), ui.gReplayAutoScreen.get()}) {
    if (!offer) continue;
    FitCardToWideWindow(offer->transform(), {"Card", "txtTitle", "txtOffer", "CountRing", "txtCountDown", "Heart",
                                             "btnFreeRevival", "btnRevival", "btnSkip"});
    // A lost play's offer shows over the banner too: its card (560 units
    // tall about the middle in a wide window) stands above it, as the pause's.
    BannerArea::StandAbove(offer, offer->name + "Dock");
    if (auto* dim = dynamic_cast<RectTransform*>(offer->transform()->Find("Dim"))) {
      dim->sizeDelta.y += 4000;
      dim->anchoredPosition.y -= 2000;
    }
    auto* fit = offer->AddComponent<BannerFitFrame>();
    fit->height = 600;
    fit->pinned = Vector2(0.5f, 0.5f);
  }
}

// A wide window is too short for the game-over column: the buttons stand in
// one row under the title, and the character, whose feet stand high on the
// stage there, is drawn smaller so that its head stays on the screen.
void FitGameOverToWideWindow(GameUI& ui) {
  GameObject* panel = ui.gGameOver.get();
  if (!panel) return;
  auto* shapes = panel->AddComponent<ShapeRects>();
  const std::pair<const char*, Vector2> row[] = {
      {"txtTitle", {0, 30}}, {"btnReplay", {-370, -150}}, {"btnNext", {0, -150}}, {"btnHome", {370, -150}}};
  for (const auto& [name, at] : row)
    if (Transform* piece = panel->transform()->Find(name))
      shapes->Add(piece->gameObject(), ShapeRects::Place{.at = at});
  Ref<StagePicture> standing(panel->GetComponentInChildren<StagePicture>(true));
  shapes->onShape = [standing](bool wide) {
    if (StagePicture* picture = standing.get()) picture->height = wide ? 170 : 240;
  };
}

}  // namespace

namespace {
// The health bar stands its height above the score lines' floor, so it rises
// with them over the advertising banner instead of falling on them. Its dock
// takes the bar's place among its siblings, so what drew over it still does.
// The bare strip under the dock is in the bar's place already: without a
// banner it stands where it was built.
void StandBarOnBannerDock(HealthBar& bar, GameUI& ui, GameController& gc) {
  Transform* hud = ui.hudContainer.get();
  Transform* t = bar.transform();
  Transform* screen = t->parent();
  Transform* strip = hud ? hud->Find("BannerArea") : nullptr;
  auto* area = strip ? strip->GetComponent<BannerArea>() : nullptr;
  if (!screen || !area) return;
  GameObject* dock = GameObject::CreateUI(kHealthBarDockName, screen);
  dock->transform()->SetSiblingIndex(t->GetSiblingIndex());
  Stretch(dock);
  t->SetParent(dock->transform(), false);
  if (auto* rect = dynamic_cast<RectTransform*>(t)) rect->anchoredPosition.y -= BannerArea::kBareStrip;
  area->listReposition.emplace_back(Rt(dock));
  // The tap rows are kept clear of the bar where the dock has just put it,
  // not where the banner's notice found it before the dock moved.
  Ref<GameController> play(&gc);
  area->onSizeChanged.Add(&gc, [play] {
    if (GameController* c = play.get()) c->OnBannerSizeChanged();
  });
}
}  // namespace

void DressPlayScene(const PlaySceneParts& p) {
  if (!p.controller) return;
  GameController& gc = *p.controller;
  DressCameras(gc);
  DressNote(gc.ShortNoteTemplate(), false);
  DressNote(gc.LongNoteTemplate(), true);
  if (p.tapRow) DressTapArea(*p.tapRow);
  if (p.touchEffect)
    if (auto* r = p.touchEffect->GetComponent<SpriteRenderer>()) {
      r->sprite = PlayPictures::HitRing();
      r->sortingOrder = kNoteOrder + 10;
    }
  if (p.canvas) {
    auto* scaler = p.canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(720, 1280);
    scaler->matchWidthOrHeight = 0.5f;
    FitCanvasToScreen(p.canvas);
    // A wide window lays the display out wide rather than shrinking it to the height.
    p.canvas->AddComponent<ReferenceFollowsAspect>()->portrait = scaler->referenceResolution;
  }
  if (p.healthBar) DressHealthBar(*p.healthBar);
  if (p.ui) DressHud(*p.ui);
  if (p.ui && p.healthBar) StandBarOnBannerDock(*p.healthBar, *p.ui, gc);
  if (p.ui) DressPlayPanels(*p.ui, gc.Wiring().mapCamera.get());
  if (p.ui) FitCardsToWideWindow(*p.ui);
  if (p.ui) FitGameOverToWideWindow(*p.ui);
}

}  // namespace game
