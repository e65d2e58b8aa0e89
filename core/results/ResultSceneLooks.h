#pragma once
// How the result screen looks: its panel as a screen canvas over a backdrop;
// the title, song, score, judgement table and counting accuracy laid out
// down it; the recommended songs as a list of rows below the table; and the
// navigation buttons as pictures with labels in a bar at the bottom.
namespace engine {
class GameObject;
}

namespace game {

class KezGameResult;
class KezWeekClear;

void DressResultScreen(KezGameResult& screen);
// The week clear panel: a card with its title, result lines, coin bonus, the
// unlocked week's panel and the week map, and its home button at the bottom.
void DressWeekClear(KezWeekClear& screen, engine::GameObject* button);

}  // namespace game
