// The screen kit in a real window on a virtual display of the test's own,
// pressed with the window's own mouse events; the pictures stay in the
// test's output folder.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/toolkit/CheckBoxAnimation.h"
#include "ui/toolkit/ColorPicker.h"
#include "ui/toolkit/CustomSelectOptionUI.h"
#include "ui/toolkit/KitScene.h"
#include "ui/toolkit/NormalPlayerUI.h"

namespace platform::test {
namespace {

using namespace engine;

class KitWindowTest : public WindowInputFixture {
 public:
  static GameObject* Named(const std::string& name) {
    for (RectTransform* r : Object::FindObjectsOfType<RectTransform>(true))
      if (r->gameObject()->name == name) return r->gameObject();
    return nullptr;
  }
};

TEST_F(KitWindowTest, TheMouseDrivesTheKitsParts) {
  SceneManager::LoadSceneNow(game::KitScene::kSceneName);
  Frame();
  ASSERT_TRUE(Shoot("kit-start"));

  Click(Named("btnClick"));
  EXPECT_EQ(Named("clickCount")->GetComponent<Text>()->text, "clicks: 1");

  Click(Named("btnBlink"));
  EXPECT_EQ(Named("blinkCount")->GetComponent<Text>()->text, "after blink: 0") << "the action waits for the blink";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Named("blinkCount")->GetComponent<Text>()->text, "after blink: 1");

  auto* box = Object::FindObjectOfType<game::CheckBoxAnimation>();
  ASSERT_TRUE(box);
  Click(box->gameObject());
  EXPECT_FALSE(box->isEnable);
  Key(SDLK_c);
  EXPECT_TRUE(box->isEnable) << "its key flips it back";
  Click(box->gameObject());

  // The avatar picker lists the song data's character icons (none while the
  // catalogue loads no icon pictures); a tap on an empty one does nothing.
  auto* avatar = Object::FindObjectOfType<game::NormalPlayerUI>();
  ASSERT_TRUE(avatar && game::NormalPlayerUI::AvatarIcons());
  EXPECT_EQ(avatar->dropdownAvatar->options.size(), game::NormalPlayerUI::AvatarIcons()->size());
  Click(avatar->gameObject());

  auto* stepper = Object::FindObjectOfType<game::CustomSelectOptionUI>();
  ASSERT_TRUE(stepper);
  Click(stepper->btnNext->gameObject());
  EXPECT_EQ(stepper->GetCurrentSelection(), 1);

  auto* picker = Object::FindObjectOfType<game::ColorPicker>();
  ASSERT_TRUE(picker);
  Click(picker->listNotesIcon[2]->gameObject());
  EXPECT_EQ(picker->selectedNoteIndex, 2);
  Click(picker->gSlider->gameObject(), 0.25f);
  EXPECT_NEAR(picker->gSlider->value(), 0.25f, 0.05f);
  EXPECT_NEAR(Settings::GetFloat(std::string("NOTE-Color-G-") + game::KitScene::kThemeId + "_2", -1), 0.25f, 0.05f);

  Click(Named("KitNewBadge"));
  EXPECT_FALSE(Named("KitNewBadge")->activeSelf());
  Click(Named("btnCloseMenu"));
  EXPECT_TRUE(Named("GameUI")->activeSelf());
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_TRUE(Shoot("kit-pressed"));
}

}  // namespace
}  // namespace platform::test
