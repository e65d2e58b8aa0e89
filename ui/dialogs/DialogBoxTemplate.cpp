#include "ui/dialogs/DialogBoxTemplate.h"

#include "content/skins/ImageAnimate.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogBoxAboveBanner.h"
#include "ui/dialogs/SpeakersBesideBox.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {

constexpr float kTalkFrameSeconds = 0.12f;
// The portraits are drawn four times finer than the stage's 100 pixels a unit,
// sharp where a large window shows them several times their first size.
constexpr float kPixelsPerUnit = 400.0f;
// Expression states of a portrait; the scripts' expressions pick them.
constexpr const char* kExpressions[] = {"normal", "happy", "smug", "angry"};

RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

GameObject* Node(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent.transform());
  if (RectTransform* r = RectOf(go)) {
    r->anchorMin = Vector2(0.5f, 0);
    r->anchorMax = Vector2(0.5f, 0);
    r->anchoredPosition = position;
    r->sizeDelta = size;
  }
  return go;
}

std::shared_ptr<AnimatorController> ExpressionController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "portrait";
  for (const char* e : kExpressions) controller->AddState(e, std::make_shared<AnimationClip>(e, 0.5f, true));
  return controller;
}

// Closed until a speaker opens it; every box state opens from the side or
// the centre, and a state of its own switches it while one speaker talks.
std::shared_ptr<AnimatorController> BoxController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "dialogue-box";
  controller->AddState("closed", std::make_shared<AnimationClip>("closed", 0.2f));
  for (const char* state : DialogBoxTemplate::kBoxStates) {
    for (const std::string prefix : {"", "center-"}) {
      const std::string open = prefix + state + "-open";
      controller->AddState(open, std::make_shared<AnimationClip>(open, 0.2f));
      controller->AddTriggerTransition("", open, open);
      if (*state == '\0') continue;
      const std::string plain = prefix + state;
      controller->AddState(plain, std::make_shared<AnimationClip>(plain, 0.2f));
      controller->AddTriggerTransition("", plain, plain);
    }
  }
  return controller;
}

}  // namespace

void DialogBoxTemplate::Dress(GameObject& root, Dialog* dialog) {
  // Speakers are picked by name, so the partner can talk from the middle.
  dialog->isUseCustomCharacter = true;

  const auto expressions = ExpressionController();
  auto* beside = root.AddComponent<SpeakersBesideBox>();
  for (const Speaker& s : kSpeakers) {
    GameObject* portrait = GameObject::Create(s.name, root.transform());
    constexpr float kScale = DialogBoxTemplate::kPortraitScale;
    portrait->transform()->set_position(Vector3(s.standX, DialogBoxTemplate::kPortraitY, 0));
    portrait->transform()->localScale = Vector3(kScale, kScale, 1);
    auto* drawer = portrait->AddComponent<SpriteRenderer>();
    drawer->sortingOrder = 40;  // in front of the stage and its characters
    auto* talk = portrait->AddComponent<ImageAnimate>();
    for (int frame = 0; frame < 2; ++frame) {
      auto texture =
          Resources::Load<Texture2D>(DialogBoxTemplate::kPictureFolder + s.name + "-talk" + std::to_string(frame));
      if (!texture) continue;
      // The pivot carries the picture from where the speaker stands to where it shows.
      const float w = static_cast<float>(texture->width());
      const float h = static_cast<float>(texture->height());
      const float widthUnits = w / kPixelsPerUnit * kScale;
      const Vector2 pivot(0.5f - (s.drawX - s.standX) / widthUnits, 0.5f);
      if (auto sprite = Sprite::Create(texture, engine::Rect(0, 0, w, h), pivot, kPixelsPerUnit))
        talk->spriteList.push_back(sprite);
    }
    if (!talk->spriteList.empty()) drawer->sprite = talk->spriteList[0];
    talk->timeChange = kTalkFrameSeconds;
    talk->autoPlay = false;
    talk->isLoop = true;
    portrait->AddComponent<Animator>()->set_runtimeAnimatorController(expressions);
    portrait->SetActive(false);
    dialog->listCustomPlayer.emplace_back(portrait);
    beside->Add(portrait, s.drawX);
  }

  GameObject* canvasObject = GameObject::CreateUI("BoxCanvas", root.transform());
  auto* canvas = canvasObject->AddComponent<Canvas>();
  // Under the play's own canvas, so its skip and pause buttons (and the pause
  // screen, and what opens over it) stay in front of the box's touch area.
  canvas->sortingOrder = -1;
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  // In a wide window the box keeps its share of the height; in a tall one
  // narrower than 9:16 it keeps its share of the width, whole on the screen.
  auto* follows = canvasObject->AddComponent<ReferenceFollowsAspect>();
  follows->portrait = scaler->referenceResolution;
  follows->narrowFollowsWidth = true;
  // The box's foot clear of a banner on show during the opening.
  canvasObject->AddComponent<DialogBoxAboveBanner>();

  // A tap anywhere reads on: the whole screen is the box's touch area.
  GameObject* touch = GameObject::CreateUI("TouchArea", canvasObject->transform());
  if (RectTransform* r = RectOf(touch)) {
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
    r->sizeDelta = Vector2(0, 0);
  }
  touch->AddComponent<Image>()->color = Color(0, 0, 0, 0.25f);

  GameObject* box = Node("Box", *canvasObject, Vector2(0, 300), Vector2(1000, 380));
  auto* picture = box->AddComponent<Image>();
  picture->sprite = Resources::Load<Sprite>(DialogBoxTemplate::kPictureFolder + "box");
  if (!picture->sprite) picture->color = Color(0.97f, 0.95f, 0.9f, 1);
  picture->raycastTarget = false;
  auto* boxAnimator = box->AddComponent<Animator>();
  boxAnimator->set_runtimeAnimatorController(BoxController());
  dialog->animBoxState = boxAnimator;
  beside->box = RectOf(box);

  // The lines are siblings of the box, so turning the box leaves them readable.
  // In the box's body, clear of the tail along its top.
  auto* line = Node("DialogText", *canvasObject, Vector2(0, 256), Vector2(860, 240))->AddComponent<Text>();
  line->fontSize = 46;
  line->color = Color(0.12f, 0.1f, 0.2f, 1);
  line->alignment = TextAnchor::UpperLeft;
  line->raycastTarget = false;
  dialog->dialogText = line;
  // The faded line before, in the band under the box: above it, it would
  // stand over the stage's characters in a wide window.
  auto* before = Node("DialogTextBefore", *canvasObject, Vector2(0, 58), Vector2(900, 80))->AddComponent<Text>();
  before->fontSize = 30;
  before->color = Color(1, 1, 1, 0.7f);
  before->alignment = TextAnchor::MiddleCenter;
  before->raycastTarget = false;
  dialog->dialogTextBefore = before;
  dialog->dialogCloseSound = Resources::Load<AudioClip>("Audio/clickText");
}

void DialogBoxTemplate::Register() {
  Templates::Register(kTemplateName, [](GameObject& root) {
    root.SetActive(false);
    Dress(root, root.AddComponent<Dialog>());
  });
}

}  // namespace game
