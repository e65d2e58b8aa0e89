#include "app/tools/RewardsContent.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"
#include "app/tools/TranslationTable.h"

namespace content {

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

// Reward kinds as the records store them.
constexpr int kRewardUnlockHero = 6, kRewardUnlockNote = 9, kRewardCoins = 12, kRewardItems = 13,
              kRewardUnlockHealthBar = 16;
constexpr const char* kRewardCoinIcon = "rewards/icons/coin";
constexpr const char* kRewardTicketIcon = "rewards/icons/ticket";
constexpr const char* kRewardHeroIcon = "rewards/icons/hero";
constexpr const char* kRewardNoteIcon = "rewards/icons/note";
constexpr const char* kRewardHealthBarIcon = "rewards/icons/healthbar";

Canvas RewardCoin() {
  Canvas c(128, 128);
  c.FillEllipse(64, 64, 58, 58, Color32(196, 138, 20, 255));
  c.FillEllipse(64, 64, 48, 48, Color32(255, 206, 84, 255));
  c.FillRect(58, 34, 70, 94, Color32(196, 138, 20, 255));
  return c;
}

Canvas RewardTicket() {
  Canvas c(128, 128);
  c.FillRect(12, 34, 116, 94, Color32(255, 120, 190, 255));
  for (int y = 40; y < 90; y += 12) c.FillRect(84, y, 90, y + 6, Color32(255, 255, 255, 255));
  return c;
}

// A hero joining: a head over shoulders, a microphone held up beside it.
// Heroes, not partners: the CHARACTERS screens list heroes, where a player
// sees the new one and can use it.
Canvas RewardHero() {
  Canvas c(128, 128);
  c.FillEllipse(58, 112, 44, 40, Color32(150, 110, 230, 255));
  c.FillEllipse(58, 46, 28, 28, Color32(150, 110, 230, 255));
  c.FillEllipse(58, 46, 20, 20, Color32(255, 214, 170, 255));
  c.Line(104, 96, 104, 50, 8, Color32(60, 60, 70, 255));
  c.FillEllipse(104, 40, 13, 13, Color32(200, 200, 210, 255));
  return c;
}

Json RewardEntry(const std::string& id, int kind, int num, const std::string& text, const std::string& icon = "",
                 const std::string& special = "") {
  Json r{{"id", id}, {"rewardType", kind}, {"num", num}, {"title", text}, {"description", text}};
  // The description in each language by the settings' index, as the game reads it.
  if (const std::vector<std::string> texts = TextsByLanguage(text); !texts.empty()) r["descriptions"] = texts;
  if (!special.empty()) r["specialRewardId"] = special;
  if (!icon.empty()) r["icon"] = icon;
  return r;
}

Json LoginDay(int day, Json rewards, const std::string& icon, const std::string& label = "") {
  Json d{{"day", day}, {"rewards", rewards}, {"iconReward", icon}};
  if (!label.empty()) d["dayText"] = label;
  return d;
}

Json LoginBonusJson() {
  const Json coins = Json::array({RewardEntry("login-coins", kRewardCoins, 50, "50 coins", kRewardCoinIcon)});
  Json days = Json::array({
      LoginDay(1, coins, kRewardCoinIcon),
      LoginDay(2,
               Json::array({RewardEntry("ticket", kRewardItems, 1, "A ticket for the lucky wheel", kRewardTicketIcon)}),
               kRewardTicketIcon),
      LoginDay(3, Json::array({RewardEntry("login-coins", kRewardCoins, 100, "100 coins", kRewardCoinIcon)}),
               kRewardCoinIcon),
      LoginDay(4, Json::array({RewardEntry("login-hero", kRewardUnlockHero, 1, "A new hero", kRewardHeroIcon)}),
               kRewardHeroIcon),
      LoginDay(
          5,
          Json::array({RewardEntry("login-note", kRewardUnlockNote, 1, "A note skin", kRewardNoteIcon, "ember-note")}),
          kRewardNoteIcon),
      LoginDay(6,
               Json::array({RewardEntry("login-bar", kRewardUnlockHealthBar, 1, "A health bar", kRewardHealthBarIcon)}),
               kRewardHealthBarIcon),
      // The day's own label is shown as written in every language: a word French and English share.
      LoginDay(
          7,
          Json::array({RewardEntry("login-coins", kRewardCoins, 300, "300 coins", kRewardCoinIcon),
                       RewardEntry("ticket", kRewardItems, 3, "Three tickets for the lucky wheel", kRewardTicketIcon)}),
          kRewardCoinIcon, "JACKPOT"),
  });
  // The first one runs always; the second opened long ago and closed.
  return Json{{"bonuses", Json::array({Json{{"id", "welcome"}, {"days", days}},
                                       Json{{"id", "first-winter"},
                                            {"startTime", "2020-12-01T00:00:00"},
                                            {"endTime", "2021-01-01T00:00:00"},
                                            {"days", Json::array({LoginDay(1, coins, kRewardCoinIcon)})}}})}};
}

// What the watched interstitials earn, in turn.
Json AdRewardPoolJson() {
  return Json{
      {"listRewardData", Json::array({RewardEntry("ad-coins", kRewardCoins, 40, "40 coins", kRewardCoinIcon),
                                      RewardEntry("ticket", kRewardItems, 1, "A ticket", kRewardTicketIcon),
                                      RewardEntry("ad-hero", kRewardUnlockHero, 1, "A new hero", kRewardHeroIcon)})}};
}

// The demo event's week rewards, found by the ids its weeks list.
Json EventRewardsJson() {
  return Json{
      {"listRewardData",
       Json::array({RewardEntry("event-coins-50", kRewardCoins, 50, "50 coins", kRewardCoinIcon),
                    RewardEntry("event-hero-pal", kRewardUnlockHero, 1, "Pal joins", kRewardHeroIcon, "pal")})}};
}

Json GachaPrize(const std::string& name, Json reward, const std::string& icon, float weight, Json colour) {
  return Json{{"name", name},
              {"reward", std::move(reward)},
              {"icon", icon},
              {"weight", weight},
              {"customColor", std::move(colour)}};
}

// The lucky wheel spends tickets (login day 2 and won plays give them); the
// second wheel ran one summer long ago.
Json GachaCollectionJson() {
  const Json ticket{{"id", "ticket"}, {"icon", kRewardTicketIcon}};
  const Json warm = Json::array({1.0, 0.93, 0.7, 1.0}), cool = Json::array({0.75, 0.86, 1.0, 1.0}),
             rose = Json::array({1.0, 0.78, 0.88, 1.0});
  Json prizes = Json::array({
      GachaPrize("small coins", RewardEntry("wheel-coins-50", kRewardCoins, 50, "50 coins", kRewardCoinIcon),
                 kRewardCoinIcon, 4, warm),
      GachaPrize("tickets back", RewardEntry("wheel-tickets", kRewardItems, 2, "Two tickets", kRewardTicketIcon),
                 kRewardTicketIcon, 2, rose),
      GachaPrize("big coins", RewardEntry("wheel-coins-200", kRewardCoins, 200, "200 coins", kRewardCoinIcon),
                 kRewardCoinIcon, 2, cool),
      GachaPrize("jackpot", RewardEntry("wheel-coins-1000", kRewardCoins, 1000, "1000 coins", kRewardCoinIcon),
                 kRewardCoinIcon, 1, warm),
      GachaPrize("hero", RewardEntry("wheel-hero", kRewardUnlockHero, 1, "A new hero", kRewardHeroIcon),
                 kRewardHeroIcon, 1, cool),
  });
  // The prize that gives tickets back names the ticket it adds.
  prizes[1]["reward"]["specialRewardId"] = "ticket";
  Json lucky{{"id", "lucky-wheel"},
             {"itemRequire", ticket},
             {"numItemPerRound", 5},
             {"description", "Spin for coins and tickets,T_Tor win a new hero!"},
             {"listRewards", prizes}};
  Json summer{
      {"id", "summer-wheel"},
      {"itemRequire", ticket},
      {"numItemPerRound", 3},
      {"description", "The summer wheel"},
      {"startTime", "2021-06-01T00:00:00"},
      {"endTime", "2021-09-01T00:00:00"},
      {"listRewards", Json::array({GachaPrize(
                          "summer coins", RewardEntry("summer-coins", kRewardCoins, 80, "80 coins", kRewardCoinIcon),
                          kRewardCoinIcon, 1, warm)})}};
  return Json{{"listGachaMaster", Json::array({lucky, summer})}};
}

// The event list's next mark: a chevron pointing up the list, to the row
// that follows (the list climbs), in white so the screen tints it.
Canvas EventNextMark() {
  Canvas c(64, 40);
  c.Line(8, 32, 32, 8, 9, Color32(255, 255, 255, 255));
  c.Line(32, 8, 56, 32, 9, Color32(255, 255, 255, 255));
  return c;
}

std::vector<uint8_t> RewardText(const Json& j) {
  const std::string text = j.dump(1, '\t') + "\n";
  return std::vector<uint8_t>(text.begin(), text.end());
}
// A note skin: an arrow as the lanes show it, in the ember note's colours.
Canvas RewardNote() {
  Canvas c(128, 128);
  const Color32 rim(150, 50, 20, 255), body(255, 140, 60, 255);
  for (const auto& [colour, width] : {std::pair{rim, 30.0f}, std::pair{body, 18.0f}}) {
    c.Line(64, 112, 64, 30, width, colour);
    c.Line(64, 22, 24, 64, width, colour);
    c.Line(64, 22, 104, 64, width, colour);
  }
  return c;
}

// A health bar: a frame, its red filling up to two thirds.
Canvas RewardHealthBar() {
  Canvas c(128, 128);
  c.FillRect(6, 44, 122, 84, Color32(40, 30, 60, 255));
  c.FillRect(12, 50, 116, 78, Color32(90, 80, 110, 255));
  c.FillRect(12, 50, 82, 78, Color32(235, 60, 80, 255));
  return c;
}

}  // namespace

std::vector<ContentFile> RewardFiles() {
  return {{"loginbonus/LoginBonusCollection.json", RewardText(LoginBonusJson())},
          {"gacha/GachaMasterCollection.json", RewardText(GachaCollectionJson())},
          {"rewards/collections/ad_accumulate_reward.json", RewardText(AdRewardPoolJson())},
          {"rewards/collections/event_rewards.json", RewardText(EventRewardsJson())},
          {"rewards/icons/coin.png", RewardCoin().EncodePNG()},
          {"rewards/icons/ticket.png", RewardTicket().EncodePNG()},
          {"rewards/icons/hero.png", RewardHero().EncodePNG()},
          {"rewards/icons/note.png", RewardNote().EncodePNG()},
          {"rewards/icons/healthbar.png", RewardHealthBar().EncodePNG()},
          {"ui/events/next.png", EventNextMark().EncodePNG()}};
}

}  // namespace content
