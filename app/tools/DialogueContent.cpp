#include "app/tools/DialogueContent.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace content {
using engine::Color32;

namespace {

struct Entry {
  const char* portrait;
  const char* expression;
  const char* boxState;
  const char* en;
  const char* fr;
};

// neon-stride, plain form: every line carries an expression.
const Entry kNeonStride[] = {
    {"rival", "smug", "", "So the new voice in town finally shows up.",
     "Alors, la nouvelle voix du quartier se montre enfin."},
    {"hero", "happy", "", "I came to sing, not to talk!", "Je suis venu chanter, pas parler !"},
    {"pal", "happy", "", "Both of you, on the beat! Ready?", "Tous les deux, en rythme ! Prêts ?"},
    {"rival", "angry", "", "Keep up with me if you can, hero.", "Suis-moi si tu peux, hero."},
};

// echo-bloom, JSON form: the rival raises the box to its loud state.
const Entry kEchoBloom[] = {
    {"rival", "normal", "", "The echo comes back louder every time.", "L'écho revient plus fort à chaque fois."},
    {"rival", "angry", "loud", "LISTEN TO IT BLOOM!", "ÉCOUTE-LE ÉCLORE !"},
    {"hero", "happy", "", "Then I'll answer it note for note.", "Alors je lui réponds note pour note."},
    {"pal", "normal", "", "Count in... go!", "Décompte... c'est parti !"},
};

std::string PlainScript(const Entry* entries, size_t count, bool french) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = entries[i];
    text += std::string(":") + e.portrait + ":" + e.expression + ":" + (french ? e.fr : e.en) + "\n";
  }
  return text;
}

std::string JsonScript(const Entry* entries, size_t count, bool french) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = entries[i];
    list.push_back({{"portrait", e.portrait},
                    {"expression", e.expression},
                    {"text", french ? e.fr : e.en},
                    {"boxState", e.boxState},
                    {"sound", ""}});
  }
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["dialogue"] = list;
  return root.dump(1, '\t') + "\n";
}

ContentFile TextFile(const std::string& path, const std::string& text) {
  return {path, std::vector<uint8_t>(text.begin(), text.end())};
}

// A cream speech box with a dark rim and its tail up on the right, at the
// speaker: an upright window stands the portraits above the box, a near
// square one on its end. The game turns it for a speaker on the left. It
// stands 1000 units wide, 2000 pixels in a 4K window, so it is drawn four
// times finer than its 500-pixel grid.
constexpr int kBoxFine = 4;

Canvas DrawBox() {
  constexpr int k = kBoxFine;
  constexpr int kW = 500 * k, kH = 190 * k, kR = 28 * k, kRim = 6 * k, kTail = 30 * k;
  Canvas c(kW, kH);
  const Color32 rim(40, 30, 70, 255);
  const Color32 fill(250, 244, 228, 255);
  auto rounded = [&](int inset, Color32 colour) {
    const int r = kR - inset;
    c.FillRect(inset + r, kTail + inset, kW - inset - r, kH - inset, colour);
    c.FillRect(inset, kTail + inset + r, kW - inset, kH - inset - r, colour);
    for (float cx : {static_cast<float>(inset + r), static_cast<float>(kW - inset - r)})
      for (float cy : {static_cast<float>(kTail + inset + r), static_cast<float>(kH - inset - r)})
        c.FillEllipse(cx, cy, static_cast<float>(r), static_cast<float>(r), colour);
  };
  rounded(0, rim);
  rounded(kRim, fill);
  // The tail, a wedge narrowing upwards.
  for (int y = 0; y < kTail; ++y) {
    const int x0 = 380 * k + y, x1 = 440 * k - y / 3;
    const int row = kTail + kRim - 1 - y;
    c.FillRect(x0 - kRim, row, x1 + kRim, row + 1, rim);
    if (x1 - x0 > 2 * kRim) c.FillRect(x0, row, x1, row + 1, fill);
  }
  return c;
}

}  // namespace

const std::vector<std::string>& StoryDialogueSongs() {
  static const std::vector<std::string> songs = {"neon-stride", "echo-bloom"};
  return songs;
}

std::vector<ContentFile> DialogueFiles(const std::vector<CharacterLook>& speakers) {
  std::vector<ContentFile> files;
  constexpr size_t kNeon = sizeof(kNeonStride) / sizeof(kNeonStride[0]);
  constexpr size_t kEcho = sizeof(kEchoBloom) / sizeof(kEchoBloom[0]);
  files.push_back(TextFile("maps/neon-strideDialogue.txt", PlainScript(kNeonStride, kNeon, false)));
  files.push_back(TextFile("maps/neon-strideDialogue-fr.txt", PlainScript(kNeonStride, kNeon, true)));
  files.push_back(TextFile("maps/echo-bloomDialogue.txt", JsonScript(kEchoBloom, kEcho, false)));
  files.push_back(TextFile("maps/echo-bloomDialogue-fr.txt", JsonScript(kEchoBloom, kEcho, true)));
  // Two idle frames of the stage art: the portrait bobs and talks. Drawn four
  // times finer, as the dialogue reads them (400 pixels a unit).
  constexpr int kPortraitFine = 4;
  for (const CharacterLook& look : speakers)
    for (int frame = 0; frame < 2; ++frame)
      files.emplace_back("ui/dialogue/" + look.name + "-talk" + std::to_string(frame) + ".png",
                         DrawCharacter(look, Pose::Idle, false, frame, kPortraitFine).EncodePNG());
  files.emplace_back("ui/dialogue/box.png", DrawBox().EncodePNG());
  // Blocks at "\n--", other wordings at "++", lines at "--".
  files.push_back(TextFile(std::string(kCreditsRoll) + ".txt",
                           "Rhythm battle--made here, in code"
                           "\n--songs--neon stride--echo bloom"
                           "\n--singers--hero--rival--pal++voices--hero--rival--and pal"
                           "\n--every note, picture and sound--drawn and played by the game itself"
                           "\n--thank you for playing!"));
  files.push_back(TextFile(std::string(kCreditsRoll) + "-fr.txt",
                           "Combat rythmique--fait ici, en code"
                           "\n--chansons--neon stride--echo bloom"
                           "\n--chanteurs--hero--rival--pal++voix--hero--rival--et pal"
                           "\n--chaque note, image et son--dessinés et joués par le jeu lui-même"
                           "\n--merci d'avoir joué\xC2\xA0!"));  // French sets "!" off by a space no line breaks at
  return files;
}

std::vector<float> RenderDialogueVoice(int sampleRate) {
  // A short square blip, soft at both ends so repeats do not click.
  const size_t n = static_cast<size_t>(0.07 * sampleRate);
  std::vector<float> buf(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double square = std::sin(2 * 3.14159265358979 * 660.0 * t) >= 0 ? 1.0 : -1.0;
    const double envelope = std::min(1.0, t / 0.004) * std::exp(-t * 30.0);
    buf[i] = static_cast<float>(0.35 * square * envelope);
  }
  return buf;
}

}  // namespace content
