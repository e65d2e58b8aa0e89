// A downloaded web game page as the web view's stand-in reads it: any bytes
// give a bounded title and text, cut between whole characters.
#include "fuzz/FuzzEngine.h"
#include "modes/webgame/WebPageText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const game::WebPageText page = game::WebPageText::Read(fuzz::Text(data, size));
  RB_FUZZ_CHECK(page.title.size() <= game::WebPageText::kMaxTitle);
  RB_FUZZ_CHECK(page.body.size() <= game::WebPageText::kMaxBody);
  for (const std::string* s : {&page.title, &page.body})
    RB_FUZZ_CHECK(s->empty() || (s->front() != ' ' && s->back() != ' '));
  return 0;
}
