#include "ui/dialogs/CommonPopup.h"

#include <algorithm>
#include <cmath>

#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {

namespace {
// The buttons stand in two columns, this far left and right of the middle.
constexpr float kPopupButtonColumn = 210;
// The tall card's two rows of buttons: under the message, the second clear
// of the card's rim.
constexpr float kPopupFirstRow = -220, kPopupSecondRow = -315;
}  // namespace

CommonPopup* CommonPopup::ins() {
  if (instance_ != nullptr) return instance_.get();
  if (!Templates::Has(kTemplateName)) return nullptr;
  GameObject* source = Templates::Get(kTemplateName);
  // A template without the popup would leave a stray copy behind at every ask.
  if (!source || !source->GetComponent<CommonPopup>()) return nullptr;
  GameObject* copy = Object::Instantiate(source);
  Object::DontDestroyOnLoad(copy);
  instance_ = copy->GetComponent<CommonPopup>();
  return instance_.get();
}

void CommonPopup::Awake() {
  if (Canvas* c = canvas.get()) defaultSortingOrder = c->sortingOrder;
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool close) {
  if (Text* t = titleText.get()) t->text = title;
  if (Text* t = messageText.get()) t->text = message;
  closeWhenTouchOut = close;
  Lay(WideCardFits());
  FitAboveBanner();
  if (GameObject* box = container.get()) box->SetActive(true);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
                       const std::string& label2, Action action2, bool close) {
  Show(title, message, Buttons{{label1, std::move(action1)}, {label2, std::move(action2)}}, close);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
                       const std::string& label2, Action action2, const std::string& label3, Action action3,
                       bool close) {
  Show(title, message,
       Buttons{{label1, std::move(action1)}, {label2, std::move(action2)}, {label3, std::move(action3)}}, close);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
                       const std::string& label2, Action action2, const std::string& label3, Action action3,
                       const std::string& label4, Action action4, bool close) {
  Show(title, message,
       Buttons{{label1, std::move(action1)},
               {label2, std::move(action2)},
               {label3, std::move(action3)},
               {label4, std::move(action4)}},
       close);
}

float CommonPopup::BannerHeightDivideWidth() { return std::max(BannerArea::HeightDevideWidth(), 0.0f); }

void CommonPopup::FitAboveBanner() {
  auto* box = container ? dynamic_cast<RectTransform*>(container->transform()) : nullptr;
  Canvas* c = canvas.get();
  auto* canvasRect = c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr;
  if (!box) return;
  const float width = canvasRect ? canvasRect->rect().width : static_cast<float>(Screen::width());
  const float perUnit = c && c->scaleFactor() > 0 ? c->scaleFactor() : 1.0f;
  // As every screen's banner area counts it: whole pixels, the bare strip in the
  // banner's own canvas units, so the box ends on the drawn banner's top pixel.
  const float inset = BannerArea::HeightIn(width, perUnit, BannerHeightDivideWidth());
  // Moves the bottom edge only, as a lower-left offset does: the top stays.
  const float bottom = box->anchoredPosition.y - box->sizeDelta.y * box->pivot.y;
  const float shift = inset - bottom;
  box->sizeDelta.y -= shift;
  box->anchoredPosition.y += shift * (1 - box->pivot.y);
  // The dim still reaches the screen's bottom: a modal popup takes every tap
  // outside its card, over the banner's strip too.
  if (Button* outside = buttonClose.get())
    if (auto* dim = dynamic_cast<RectTransform*>(outside->transform())) {
      dim->sizeDelta.y = inset;
      dim->anchoredPosition.y = -inset * (1 - dim->pivot.y);
    }
}

float CommonPopup::BottomInset() const {
  auto* box = container ? dynamic_cast<RectTransform*>(container->transform()) : nullptr;
  return box ? box->anchoredPosition.y - box->sizeDelta.y * box->pivot.y : 0;
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
                       bool close) {
  Show(title, message, Buttons{{label1, std::move(action1)}}, close);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const Buttons& choices, bool close) {
  const size_t shown = std::min(choices.size(), static_cast<size_t>(kButtons));
  for (size_t i = 0; i < shown; ++i) {
    if (Text* label = buttonTexts[i].get()) label->text = choices[i].first;
    buttonActions[i] = choices[i].second;
  }
  // Buttons past the shown ones keep their labels and actions, out of reach.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (Button* b = buttons[i].get()) b->gameObject()->SetActive(i < shown);
  shownButtons_ = shown;
  Show(title, message, close);
}

bool CommonPopup::WideCardFits() {
  // A wide window's canvas is kWideCanvasHeight units tall and as wide as
  // the window's shape makes it; one near square keeps the tall card.
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return w > h && kWideCanvasHeight * w >= (kWideCardWidth + 2 * kCardMargin) * h;
}

void CommonPopup::LateUpdate() {
  const bool wide = WideCardFits();
  if (isShown() && laidWide_ != (wide ? 1 : 0)) Lay(wide);
}

void CommonPopup::Lay(bool wide) {
  laidWide_ = wide ? 1 : 0;
  auto place = [](Component* c, Vector2 at, Vector2 size) {
    if (auto* rect = c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr) {
      rect->anchoredPosition = at;
      rect->sizeDelta = size;
    }
  };
  if (GameObject* card = bg.get()) {
    const Vector2 size = wide ? Vector2(kWideCardWidth, 640) : Vector2(900, 760);
    place(card->transform(), {0, 0}, size);
    // The rim keeps its width and its corners their round at either size.
    if (auto* face = card->GetComponent<Image>()) face->sprite = CardPicture(size);
  }
  place(icon.get(), wide ? Vector2(0, 258) : Vector2(0, 300), {96, 96});
  place(titleText.get(), wide ? Vector2(0, 165) : Vector2(0, 200), wide ? Vector2(1160, 80) : Vector2(820, 80));
  // Without a title the message takes its room too, up to under the icon (in
  // the wide card down to just over the buttons as well): the download
  // failure's ids, its cause and its two paragraphs show whole.
  const bool untitled = !titleText || titleText->text.empty();
  if (wide) place(messageText.get(), untitled ? Vector2(0, 20) : Vector2(0, -5), {1160, untitled ? 370.0f : 230.0f});
  else place(messageText.get(), untitled ? Vector2(0, 35) : Vector2(0, -5), {820, untitled ? 420.0f : 340.0f});
  // Tall: two rows of two, a row's lone button in its middle. Wide: one row,
  // narrower buttons when three or four share it.
  const size_t n = std::max<size_t>(shownButtons_, 1);
  const float width = !wide || n <= 2 ? 380.0f : (n == 3 ? 360.0f : 290.0f);
  const float step = !wide || n <= 2 ? 2 * kPopupButtonColumn : width + 10;
  for (size_t i = 0; i < buttons.size(); ++i) {
    Vector2 at;
    if (wide) {
      at = Vector2((static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step, -215);
    } else {
      const bool left = i % 2 == 0;
      at = Vector2(left && i + 1 >= n ? 0 : (left ? -kPopupButtonColumn : kPopupButtonColumn),
                   i < 2 ? kPopupFirstRow : kPopupSecondRow);
    }
    place(buttons[i].get(), at, {width, kButtonHeight});
  }
  // Each face is drawn again for its new width, and every caption is fitted
  // to its face now: one set while its button was hidden was never measured.
  if (GameObject* box = container.get()) RefitButtonFaces(box->transform());
  for (const Ref<Button>& b : buttons)
    if (auto* face = b ? b->GetComponent<ButtonFaceLayout>() : nullptr) face->Lay();
}

std::shared_ptr<Sprite> CommonPopup::CardPicture(Vector2 size) {
  return PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y), kCardRadius, PanelColors::cardFill,
                             PanelColors::cardRim);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<Sprite> iconSprite,
                               const Buttons& choices, bool close) {
  Show(title, message, choices, close);
  SetIcon(iconSprite);
}

void CommonPopup::SetIcon(const std::shared_ptr<Sprite>& sprite) {
  Image* image = icon.get();
  if (!image) return;
  if (sprite) {
    image->sprite = sprite;
    image->preserveAspect = true;
  }
  image->gameObject()->SetActive(sprite != nullptr);
}

void CommonPopup::Hide() {
  if (GameObject* b = bg.get()) b->SetActive(true);
  if (GameObject* box = container.get()) box->SetActive(false);
}

bool CommonPopup::isShown() const {
  GameObject* box = container.get();
  return box && box->activeInHierarchy();
}

void CommonPopup::SetBGEnable(bool enable) {
  if (GameObject* b = bg.get()) b->SetActive(enable);
}

void CommonPopup::SetSortingOrder(int order) {
  if (Canvas* c = canvas.get()) c->sortingOrder = order;
}

void CommonPopup::ResetSortingOrder() { SetSortingOrder(defaultSortingOrder); }

void CommonPopup::Press(int index) {
  // Copied first: the action may show the popup again with new actions.
  Action action = buttonActions[static_cast<size_t>(index)];
  if (action) action();
}

void CommonPopup::OnClickOutContainer() {
  if (closeWhenTouchOut) Hide();
}

void CommonPopup::RemapRefs(const RefRemap& remap) {
  for (auto& b : buttons) remap(b);
  for (auto& t : buttonTexts) remap(t);
}

// ---------------------------------------------------------------- template

namespace {

GameObject* PopupNode(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent.transform());
  if (auto* rect = dynamic_cast<RectTransform*>(go->transform())) {
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
  }
  return go;
}

Text* Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, int fontSize) {
  auto* text = PopupNode(name, parent, position, size)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  return text;
}

void BuildCommonPopup(GameObject& root) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = 1002;  // above the screens and their loading overlays
  // Laid out on a 1080 x 1920 screen and scaled by the height.
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  // A wide window's canvas is 1920 x 1080: the card keeps readable type.
  root.AddComponent<ReferenceFollowsAspect>()->portrait = Vector2(1080, 1920);
  // The card is 900 of the 1080 units: a narrower phone keeps it inside its sides.
  root.AddComponent<NarrowFollowsWidth>();
  auto* popup = root.AddComponent<CommonPopup>();
  popup->canvas = canvas;

  // The box stretches over the screen; the banner inset lifts its bottom edge.
  GameObject* box = PopupNode("Container", root, Vector2(0, 0), Vector2(0, 0));
  if (auto* r = dynamic_cast<RectTransform*>(box->transform())) {
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
  }
  // The dimmed screen around the box: a touch on it is a touch outside.
  GameObject* outside = PopupNode("BtnClose", *box, Vector2(0, 0), Vector2(0, 0));
  if (auto* r = dynamic_cast<RectTransform*>(outside->transform())) {
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
  }
  outside->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
  popup->buttonClose = outside->AddComponent<Button>();
  popup->buttonClose->onClick.AddPersistentListener(popup, &CommonPopup::OnClickOutContainer, "OnClickOutContainer");
  // The game's popup card: opaque, so nothing of the screen shows through it.
  GameObject* bg = PopupNode("Bg", *box, Vector2(0, 0), Vector2(900, 760));
  auto* card = bg->AddComponent<Image>();
  card->sprite = CommonPopup::CardPicture({900, 760});
  card->color = Color::white();
  GameObject* icon = PopupNode("Icon", *box, Vector2(0, 300), Vector2(96, 96));
  popup->icon = icon->AddComponent<Image>();
  icon->SetActive(false);
  popup->titleText = Label(*box, "TitleText", Vector2(0, 200), Vector2(820, 80), 52);
  StyleLabel(popup->titleText.get(), 52, TextAnchor::MiddleCenter, PanelColors::gold, true);
  // From under the title to over the buttons: a message of a few paragraphs
  // (the download failure's ids and its two) shows whole.
  popup->messageText = Label(*box, "MessageText", Vector2(0, -5), Vector2(820, 340), 32);
  // A longer message or title (a served notice's, a translation's) set smaller, whole on the card.
  engine::ShrinkToFitBox(*popup->titleText, 36);
  engine::ShrinkToFitBox(*popup->messageText, 24);

  using Handler = void (CommonPopup::*)();
  const Handler handlers[CommonPopup::kButtons] = {&CommonPopup::OnClickButton1, &CommonPopup::OnClickButton2,
                                                   &CommonPopup::OnClickButton3, &CommonPopup::OnClickButton4};
  const Color colours[CommonPopup::kButtons] = {PanelColors::advert, PanelColors::replay, PanelColors::go,
                                                PanelColors::muted};
  for (int i = 0; i < CommonPopup::kButtons; ++i) {
    const std::string n = std::to_string(i + 1);
    // Two rows of two below the message.
    const Vector2 at(i % 2 == 0 ? -kPopupButtonColumn : kPopupButtonColumn, i < 2 ? kPopupFirstRow : kPopupSecondRow);
    GameObject* button = PopupNode("Button" + n, *box, at, Vector2(380, CommonPopup::kButtonHeight));
    // The game's button face; its caption, set at each show, is fitted to it.
    DressButton(button, {"",
                         colours[i],
                         std::nullopt,
                         {380, CommonPopup::kButtonHeight},
                         ButtonLook::Shape::Wide,
                         CommonPopup::kCaptionSize});
    auto* b = button->AddComponent<Button>();
    b->onClick.AddPersistentListener(popup, handlers[i], "OnClickButton" + n);
    popup->buttons[static_cast<size_t>(i)] = b;
    Text* caption = AddLabel(button->transform(), "Text", "", CommonPopup::kCaptionSize, TextAnchor::MiddleCenter,
                             CaptionColor(colours[i]), true);
    caption->horizontalOverflow = HorizontalWrapMode::Overflow;
    if (auto* face = button->GetComponent<ButtonFaceLayout>()) face->label = caption;
    popup->buttonTexts[static_cast<size_t>(i)] = caption;
  }
  popup->bg = bg;
  popup->container = box;
  popup->iconGame = Resources::Load<Sprite>(CommonPopup::kIconGamePicture);
  popup->iconNoWifi = Resources::Load<Sprite>(CommonPopup::kIconNoWifiPicture);
  box->SetActive(false);
}

}  // namespace

namespace {
// The game's common popup behind the scene flow's popup slot.
class CommonPopupLink : public ICommonPopup {
 public:
  bool Available() override { return CommonPopup::ins() != nullptr; }
  void ShowWithIcon(const std::string& title, const std::string& message, const Buttons& buttons,
                    bool closeWhenTouchOut) override {
    if (CommonPopup* p = CommonPopup::ins()) p->ShowWithIcon(title, message, p->iconGame, buttons, closeWhenTouchOut);
  }
  void Hide() override {
    if (CommonPopup* p = CommonPopup::ins()) p->Hide();
  }
  void Show(const std::string& title, const std::string& message, const Buttons& buttons,
            bool closeWhenTouchOut) override {
    if (CommonPopup* p = CommonPopup::ins()) p->Show(title, message, buttons, closeWhenTouchOut);
  }
  void SetBGEnable(bool enable) override {
    if (CommonPopup* p = CommonPopup::ins()) p->SetBGEnable(enable);
  }
};
}  // namespace

std::shared_ptr<ICommonPopup> CommonPopup::Link() { return std::make_shared<CommonPopupLink>(); }

void RegisterCommonPopupTemplate() {
  Templates::RegisterUI(CommonPopup::kTemplateName, BuildCommonPopup);
  // A double someone installed (a test's) stays.
  if (!SceneFlowServices::popup) SceneFlowServices::popup = CommonPopup::Link();
}

}  // namespace game
