/*
 * Builds one scene in code that shows the interface kit's controls together: buttons with click
 * counters, a check box, an option stepper, a note colour picker, an avatar picker, a dismissable
 * badge and a closable menu. KitScene::Register hands Build to the scene manager, and Build
 * creates the canvas and calls one helper per larger control. Controls are first placed for a tall
 * window, measured from the top's middle, and KitWidePlaces lists other places for a wide one,
 * matched by object name. Click handlers are wired while building, so a control's parts must exist
 * before its listeners are added.
 */
#include "ui/toolkit/KitScene.h"

#include <memory>
#include <vector>

#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/resources/NoteThemeData.h"
#include "content/skins/ImageAnimate.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/ButtonTrigger.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/CheckBoxAnimation.h"
#include "ui/toolkit/ColorPicker.h"
#include "ui/toolkit/CustomSelectOptionUI.h"
#include "ui/toolkit/NormalPlayerUI.h"
#include "ui/toolkit/OneTimeClick.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"
#include "ui/toolkit/UIManager.h"

namespace game {
using namespace engine;

namespace {

// Counts the clicks that reached a button's actions, on its label.
class ClickCounter : public CopyableComponent<ClickCounter, Behaviour> {
 public:
  std::string TypeName() const override { return "ClickCounter"; }
  Ref<Text> label;
  std::string caption;
  int count = 0;
  // The count rises even when the label is gone. The caption is kept untranslated and looked up on
  // each click, so the text follows the language in force at that moment.
  void Count() {
    ++count;
    if (Text* t = label.get()) t->text = TextTranslator::InPlayerLanguage(caption) + ": " + std::to_string(count);
  }
};

// Flips the kit's check box, as its key does.
class ToggleBoxTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "ToggleBoxTrigger"; }
  Ref<CheckBoxAnimation> box;
  void Trigger() override {
    // The box is held by Ref and looked up on each trigger, so a key press after it is destroyed
    // does nothing.
    if (CheckBoxAnimation* b = box.get()) b->Toggle();
  }
};

using layout::Box;
using layout::Fill;

// The kit's labels read in the player's language.
Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
            Vector2 position, Vector2 box) {
  return layout::TranslatedLabel(parent, name, text, size, anchor, position, box);
}

// A counter's label, which its clicks rewrite: "clicks: 0".
Text* CountLabel(Transform* parent, const std::string& name, const std::string& caption, Vector2 position) {
  Text* t = layout::Label(parent, name, "", 20, Vector2(0.5f, 1), position, Vector2(180, 30));
  InScriptTextTranslatorUI::AddTo(t);
  // Has to keep the format ClickCounter::Count writes, so that the first click changes only the
  // number.
  t->text = TextTranslator::InPlayerLanguage(caption) + ": 0";
  return t;
}

// A button whose click is the kit's standard click.
ButtonController* KitButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 position,
                            Vector2 size, Color color) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 1), position, size);
  Fill(r, color);
  r->gameObject()->AddComponent<Button>();
  Label(r, "caption", caption, 22, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  // The button has no action yet; callers add theirs to the returned controller's onClickEvent.
  return r->gameObject()->AddComponent<ButtonController>();
}

// A square frame: a ring of `ring` colour around `inner`, filled to `fill` (0..1) of its side.
std::shared_ptr<Sprite> Frame(int side, Color ring, Color inner, float fill) {
  auto texture = std::make_shared<Texture2D>(side, side);
  // The margin on each side is half of what fill leaves free. With side 48 and fill 0.2 it is
  // 19.2, cut to 19, so the inner square covers pixels 19 to 28.
  const int margin = static_cast<int>(static_cast<float>(side) * (1 - fill) / 2);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool edge = x < 3 || y < 3 || x >= side - 3 || y >= side - 3;
      const bool in = x >= margin && y >= margin && x < side - margin && y < side - margin;
      // The ring is tested first and wins where the two overlap: at fill 0.9 the margin is only 2,
      // yet the 3-pixel ring stays whole. Everything between ring and square is transparent.
      texture->SetPixel(x, y, edge ? ring : in ? inner : Color(0, 0, 0, 0));
    }
  texture->Apply();
  const auto s = static_cast<float>(side);
  return Sprite::Create(texture, Rect(0, 0, s, s), Vector2(0.5f, 0.5f), 100.0f, 0, SpriteMeshType::FullRect);
}

// A lane's note picture: an arrow pointing left, down, up or right, drawn white to take the tint.
std::shared_ptr<Sprite> Arrow(int lane) {
  constexpr int side = 48;
  auto texture = std::make_shared<Texture2D>(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // In arrow space the tip points up: a triangle over a stem.
      int u = x, v = y;
      if (lane == 0) {
        u = y;
        v = side - 1 - x;
      }
      if (lane == 1) {
        u = x;
        v = side - 1 - y;
      }
      if (lane == 3) {
        u = y;
        v = x;
      }
      // The distance from the middle column, written out as an absolute value.
      const int dx = u - side / 2 < 0 ? side / 2 - u : u - side / 2;
      // The head narrows by one pixel per side and row: at v = 24 it reaches 23 pixels either way,
      // at v = 47 only the middle column is left. The stem below is 15 pixels wide and starts at
      // row 5.
      const bool head = v >= side / 2 && dx <= side - 1 - v;
      const bool stem = v < side / 2 && v > 4 && dx <= 7;
      texture->SetPixel(x, y, head || stem ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0));
    }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, side, side), Vector2(0.5f, 0.5f), 100.0f, 0, SpriteMeshType::FullRect);
}

ImageAnimate* BoxAnimation(const std::string& name, Transform* parent, Color ring, Color inner) {
  RectTransform* r = Box(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(56, 56));
  auto* image = r->gameObject()->AddComponent<Image>();
  auto* frames = r->gameObject()->AddComponent<ImageAnimate>();
  // The square grows from frame to frame, so playing the list in order looks like the box filling
  // up.
  for (float fill : {0.2f, 0.45f, 0.7f, 0.9f}) frames->spriteList.push_back(Frame(48, ring, inner, fill));
  frames->uiImage = image;
  frames->timeChange = 0.06f;
  frames->isLoop = false;
  frames->autoPlay = false;
  // Autoplay is off, so the fullest frame is set by hand as the picture to show until the
  // animation is played.
  image->sprite = frames->spriteList.back();
  return frames;
}

void BuildCheckBox(Transform* p) {
  // The title's box holds the longest translation, clear of the window's edge and of the box beside it.
  Label(p, "checkBoxTitle", "Check box (C)", 22, Vector2(0.5f, 1), Vector2(-110, -265), Vector2(200, 40));
  // The name is also a key in KitWidePlaces, as for the other controls that move in a wide window.
  RectTransform* r = Box("CheckBox", p, Vector2(0.5f, 1), Vector2(45, -265), Vector2(60, 60));
  auto* box = r->gameObject()->AddComponent<CheckBoxAnimation>();
  // Both animations lie on the same spot inside the box, one coloured for on and one grey for off.
  box->enable = BoxAnimation("enable", r, Color(0.3f, 0.9f, 0.5f, 1), Color(0.3f, 0.9f, 0.5f, 1));
  box->disable = BoxAnimation("disable", r, Color(0.6f, 0.6f, 0.65f, 1), Color(0.25f, 0.25f, 0.3f, 1));
  // Alpha 0 keeps this fill invisible, so only the animations' frames are seen.
  Fill(r, Color(0, 0, 0, 0));
  r->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(box, &CheckBoxAnimation::Toggle, "Toggle");
  // Called after both animations are assigned, since the box needs them to show a state.
  box->Init(true);
  // The C key flips it too.
  auto* toggle = r->gameObject()->AddComponent<ToggleBoxTrigger>();
  toggle->box = box;
  auto* key = r->gameObject()->AddComponent<ButtonTrigger>();
  key->key = KeyCode::C;
  // A click calls Toggle directly, while the key goes through the trigger list to
  // ToggleBoxTrigger; both end in the same method.
  key->listTrigger.emplace_back(toggle);
}

void BuildStepper(Transform* p) {
  GameObject* row = GameObject::CreateUI("OptionStepper", p);
  auto* rowRect = static_cast<RectTransform*>(row->transform());
  // With both anchors on one point, sizeDelta is the row's full size rather than an offset from
  // its parent's.
  rowRect->anchorMin = rowRect->anchorMax = Vector2(0.5f, 1);
  rowRect->anchoredPosition = Vector2(0, -340);
  rowRect->sizeDelta = Vector2(360, 60);
  auto* stepper = row->AddComponent<CustomSelectOptionUI>();
  for (const char* option : {"Easy", "Normal", "Hard"}) {
    Text* t = Label(row->transform(), option, option, 26, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(180, 50));
    // The labels share one position, so the row is readable only while a single one is active. The
    // order of this list is the order of the options.
    stepper->optionObjs.emplace_back(t->gameObject());
  }
  const Color arrow(0.35f, 0.4f, 0.8f, 1);
  RectTransform* prev = Box("btnPrevious", row->transform(), Vector2(0.5f, 0.5f), Vector2(-140, 0), Vector2(60, 50));
  Fill(prev, arrow);
  Label(prev, "caption", "<", 28, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(60, 50));
  stepper->btnPrevious = prev->gameObject()->AddComponent<Button>();
  RectTransform* next = Box("btnNext", row->transform(), Vector2(0.5f, 0.5f), Vector2(140, 0), Vector2(60, 50));
  Fill(next, arrow);
  Label(next, "caption", ">", 28, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(60, 50));
  stepper->btnNext = next->gameObject()->AddComponent<Button>();
}

// First makes a small note theme of its own for the picker to colour, then the panel with four
// lane icons and three sliders, and opens the picker at the end.
void BuildColorPicker(Transform* p) {
  GameObject* templates = GameObject::Create("KitNoteTheme", p);
  auto* theme = templates->AddComponent<NoteThemeData>();
  GameObject* shortNote = GameObject::Create("shortNote", templates->transform());
  auto* boxBase = shortNote->AddComponent<BoxBase>();
  // The index in this list is the lane: left, down, up, right, as Arrow draws them.
  for (int lane = 0; lane < 4; ++lane) boxBase->iconSpriteList.push_back(Arrow(lane));
  // The note serves only as a template, so it is switched off and does not appear in the scene.
  shortNote->SetActive(false);
  theme->shortNote = shortNote;

  RectTransform* panel = Box("ColorPicker", p, Vector2(0.5f, 1), Vector2(0, -545), Vector2(400, 260));
  Fill(panel, Color(0.16f, 0.15f, 0.3f, 1));
  auto* picker = panel->gameObject()->AddComponent<ColorPicker>();
  picker->container = panel->gameObject();
  Label(panel, "title", "Note colours", 22, Vector2(0.5f, 1), Vector2(0, -20), Vector2(300, 30));
  for (int lane = 0; lane < 4; ++lane) {
    // Four columns 80 apart around the panel's middle: -120, -40, 40 and 120.
    const float x = -120.0f + 80.0f * static_cast<float>(lane);
    RectTransform* mark =
        Box("selected" + std::to_string(lane), panel, Vector2(0.5f, 1), Vector2(x, -75), Vector2(66, 66));
    // The mark is created before the icon and so lies behind it. Being 66 wide against 56, it
    // shows as a 5-pixel border.
    Fill(mark, Color(1, 0.85f, 0.2f, 1));
    RectTransform* icon = Box("lane" + std::to_string(lane), panel, Vector2(0.5f, 1), Vector2(x, -75), Vector2(56, 56));
    picker->listNotesIcon.emplace_back(icon->gameObject()->AddComponent<Image>());
    picker->listNotesSelected.emplace_back(mark->gameObject());
    // The listener holds a Ref instead of a raw pointer, so a click after the picker is gone does
    // nothing. The lane is copied, as the loop variable no longer exists when the click comes.
    icon->gameObject()->AddComponent<Button>()->onClick.AddListener([r = Ref<ColorPicker>(picker), lane] {
      if (ColorPicker* c = r.get()) c->OnSelectNote(lane);
    });
  }
  const char* names[3] = {"rSlider", "gSlider", "bSlider"};
  const Color tints[3] = {Color(0.9f, 0.3f, 0.3f, 1), Color(0.3f, 0.85f, 0.4f, 1), Color(0.35f, 0.5f, 1, 1)};
  // Pointers to the picker's three fields let one loop build the sliders and store each in its own
  // field, in the order red, green, blue.
  Ref<Slider>* slots[3] = {&picker->rSlider, &picker->gSlider, &picker->bSlider};
  for (int i = 0; i < 3; ++i) {
    // The bars sit 38 apart, at -140, -178 and -216.
    RectTransform* bar =
        Box(names[i], panel, Vector2(0.5f, 1), Vector2(0, -140.0f - 38.0f * static_cast<float>(i)), Vector2(300, 14));
    Fill(bar, tints[i]);
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    RectTransform* handle = Box("handle", bar, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(16, 30));
    Fill(handle, Color(1, 1, 1, 1));
    slider->handleRect = handle;
    slider->set_minValue(0);
    slider->set_maxValue(1);
    slider->SetValueWithoutNotify(1);
    *slots[i] = slider;
  }
  // Listeners are added in a second loop, once all three sliders are stored and set. Setting the
  // ranges above therefore cannot call OnColorChangedSlider while a slider is still missing.
  for (Ref<Slider>* s : slots)
    (*s)->onValueChanged.AddListener([r = Ref<ColorPicker>(picker)](float) {
      if (ColorPicker* c = r.get()) c->OnColorChangedSlider();
    });
  // Comes last because the picker works on the icons, marks and sliders created above.
  picker->OpenCustomNoteColorDetail(theme, KitScene::kThemeId);
}

// The avatar picker over the song data's character icons; a tap steps to the next one.
void BuildAvatarPicker(Transform* p) {
  LevelController& level = LevelController::Ensure();
  Label(p, "avatarTitle", "Avatar", 18, Vector2(0.5f, 1), Vector2(165, -232), Vector2(100, 24));
  RectTransform* r = Box("AvatarPicker", p, Vector2(0.5f, 1), Vector2(165, -275), Vector2(64, 64));
  Fill(r, Color(0.25f, 0.25f, 0.35f, 1));
  auto* list = r->gameObject()->AddComponent<Dropdown>();
  RectTransform* caption = Box("caption", r, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(56, 56));
  list->captionImage = caption->gameObject()->AddComponent<Image>();
  list->captionImage->preserveAspect = true;
  auto* picker = r->gameObject()->AddComponent<NormalPlayerUI>();
  picker->dropdownAvatar = list;
  // The dropdown's caption image and the picker's avatar image are the same object, so there is
  // only one picture to keep up to date.
  picker->imgAvatar = list->captionImage;
  picker->level = &level;
  r->gameObject()->AddComponent<Button>()->onClick.AddListener([d = Ref<Dropdown>(list)] {
    Dropdown* dd = d.get();
    // An empty list must stop here, as the remainder below would divide by zero.
    if (!dd || dd->options.empty()) return;
    // Wraps from the last option to the first: with 5 options, value 4 goes to (4 + 1) % 5 = 0.
    dd->set_value((dd->value() + 1) % static_cast<int>(dd->options.size()));
  });
}

void BuildMenu(Transform* p) {
  GameObject* menu = GameObject::CreateUI("Menu", p);
  auto* ui = menu->AddComponent<UIManager>();
  auto states = std::make_shared<AnimatorController>();
  states->AddState("Open", std::make_shared<AnimationClip>("Open", 1.0f, true));
  // The trigger is declared so it can be set by name; no transition is added here, so "Open"
  // remains the only state.
  states->AddParameter("Close", AnimatorControllerParameterType::Trigger);
  auto* animator = menu->AddComponent<Animator>();
  animator->set_runtimeAnimatorController(states);
  ui->menuAnim = animator;
  GameObject* gameUi =
      Label(p, "GameUI", "game interface back", 20, Vector2(0.5f, 0), Vector2(0, 22), Vector2(300, 30))->gameObject();
  // Starts hidden, standing in for the game's interface behind the menu; UIManager gets the
  // reference to it.
  gameUi->SetActive(false);
  ui->gameUI = gameUi;
  // Right of the back button in the bottom-left corner.
  ButtonController* close =
      KitButton(p, "btnCloseMenu", "Close menu", Vector2(90, -725), Vector2(200, 50), Color(0.4f, 0.4f, 0.45f, 1));
  close->onClickEvent.AddPersistentListener(ui, &UIManager::CloseMenu, "CloseMenu");
}

// The kit in a wide window (pixels from the top's middle): the title,
// buttons, badge, check box and stepper on the left, the colour picker, the
// avatar and the menu's close on the right. The picker's panel is narrowed to
// its sliders' room, so it keeps the left column's margin to the window's
// right edge and some room to Blink.
std::vector<WideSpot> KitWidePlaces() {
  // Keys are the object names given in the builders, so renaming a control there means renaming it
  // here too. Only the colour picker also gets a new size: 360 instead of 400 wide, which still
  // holds its 300-wide sliders. Controls not listed, such as the back button, have no wide place
  // of their own.
  return {
      {"title", {-200, -35}},          {"btnClick", {-295, -110}},
      {"btnBlink", {-95, -110}},       {"clickCount", {-295, -160}},
      {"blinkCount", {-95, -160}},     {"KitNewBadge", {-195, -205}},
      {"checkBoxTitle", {-280, -265}}, {"CheckBox", {-130, -265}},
      {"OptionStepper", {-200, -335}}, {"ColorPicker", {205, -160}, {360, 260}},
      {"avatarTitle", {80, -330}},     {"AvatarPicker", {170, -330}},
      {"btnCloseMenu", {200, -410}},
  };
}

void Build() {
  // The canvas object stays the target for scaling components, while the controls are attached to
  // the narrower area p derived from it below.
  GameObject* root = layout::ScreenCanvas("KitCanvas", Color(0.1f, 0.09f, 0.2f, 1))->gameObject();
  // The kit keeps to the part of the screen that notches leave free and the
  // advertising banner leaves, and grows with a taller phone.
  Transform* p = BannerArea::ScreenAbove(FitCanvasToScreen(root));
  layout::GrowWithScreen(root);
  // Its tall column fills the 1280-unit frame: a tablet's tall window keeps the frame's height.
  root->AddComponent<NearSquareKeepsWidth>()->tallKeepsHeight = true;
  Label(p, "title", "Screen kit", 34, Vector2(0.5f, 1), Vector2(0, -35), Vector2(400, 50));

  // The standard click: a sound, then the action at once.
  ButtonController* plain =
      KitButton(p, "btnClick", "Click", Vector2(-110, -110), Vector2(180, 60), Color(0.25f, 0.45f, 0.9f, 1));
  auto* plainCount = plain->gameObject()->AddComponent<ClickCounter>();
  // The caption must be set before the next line, which reads it for the label's first text.
  plainCount->caption = "clicks";
  plainCount->label = CountLabel(p, "clickCount", plainCount->caption, Vector2(-110, -160));
  plain->onClickEvent.AddPersistentListener(plainCount, &ClickCounter::Count, "Count");
  plain->isVibrate = true;

  // The blinking click: the dots blink, the action follows the blink.
  ButtonController* blink =
      KitButton(p, "btnBlink", "Blink", Vector2(110, -110), Vector2(180, 60), Color(0.9f, 0.3f, 0.5f, 1));
  blink->isBlinking = true;
  RectTransform* dots = Box("dots", blink->transform(), Vector2(0.5f, 0), Vector2(0, 8), Vector2(60, 8));
  for (int i = 0; i < 3; ++i) {
    // Three dots at x = -20, 0 and 20 along the button's lower edge.
    RectTransform* dot = Box("dot" + std::to_string(i), dots, Vector2(0.5f, 0.5f),
                             Vector2(-20.0f + 20.0f * static_cast<float>(i), 0), Vector2(8, 8));
    Fill(dot, Color(1, 1, 1, 1))->sprite = PanelPictures::Disc(8);
  }
  blink->blinkTransform = blink->transform();
  auto* blinkCount = blink->gameObject()->AddComponent<ClickCounter>();
  blinkCount->caption = "after blink";
  blinkCount->label = CountLabel(p, "blinkCount", blinkCount->caption, Vector2(110, -160));
  // Wired exactly like the plain button; isBlinking alone makes the difference in when the action
  // runs.
  blink->onClickEvent.AddPersistentListener(blinkCount, &ClickCounter::Count, "Count");

  BuildCheckBox(p);
  BuildAvatarPicker(p);
  BuildStepper(p);
  BuildColorPicker(p);

  // A badge that, once tapped, stays away in later runs.
  ButtonController* badge = KitButton(p, "KitNewBadge", "NEW - tap to dismiss", Vector2(0, -205), Vector2(260, 40),
                                      Color(0.95f, 0.6f, 0.15f, 1));
  // The component sits on the badge's own object, and the click reaches it through the same event
  // as the other buttons' actions.
  auto* once = badge->gameObject()->AddComponent<OneTimeClick>();
  badge->onClickEvent.AddPersistentListener(once, &OneTimeClick::Click, "Click");

  BuildMenu(p);
  ScreenTrip::AddBackButton(p, ScreenTrip::Corner::BottomLeft);
  // Added at the end, when every control named in the list has been created.
  p->gameObject()->AddComponent<ShapeRects>()->Add(KitWidePlaces());
}

}  // namespace

void KitScene::Register() {
  // The check lets Register be called repeatedly without registering the name twice. Build is only
  // handed over here; nothing is created until the scene manager runs it.
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
