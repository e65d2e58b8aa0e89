#include "app/tools/TutorialContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;

constexpr int kTutorialSize = 128;
const Color32 kTutorialInk(36, 26, 58, 255);

// A hand pointing down: cuff and palm at the top, the index finger's tip at
// the bottom edge, where the note is. Drawn twice, the ink a little wider.
Canvas DrawHand() {
  Canvas c(kTutorialSize, kTutorialSize);
  const Color32 skin(255, 222, 186, 255);
  const Color32 cuff(88, 168, 255, 255);
  for (int pass = 0; pass < 2; ++pass) {
    const float grow = pass == 0 ? 5.0f : 0.0f;
    const Color32 fill = pass == 0 ? kTutorialInk : skin;
    c.FillEllipse(62, 44, 30 + grow, 26 + grow, fill);  // palm
    c.FillEllipse(34, 50, 10 + grow, 15 + grow, fill);  // thumb
    c.FillEllipse(82, 66, 10 + grow, 9 + grow, fill);   // curled fingers
    c.FillEllipse(70, 70, 10 + grow, 9 + grow, fill);
    c.Line(56, 52, 56, 112, 18 + 2 * grow, fill);      // index finger
    c.FillEllipse(56, 112, 9 + grow, 9 + grow, fill);  // its tip
    if (pass == 0) c.FillRect(34, 0, 92, 22, kTutorialInk);
  }
  c.FillRect(38, 2, 88, 18, cuff);
  c.Line(50, 100, 62, 100, 2, Color32(214, 170, 140, 255));  // a knuckle crease
  return c;
}

// A warning sign: a yellow triangle with an exclamation mark.
Canvas DrawWarning() {
  Canvas c(kTutorialSize, kTutorialSize);
  const Color32 yellow(255, 204, 48, 255);
  auto triangle = [&](float top, float bottom, float halfBase, Color32 colour) {
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
      const float t = (static_cast<float>(y) - top) / (bottom - top);
      const int half = static_cast<int>(std::lround(halfBase * t));
      c.FillRect(kTutorialSize / 2 - half, y, kTutorialSize / 2 + half + 1, y + 1, colour);
    }
  };
  triangle(6, 122, 60, kTutorialInk);
  triangle(18, 114, 50, yellow);
  c.Text("!", kTutorialSize / 2 - Canvas::TextWidth("!", 8) / 2, 46, 8, kTutorialInk);
  return c;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

// Plain scripts: one line a step, a marker colon, the speaker, then the text.
const std::vector<TutorialScript>& TutorialScripts() {
  static const std::vector<TutorialScript> scripts = {
      {"tutorial-opponent-note",
       // Pal coaches the practice singing against the player: its notes are hers.
       ":pal:See that note? It is mine, here I sing against you.\n"
       ":pal:Leave my notes alone and wait for your own.\n",
       ":pal:Tu vois cette note ? Elle est à moi, ici je chante contre toi.\n"
       ":pal:Laisse mes notes et attends les tiennes.\n"},
      {"tutorial-long-note",
       ":pal:This one is a long note.\n"
       ":pal:Touch it on the line and hold on until its tail has passed.\n",
       ":pal:Celle-ci est une note longue.\n"
       ":pal:Touche-la sur la ligne et garde le doigt dessus jusqu'au bout de sa traînée.\n"},
      {"tutorial-wrong-tap",
       ":pal:Oops, that tap hit nothing!\n"
       ":pal:Tap only when one of your notes crosses the line, or you lose health.\n",
       ":pal:Oups, ce coup n'a rien touché !\n"
       ":pal:Ne touche que quand une de tes notes passe la ligne, sinon tu perds de la vie.\n"},
      {"tutorial-win",
       ":pal:You did it, that was your first song!\n"
       ":pal:Pick the next one from the story weeks or free play.\n",
       ":pal:Bravo, c'était ta première chanson !\n"
       ":pal:Choisis la suivante parmi les semaines de l'histoire ou le jeu libre.\n"},
      {"tutorial-lose",
       ":pal:Not this time, but you are getting the beat.\n"
       ":pal:Watch your notes reach the line and try again from the story weeks.\n",
       ":pal:Pas cette fois, mais tu prends le rythme.\n"
       ":pal:Regarde tes notes arriver sur la ligne et réessaie depuis les semaines de l'histoire.\n"},
  };
  return scripts;
}

std::vector<ContentFile> TutorialFiles() {
  std::vector<ContentFile> out;
  out.emplace_back("ui/tutorial/hand.png", DrawHand().EncodePNG());
  out.emplace_back("ui/tutorial/warning.png", DrawWarning().EncodePNG());
  for (const TutorialScript& s : TutorialScripts()) {
    out.emplace_back(std::string("maps/") + s.id + ".txt", Bytes(s.en));
    out.emplace_back(std::string("maps/") + s.id + "-fr.txt", Bytes(s.fr));
  }
  return out;
}

}  // namespace content
