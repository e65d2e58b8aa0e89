#pragma once
// The shooting mode's content: the guns (their list, body and sight
// pictures and the shot sound), the tap line of the shooting field and the
// weapon shop's pictures.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> ShootingFiles();
// A gun's shot: a short burst of noise over a falling thump, mono PCM.
std::vector<float> RenderGunShot(int sampleRate);

}  // namespace content
