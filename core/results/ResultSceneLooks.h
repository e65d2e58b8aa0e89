#pragma once
// How the result screen looks: its panel as a screen canvas over a backdrop,
// and the title, song, score, judgement table and accuracy laid out down it.
namespace game {

class KezGameResult;

void DressResultScreen(KezGameResult& screen);

}  // namespace game
