/*
 * Joins the playback clock to a scene component. A hook at the start of the frame measures
 * unscaled time and hands it to TickAll, which ticks each player in LivePlayers; the player copies
 * its public settings into playback_ and advances it. The callbacks set in Wire then make the
 * texture, draw frames and raise the component's events. Constructors enter a player in the list
 * and the destructor takes it out, so disabled players are ticked too, but OnDisable has stopped
 * them.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/objects/EngineStatics.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/video/VideoSources.h"

namespace engine {

namespace {
// Never destroyed, so players torn down at exit can still leave it.
std::vector<VideoPlayer*>& LivePlayers() {
  static auto* live = new std::vector<VideoPlayer*>;
  return *live;
}

// Players advance at the start of each frame by the unscaled delta, so a
// pause by time scale does not stop a video (only Pause does).
void EnsureWired() {
  static bool wired = false;
  static double lastSeen = 0.0;
  // One hook serves all players, however many are made.
  if (wired) return;
  wired = true;
  EngineLoop::AddHook(FrameStage::BeginFrame, [] {
    double now = Time::unscaledTimeAsDouble();
    double dt = now >= lastSeen ? now - lastSeen : now;  // a reset puts the clock back to 0
    lastSeen = now;
    VideoPlayer::TickAll(dt);
  });
  EngineStatics::OnReset([] {
    // Follows the clock back to 0, so the next delta is not measured from a time before the reset.
    lastSeen = 0.0;
    VideoSources::ResetForTests();
  });
}
}  // namespace

VideoPlayer::VideoPlayer() {
  // The copy constructor needs no such call: a player to copy from must exist, and the first one
  // was built here.
  EnsureWired();
  Wire();
  LivePlayers().push_back(this);
}

// A copy takes the settings; it is not prepared and plays nothing yet.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : CopyableComponent<VideoPlayer, Behaviour>(other),
      source(other.source),
      clip(other.clip),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      playbackSpeed(other.playbackSpeed),
      sendFrameReadyEvents(other.sendFrameReadyEvents),
      renderMode(other.renderMode),
      targetCamera(other.targetCamera) {
  // The callbacks capture this, so a copy wires its own playback_ instead of taking over the
  // other's, which would report to the wrong player.
  Wire();
  LivePlayers().push_back(this);
}

VideoPlayer::~VideoPlayer() { std::erase(LivePlayers(), this); }

void VideoPlayer::Wire() {
  playback_.onPrepared = [this] {
    // Resolved afresh, so the texture gets the size the source has now, even if the source changed
    // while preparing. An unknown width or height becomes 2.
    const VideoSourceInfo info = ResolveSource();
    const int w = std::max(1, info.width > 0 ? info.width : 2), h = std::max(1, info.height > 0 ? info.height : 2);
    // A texture of the right size is kept, so whoever holds it goes on seeing new frames; after a
    // change of size they must fetch texture() again.
    if (!texture_ || texture_->width() != w || texture_->height() != h)
      texture_ = std::make_shared<RenderTexture>(w, h);
    picture_ = source == VideoSource::Url ? VideoSources::Lookup(url).picture : (clip ? clip->picture : VideoPicture());
    prepareCompleted.Invoke(this);
  };
  playback_.onStarted = [this] { started.Invoke(this); };
  playback_.onLoopPoint = [this] { loopPointReached.Invoke(this); };
  playback_.onSeekCompleted = [this] { seekCompleted.Invoke(this); };
  playback_.onError = [this](const std::string& m) { errorReceived.Invoke(this, m); };
  playback_.onFrameReady = [this](int64_t f) {
    if (texture_) {
      // Filled with opaque black first, so a picture that draws only part of the frame does not
      // show remains of the last one.
      texture_->SetPixels32(
          std::vector<Color32>(static_cast<size_t>(texture_->width()) * texture_->height(), Color32(0, 0, 0, 255)));
      if (picture_) picture_(f, *texture_);
    }
    // Raised after the drawing, so handlers find this frame in the texture.
    frameReady.Invoke(this, f);
  };
}

// Failures are not raised here but returned in info.error. Playback carries them through
// preparing, so errorReceived comes from a later Tick and not from inside Play or Prepare.
VideoSourceInfo VideoPlayer::ResolveSource() const {
  VideoSourceInfo info;
  if (source == VideoSource::Url) {
    std::string why = VideoSources::CheckUrl(url);
    if (!why.empty()) {
      info.error = "VideoPlayer: " + why;
      return info;
    }
    VideoUrlScript s = VideoSources::Lookup(url);
    info.length = s.length;
    info.frameRate = s.frameRate;
    info.prepareFrames = s.prepareFrames;
    info.prepareSeconds = s.prepareSeconds;
    info.error = s.error;
    info.width = s.width;
    info.height = s.height;
    return info;
  }
  const VideoClip* c = clip.get();
  if (!c) {
    info.error = "VideoPlayer: no video clip to play";
    return info;
  }
  info.length = std::max(0.0, c->length);
  // A rate of 0 or below would leave frame numbers stuck or negative, so 30 stands in.
  info.frameRate = c->frameRate > 0 ? c->frameRate : 30.0;
  info.prepareFrames = VideoSources::clipPrepareFrames;
  info.width = c->width;
  info.height = c->height;
  return info;
}

void VideoPlayer::Prepare() { playback_.Prepare(ResolveSource()); }

void VideoPlayer::Play() {
  playback_.isLooping = isLooping;
  playback_.playbackSpeed = playbackSpeed;
  playback_.Play(ResolveSource());
}

void VideoPlayer::Pause() { playback_.Pause(); }
void VideoPlayer::Stop() { playback_.Stop(); }

void VideoPlayer::OnEnable() {
  // Nothing to play yet (e.g. just added in code): no error, just wait.
  bool hasSource = source == VideoSource::Url ? !url.empty() : clip.IsAlive();
  if (playOnAwake && hasSource) Play();
}

// Stop also drops the prepared state and the time, so enabling again with playOnAwake prepares
// anew and starts from 0.
void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Tick(double dt) {
  // Copied every tick, so a setting changed during playback takes effect at the next tick.
  playback_.isLooping = isLooping;
  playback_.playbackSpeed = playbackSpeed;
  playback_.sendFrameReadyEvents = sendFrameReadyEvents;
  playback_.Tick(dt);
}

void VideoPlayer::TickAll(double unscaledDelta) {
  // Handlers may create or destroy players: walk a snapshot, skip the dead.
  std::vector<Ref<VideoPlayer>> snapshot;
  snapshot.reserve(LivePlayers().size());
  // A player created by a handler during the walk is not in the snapshot and gets its first tick
  // next frame.
  for (VideoPlayer* p : LivePlayers()) snapshot.emplace_back(p);
  for (auto& ref : snapshot)
    if (VideoPlayer* p = ref.get();
        p && std::find(LivePlayers().begin(), LivePlayers().end(), p) != LivePlayers().end())
      p->Tick(unscaledDelta);
}

}  // namespace engine
