#include "content/delivery/ModListScene.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/ModListUI.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"
#include "ui/selection_screens/WeekProgressionItem.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

using namespace engine;

namespace {

constexpr float kListWidth = 660;
// A row's card is narrower than its row, so the chosen
// one, grown by a tenth, still fits.
constexpr float kRowsWidth = 720;
constexpr float kCardInset = 70;
// In a tall window the rows keep off the window's sides, so the chosen card's
// rim stands clear of the edge.
constexpr float kTallRowsWidth = 690;

// The row every mod and week is drawn with: a card, its icon, its name.
void DressRow(WeekProgressionItem& row) {
  // The row takes the taps; its card is on the face that grows when chosen.
  auto* hit = row.gameObject()->AddComponent<Image>();
  hit->color = Color(0, 0, 0, 0);
  hit->raycastTarget = true;
  if (Transform* face = row.container.get()) {
    StretchRect(face->gameObject(), {-kCardInset, 0});
    AddRowCard(face, {kRowsWidth - kCardInset, 88});
  }
  if (Image* icon = row.weekIcon.get()) {
    icon->color = Color(0.85f, 0.8f, 1, 0.35f);
    icon->raycastTarget = false;
    PlaceRect(icon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {64, 64});
  }
  if (Text* name = row.weekName.get()) {
    StyleRowName(name);
    name->horizontalOverflow = HorizontalWrapMode::Overflow;
    PlaceRect(name->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {100, 0}, {-120, 0});
  }
  if (GameObject* border = row.border.get()) {
    Image* rim =
        AddPicture(border->transform(), "Rim",
                   PanelPictures::Card(static_cast<int>(kListWidth), 88, 20, Color(0, 0, 0, 0), PanelColors::gold),
                   Color::white());
    rim->raycastTarget = false;
    StretchRect(rim->gameObject());
    StretchRect(border);
  }
  // The marks show by their alpha, which the row sets; the colour keeps it.
  if (Image* lock = row.lockIcon.get()) {
    lock->sprite = PanelPictures::IconSprite(PanelPictures::Icon::Lock);
    lock->color = Color(PanelColors::lavender.r, PanelColors::lavender.g, PanelColors::lavender.b, lock->color.a);
    PlaceRect(lock->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {44, 44});
  }
  if (Image* clear = row.clearIcon.get()) {
    clear->sprite = PanelPictures::IconSprite(PanelPictures::Icon::Star);
    clear->color = Color(PanelColors::gold.r, PanelColors::gold.g, PanelColors::gold.b, clear->color.a);
    PlaceRect(clear->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {44, 44});
  }
}

constexpr const char* kSearchHint = "Search songs, singers and mods";
constexpr int kSearchType = 26;

// The hint's type, set smaller where the player's language runs longer than
// the field, measured in the words it shows (its translator writes them as
// the screen starts).
void FitSearchHint(Text& hint) {
  auto* rect = dynamic_cast<RectTransform*>(hint.transform());
  if (!rect) return;
  const std::string shown = hint.text;
  hint.text = SceneFlowServices::TranslateContent(kSearchHint);
  ShrinkToWidth(hint, rect->rect().width, kSearchType, 16, 1.1f);
  hint.text = shown;
}

void DressSearch(InputField& field) {
  GameObject* go = field.gameObject();
  auto* face = go->AddComponent<Image>();
  face->sprite = PanelPictures::Button(static_cast<int>(kListWidth), 64, 32);
  face->color = Color(0.16f, 0.12f, 0.3f, 1);
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, {kListWidth, 64});
  Text* typed = AddLabel(go->transform(), "Text", "", 26, TextAnchor::MiddleLeft, Color::white());
  PlaceRect(typed->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0});
  field.textComponent = typed;
  Text* hint = AddLabel(go->transform(), "Placeholder", kSearchHint, kSearchType, TextAnchor::MiddleLeft,
                        Color(0.85f, 0.8f, 1, 0.55f));
  // A field's hint stands on one line.
  hint->horizontalOverflow = HorizontalWrapMode::Overflow;
  TextTranslatorUI::AddTo(hint);
  PlaceRect(hint->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0});
  field.placeholder = hint;
}

void Build(Transform* (*inside)(Transform* area)) {
  // The catalogue comes with the level controller.
  LevelController::Ensure();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->backgroundColor = Color(0.09f, 0.05f, 0.18f, 1);
  cameraObject->transform()->set_position(Vector3(0, 0, -10));

  GameObject* screen = GameObject::CreateUI("ModListCanvas");
  screen->AddComponent<Canvas>();
  auto* scaler = screen->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* back = AddPicture(screen->transform(), "Backdrop", nullptr, Color(0.09f, 0.05f, 0.18f, 1), true);
  StretchRect(back->gameObject());
  // The list keeps to the part of the screen that notches leave free; in a
  // wide window it stands on a frame as tall as the hub's, so its type reads.
  // A banner scales it down whole above the banner, the request button at its foot with it.
  GameObject* frame =
      GameObject::CreateUI("ModListFrame", inside ? inside(FitCanvasToScreen(screen)) : FitCanvasToScreen(screen));
  StretchRect(frame);
  frame->AddComponent<WideFrame>()->wideHeight = 720;
  Transform* area = frame->transform();
  Text* title = AddLabel(area, "Title", "MODS", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceRect(title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {kListWidth, 70});

  // Built in place, asleep until dressed.
  GameObject* panelObject = GameObject::CreateUI("ModListPanel", area);
  panelObject->SetActive(false);
  ModListUI::BuildPanel(*panelObject);
  StretchRect(panelObject);
  auto* panel = panelObject->GetComponent<ModListUI>();
  if (InputField* field = panel->searchInputField.get()) DressSearch(*field);
  if (ScrollRect* scroll = panel->scrollRect.get()) {
    GameObject* view = scroll->gameObject();
    PlaceRect(view, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -204}, {kTallRowsWidth, -300});
    if (RectTransform* content = scroll->content.get()) {
      content->anchorMin = Vector2(0, 1);
      content->anchorMax = Vector2(1, 1);
      content->pivot = Vector2(0.5f, 1);
      content->anchoredPosition = Vector2(0, 0);
    }
  }
  // Room above the first row for its card grown when chosen.
  if (RecycledList* list = panel->scroller.get()) list->paddingStart = 10;
  if (WeekProgressionItem* row = panel->weekItemTemplate.get()) DressRow(*row);
  if (GameObject* request = panel->requestSongButton.get()) {
    for (Text* t : request->GetComponents<Text>()) t->set_enabled(false);
    DressButton(request, {"Request a mod", PanelColors::advert, std::nullopt, {420, 96}, ButtonLook::Shape::Wide, 32});
    // The face's own label, not the bare one the panel was built with.
    for (Text* t : request->GetComponentsInChildren<Text>(true))
      if (t->gameObject() != request) TextTranslatorUI::AddTo(t);
    PlaceRect(request, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {420, 96});
  }
  panelObject->SetActive(true);
  ScreenTrip::AddBackButton(area);
  // Wide: the title, the search and the request in a column on the left,
  // the rows from the top to the bottom on the right.
  auto* places = frame->AddComponent<ShapeRects>();
  places->Add(title->gameObject(), {-330, -30}, {560, 70});
  if (InputField* field = panel->searchInputField.get()) places->Add(field->gameObject(), {-330, -120}, {560, 64});
  if (GameObject* request = panel->requestSongButton.get()) places->Add(request, {-330, 40}, {420, 96});
  if (ScrollRect* scroll = panel->scrollRect.get()) places->Add(scroll->gameObject(), {300, -24}, {640, -48});
  // The hint fits the field's width as the shape sets it.
  if (InputField* field = panel->searchInputField.get())
    if (Text* hint = dynamic_cast<Text*>(field->placeholder.get()))
      places->onShape = [h = Ref<Text>(hint)](bool) {
        if (Text* t = h.get()) FitSearchHint(*t);
      };
}

}  // namespace

void ModListScene::Register(Transform* (*inside)(Transform* area)) {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, [inside] { Build(inside); });
}

}  // namespace game
