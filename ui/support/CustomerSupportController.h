#pragma once
// The support screen: community pages, the e-mail form and the feedback
// form. Before a form opens it waits for what the support service knows of
// this device, at most kUserInformationTimeout seconds; after that the form
// opens without it.
#include <optional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "ui/support/SupportServices.h"

namespace game {

class SubmitEmailUI : public engine::CopyableComponent<SubmitEmailUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SubmitEmailUI"; }
  engine::Ref<engine::InputField> emailInput;
  std::optional<UserInformation> userInformation;

  void Show(const std::optional<UserInformation>& info);
  void Hide();
  void OnSubmitEmail();
};

class SubmitFeedbackUI : public engine::CopyableComponent<SubmitFeedbackUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SubmitFeedbackUI"; }
  engine::Ref<engine::InputField> emailInput;
  engine::Ref<engine::InputField> feedbackInput;
  engine::Ref<engine::Dropdown> feedbackType;

  // One option per feedback type, in value order.
  void FillTypes();
  void Show(const std::optional<UserInformation>& info);
  void Hide();
  void OnSubmitFeedback();
};

class CustomerSupportController : public engine::CopyableComponent<CustomerSupportController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CustomerSupportController"; }
  static constexpr float kUserInformationTimeout = 5.0f;

  engine::Ref<SubmitEmailUI> submitEmailUI;
  engine::Ref<SubmitFeedbackUI> submitFeedbackUI;
  std::optional<UserInformation> userInformation;
  bool isUserInformationLoaded = false;

  void Start() override;
  void GetUserInformation();
  void ShowSubmitEmailScreen();
  void ShowFeedbackScreen();
  void OnClickDiscord();
  void OnClickTiktok();
  void OnClickYoutube();
  void OnClickFacebook();

 private:
  engine::Routine OpenFormRoutine(bool feedback);
  engine::Routine UserInformationTimeout();
  bool requested_ = false;
};

// A way to the community page from outside the support screen: it shows
// only while the game may call its backend, as that page's help needs it.
class CustomerSupportButton : public engine::CopyableComponent<CustomerSupportButton, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CustomerSupportButton"; }
  void Start() override;
  void OpenDiscord();
};

}  // namespace game
