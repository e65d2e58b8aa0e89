// The support screen as built for the hub: its forms wait for the device's
// information (or its time-out), check what is typed, send it and answer
// with a toast.
#include "ui/support/SupportScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Button.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/support/CustomerSupportController.h"

namespace game {
namespace {

// A support service that answers as the test says, or not at all.
class ScriptedSupporter : public ISupporterService {
 public:
  // Three outcomes: with info set it answers at once, whatever failFetch says; without it, it
  // fails; with failFetch off as well it stays silent, which is how the time-out is reached.
  void FetchUserInformation(std::function<void(const UserInformation&)> onAnswer,
                            std::function<void()> onFail) override {
    ++fetches;
    if (info) onAnswer(*info);
    else if (failFetch) onFail();
  }
  void FollowUs(const std::string& email, std::function<void()> onAnswer, std::function<void()> onFail) override {
    // Noted before the outcome is decided, so a refused address is listed as well.
    followed.push_back(email);
    if (ok) onAnswer();
    else onFail();
  }
  // There are two ways to fail: with ok off the call itself fails, while an answer whose first
  // value is false is a reply that turns the feedback down with its own message.
  void SendFeedback(const Feedback& f, std::function<void(const SendFeedbackResponse&)> onAnswer,
                    std::function<void()> onFail) override {
    sent.push_back(f);
    if (!ok) {
      onFail();
      return;
    }
    onAnswer(answer);
  }
  std::optional<UserInformation> info;
  bool failFetch = true;
  bool ok = true;
  SendFeedbackResponse answer{true, "f1", ""};
  int fetches = 0;
  std::vector<std::string> followed;
  std::vector<Feedback> sent;
};

class SupportScreenTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // The service slot is static; this puts back what it held before the test.
  engine::SlotRestore keep{SupportServices::supporter};
  // The services are set before the screen is built because the screen asks for the user's
  // information as it comes up. A test must therefore script the supporter before it calls Open.
  void Open() {
    SupportServices::supporter = supporter;
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    screen = SupportScreen::Build(canvas->transform(), [] {});
    RunFrames(1);
  }
  // Calls the button's handler directly, without a pointer event, then runs a frame for it to take
  // effect. The ASSERT leaves only this helper, so the test goes on after a wrong path.
  void Press(const std::string& path) {
    engine::Transform* t = screen->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    RunFrames(1);
  }
  CustomerSupportController* Controller() { return screen->GetComponent<CustomerSupportController>(); }
  SubmitEmailUI* Email() { return Controller()->submitEmailUI.get(); }
  SubmitFeedbackUI* FeedbackForm() { return Controller()->submitFeedbackUI.get(); }

  // Shared with the service slot, so a test can change the answers while the screen is using it.
  std::shared_ptr<ScriptedSupporter> supporter = std::make_shared<ScriptedSupporter>();
  engine::GameObject* screen = nullptr;
  std::vector<std::string> toasts;
};

TEST_F(SupportScreenTest, TheEmailFormChecksTheAddressAndTheOneOnFile) {
  supporter->info = UserInformation{"hero@moonvault.example", true};
  Open();
  Press("btnEmailForm");
  // The form opens in a later frame, once the fetch is known to be over, and not within the press
  // itself.
  RunFrames(2);
  ASSERT_TRUE(Email()->gameObject()->activeSelf());
  EXPECT_EQ(Email()->emailInput->text(), "hero@moonvault.example");
  struct Case {
    const char* typed;
    const char* toast;
  };
  // The last address differs from the one on file only in its capitals and is accepted, so the
  // comparison is exact. Of the three, it is the only one that reaches the service.
  for (const Case c : {Case{"not an address", "Please submit your correct email!"},
                       Case{"hero@moonvault.example", "Your email is already submitted"},
                       Case{"HERO@moonvault.example", "Success!"}}) {
    toasts.clear();
    // A successful send closes the form, so each case makes sure it is open before typing.
    Email()->gameObject()->SetActive(true);
    Email()->emailInput->set_text(c.typed);
    Press("EmailForm/btnSend");
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.typed;
  }
  EXPECT_EQ(supporter->followed, std::vector<std::string>{"HERO@moonvault.example"});
  EXPECT_FALSE(Email()->gameObject()->activeSelf());
  // A refused send keeps the form open.
  supporter->ok = false;
  toasts.clear();
  Email()->gameObject()->SetActive(true);
  // Nothing is typed again: the field still holds the address accepted last, which passes both
  // checks, so the refusal comes from the service.
  Press("EmailForm/btnSend");
  EXPECT_EQ(toasts, std::vector<std::string>{"Submit failed, please try again!"});
  EXPECT_TRUE(Email()->gameObject()->activeSelf());
}

TEST_F(SupportScreenTest, TheFeedbackFormSendsTheTypeTheTextAndTheAddress) {
  Open();  // the information fetch fails: the forms open empty
  Press("btnFeedbackForm");
  RunFrames(2);
  ASSERT_TRUE(FeedbackForm()->gameObject()->activeSelf());
  EXPECT_EQ(FeedbackForm()->emailInput->text(), "");
  FeedbackForm()->emailInput->set_text("pal@moonvault.example");
  // An empty text stops the form before the service is called, which is why only two sends are
  // counted at the end.
  Press("FeedbackForm/btnSend");
  EXPECT_EQ(toasts, std::vector<std::string>{"Please input your feedback!"});
  // Each press moves to the next type, here from index 0 to 1, and 1 is what must be sent.
  Press("FeedbackForm/FeedbackType");
  EXPECT_EQ(FeedbackForm()->feedbackType->captionText->text, "Bug");
  FeedbackForm()->feedbackInput->set_text("The second week is too short");
  supporter->answer = {false, "", "Too many feedbacks today"};
  Press("FeedbackForm/btnSend");
  EXPECT_EQ(toasts.back(), "Too many feedbacks today");
  EXPECT_TRUE(FeedbackForm()->gameObject()->activeSelf());
  supporter->answer = {true, "f2", ""};
  // The form stayed open with its contents after the refusal, so the same text goes out again
  // without being retyped.
  Press("FeedbackForm/btnSend");
  EXPECT_EQ(toasts.back(), "Success!");
  EXPECT_FALSE(FeedbackForm()->gameObject()->activeSelf());
  ASSERT_EQ(supporter->sent.size(), 2u);
  EXPECT_EQ(supporter->sent[1].type, 1);
  EXPECT_EQ(supporter->sent[1].email, "pal@moonvault.example");
  EXPECT_EQ(supporter->sent[1].content, "The second week is too short");
  EXPECT_FALSE(supporter->sent[1].gamePackageId.empty());
}

TEST_F(SupportScreenTest, TheFeedbackTypesReadInThePlayersLanguageAndSendTheirIndex) {
  // Set before the screen is opened, so the type names are already translated when the form shows
  // them. Other keys fall back to their default text.
  SceneFlowServices::translateKey = [](const std::string& key, const std::string& def) {
    if (key == "text_support_type_others") return std::string("Autre");
    if (key == "text_support_type_bug") return std::string("Bogue");
    if (key == "text_support_type_new_feature") return std::string("Nouveauté");
    return def;
  };
  Open();
  Press("btnFeedbackForm");
  RunFrames(2);
  ASSERT_TRUE(FeedbackForm()->gameObject()->activeSelf());
  std::vector<std::string> shown;
  for (const auto& option : FeedbackForm()->feedbackType->options) shown.push_back(option.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"Autre", "Bogue", "Nouveauté"}));
  EXPECT_EQ(FeedbackForm()->feedbackType->captionText->text, "Autre");
  // Two presses go from index 0 over 1 to 2. The index is what gets sent, so the translated name
  // never reaches the service.
  Press("FeedbackForm/FeedbackType");
  Press("FeedbackForm/FeedbackType");
  EXPECT_EQ(FeedbackForm()->feedbackType->captionText->text, "Nouveauté");
  FeedbackForm()->emailInput->set_text("pal@moonvault.example");
  FeedbackForm()->feedbackInput->set_text("More weeks");
  Press("FeedbackForm/btnSend");
  ASSERT_EQ(supporter->sent.size(), 1u);
  EXPECT_EQ(supporter->sent[0].type, static_cast<int>(FeedbackType::NewFeature));
}

TEST_F(SupportScreenTest, TheFeedbackFormTakesTheAddressOnFileAndEmptiesItsFieldWhenThereIsNone) {
  // An answer does arrive, but its address is empty, which is a different case from a failed
  // fetch.
  supporter->info = UserInformation{"", true};
  Open();
  Press("btnFeedbackForm");
  RunFrames(2);
  ASSERT_TRUE(FeedbackForm()->gameObject()->activeSelf());
  // Text left over from the first opening; the second one must replace it even though there is
  // only an empty address to put there.
  FeedbackForm()->emailInput->set_text("left@moonvault.example");
  FeedbackForm()->Hide();
  Press("btnFeedbackForm");
  RunFrames(2);
  EXPECT_EQ(FeedbackForm()->emailInput->text(), "") << "no address on file";
}

TEST_F(SupportScreenTest, WithoutAnAnswerTheFormOpensAfterTheTimeOut) {
  // With info unset too, neither callback is called.
  supporter->failFetch = false;  // never answers
  Open();
  EXPECT_EQ(supporter->fetches, 1);
  Press("btnFeedbackForm");
  // Thirty frames are well within the time-out, so the form must still be waiting; the half second
  // added below carries the wait safely past it.
  RunFrames(30);
  EXPECT_FALSE(FeedbackForm()->gameObject()->activeSelf());
  RunSeconds(CustomerSupportController::kUserInformationTimeout + 0.5f);
  EXPECT_TRUE(FeedbackForm()->gameObject()->activeSelf());
}

TEST_F(SupportScreenTest, TheCommunityButtonShowsOnlyWhileTheBackendMayBeCalledAndOpensTheCommunityPage) {
  engine::SlotRestore keepSwitch{GameConfig::IS_CALL_API_REQUEST};
  std::vector<std::string> opened;
  // The opener in use is handed back when the new one is set, and it has to be restored before the
  // list that the lambda refers to goes away.
  const engine::Application::UrlOpener before =
      engine::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  // 3 shows the button and -1 hides it, so the rule is a value above zero and not merely one other
  // than zero.
  for (const auto& [calls, shown] :
       {std::pair{1, true}, std::pair{3, true}, std::pair{0, false}, std::pair{-1, false}}) {
    GameConfig::IS_CALL_API_REQUEST = calls;
    // A new object for each case, because the button decides whether to show itself when it
    // starts, in its first frame.
    engine::GameObject* button = engine::GameObject::Create("Help");
    auto* help = button->AddComponent<CustomerSupportButton>();
    RunFrames(1);
    EXPECT_EQ(button->activeSelf(), shown) << calls;
    if (shown) help->OpenDiscord();
  }
  engine::Application::SetUrlOpener(before);
  // Two of the four cases show the button and press it, hence the same address twice.
  EXPECT_EQ(opened, (std::vector<std::string>{GameConfig::DISCORD_URL, GameConfig::DISCORD_URL}));
}

}  // namespace
}  // namespace game
