#pragma once
// The tutorial play's hints: the hand and warning pictures and the scripts
// of its three dialogues, each in English and in French ("-fr").
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

struct TutorialScript {
  const char* id;  // the dialogue's script id: assets/maps/<id>.txt
  const char* en;
  const char* fr;
};

const std::vector<TutorialScript>& TutorialScripts();
std::vector<ContentFile> TutorialFiles();

}  // namespace content
