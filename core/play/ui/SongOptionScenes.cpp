#include "core/play/ui/SongOptionScenes.h"

#include <algorithm>
#include <memory>

#include "base/localisation/TextTranslatorUI.h"
#include "content/delivery/DownloadManager.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/ui/CountDownStartGameListController.h"
#include "core/play/ui/SongOptionPopup.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "online/stores/ProfileStorage.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {

const Color kPanel(0.16f, 0.15f, 0.3f, 1), kGrey(0.4f, 0.4f, 0.5f, 1), kMark(1, 0.8f, 0.2f, 1);

using layout::Box;
using layout::Fill;

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
            Vector2 position, Vector2 box = Vector2(600, 50)) {
  Text* t = layout::Label(parent, name, text, size, anchor, position, box);
  t->raycastTarget = false;
  // Words follow the player's language; labels the panels fill keep only the font.
  TextTranslatorUI::AddTo(t);
  return t;
}

template <class C>
GameObject* MakeButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 position,
                       Vector2 size, Color color, C* target, void (C::*method)()) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 1), position, size);
  Fill(r, color);
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(target, method, name);
  // A longer word of another language is set smaller to stay on the face.
  auto* face = r->gameObject()->AddComponent<ButtonFaceLayout>();
  face->label = Label(r, "caption", caption, 20, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  face->size = size;
  face->fontSize = 20;
  face->Lay();
  return r->gameObject();
}

// A frame around a choice, shown while it is selected: a rim behind a copy
// of the button's face, so its caption reads on that face as before.
GameObject* Mark(GameObject* button, Vector2 size) {
  RectTransform* r = Box("selected", button->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), size + Vector2(8, 8));
  r->SetAsFirstSibling();
  Fill(r, kMark)->raycastTarget = false;
  RectTransform* face = Box("face", button->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  face->anchorMin = Vector2(0, 0);
  face->anchorMax = Vector2(1, 1);
  face->SetSiblingIndex(1);
  const Image* own = button->GetComponent<Image>();
  Fill(face, own ? own->color : kGrey)->raycastTarget = false;
  return r->gameObject();
}

// The rectangle of a new scene's canvas its screen is built in.
using Inside = Transform* (*)(Transform* area);
Transform* CanvasRoot(const std::string& name, Inside inside) {
  RectTransform* rect = layout::ScreenCanvas(name, Color(0.1f, 0.09f, 0.2f, 1));
  // Laid out for a 450 x 800 screen and scaled to the window, as free play's options are.
  layout::GrowWithScreen(rect->gameObject());
  FitCanvasToScreen(rect->gameObject());
  LevelController::Ensure();
  return inside ? inside(rect) : rect;
}

// Tab moves between the time fields; the focused field types the digits itself.
class TimeFieldKeys : public CopyableComponent<TimeFieldKeys, Behaviour> {
 public:
  std::string TypeName() const override { return "TimeFieldKeys"; }
  Ref<InputField> start, end;
  void Update() override {
    if (!Input::GetKeyDown(KeyCode::Tab)) return;
    InputField* focused = start && start->isFocused() ? start.get() : end && end->isFocused() ? end.get() : nullptr;
    InputField* next = focused == start.get() ? end.get() : start.get();
    if (next) next->ActivateInputField();
  }
};

// Opens the panel on the asked song once the scene's objects are awake (the
// level controller reads the catalogue then).
class SongOptionOpener : public CopyableComponent<SongOptionOpener, Behaviour> {
 public:
  std::string TypeName() const override { return "SongOptionOpener"; }
  Ref<SongOptionPopup> popup;
  Ref<Text> songName;
  void Start() override {
    LevelController* level = popup ? popup->level.get() : nullptr;
    std::shared_ptr<Song> song;
    if (level)
      song = SongOptionScenes::songId.empty() ? (level->listSong.empty() ? nullptr : level->listSong.front())
                                              : level->GetSong(SongOptionScenes::songId);
    if (songName) songName->text = song ? song->songName : "no song '" + SongOptionScenes::songId + "'";
    if (!song) {
      Debug::LogWarning("No song to show options for: " + SongOptionScenes::songId);
      return;
    }
    if (popup) popup->Show(song, GameMode::FreePlay);
  }
};

InputField* TimeField(Transform* parent, const std::string& name, const std::string& hint, Vector2 position,
                      SongOptionPopup* popup) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 1), position, Vector2(190, 50));
  Fill(r, Color(0.08f, 0.08f, 0.15f, 1));
  auto* field = r->gameObject()->AddComponent<InputField>();
  field->contentType = InputField::ContentType::IntegerNumber;  // whole seconds
  field->textComponent = Label(r, "text", "", 26, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(190, 56));
  Text* placeholder = Label(r, "placeholder", hint, 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(190, 56));
  placeholder->color = Color(1, 1, 1, 0.4f);
  field->placeholder = placeholder;
  field->onValueChanged.AddPersistentListener(popup, &SongOptionPopup::OnStartEndTimeValueChanged,
                                              "OnStartEndTimeValueChanged");
  return field;
}

// Player and opponent: the song's icon, bright when chosen, dim otherwise.
void CharacterChoice(Transform* parent, const std::string& name, const std::string& caption, float x,
                     SongOptionPopup* popup, void (SongOptionPopup::*select)(), Ref<Image>& enable,
                     Ref<Image>& disable) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 1), Vector2(x, -195), Vector2(150, 150));
  Fill(r, Color(0.1f, 0.1f, 0.2f, 1));
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(popup, select, name);
  Image* off = Fill(Box("disable", r, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(110, 110)), Color(1, 1, 1, 0.35f));
  Image* on = Fill(Box("enable", r, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(110, 110)), Color(1, 1, 1, 1));
  off->raycastTarget = on->raycastTarget = false;
  Label(r, "caption", caption, 18, Vector2(0.5f, 0), Vector2(0, 14), Vector2(150, 26));
  disable = off;
  enable = on;
}

struct OptionSpot {
  const char* path;
  Vector2 at;
  Vector2 size{0, 0};  // 0 keeps the tall size
};

// The panel in a wide window: twice as wide and half as tall, the song and
// who plays it on the left, the play's settings and PLAY on the right.
constexpr Vector2 kWidePanel(800, 440);
constexpr Vector2 kTallPanel(440, 780);
constexpr OptionSpot kWideOptions[] = {
    {"title", {-200, -32}},
    {"songName", {-200, -72}},
    {"playAs", {-200, -106}},
    {"character1", {-300, -195}},
    {"character2", {-100, -195}},
    {"notes", {-200, -295}},
    {"noteDown", {-290, -337}},
    {"noteUp", {-110, -337}},
    {"difficultyPrev", {50, -85}},
    {"difficulty", {200, -85}},
    {"difficultyNext", {350, -85}},
    {"botPlay", {200, -150}, {280, 48}},
    // The right column has room for a longer word than BOT PLAY, its mark with it.
    {"botPlay/selected", {0, 0}, {288, 56}},
    {"startTime", {100, -215}},
    {"endTime", {300, -215}},
    {"guideText", {200, -262}},
    {"buttonPlay", {200, -312}},
    {"buttonPlayByAds", {200, -312}},
    // Narrower than in the tall panel, so the row stays inside the right column.
    {"resetAll", {60, -392}, {110, 48}},
    {"storyMode", {185, -392}, {120, 48}},
    {"downloadButton", {325, -392}, {145, 48}},
    {"btnCloseOptions", {365, -32}},
};

void ShapeOptions(GameObject* holder, RectTransform* box) {
  // A frame a little taller than the panel, scaled up to the window's height;
  // in a tall window one scaled down when what holds it is shorter than the
  // panel (a dock above a banner).
  auto* frame = holder->AddComponent<WideFrame>();
  frame->wideHeight = kWidePanel.y + 20;
  frame->tallHeight = kTallPanel.y + 20;
  auto* places = holder->AddComponent<ShapeRects>();
  places->Add(box->gameObject(), box->anchoredPosition, kWidePanel);
  if (auto* face = dynamic_cast<RectTransform*>(box->Find("face")))
    places->Add(face->gameObject(), face->anchoredPosition, kWidePanel);
  for (const OptionSpot& spot : kWideOptions)
    if (auto* rect = dynamic_cast<RectTransform*>(box->Find(spot.path)))
      places->Add(rect->gameObject(), spot.at, spot.size.x > 0 ? spot.size : rect->sizeDelta);
  // A button sized anew lays its caption out again for its new face.
  places->onShape = [box = Ref<RectTransform>(box)](bool) {
    RectTransform* panel = box.get();
    if (!panel) return;
    for (ButtonFaceLayout* face : panel->GetComponentsInChildren<ButtonFaceLayout>(true))
      if (auto* rect = dynamic_cast<RectTransform*>(face->transform())) {
        face->size = rect->sizeDelta;
        face->Lay();
      }
  };
}

}  // namespace

SongOptionPopup* SongOptionScenes::BuildPopup(Transform* parent, bool closable) {
  // Built inactive and shown once wired.
  GameObject* holder = GameObject::CreateUI("SongOptionPopup", parent);
  holder->SetActive(false);
  auto* holderRect = static_cast<RectTransform*>(holder->transform());
  holderRect->anchorMin = Vector2(0, 0);
  holderRect->anchorMax = Vector2(1, 1);
  holderRect->sizeDelta = Vector2(0, 0);
  auto* p = holder->AddComponent<SongOptionPopup>();
  p->level = &LevelController::Ensure();
  RectTransform* box = Box("container", holderRect, Vector2(0.5f, 0.5f), Vector2(0, 0), kTallPanel);
  p->container = box->gameObject();
  if (closable) {
    // Shown with the panel: the screen under it takes no taps meanwhile.
    RectTransform* dim = Box("dim", box, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(6000, 6000));
    Fill(dim, Color(0, 0, 0, 0.6f));
  }
  Fill(Box("face", box, Vector2(0.5f, 0.5f), Vector2(0, 0), kTallPanel), kPanel);
  Transform* c = box;

  // Left of the close button's corner, so a longer title in another language stays clear of it.
  Label(c, "title", "SONG OPTIONS", 26, Vector2(0.5f, 1), Vector2(closable ? -25.0f : 0.0f, -32), Vector2(330, 44));
  Text* songName = Label(c, "songName", "", 24, Vector2(0.5f, 1), Vector2(0, -72), Vector2(420, 40));
  Label(c, "playAs", "Play as", 18, Vector2(0.5f, 1), Vector2(0, -106), Vector2(420, 30));
  CharacterChoice(c, "character1", "Player", -100, p, &SongOptionPopup::OnSelectCharacter1, p->character1Enable,
                  p->character1Disable);
  CharacterChoice(c, "character2", "Opponent", 100, p, &SongOptionPopup::OnSelectCharacter2, p->character2Enable,
                  p->character2Disable);

  Label(c, "notes", "Notes", 18, Vector2(0.5f, 1), Vector2(0, -290), Vector2(420, 30));
  const Vector2 small(150, 48);
  GameObject* down =
      MakeButton(c, "noteDown", "DOWN", Vector2(-90, -332), small, kGrey, p, &SongOptionPopup::OnSelectNoteDown);
  GameObject* up = MakeButton(c, "noteUp", "UP", Vector2(90, -332), small, kGrey, p, &SongOptionPopup::OnSelectNoteUp);
  p->noteDownEnable = Mark(down, small);
  p->noteUpEnable = Mark(up, small);

  // The difficulty selector: previous, name, next.
  GameObject* selector = GameObject::CreateUI("SelectMode", c);
  auto* mode = selector->AddComponent<SelectMode>();
  // One name per difficulty, only the current one shown; a tap on it steps on.
  RectTransform* shown = Box("difficulty", c, Vector2(0.5f, 1), Vector2(0, -398), Vector2(200, 48));
  shown->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(mode, &SelectMode::OnClickCurrentMode,
                                                                             "OnClickCurrentMode");
  for (const char* name : {"EASY", "NORMAL", "HARD", "HELL"})
    mode->listDifficultMode.emplace_back(
        Label(shown, name, name, 26, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 48))->gameObject());
  MakeButton(c, "difficultyPrev", "<", Vector2(-150, -398), Vector2(70, 48), kGrey, mode, &SelectMode::PreviousMode);
  MakeButton(c, "difficultyNext", ">", Vector2(150, -398), Vector2(70, 48), kGrey, mode, &SelectMode::NextMode);
  p->selectMode = mode;

  GameObject* bot = MakeButton(c, "botPlay", "BOT PLAY", Vector2(0, -460), Vector2(260, 48), kGrey, p,
                               &SongOptionPopup::OnSelectBotPlay);
  p->botPlayEnable = Mark(bot, Vector2(260, 48));

  p->startTime = TimeField(c, "startTime", "start (s)", Vector2(-105, -524), p);
  p->endTime = TimeField(c, "endTime", "end (s)", Vector2(105, -524), p);

  p->guideText = Label(c, "guideText", "", 18, Vector2(0.5f, 1), Vector2(0, -570), Vector2(420, 30));
  p->buttonPlay = MakeButton(c, "buttonPlay", "PLAY", Vector2(0, -620), Vector2(260, 60), Color(0.2f, 0.7f, 0.35f, 1),
                             p, &SongOptionPopup::Play);
  p->buttonPlayByAds = MakeButton(c, "buttonPlayByAds", "WATCH AD & PLAY", Vector2(0, -620), Vector2(300, 60),
                                  Color(0.85f, 0.45f, 0.15f, 1), p, &SongOptionPopup::PlayWithAds);
  // Shown only once the panel knows which of the two the song needs.
  p->buttonPlayByAds->SetActive(false);
  // The download button takes the most room: its word runs longest in other languages.
  MakeButton(c, "resetAll", "RESET", Vector2(-155, -710), Vector2(120, 48), kGrey, p, &SongOptionPopup::OnResetAll);
  MakeButton(c, "storyMode", "STORY", Vector2(-20, -710), Vector2(130, 48), kGrey, p, &SongOptionPopup::OpenStoryMode);
  GameObject* download = MakeButton(c, "downloadButton", "DOWNLOAD", Vector2(135, -710), Vector2(160, 48), kGrey, p,
                                    &SongOptionPopup::DownloadSong);
  auto* downloadUI = download->AddComponent<DownloadButtonUI>();
  // On the face's right end; the caption keeps clear of it while it shows.
  RectTransform* spinner =
      Box("iconLoading", download->transform(), Vector2(1, 0.5f), Vector2(-17, 0), Vector2(22, 22));
  Fill(spinner, kMark)->raycastTarget = false;
  spinner->gameObject()->SetActive(false);
  downloadUI->iconLoading = spinner->gameObject();
  if (auto* face = download->GetComponent<ButtonFaceLayout>()) {
    face->badge = spinner->gameObject();
    face->badgeWidth = 30;
  }
  p->downloadButton = downloadUI;

  if (closable)
    MakeButton(c, "btnCloseOptions", "X", Vector2(185, -32), Vector2(50, 44), kGrey, p, &SongOptionPopup::Hide);
  auto* keys = holder->AddComponent<TimeFieldKeys>();
  keys->start = p->startTime;
  keys->end = p->endTime;
  p->songNameText = songName;
  ShapeOptions(holder, box);
  return p;
}

namespace {

void BuildSongOptions(Inside inside) {
  Transform* root = CanvasRoot(SongOptionScenes::kSongOptionScene, inside);
  SongOptionPopup* p = SongOptionScenes::BuildPopup(root, false);
  GameObject* holder = p->gameObject();
  // Out of sight until the opener has put the song's choices on it.
  p->Hide();
  auto* opener = holder->AddComponent<SongOptionOpener>();
  opener->popup = p;
  opener->songName = p->songNameText.get();
  holder->SetActive(true);
}

void BuildCountInList(Inside inside) {
  // Grows with the window (the canvas root's scaler), as the character
  // screens it is opened from do.
  Transform* root = CanvasRoot(SongOptionScenes::kCountInListScene, inside);
  // The list always has the count-in every player owns, first.
  auto& held = SelectedCountDownStartGameResource::Instance().countDownStartGameCollection;
  if (!held) held = std::make_shared<CountDownStartGameCollection>();
  const bool listed = std::any_of(held->collection.begin(), held->collection.end(),
                                  [](const auto& r) { return r && r->Id() == ProfileStorage::DefaultCountDown; });
  if (!listed) {
    auto shipped = std::make_shared<CountDownStartGameResource>();
    shipped->id = ProfileStorage::DefaultCountDown;
    shipped->Name = "Three, two, one";
    // Its template is built into the game, so putting it in use waits for nothing.
    const std::string& items = SelectedCountDownStartGameResource::kBuiltInItems;
    shipped->prefabFolder = items.substr(0, items.size() - 1);
    shipped->SetIconSprite(Resources::Load<Sprite>("Countdown/countdown3"));
    held->collection.insert(held->collection.begin(), shipped);
  }
  GameObject* holder = GameObject::CreateUI("CountInList", root);
  holder->SetActive(false);
  auto* holderRect = static_cast<RectTransform*>(holder->transform());
  holderRect->anchorMin = Vector2(0, 0);
  holderRect->anchorMax = Vector2(1, 1);
  holderRect->sizeDelta = Vector2(0, 0);
  // Under the BACK corner, so the title's letters stay clear of it; on the
  // list's frame, so a wide window sets it as large as the cells.
  Text* title = Label(holder->transform(), "title", "COUNT-IN", 32, Vector2(0.5f, 1), Vector2(0, -100));
  // From under the title to the bottom, however tall the window.
  RectTransform* view = Box("Scroller", holder->transform(), Vector2(0.5f, 0.5f), Vector2(0, -65), Vector2(400, -150));
  view->anchorMin = Vector2(0.5f, 0);
  view->anchorMax = Vector2(0.5f, 1);
  Fill(view, kPanel);
  RectTransform* content = Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(400, 0));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = false;
  auto* list = view->gameObject()->AddComponent<RecycledList>();
  list->scrollRect = scroll;
  list->spacing = 10;

  // The cell: icon, name and the locked / selected / in-use marks.
  RectTransform* cellRect = Box("Cell", holder->transform(), Vector2(0.5f, 1), Vector2(0, 0), Vector2(380, 280));
  cellRect->gameObject()->SetActive(false);
  Fill(cellRect, Color(0.22f, 0.2f, 0.4f, 1));
  auto* cell = cellRect->gameObject()->AddComponent<CharacterSelectCell>();
  cellRect->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(cell, &CharacterSelectCell::OnClick,
                                                                                "OnClick");
  // The mark and the name follow the cell's width: a row in a tall window, a column in a wide one.
  // The chosen cell is tinted and framed whole in gold, its four edges boxes
  // of their own so the rim keeps its width on a row or a column alike.
  RectTransform* select = Box("Select", cellRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  select->anchorMin = Vector2(0, 0);
  select->anchorMax = Vector2(1, 1);
  Fill(select, Color(1, 0.8f, 0.2f, 0.35f))->raycastTarget = false;
  constexpr float kRim = 4;
  const Color rimColor(1, 0.85f, 0.3f, 1);
  struct Edge {
    const char* name;
    Vector2 anchorMin, anchorMax, size;
  };
  for (const Edge& e : {Edge{"RimTop", {0, 1}, {1, 1}, {0, kRim}}, Edge{"RimBottom", {0, 0}, {1, 0}, {0, kRim}},
                        Edge{"RimLeft", {0, 0}, {0, 1}, {kRim, 0}}, Edge{"RimRight", {1, 0}, {1, 1}, {kRim, 0}}}) {
    RectTransform* edge = Box(e.name, select, e.anchorMin, Vector2(0, 0), e.size);
    edge->anchorMin = e.anchorMin;
    edge->anchorMax = e.anchorMax;
    edge->pivot = e.anchorMin;
    Fill(edge, rimColor)->raycastTarget = false;
  }
  cell->gSelect = select->gameObject();
  Image* icon = Fill(Box("Icon", cellRect, Vector2(0.5f, 0.5f), Vector2(0, 25), Vector2(170, 170)), Color(1, 1, 1, 1));
  icon->raycastTarget = false;
  cell->image = icon;
  cell->txtName = Label(cellRect, "Name", "", 24, Vector2(0.5f, 0), Vector2(0, 30), Vector2(-20, 40));
  static_cast<RectTransform*>(cell->txtName->transform())->anchorMin = Vector2(0, 0);
  static_cast<RectTransform*>(cell->txtName->transform())->anchorMax = Vector2(1, 0);
  // The in-use and locked marks share the cell's top-right corner, ending where each other ends.
  auto cornerMark = [cellRect](const std::string& name, const std::string& word) {
    Text* t = Label(cellRect, name, word, 18, Vector2(1, 1), Vector2(-83, -24), Vector2(126, 30));
    t->alignment = TextAnchor::MiddleRight;
    return t->gameObject();
  };
  cell->gInUse = cornerMark("InUse", "IN USE");
  cell->gLock = cornerMark("Lock", "LOCKED");

  auto* controller = holder->AddComponent<CountDownStartGameListController>();
  controller->selectId = "countdown-";
  controller->listSpriteDefault = {ProfileStorage::DefaultCountDown};
  controller->scroller = list;
  controller->cellView = cell;
  holder->SetActive(true);
  controller->Open();
  ScreenTrip::AddBackButton(root);
  // Wide: the title beside BACK and the count-ins in a row across the window
  // on a frame scaled to its height, scrolled sideways; a tall window lists
  // them down as before.
  // A window nearer square sees that frame whole at its middle, clear of the BACK corner.
  auto* frame = holder->AddComponent<WideFrame>();
  frame->wideHeight = 450;
  frame->centreWhenTaller = true;
  auto* places = holder->AddComponent<ShapeRects>();
  places->Add(title->gameObject(), {0, -30}, {400, 50});
  ShapeRects::Place across{.at = Vector2(0, -55),
                           .size = Vector2(-40, 450 - 70),
                           .anchorMin = Vector2(0, 1),
                           .anchorMax = Vector2(1, 1),
                           .pivot = Vector2(0.5f, 1)};
  places->Add(view->gameObject(), across);
  places->onShape = [list = Ref<RecycledList>(list), scroll = Ref<ScrollRect>(scroll)](bool wide) {
    RecycledList* l = list.get();
    ScrollRect* s = scroll.get();
    if (!l || !s) return;
    l->scrollDirection = wide ? RecycledList::ScrollDirection::Horizontal : RecycledList::ScrollDirection::Vertical;
    s->horizontal = wide;
    s->vertical = !wide;
    l->ReloadData();
  };
}

}  // namespace

void SongOptionScenes::Register(Transform* (*inside)(Transform* area)) {
  if (!SceneManager::IsRegistered(kSongOptionScene))
    SceneManager::Register(kSongOptionScene, [inside] { BuildSongOptions(inside); });
  if (!SceneManager::IsRegistered(kCountInListScene))
    SceneManager::Register(kCountInListScene, [inside] { BuildCountInList(inside); });
}

}  // namespace game
