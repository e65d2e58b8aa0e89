/*
 * Plays a video by address through the engine VideoPlayer on the same object, with length, delay
 * and errors taken from a table of scripts shared by all instances. Preload looks up the script,
 * registers it under the stream URL, resets the load flags and starts preparing. The engine
 * player's callbacks then set the flags, hide the loading indicator and raise the events. Scripts
 * therefore have to be set before Preload, which copies their values.
 */
#include "platform/video/StreamedVideoPlayer.h"

#include <cctype>
#include <cstdio>
#include <unordered_map>

#include "engine/objects/EngineStatics.h"
#include "engine/objects/GameObject.h"
#include "engine/video/VideoSources.h"

namespace platform {

using engine::VideoPlayer;

namespace {

struct Scripts {
  std::unordered_map<std::string, StreamedVideoScript> byAddress;
  StreamedVideoScript fallback;
};

// The flag is set before the reset callback is registered, so the callback is added once however
// often the table is used. The callback empties the table but keeps the object, so references to
// the table stay valid.
Scripts& Table() {
  static Scripts s;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::EngineStatics::OnReset([] { Table() = Scripts{}; });
  }
  return s;
}

bool IsWebAddress(const std::string& a) { return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0; }

std::string PercentEncode(const std::string& s) {
  std::string out;
  // Unsigned, because isalnum is undefined for negative values, which bytes above 127 can be in a
  // plain char.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminator: a space (32) becomes "%20".
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

// A copy keeps the address and settings; load state starts fresh.
StreamedVideoPlayer::StreamedVideoPlayer(const StreamedVideoPlayer& other)
    : engine::CopyableComponent<StreamedVideoPlayer, engine::Behaviour>(other),
      videoAddress(other.videoAddress),
      loadingIndicator(other.loadingIndicator) {}

std::string StreamedVideoPlayer::StreamUrl(const std::string& address) {
  if (IsWebAddress(address)) return address;
  // ".invalid" never resolves: the stand-in serves it from its scripts.
  return "https://stream.invalid/watch?v=" + PercentEncode(address);
}

void StreamedVideoPlayer::Script(const std::string& address, StreamedVideoScript script) {
  Table().byAddress[address] = std::move(script);
}
bool StreamedVideoPlayer::HasScript(const std::string& address) { return Table().byAddress.count(address) > 0; }
void StreamedVideoPlayer::ScriptDefault(StreamedVideoScript script) { Table().fallback = std::move(script); }
void StreamedVideoPlayer::ResetForTests() { Table() = Scripts{}; }

VideoPlayer* StreamedVideoPlayer::videoPlayer() {
  engine::GameObject* go = gameObject();
  if (!go) return nullptr;
  VideoPlayer* vp = go->GetComponent<VideoPlayer>();
  // Only a player added here has playOnAwake turned off; one already on the object keeps its own
  // setting.
  if (!vp) {
    vp = go->AddComponent<VideoPlayer>();
    vp->playOnAwake = false;
  }
  return vp;
}

StreamedVideoEvents* StreamedVideoPlayer::events() {
  engine::GameObject* go = gameObject();
  if (!go) return nullptr;
  auto* ev = go->GetComponent<StreamedVideoEvents>();
  return ev ? ev : go->AddComponent<StreamedVideoEvents>();
}

// Moves the three callbacks to the given player. The early return keeps a repeated Preload from
// adding them twice, which would raise each event twice.
void StreamedVideoPlayer::Hook(VideoPlayer* vp) {
  if (hooked_.get() == vp) return;
  if (VideoPlayer* old = hooked_.get()) {
    old->prepareCompleted.Remove(this, &StreamedVideoPlayer::OnPrepared);
    old->errorReceived.Remove(this, &StreamedVideoPlayer::OnError);
    old->seekCompleted.Remove(this, &StreamedVideoPlayer::OnSeekCompleted);
  }
  vp->prepareCompleted.Add(this, &StreamedVideoPlayer::OnPrepared);
  vp->errorReceived.Add(this, &StreamedVideoPlayer::OnError);
  vp->seekCompleted.Add(this, &StreamedVideoPlayer::OnSeekCompleted);
  hooked_ = vp;
}

void StreamedVideoPlayer::Preload() {
  VideoPlayer* vp = videoPlayer();
  if (!vp) return;
  Hook(vp);
  std::string url = StreamUrl(videoAddress);
  auto it = Table().byAddress.find(videoAddress);
  // The table is keyed by the address as written, while the engine gets the script under the full
  // URL. An address without a script uses the fallback.
  const StreamedVideoScript& s = it != Table().byAddress.end() ? it->second : Table().fallback;
  engine::VideoUrlScript script;
  script.length = s.length;
  script.prepareSeconds = s.readyDelay;
  script.error = s.error;
  engine::VideoSources::Script(url, script);
  if (vp->source != engine::VideoSource::Url || vp->url != url) vp->Stop();
  vp->source = engine::VideoSource::Url;
  vp->url = url;
  // Cleared before Prepare, so that a result reported from within that call would not be
  // overwritten.
  ready_ = false;
  loadError_ = false;
  ShowLoading(true);
  vp->Prepare();
}

void StreamedVideoPlayer::Play() {
  VideoPlayer* vp = videoPlayer();
  if (!vp) return;
  // Preload sets hooked_, so a Play during loading does not start the load again.
  if (!vp->isPrepared() && !hooked_) Preload();
  vp->Play();
}

void StreamedVideoPlayer::Pause() {
  if (VideoPlayer* vp = hooked_.get()) vp->Pause();
}

void StreamedVideoPlayer::Seek(double seconds) {
  VideoPlayer* vp = videoPlayer();
  if (!vp) return;
  // Cleared before the time is set, so a completion reported during the call still counts.
  seekComplete_ = false;
  vp->set_time(seconds);
}

// Reads hooked_ instead of videoPlayer(), which could add a component; without a hooked player the
// length is 0.
double StreamedVideoPlayer::GetLength() const {
  VideoPlayer* vp = hooked_.get();
  return vp ? vp->length() : 0.0;
}

double StreamedVideoPlayer::time() const {
  VideoPlayer* vp = hooked_.get();
  return vp ? vp->time() : 0.0;
}

bool StreamedVideoPlayer::isPlaying() const {
  VideoPlayer* vp = hooked_.get();
  return vp && vp->isPlaying();
}

void StreamedVideoPlayer::ShowLoading(bool show) {
  if (engine::GameObject* g = loadingIndicator.get()) g->SetActive(show);
}

void StreamedVideoPlayer::OnPrepared(VideoPlayer*) {
  // Set before the event is raised, so listeners already see isReadyToStart as true.
  ready_ = true;
  ShowLoading(false);
  if (StreamedVideoEvents* ev = events()) ev->readyToStart.Invoke();
}

void StreamedVideoPlayer::OnError(VideoPlayer*, const std::string& message) {
  loadError_ = true;
  ShowLoading(false);
  if (StreamedVideoEvents* ev = events()) ev->loadError.Invoke(message);
}

void StreamedVideoPlayer::OnSeekCompleted(VideoPlayer*) { seekComplete_ = true; }

}  // namespace platform
