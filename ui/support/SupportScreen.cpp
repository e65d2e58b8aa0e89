/*
 * Builds the support panel in code with its places for a tall window, then records the places the
 * same objects take in a wide one. The wide table finds objects by the names given while building,
 * so a renamed or re-parented object must be changed in both. The two forms are full covers that
 * start inactive; CustomerSupportController gets references to them and opens them on request.
 * Handlers hold Ref handles instead of raw pointers, so a press after the component is gone does
 * nothing.
 */
#include "ui/support/SupportScreen.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/home/CloudAdsBannerController.h"
#include "ui/home/CloudBannerSlot.h"
#include "ui/home/HubWidgets.h"
#include "ui/notices/ScreenNotices.h"
#include "ui/support/CustomerSupportController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {
const Color kSupportBackdrop(0.09f, 0.05f, 0.18f, 1);

GameObject* SupportButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                          Vector2 position, Vector2 size, std::function<void()> handler) {
  return HubButton(parent, name, label, color, position, size, std::move(handler));
}

Text* SupportLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 position,
                   Vector2 box) {
  return HubLabel(parent, name, text, size, position, box, PanelColors::lavender);
}

// Makes the shared base of both forms. The stretched cover takes the touches, so the buttons of
// the screen below cannot be pressed while a form is open.
GameObject* SupportForm(Transform* parent, const std::string& name, const std::string& heading) {
  GameObject* form = GameObject::CreateUI(name, parent);
  StretchRect(form);
  Image* cover = AddPicture(form->transform(), "Cover", nullptr, kSupportBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  SupportLabel(form->transform(), "Heading", heading, 44, {0, -160}, {640, 64});
  return form;
}
// One object's place in the wide layout. The path starts below the panel, with a slash for each
// level. Only the width is tested to tell whether a size was given, so a height needs a width
// beside it.
struct SupportSpot {
  const char* path;
  Vector2 at;
  Vector2 size{0, 0};  // 0 keeps the tall size
};

// A wide window: a frame as tall as the hub's, the community pages on the
// left (their row 20 from the window's edge at 16:9) and the forms' buttons
// on the right, BACK beside the version on the dock; each form puts its
// fields in two columns.
constexpr SupportSpot kWideSupport[] = {
    {"Heading", {-290, -70}},
    {"Community", {-290, -150}, {640, 40}},
    {"btnDiscord", {-510, -240}},
    {"btnYoutube", {-290, -240}},
    {"btnFacebook", {-70, -240}},
    {"btnTiktok", {-290, -345}},
    {"btnEmailForm", {320, -110}, {520, 96}},
    {"btnFeedbackForm", {320, -230}, {520, 96}},
    {"ContactAdmin", {320, -340}, {560, 80}},
    {"SupportAdsBanner", {320, -350}},
    {"BottomDock/btnBack", {-290, 55}},
    {"BottomDock/VersionLabel", {320, 55}},
    {"EmailForm/Heading", {0, -70}},
    {"EmailForm/EmailInput", {0, -190}},
    {"EmailForm/btnSend", {-130, -320}},
    {"EmailForm/btnClose", {130, -320}},
    {"FeedbackForm/Heading", {0, -70}},
    {"FeedbackForm/EmailInput", {-320, -180}, {560, 80}},
    {"FeedbackForm/FeedbackType", {-320, -290}, {560, 80}},
    {"FeedbackForm/FeedbackInput", {320, -235}, {560, 190}},
    {"FeedbackForm/btnSend", {190, -390}},
    {"FeedbackForm/btnClose", {450, -390}},
};

// Records the wide places. btnDiscord has no size in the table, so it moves to (-510, -240) and
// keeps the size Build gave it, while btnEmailForm takes 520 by 96.
void ShapeSupport(GameObject* panel) {
  panel->AddComponent<WideFrame>()->wideHeight = 720;
  auto* places = panel->AddComponent<ShapeRects>();
  for (const SupportSpot& spot : kWideSupport) {
    auto* rect = dynamic_cast<RectTransform*>(panel->transform()->Find(spot.path));
    // A path that finds nothing is skipped without a message, so a misspelt name shows only as an
    // object that keeps its tall place in a wide window.
    if (!rect) continue;
    places->Add(rect->gameObject(), spot.at, spot.size.x > 0 ? spot.size : rect->sizeDelta);
  }
}
}  // namespace

// Creates everything under one panel and returns it. The forms are made last among the panel's
// children, so they are drawn over the rest.
GameObject* SupportScreen::Build(Transform* area, std::function<void()> onBack) {
  GameObject* panel = GameObject::CreateUI(kName, area);
  StretchRect(panel);
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, kSupportBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  Transform* t = panel->transform();
  auto* screen = panel->AddComponent<CustomerSupportController>();
  Ref<CustomerSupportController> self(screen);
  // Turns a method of the controller into a button handler, with the controller looked up at each
  // press.
  auto on = [self](void (CustomerSupportController::*method)()) {
    return [self, method] {
      if (CustomerSupportController* s = self.get()) (s->*method)();
    };
  };
  SupportLabel(t, "Heading", "SUPPORT", 48, {0, -110}, {680, 70});
  SupportLabel(t, "Community", "Find us and the other players", 28, {0, -190}, {680, 40});
  SupportButton(t, "btnDiscord", "DISCORD", PanelColors::replay, {-230, -270}, {210, 84},
                on(&CustomerSupportController::OnClickDiscord));
  SupportButton(t, "btnYoutube", "VIDEOS", PanelColors::danger, {0, -270}, {210, 84},
                on(&CustomerSupportController::OnClickYoutube));
  SupportButton(t, "btnFacebook", "PAGE", PanelColors::replay, {230, -270}, {210, 84},
                on(&CustomerSupportController::OnClickFacebook));
  // The short-video page has no address by default: its button shows once it has one.
  SupportButton(t, "btnTiktok", "CLIPS", PanelColors::replay, {0, -380}, {210, 84},
                on(&CustomerSupportController::OnClickTiktok))
      ->SetActive(!GameConfig::TIKTOK_URL.empty());
  SupportButton(t, "btnEmailForm", "NEWS BY E-MAIL", PanelColors::go, {0, -520}, {440, 96},
                on(&CustomerSupportController::ShowSubmitEmailScreen));
  SupportButton(t, "btnFeedbackForm", "SEND FEEDBACK", PanelColors::go, {0, -640}, {440, 96},
                on(&CustomerSupportController::ShowFeedbackScreen));
  // BACK and the version stand above the advertising banner when one shows.
  RectTransform* dock = BannerArea::DockAbove(t);
  // The button gets an empty position first and its real one here, measured from the dock's bottom
  // centre. With its centre 55 up and a height of 90 it covers 10 to 100 above that edge.
  PlaceRect(SupportButton(dock, "btnBack", "BACK", PanelColors::home, {}, {300, 90}, std::move(onBack)), {0.5f, 0},
            {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {300, 90});
  // Players of the listed countries are asked to reach the makers here.
  Text* contact = SupportLabel(t, "ContactAdmin", "In your region, please reach us through the feedback form.", 26,
                               {0, -780}, {640, 80});
  // Hidden from the start; NoticeContactAdmin receives the label as its bg.
  contact->gameObject()->SetActive(false);
  panel->AddComponent<NoticeContactAdmin>()->bg = contact->gameObject();
  // The operators' banner of the support place, from the banner service.
  CloudAdsBannerItemController* promoted = BuildCloudBannerSlot(t, "SupportAdsBanner", {0, -930}, [](GameObject& slot) {
    return slot.AddComponent<SupportAdsBannerItemController>();
  });
  GameObject::Create("CloudAdsBannerController", t)->AddComponent<CloudAdsBannerController>()->supportAdsBanner =
      promoted;
  Text* version = SupportLabel(dock, "VersionLabel", "", 24, {}, {400, 40});
  // In a tall window the label stands over BACK: centred at 150 with a height of 40 it begins at
  // 130, 30 above the button's top edge. The wide table puts both at height 55, side by side.
  PlaceRect(version->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}, {400, 40});
  panel->AddComponent<GameVersionInfo>()->gameVersionText = version;

  // The e-mail form.
  GameObject* emailForm = SupportForm(t, "EmailForm", "NEWS BY E-MAIL");
  // The component sits on the form's root object, because its Show and Hide switch its own object
  // and must take the cover and the fields with it.
  auto* email = emailForm->AddComponent<SubmitEmailUI>();
  email->emailInput = HubInput(emailForm->transform(), "EmailInput", "Your e-mail", {0, -300}, {600, 80}, false);
  Ref<SubmitEmailUI> emailRef(email);
  SupportButton(emailForm->transform(), "btnSend", "SEND", PanelColors::go, {-130, -460}, {220, 84}, [emailRef] {
    if (SubmitEmailUI* f = emailRef.get()) f->OnSubmitEmail();
  });
  SupportButton(emailForm->transform(), "btnClose", "CLOSE", PanelColors::home, {130, -460}, {220, 84}, [emailRef] {
    if (SubmitEmailUI* f = emailRef.get()) f->Hide();
  });
  // Stays inactive until the controller shows it.
  emailForm->SetActive(false);
  screen->submitEmailUI = email;

  // The feedback form: the type is picked by tapping through the kinds.
  GameObject* feedbackForm = SupportForm(t, "FeedbackForm", "SEND FEEDBACK");
  auto* feedback = feedbackForm->AddComponent<SubmitFeedbackUI>();
  Transform* ft = feedbackForm->transform();
  feedback->emailInput = HubInput(ft, "EmailInput", "Your e-mail", {0, -280}, {600, 80}, false);
  // The dropdown is an ordinary button with an empty handler; the real listener is added below,
  // once the Dropdown it has to hold exists.
  GameObject* typeBox = SupportButton(ft, "FeedbackType", "", PanelColors::replay, {0, -390}, {600, 80}, [] {});
  auto* types = typeBox->AddComponent<Dropdown>();
  Text* caption = AddLabel(typeBox->transform(), "Text", "", 30, TextAnchor::MiddleCenter, Color::white(), true);
  StretchRect(caption->gameObject());
  // The caption must be linked before FillTypes runs, because that call ends by refreshing the
  // shown value.
  types->captionText = caption;
  typeBox->GetComponent<Button>()->onClick.AddListener([d = Ref<Dropdown>(types)] {
    Dropdown* list = d.get();
    // Each tap moves one kind on and wraps around: with three kinds the index goes 0, 1, 2 and
    // back to 0. The test for an empty list also keeps the remainder from dividing by zero.
    if (list && !list->options.empty()) list->set_value((list->value() + 1) % static_cast<int>(list->options.size()));
  });
  feedback->feedbackType = types;
  // Filling here gives the caption its first kind before the form is ever opened; the later call
  // from Show finds the options and leaves them.
  feedback->FillTypes();
  feedback->feedbackInput = HubInput(ft, "FeedbackInput", "What would you tell us?", {0, -560}, {600, 220}, true);
  Ref<SubmitFeedbackUI> feedbackRef(feedback);
  SupportButton(ft, "btnSend", "SEND", PanelColors::go, {-130, -740}, {220, 84}, [feedbackRef] {
    if (SubmitFeedbackUI* f = feedbackRef.get()) f->OnSubmitFeedback();
  });
  SupportButton(ft, "btnClose", "CLOSE", PanelColors::home, {130, -740}, {220, 84}, [feedbackRef] {
    if (SubmitFeedbackUI* f = feedbackRef.get()) f->Hide();
  });
  feedbackForm->SetActive(false);
  screen->submitFeedbackUI = feedback;
  // Must stay last: the table's paths find only objects that already exist, and spots without a
  // size copy the tall size set above.
  ShapeSupport(panel);
  return panel;
}

}  // namespace game
