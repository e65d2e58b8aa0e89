#include "ui/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class DialogTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::RegisterProvider<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
      if (path != "maps/songDialogue") return nullptr;
      auto a = std::make_shared<TextAsset>();
      a->text = "Ready?\r\n\nGo!\n";
      return a;
    });
    go = Create("Dialog");
    go->SetActive(false);
    dialog = go->AddComponent<Dialog>();
    label = Create("Text", go->transform())->AddComponent<Text>();
    dialog->txtContent = label;
  }
  void TearDown() override {
    Resources::ResetForTests();
    EngineTest::TearDown();
  }
  GameObject* go = nullptr;
  Dialog* dialog = nullptr;
  Text* label = nullptr;
};

TEST_F(DialogTest, StepsThroughLinesThenHidesAndReportsOnce) {
  int finished = 0;
  dialog->Load("maps/songDialogue", [&] { ++finished; });
  EXPECT_TRUE(go->activeSelf());
  ASSERT_EQ(dialog->lines, (std::vector<std::string>{"Ready?", "Go!"}));
  EXPECT_EQ(label->text, "Ready?");
  dialog->Next();
  EXPECT_EQ(label->text, "Go!");
  EXPECT_TRUE(go->activeSelf());
  dialog->Next();
  EXPECT_FALSE(go->activeSelf());
  dialog->Next();
  dialog->Close();
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogTest, MissingScriptClosesAtOnceAndCloseEndsEarly) {
  int finished = 0;
  dialog->Load("maps/otherDialogue", [&] { ++finished; });
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(finished, 1);

  dialog->Load("maps/songDialogue", [&] { ++finished; });
  dialog->Close();
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace game
