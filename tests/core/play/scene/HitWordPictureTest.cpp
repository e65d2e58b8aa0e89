// The hit words over the lanes, in the player's language as each shows.
#include "core/play/scene/HitWordPicture.h"

#include <gtest/gtest.h>

#include <string>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/scene/PlayTemplates.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class HitWordPictureTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Saved before the table's assertion: TearDown runs even when SetUp fails there, and needs the
    // real earlier value.
    switchBefore = GameConfig::SETTING_LANGUAGE_ENABLE;
    GameConfig::SETTING_LANGUAGE_ENABLE = 1;
    // GOOD's French is written in letters the block font lacks.
    ASSERT_TRUE(TextTranslator::Instance()->LoadTable(R"({"PERFECT": {"en": "PERFECT", "fr": "GÉNIAL"},
        "GOOD": {"en": "GOOD", "fr": "Très bien"}, "COOL": {"en": "COOL", "fr": "MOYEN"},
        "BAD": {"en": "BAD", "fr": "RATÉ"}})"));
  }
  void TearDown() override {
    GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore;
    EngineTest::TearDown();
  }
  static void Use(const std::string& code) { LanguageChoice::Store(LanguageChoice::IndexOf(code)); }
  // Identifies a picture by its sprite's name, which is the word drawn. A missing renderer or
  // sprite gives an empty string, so the comparison fails instead of crashing.
  static std::string Shown(const Ref<GameObject>& word) {
    auto* r = word->GetComponent<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
  }
  int switchBefore = 1;
};

TEST_F(HitWordPictureTest, TheWordsReadTheLanguageOfWhenTheyShowInTemplatesAndTheirCopies) {
  // Chosen before the template is built, because its words are drawn in the language of that
  // moment.
  Use("fr");
  GameObject* root = Create("Templates");
  auto* made = BuildHitTextTemplate(root->transform())->GetComponent<TextScoreBonusEffect>();
  EXPECT_EQ(Shown(made->gTextPerfect), "GÉNIAL");
  EXPECT_EQ(Shown(made->gTextCool), "MOYEN");
  EXPECT_EQ(Shown(made->gTextBad), "RATÉ");
  EXPECT_EQ(Shown(made->gTextGood), "GOOD") << "a word the letters cannot draw stays English";

  // A copy kept from before a language change (a pool's) shows the new one.
  auto* copy = Object::Instantiate(made->gameObject())->GetComponent<TextScoreBonusEffect>();
  copy->gameObject()->SetActive(true);
  // The copy and its container are switched on while French is still chosen, so activating the
  // word after the change is the only step left that can bring the English picture.
  copy->container->SetActive(true);
  Use("en");
  copy->gTextPerfect->SetActive(true);
  EXPECT_EQ(Shown(copy->gTextPerfect), "PERFECT");
  // Changing the language redraws nothing by itself; the picture changes when a word is next
  // shown.
  EXPECT_EQ(Shown(made->gTextPerfect), "GÉNIAL") << "the template waits for its own showing";
  Use("fr");
  copy->PlayEffectByState(TextScoreBonusEffect::RatingState::BAD, "3", "", 121);
  EXPECT_EQ(Shown(copy->gTextBad), "RATÉ");
  // This word was last drawn as PERFECT, so GÉNIAL here proves that PlayEffectByState also
  // refreshes a word that already had a picture in another language.
  copy->PlayEffectByState(TextScoreBonusEffect::RatingState::PERFECT, "4", "", 122);
  EXPECT_EQ(Shown(copy->gTextPerfect), "GÉNIAL");
  // Translation switched off: the English words.
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  // French is still the stored choice and this word's picture was copied as MOYEN, so COOL can
  // only come from the switch being read at this showing.
  copy->PlayEffectByState(TextScoreBonusEffect::RatingState::COOL, "5", "", 123);
  EXPECT_EQ(Shown(copy->gTextCool), "COOL");
}

}  // namespace
}  // namespace game
