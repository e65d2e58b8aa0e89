#include "app/tools/PlayRewardsContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/tools/Pictures.h"

namespace content {

namespace {
using OrderedJson = nlohmann::ordered_json;

constexpr int kSkillIconSize = 96;

std::vector<uint8_t> RewardsJsonBytes(const OrderedJson& j) {
  const std::string text = j.dump(2) + "\n";
  return {text.begin(), text.end()};
}

// A round badge with a sign in the middle.
Canvas SkillIcon(engine::Color32 fill, char sign) {
  Canvas c(kSkillIconSize, kSkillIconSize);
  const float mid = kSkillIconSize / 2.0f;
  c.FillEllipse(mid, mid, mid - 2, mid - 2, engine::Color32(250, 245, 255, 255));
  c.FillEllipse(mid, mid, mid - 8, mid - 8, fill);
  const engine::Color32 white(255, 255, 255, 255);
  switch (sign) {
    case '+':  // healing: a cross
      c.FillRect(40, 20, 56, 76, white);
      c.FillRect(20, 40, 76, 56, white);
      break;
    case '>':  // auto play: a play mark
      c.Line(34, 24, 34, 72, 10, white);
      c.Line(34, 24, 70, 48, 10, white);
      c.Line(34, 72, 70, 48, 10, white);
      break;
    default:  // coin bonus: a coin
      c.FillEllipse(mid, mid, 22, 22, engine::Color32(255, 214, 70, 255));
      c.FillEllipse(mid, mid, 14, 14, engine::Color32(230, 170, 30, 255));
      break;
  }
  return c;
}
}  // namespace

OrderedJson DemoHeroSkills() {
  OrderedJson skills = OrderedJson::array();
  OrderedJson heal;
  heal["kind"] = "HealingSkill";
  heal["skillName"] = "Healing";
  heal["refillTimeInSeconds"] = 30;
  heal["refillRate"] = 50;
  heal["icon"] = "skills/healing";
  skills.push_back(heal);
  OrderedJson autoPlay;
  autoPlay["kind"] = "AutoPlaySkill";
  autoPlay["skillName"] = "Auto play";
  autoPlay["autoPlayTimeInSeconds"] = 10;
  autoPlay["refillTimeInSeconds"] = 20;
  autoPlay["icon"] = "skills/auto-play";
  skills.push_back(autoPlay);
  OrderedJson coins;
  coins["kind"] = "IncreaseCoinSkill";
  coins["skillName"] = "Coin bonus";
  coins["xTimes"] = 2;
  coins["icon"] = "skills/coin-bonus";
  skills.push_back(coins);
  return skills;
}

std::vector<ContentFile> PlayRewardFiles() {
  std::vector<ContentFile> files;
  files.emplace_back("skills/healing.png", SkillIcon(engine::Color32(60, 190, 110, 255), '+').EncodePNG());
  files.emplace_back("skills/auto-play.png", SkillIcon(engine::Color32(70, 120, 230, 255), '>').EncodePNG());
  files.emplace_back("skills/coin-bonus.png", SkillIcon(engine::Color32(200, 110, 40, 255), 'c').EncodePNG());

  // The star comes with a loss of health; the boost's star with the pre-play boost.
  OrderedJson settings;
  settings["luckyItems"] = OrderedJson::array();
  OrderedJson star;
  star["type"] = 0;
  star["numberItemMax"] = -1;
  star["probabilityActive"] = 40;
  star["timeActivating"] = 8;
  star["scoreBoostRate"] = 0.5;
  star["isNotLoseHpWhenTouchWrong"] = true;
  star["isNotLoseHPWhenMissNote"] = false;
  // It falls at twice the notes' speed, from above the lanes.
  star["speedRate"] = 2;
  // Likelier the lower the health: 40 % above half, 50 % above a fifth, 80 % below.
  star["percentHp1"] = 50;
  star["percentHp2"] = 20;
  star["probability_hp1"] = 40;
  star["probability_hp2"] = 50;
  star["probability_hp3"] = 80;
  // A live star hops to a neighbouring lane every second beat.
  star["numBpmChangeLane"] = 2;
  star["speedChangeLane"] = 6;
  settings["luckyItems"].push_back(star);
  OrderedJson boost;
  boost["type"] = 1;
  boost["numberItemMax"] = 1;
  boost["probabilityActive"] = 100;
  boost["timeActivating"] = 10;
  boost["scoreBoostRate"] = 1.0;
  boost["isNotLoseHpWhenTouchWrong"] = true;
  boost["isNotLoseHPWhenMissNote"] = false;
  settings["luckyItems"].push_back(boost);
  files.emplace_back("luckyitems/LuckyItemSettings.json", RewardsJsonBytes(settings));
  return files;
}

}  // namespace content
