/*
 * Loads a character's GIFs and icons, then shows one pose at a time by switching child sprite
 * objects. LoadRoutine starts the icon fetches, waits for DownloadRoutine to fetch and decode the
 * GIFs, applies the description's settings and asks for "Idle". From then on the pose methods end
 * in SetTrigger, which acts only once isLoaded is set and only on players recorded in own_.
 * Players live in the shared GifPlayer under KeyOf names, so this object must release its own when
 * it refreshes or is destroyed.
 */
#include "content/characters/CharacterGif.h"

#include <cctype>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routines.h"
#include "engine/text/Uri.h"
#include "engine/tweens/Tweens.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

using namespace engine;

namespace {

// The cast to unsigned char matters: tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Needs at least three entries; the callers check for exactly three. Only the low byte of a
// channel counts, so 255 gives 1.0 and 256 gives 0.
Color ColorOf(const std::vector<int>& rgb) {
  auto channel = [](int v) { return static_cast<float>(v & 255) / 255.0f; };
  return Color(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 1);
}

// The last value of a download, its waits passed on.
Routine Pump(HttpRoutine download, std::shared_ptr<HttpResult> last) {
  // A step of the download carries either a value or a wait. Later values overwrite earlier ones,
  // and with no value at all *last stays as it was.
  while (download.MoveNext()) {
    if (download.HasValue()) {
      *last = download.Value();
    } else {
      Wait step = download.Current();
      co_await step;
    }
  }
}

// A cached download of an address: http(s) only, kept at the downloader's
// confined path; none when refused.
HttpRoutine Fetch(const std::string& url, bool refreshExpired, bool* refused) {
  *refused = true;
  // Every early return leaves *refused true, which tells RunFetch that there is no download to
  // wait for.
  if (!UrlPolicy::IsWebUrl(url)) {
    DebugLogger::LogWarning("GIF character: not a web address: " + url);
    return HttpRoutine();
  }
  ApplicationClient* client = ApplicationClient::Instance();
  if (!client) return HttpRoutine();
  const std::string path = client->FileDownloaderClient().GetLocalPath(url);
  if (path.empty()) return HttpRoutine();
  *refused = false;
  return client->AssetClient().Download(url, path, GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA, true, "", refreshExpired);
}

// A fetch running on its own, so that every fetch of a character is in
// flight at once: the load takes the frames of its slowest file rather than
// the sum of them, and a refused server fails them all together.
struct Started {
  // Both fields are shared pointers, so the copy held by RunFetch and the copy held by the waiting
  // loader see the same result and flag.
  std::shared_ptr<HttpResult> last = std::make_shared<HttpResult>();
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  // None to make: finished, with no response.
  static Started Nothing() {
    Started none;
    *none.done = true;
    return none;
  }
  bool Finished() const { return *done; }
  // The loaders take null as a download that brought nothing.
  const HttpClientResponse* Response() const { return As<HttpClientResponse>(*last); }
};

// The address comes by value because the coroutine goes on running after StartFetch has returned
// and its caller's string may be gone.
Routine RunFetch(std::string url, bool refreshExpired, Started started) {
  bool refused = false;
  Routine pump = Pump(Fetch(url, refreshExpired, &refused), started.last);
  // Fetch is a plain function, so refused is already set here. The flag below is set on refusal
  // too; otherwise a loader would wait forever.
  if (!refused) co_await std::move(pump);
  *started.done = true;
}

Started StartFetch(const std::string& url, bool refreshExpired) {
  Started started;
  Routines::StartDetached(RunFetch(url, refreshExpired, started));
  return started;
}

// An empty list counts as finished, so a character with nothing to fetch does not wait a frame.
bool AllFinished(const std::vector<Started>& fetches) {
  for (const Started& f : fetches)
    if (!f.Finished()) return false;
  return true;
}

// Takes the full height from x onward, with the pivot at the centre.
std::shared_ptr<Sprite> Cut(const std::shared_ptr<Texture2D>& tex, int x, int w, int h) {
  return Sprite::Create(tex, Rect(static_cast<float>(x), 0, static_cast<float>(w), static_cast<float>(h)),
                        Vector2(0.5f, 0.5f));
}

}  // namespace

// ---------------------------------------------------------------- template

void CharacterGif::RegisterTemplate() { RegisterTemplate(kTemplate); }

void CharacterGif::RegisterTemplate(const std::string& name) {
  // A name is registered once; later calls leave the existing template as it is.
  if (Templates::Has(name)) return;
  Templates::Register(name, [](GameObject& root) {
    root.SetActive(false);
    root.name = "CharacterGif";
    GameObject* sprite = GameObject::Create("sprite", root.transform());
    sprite->AddComponent<SpriteRenderer>();
    Transform* foot = GameObject::Create("foot", root.transform())->transform();
    // LoadRoutine looks this child up by the name "focus" when the reference is empty, so the two
    // names must agree.
    Transform* focus = GameObject::Create("focus", root.transform())->transform();
    // An animator with no states: the idle step of the base class needs one.
    auto* animator = root.AddComponent<Animator>();
    auto* gif = root.AddComponent<CharacterGif>();
    gif->animator = animator;
    gif->footTranform = foot;
    gif->focusCameraTranform = focus;
    gif->hasShadow = false;
  });
}

// There is one template under this name, and each call replaces the description it carries: copy
// the result before calling again. Null data is accepted and gives the plain name "CharacterGif".
GameObject* CharacterGif::TemplateFor(std::shared_ptr<CharacterGifData> data) {
  RegisterTemplate();
  GameObject* root = Templates::Get(kTemplate);
  CharacterGif* gif = root ? root->GetComponent<CharacterGif>() : nullptr;
  if (!gif) return nullptr;
  gif->characterData = std::move(data);
  root->name = gif->characterData ? gif->characterData->id : "CharacterGif";
  return root;
}

GameObject* CharacterGif::TemplateOfId(std::shared_ptr<CharacterGifData> data) {
  if (!data) return nullptr;
  // Id "abc" gives "characters/CharacterGif/abc". A later description with the same id replaces
  // the one in that template.
  const std::string name = std::string(kTemplate) + "/" + data->id;
  RegisterTemplate(name);
  GameObject* root = Templates::Get(name);
  CharacterGif* gif = root ? root->GetComponent<CharacterGif>() : nullptr;
  if (!gif) return nullptr;
  gif->characterData = std::move(data);
  root->name = gif->characterData->id;
  return root;
}

// Id "abc" and "Idle" give "abc_Idle". Characters with equal ids get equal keys in the shared
// player, which is why ReleaseOwn compares handles before releasing.
std::string CharacterGif::KeyOf(const std::string& animationName) const {
  return (characterData ? characterData->id : std::string()) + "_" + animationName;
}

// ---------------------------------------------------------------- poses

void CharacterGif::CancelDelayedCalls() { Tweens::Kill(TweenId(this)); }

void CharacterGif::ScheduleIdle(float seconds, bool endsNamedAnimation) {
  // At most one return to idle is pending. With a delay of 0.5 s, a sing at 0 s and another at 0.3
  // s bring idle back at 0.8 s, not at 0.5 s.
  CancelDelayedCalls();
  Ref<CharacterGif> self(this);
  // Real time: a paused or sped-up play still comes back to idle on time.
  Tweens::DelayedCall(
      seconds,
      [self, endsNamedAnimation] {
        // The character may have been destroyed during the delay.
        if (!self) return;
        if (endsNamedAnimation) self->isPlayingNamedAnimation = false;
        self->SetTrigger("Idle");
      },
      true)
      ->SetId(TweenId(this));
}

// The template's animator has no states that could lead back to idle, so a timer does it.
void CharacterGif::Sing(int direction) {
  Character::Sing(direction);
  ScheduleIdle(SingTime());
}

void CharacterGif::SingLongStart(int direction) {
  // Drops the timer of an earlier sing, which would otherwise cut the hold. No new one starts
  // until SingLongEnd.
  CancelDelayedCalls();
  Character::SingLongStart(direction);
}

void CharacterGif::SingLongEnd(int direction) {
  Character::SingLongEnd(direction);
  ScheduleIdle(SingTime());
}

void CharacterGif::MissNote(int direction) {
  Character::MissNote(direction);
  const std::string mapped = std::to_string(MapDirection(direction));
  // Without a miss GIF for this direction, the sing pose of the same mapped direction stands in.
  if (!HasAnimation("MissNote" + mapped)) SetTrigger("Sing" + mapped);
  ScheduleIdle(SingTime());
}

void CharacterGif::PlayAnimationByName(const std::string& name) { Character::PlayAnimationByName(name); }

void CharacterGif::PlayAnimationByName(const std::string& name, float seconds) {
  Character::PlayAnimationByName(name);
  // Passing true also clears isPlayingNamedAnimation when the time is up.
  ScheduleIdle(seconds, true);
}

void CharacterGif::Idle(int bpm) {
  const std::string anim = Lower(curAnim);
  // The beat never cuts a sing, miss or hold short.
  if (anim == "idle" || anim.rfind("dance", 0) == 0) Character::Idle(bpm);
}

void CharacterGif::UpdateAnimationSpeeds(float bpm) {
  // Returning before lastBpm is stored means that a tempo given during loading is taken up by a
  // later call with the same value.
  if (bpm == lastBpm || !isLoaded) return;
  // No beat length, or no beats to fill: the idle keeps its speed.
  if (!(bpm > 0) || danceEveryNumBeats <= 0) return;
  const float secondsPerBeat = 60.0f / bpm;
  const std::string key = KeyOf("Idle");
  platform::GifPlayer& player = platform::GifPlayer::Shared();
  if (platform::GifHandle idle = player.Find(key)) {
    const float length = player.TotalTime(idle);
    if (length > 0) {
      // At 120 bpm a beat lasts 0.5 s. A 2 s GIF with danceEveryNumBeats 2 gets speed 2 / 0.5 / 2
      // = 2, so one loop takes 1 s, which is two beats.
      const float speed = length / secondsPerBeat / static_cast<float>(danceEveryNumBeats);
      player.SetSpeed(idle, speed);
      DebugLogger::LogInfo(Format("Set speed for {0} to {1} time : {2} bpm : {3} timePerBeat : {4}", key, speed, length,
                                  bpm, secondsPerBeat));
      DebugLogger::LogInfo(Format("Time length : {0}", length));
    }
  }
  lastBpm = bpm;
}

void CharacterGif::SetSortingOrder(int order) {
  // Covers the hidden poses as well, so a pose shown later already has the order.
  for (Transform* child : transform()->children())
    if (auto* r = child->gameObject()->GetComponent<SpriteRenderer>()) r->sortingOrder = order;
}

void CharacterGif::SetColor(Color c) {
  if (spriteRenderer) spriteRenderer->color = c;
}

// SetTrigger takes animation names here, so they answer for the animator's parameters.
bool CharacterGif::HasParameter(const std::string& name) const { return HasAnimation(name); }

bool CharacterGif::HasAnimation(const std::string& name) const {
  return characterData && characterData->Find(name) != nullptr;
}

// The child's name is the player key, so a second call with the same key returns the same object.
// A new child is a copy of the object that currently holds spriteRenderer; without one the result
// is null.
GameObject* CharacterGif::FindOrMakeChild(const std::string& key) {
  for (Transform* child : transform()->children())
    if (child->gameObject()->name == key) return child->gameObject();
  GameObject* source = spriteRenderer ? spriteRenderer->gameObject() : nullptr;
  if (!source) return nullptr;
  GameObject* copy = Object::Instantiate(source, transform());
  copy->name = key;
  return copy;
}

void CharacterGif::SetTrigger(const std::string& name) {
  // Before loading ends there are no recorded players, so requests are dropped without a warning.
  if (!isLoaded || !characterData) return;
  const GifAnimation* entry = characterData->Find(name);
  if (!entry) {
    DebugLogger::LogWarning("Character " + characterData->id + " does not have animation " + name);
    return;
  }
  const std::string key = KeyOf(name);
  // An entry that did not download or decode has no player: the pose on
  // screen stays, and nothing is decoded during play.
  auto own = own_.byKey.find(key);
  // Covers three cases: no player was recorded by this object, the player has since been released,
  // or it holds no decoded frames.
  if (own == own_.byKey.end() || own->second->isReleased() || !own->second->isLoaded()) {
    DebugLogger::LogWarning("Character " + characterData->id + " has no frames for " + name);
    return;
  }
  platform::GifPlayer& player = platform::GifPlayer::Shared();
  if (gifPlayer) {
    // A request for the pose already on screen lets it run on, so repeated idle calls do not
    // restart the loop.
    if (curAnim == name && currentGifObject && currentGifObject->activeSelf()) return;
    player.Stop(gifPlayer);
  }
  // Set only after the checks above, so a request without frames keeps the old name, which Idle
  // goes by.
  curAnim = name;
  // Before the first pose no GIF object is recorded, so the renderer's own object is the one to
  // hide.
  if (!currentGifObject && spriteRenderer) currentGifObject = spriteRenderer->gameObject();
  if (currentGifObject) currentGifObject->SetActive(false);
  GameObject* child = FindOrMakeChild(key);
  if (!child) return;
  child->SetActive(true);
  spriteRenderer = child->GetComponent<SpriteRenderer>();
  gifPlayer = player.Play(entry->bytes, spriteRenderer.get(), key);
  currentGifObject = child;
  child->SetActive(true);
}

// ---------------------------------------------------------------- loading

Routine CharacterGif::LoadCharacterResource() { return LoadRoutine(Ref<CharacterGif>(this)); }

Routine CharacterGif::DownloadAllGif() { return DownloadRoutine(Ref<CharacterGif>(this)); }

// Static and working through a Ref, because the character can be destroyed during any wait. After
// each co_await, self must be tested before it is used.
Routine CharacterGif::LoadRoutine(Ref<CharacterGif> self) {
  if (!self) co_return;
  Routine base = self->Character::LoadCharacterResource();
  co_await std::move(base);
  if (!self) co_return;
  // The icons come while the GIFs do.
  std::vector<Started> icons;
  // Slot 0 is the normal icon and slot 1 the die icon. An empty address still fills its slot,
  // because the loop below goes by index.
  if (self->characterData)
    for (const std::string* url : {&self->characterData->health_icon_url, &self->characterData->health_icon_die_url})
      icons.push_back(url->empty() ? Started::Nothing() : StartFetch(*url, false));
  Routine all = self->DownloadAllGif();
  co_await std::move(all);
  if (!self || !self->characterData) co_return;
  // This shared pointer keeps the description alive across the waits below, even if characterData
  // is replaced meanwhile.
  std::shared_ptr<CharacterGifData> data = self->characterData;
  while (!AllFinished(icons)) {
    co_await NextFrame();
    if (!self) co_return;
  }

  // A scale of 0 would make the character vanish on stage.
  if (data->scale > 0) self->characterSelectionScale = data->scale;
  self->isHeroPrefab = data->is_hero;
  if (data->footPosition.size() == 2 && self->footTranform)
    self->footTranform->localPosition = Vector3(data->footPosition[0], data->footPosition[1], 0);
  // Both parts must differ from 0; otherwise the focus stays where it is.
  if (data->camera_position.size() == 2 && data->camera_position[0] != 0 && data->camera_position[1] != 0) {
    if (!self->focusCameraTranform) self->focusCameraTranform = self->transform()->Find("focus");
    if (self->focusCameraTranform)
      self->focusCameraTranform->localPosition = Vector3(data->camera_position[0], data->camera_position[1], 0);
  }
  if (data->healthbar_colors.size() == 3) {
    self->isCustomHealthBarColor = true;
    self->healthBarColor = ColorOf(data->healthbar_colors);
  }
  if (data->miss_colors.size() == 3) self->colorChangeWhenMiss = ColorOf(data->miss_colors);

  for (size_t which = 0; which < icons.size(); ++which) {
    const std::string& url = which == 0 ? data->health_icon_url : data->health_icon_die_url;
    const auto* response = icons[which].Response();
    // A missing icon is skipped and the character keeps the one it had.
    if (url.empty() || !response) continue;
    auto tex = std::make_shared<Texture2D>(2, 2);
    if (!tex->LoadImage(response->Data())) {
      DebugLogger::LogError("Health icon does not read as a picture: " + url);
      continue;
    }
    tex->name = data->id + (which == 0 ? "_icon" : "_iconDie");
    const int w = tex->width(), h = tex->height();
    // The die icon is handled second, so a file of its own replaces the one cut from the strip.
    if (which == 1) {
      self->iconDie = Cut(tex, 0, w, h);
      continue;
    }
    // The width tells how many pictures stand side by side. With a height of 150, a width of 150
    // is one picture for both icon and iconFull, 300 is normal and die, and 450 is normal, die and
    // full.
    if (w < 2 * h) {
      self->icon = self->iconFull = Cut(tex, 0, w, h);
    } else if (w < 3 * h) {
      self->icon = Cut(tex, 0, w / 2, h);
      self->iconDie = Cut(tex, w / 2, w / 2, h);
      self->iconFull = self->icon;
    } else {
      self->icon = Cut(tex, 0, w / 3, h);
      self->iconDie = Cut(tex, w / 3, w / 3, h);
      self->iconFull = Cut(tex, 2 * w / 3, w / 3, h);
    }
    for (auto* list : {&self->iconAnimated, &self->iconFullAnimated, &self->iconDieAnimated})
      *list = std::make_shared<Sprites>();
  }
  self->PrepareCharacterIcon();
  self->LoadSpriteRenderer();
  // Here and for the beats below, 0 or less means not given, and the character's own value stays.
  if (data->sing_duration > 0) self->singDuration = data->sing_duration;
  if (data->danceEveryNumBeats > 0) {
    self->danceEveryNumBeats = data->danceEveryNumBeats;
    self->beatsPerIdle = data->danceEveryNumBeats;
  }
  // Must come after DownloadRoutine, which sets isLoaded; SetTrigger ignores the request before
  // that.
  self->SetTrigger("Idle");
}

// Works in three steps: fetch each distinct address, decode what arrived, then record the decoded
// players in own_ and hide their objects. A GIF that fails is logged and left out, and the others
// go on.
Routine CharacterGif::DownloadRoutine(Ref<CharacterGif> self) {
  if (!self || !self->characterData) co_return;
  std::shared_ptr<CharacterGifData> data = self->characterData;
  if (self->spriteRenderer) self->spriteRenderer->gameObject()->SetActive(false);

  // A hold defaults to the sing pose of its direction.
  for (int i = 0; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    const GifAnimation* sing = data->Find("Sing" + n);
    // The holds are added to the description itself, so a second load finds them here and does not
    // add them twice.
    if (data->Find("SingLongStart" + n) || !sing) continue;
    GifAnimation hold;
    hold.name = "SingLongStart" + n;
    hold.url = sing->url;
    hold.speed = sing->speed;
    hold.scale = sing->scale;
    hold.xOffset = sing->xOffset;
    hold.yOffset = sing->yOffset;
    data->animations.push_back(std::move(hold));
  }

  // One fetch an address: a hold shares its sing's GIF.
  std::vector<std::string> urls;
  std::vector<Started> fetches;
  // Maps each animation to its fetch. Addresses a, b, a give {0, 1, 0} and two fetches. An entry
  // without an address keeps 0, but the decode loop skips it before looking.
  std::vector<size_t> fetchOf(data->animations.size(), 0);
  for (size_t i = 0; i < data->animations.size(); ++i) {
    const std::string& url = data->animations[i].url;
    if (url.empty()) continue;
    size_t at = 0;
    while (at < urls.size() && urls[at] != url) ++at;
    if (at == urls.size()) {
      urls.push_back(url);
      fetches.push_back(StartFetch(url, true));
    }
    fetchOf[i] = at;
  }
  while (!AllFinished(fetches)) {
    co_await NextFrame();
    if (!self) co_return;
  }

  // Every GIF that came decodes at once, each on the player's workers.
  struct Decode {
    size_t index;
    // A Ref, since the child can be destroyed while the decoding is awaited.
    Ref<GameObject> child;
    platform::GifHandle handle;
    std::shared_ptr<bool> decoded;
  };
  std::vector<Decode> decodes;
  platform::GifPlayer& player = platform::GifPlayer::Shared();
  for (size_t i = 0; i < data->animations.size(); ++i) {
    if (data->animations[i].url.empty()) continue;
    const std::string name = data->animations[i].name, url = data->animations[i].url;
    const auto* response = fetches[fetchOf[i]].Response();
    if (!response) {
      DebugLogger::LogWarning("GIF " + name + " did not download: " + url);
      continue;
    }
    // The bytes stay in the description because SetTrigger passes them to Play again.
    data->animations[i].bytes = response->Data();
    const std::string key = self->KeyOf(name);
    GameObject* child = self->FindOrMakeChild(key);
    // Leaves isLoaded false, so SetTrigger keeps ignoring requests.
    if (!child) co_return;
    self->spriteRenderer = child->GetComponent<SpriteRenderer>();
    auto decoded = std::make_shared<bool>(false);
    // The callback needs the handle that Play has yet to return, so it reads it through this slot.
    // If decoding finishes inside Play, the slot is still empty and the check after the call stops
    // the player instead.
    auto slot = std::make_shared<platform::GifHandle>();
    platform::GifHandle handle = player.Play(
        data->animations[i].bytes, self->spriteRenderer.get(), key,
        [decoded, slot](float progress) {
          if (progress < 1.0f) return;
          *decoded = true;
          // Hidden until asked for: it must not run meanwhile.
          if (*slot) platform::GifPlayer::Shared().Stop(*slot);
        },
        [decoded, name, url](const std::string& message) {
          // A failure also sets the flag, so the wait below can end.
          DebugLogger::LogError("Error when decode gif " + name + " error " + message + " url " + url);
          *decoded = true;
        });
    *slot = handle;
    self->gifPlayer = handle;
    if (*decoded && handle) player.Stop(handle);
    decodes.push_back(Decode{i, Ref<GameObject>(child), handle, decoded});
  }
  auto decoding = [&decodes] {
    // An absent or released handle counts as finished, since its callbacks may never set the flag.
    for (const Decode& d : decodes)
      if (!*d.decoded && d.handle && !d.handle->isReleased()) return true;
    return false;
  };
  while (decoding()) {
    co_await EndOfFrame();
    if (!self) co_return;
  }
  for (const Decode& d : decodes) {
    if (!d.child) continue;
    d.child->SetActive(false);
    // Without an entry in own_, SetTrigger later reports that the pose has no frames.
    if (!d.handle || d.handle->isReleased() || !d.handle->isLoaded()) continue;
    const GifAnimation& a = data->animations[d.index];
    self->own_.byKey[self->KeyOf(a.name)] = d.handle;
    // The two speeds multiply: 1.5 for the animation and 2 for the character play at 3. For
    // "Idle", UpdateAnimationSpeeds later replaces this.
    player.SetSpeed(d.handle, a.speed * data->speed);
    d.child->transform()->localScale = Vector3(a.scale, a.scale, 1);
    d.child->transform()->localPosition = Vector3(a.xOffset, a.yOffset, 0);
  }
  // Set even when no GIF arrived; HasFrames tells whether there is anything to show.
  self->isLoaded = true;
}

// Clearing isLoaded first makes SetTrigger ignore requests until the reload is done. The running
// coroutines stop before the players are released, so that an earlier load does not carry on
// beside the new one.
void CharacterGif::RefreshGif() {
  isLoaded = false;
  StopAllCoroutines();
  ClearOldGif();
  StartCoroutine(LoadCharacterResource());
}

void CharacterGif::ReleaseOwn(const std::string& key) {
  auto it = own_.byKey.find(key);
  if (it == own_.byKey.end()) return;
  platform::GifPlayer& player = platform::GifPlayer::Shared();
  // Another character of the same id may hold the key by now.
  if (player.Find(key) == it->second) player.Release(key);
  // Must stay last: ClearOldGif passes a reference to this entry's own key, which is gone after
  // the erase.
  own_.byKey.erase(it);
}

void CharacterGif::ClearOldGif() {
  while (!own_.byKey.empty()) ReleaseOwn(own_.byKey.begin()->first);
  // With no player set, the next SetTrigger neither stops a released one nor takes the shortcut
  // for a pose already on screen.
  gifPlayer = nullptr;
  // The foot and focus children have no sprite renderer and stay active.
  for (Transform* child : transform()->children())
    if (child->gameObject()->GetComponent<SpriteRenderer>()) child->gameObject()->SetActive(false);
}

// Releases by the names in the description and, unlike ClearOldGif, leaves the child objects as
// they are.
void CharacterGif::ClearGifPlayer() {
  DebugLogger::LogInfo("Clear gif player " + (characterData ? characterData->id : std::string()));
  if (!characterData) return;
  for (const GifAnimation& a : characterData->animations) ReleaseOwn(KeyOf(a.name));
}

// The shared player does not belong to this object, so its entries have to be released here.
void CharacterGif::OnDestroy() {
  CancelDelayedCalls();
  ClearGifPlayer();
}

}  // namespace game
