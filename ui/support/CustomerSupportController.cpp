/*
 * Runs the support screen: it asks once for the user's information, holds a requested form back
 * until that request has answered, failed or timed out, and then shows the form, prefilled when
 * information came. Each form checks its own fields, sends through SupportServices and reports
 * with a toast; after a send it hides itself only on success. The answer handlers that touch a
 * component hold a Ref and test it, since an answer can arrive after the component is gone.
 */
#include "ui/support/CustomerSupportController.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "progression/economy/TextUtils.h"
#include "ui/home/HomeServices.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace game {

namespace {
void SupportToast(const std::string& key, const std::string& text) {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(key, text));
}
}  // namespace

// ---- e-mail form ----

void SubmitEmailUI::Show(const std::optional<UserInformation>& info) {
  // Kept for OnSubmitEmail, which compares the typed address with it.
  userInformation = info;
  gameObject()->SetActive(true);
  // Without information the field keeps what it held; information with an empty address clears it.
  if (info)
    if (engine::InputField* field = emailInput.get()) field->set_text(info->email);
}

void SubmitEmailUI::Hide() { gameObject()->SetActive(false); }

void SubmitEmailUI::OnSubmitEmail() {
  const std::string email = emailInput.get() ? emailInput.get()->text() : std::string();
  if (!TextUtils::IsValidEmail(email)) {
    SupportToast("text_support_bad_email", "Please submit your correct email!");
    return;
  }
  // The comparison is exact, so the same address in another letter case counts as new and is sent.
  if (userInformation && email == userInformation->email) {
    SupportToast("text_support_email_known", "Your email is already submitted");
    return;
  }
  engine::Ref<SubmitEmailUI> self(this);
  SupportServices::Supporter().FollowUs(
      email,
      [self] {
        // The toast shows even when the form is already gone; only hiding needs the form.
        SupportToast("text_support_success", "Success!");
        if (SubmitEmailUI* s = self.get()) s->Hide();
      },
      [] { SupportToast("text_support_email_failed", "Submit failed, please try again!"); });
}

// ---- feedback form ----

void SubmitFeedbackUI::FillTypes() {
  engine::Dropdown* list = feedbackType.get();
  // The screen's builder calls this once and Show calls it again, so a filled list must be left
  // alone; otherwise the kinds would be listed twice and the later indexes would match no
  // FeedbackType.
  if (!list || !list->options.empty()) return;
  // Shown in the player's language; the chosen index stays the type sent.
  list->AddOptions(std::vector<std::string>{
      SceneFlowServices::Translate("text_support_type_others", FeedbackTypeName(FeedbackType::Others)),
      SceneFlowServices::Translate("text_support_type_bug", FeedbackTypeName(FeedbackType::Bug)),
      SceneFlowServices::Translate("text_support_type_new_feature", FeedbackTypeName(FeedbackType::NewFeature))});
  list->RefreshShownValue();
}

void SubmitFeedbackUI::Show(const std::optional<UserInformation>& info) {
  FillTypes();
  gameObject()->SetActive(true);
  // The address on file fills the field, and none on file empties it; without
  // an answer the field keeps what was typed.
  if (info)
    if (engine::InputField* field = emailInput.get()) field->set_text(info->email);
}

void SubmitFeedbackUI::Hide() { gameObject()->SetActive(false); }

void SubmitFeedbackUI::OnSubmitFeedback() {
  const std::string email = emailInput.get() ? emailInput.get()->text() : std::string();
  const std::string content = feedbackInput.get() ? feedbackInput.get()->text() : std::string();
  // The address is checked before the content, so a form with both wrong reports only the address.
  if (!TextUtils::IsValidEmail(email)) {
    SupportToast("text_support_bad_email", "Please submit your correct email!");
    return;
  }
  if (content.empty()) {
    SupportToast("text_support_empty_feedback", "Please input your feedback!");
    return;
  }
  Feedback feedback = Feedback::Make();
  // The option's index is the type sent: picking the second option sends 1, FeedbackType::Bug.
  // Without a dropdown it is 0, Others.
  feedback.type = feedbackType.get() ? feedbackType.get()->value() : 0;
  feedback.content = content;
  feedback.email = email;
  engine::Ref<SubmitFeedbackUI> self(this);
  SupportServices::Supporter().SendFeedback(
      feedback,
      [self](const SendFeedbackResponse& answer) {
        // A refused feedback arrives here as an answer, unlike a refused address in FollowUs,
        // which ends in the failure handler. The form stays open with its text, so the player can
        // try again.
        if (!answer.success) {
          // The backend answers in English.
          SceneFlowServices::ShowToast(answer.message.empty() ? ""
                                                              : SceneFlowServices::TranslateContent(answer.message));
          return;
        }
        SupportToast("text_support_success", "Success!");
        if (SubmitFeedbackUI* s = self.get()) s->Hide();
      },
      [] { SupportToast("text_support_feedback_failed", "Submit feedback failed, please try again!"); });
}

// ---- the screen ----

void CustomerSupportController::Start() { GetUserInformation(); }

// Asks at most once per controller, since requested_ is not reset. isUserInformationLoaded means
// that waiting is over, not that information exists: an answer, a failure and the time-out all set
// it, and after the last two userInformation stays empty.
void CustomerSupportController::GetUserInformation() {
  if (isUserInformationLoaded || requested_) return;
  // Set before the call, because the service may fail at once, inside it.
  requested_ = true;
  engine::Ref<CustomerSupportController> self(this);
  SupportServices::Supporter().FetchUserInformation(
      [self](const UserInformation& info) {
        CustomerSupportController* s = self.get();
        // An answer after the time-out comes too late for the forms already open.
        if (!s || s->isUserInformationLoaded) return;
        s->userInformation = info;
        s->isUserInformationLoaded = true;
      },
      [self] {
        if (CustomerSupportController* s = self.get()) s->isUserInformationLoaded = true;
      });
  // The time-out is not cancelled by an answer; it then only sets a flag that is already true.
  StartCoroutine(UserInformationTimeout());
}

engine::Routine CustomerSupportController::UserInformationTimeout() {
  // Counted in real time, not in game time.
  co_await engine::RealSeconds(kUserInformationTimeout);
  isUserInformationLoaded = true;
}

// Waits for the flag, then opens the chosen form. A button pressed 2 seconds after Start with no
// answer yet waits up to 3 more seconds of the 5; once the flag is set, the form opens without
// that wait.
engine::Routine CustomerSupportController::OpenFormRoutine(bool feedback) {
  if (engine::Templates::Has(AlphaLoading::kTemplateName))
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(0.5f);
  co_await engine::Until([this] { return isUserInformationLoaded; });
  // The overlay is looked up again instead of being kept across the wait, since it may be gone by
  // then.
  if (AlphaLoading* overlay = AlphaLoading::instance.get()) overlay->EndLoading(0.5f);
  if (feedback) {
    if (SubmitFeedbackUI* form = submitFeedbackUI.get()) form->Show(userInformation);
  } else if (SubmitEmailUI* form = submitEmailUI.get()) {
    form->Show(userInformation);
  }
}

void CustomerSupportController::ShowSubmitEmailScreen() { StartCoroutine(OpenFormRoutine(false)); }
void CustomerSupportController::ShowFeedbackScreen() { StartCoroutine(OpenFormRoutine(true)); }
void CustomerSupportController::OnClickDiscord() { HomeServices::OpenAdvertisedLink(GameConfig::DISCORD_URL); }
void CustomerSupportController::OnClickTiktok() { HomeServices::OpenAdvertisedLink(GameConfig::TIKTOK_URL); }
void CustomerSupportController::OnClickYoutube() { HomeServices::OpenAdvertisedLink(GameConfig::YOUTUBE_URL); }
void CustomerSupportController::OnClickFacebook() { HomeServices::OpenAdvertisedLink(GameConfig::FACEBOOK_URL); }

// Zero and negative values both hide the button's whole object.
void CustomerSupportButton::Start() { gameObject()->SetActive(GameConfig::IS_CALL_API_REQUEST > 0); }
void CustomerSupportButton::OpenDiscord() { HomeServices::OpenAdvertisedLink(GameConfig::DISCORD_URL); }

}  // namespace game
