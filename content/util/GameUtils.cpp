/*
 * Gathers stateless helpers for screens and controllers; the one thing they share between calls is
 * the template cache, which lives with the current game run. Preloading fills that cache and
 * lookups read it, falling back to a direct load. Date helpers all measure from one epoch value,
 * and the text forms of dates go through one parser. Delays are returned as routines that the
 * caller has to run.
 */
#include "content/util/GameUtils.h"

#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"

#include <map>
#include <memory>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/resources/Resources.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"

namespace game {

namespace {
// Preloaded for the run (GameRun), as the resources they come from.
struct TemplatesOfRun {
  std::map<std::string, std::shared_ptr<GameObject>> cache;
};
// Returns a reference, so callers change the run's own map. Fetch it anew for each operation
// rather than keeping it, as it belongs to the run.
std::map<std::string, std::shared_ptr<GameObject>>& TemplateCache() {
  return engine::GameRun::Part<TemplatesOfRun>().cache;
}

const DateTime& Epoch() {
  static const DateTime epoch(1970, 1, 1);
  return epoch;
}

// Integer division cuts toward zero, so a moment 1.5 seconds before 1970 gives -1, not -2.
int64_t WholeSecondsFromEpoch(int64_t ticks) { return (ticks - Epoch().ticks) / TimeSpan::TicksPerSecond; }

// A text that does not parse still yields a formatted date, that of DateTime::MinValue, so the
// result is no sign of success.
std::string FormatParsed(const std::string& text, const char* pattern) {
  return GameUtils::ParseDate(text).ToString(pattern, Culture::Current());
}

// The action is held by value, since the caller's copy may be gone when the wait ends.
Routine DelayThen(std::function<void()> action, float time) {
  co_await Seconds(time);
  if (action) action();
}

Routine FrameThen(std::function<void()> action) {
  co_await NextFrame();
  if (action) action();
}
}  // namespace

void GameUtils::ClearTemplateCache() { TemplateCache().clear(); }

void GameUtils::PreloadTemplate(const std::string& path) {
  auto& cache = TemplateCache();
  // An entry that holds null counts too, which is what keeps a failed load from being repeated.
  if (cache.count(path)) return;
  cache[path] = Resources::Load<GameObject>(path);
}

GameObject* GameUtils::GetTemplate(const std::string& path) {
  auto& cache = TemplateCache();
  auto it = cache.find(path);
  // A cached null is returned as it is, without another load, so callers must be ready for null.
  if (it != cache.end()) return it->second.get();
  return Resources::Load<GameObject>(path).get();
}

GameObject* GameUtils::InstantiateTemplate(const std::string& path, Vector3 position, Quaternion rotation) {
  return Object::Instantiate(GetTemplate(path), position, rotation);
}

// Date() drops the time of day first: 1970-01-02 15:30 gives 86400, where ToUnixSecondsWhole gives
// 142200. No time zone conversion takes place.
int64_t GameUtils::DayStartUnixSeconds(const DateTime& date) { return WholeSecondsFromEpoch(date.Date().ticks); }

int64_t GameUtils::ToUnixSecondsWhole(const DateTime& date) { return WholeSecondsFromEpoch(date.ticks); }

DateTime GameUtils::FromUnixSeconds(double seconds) {
  return DateTime::SpecifyKind(Epoch(), DateTimeKind::Utc).AddSeconds(seconds);
}

double GameUtils::ToUnixSeconds(const DateTime& date) {
  // Converted to double before dividing, so that fractions of a second survive.
  return static_cast<double>(date.ticks - Epoch().ticks) / TimeSpan::TicksPerSecond;
}

DateTime GameUtils::ParseDate(const std::string& text) {
  if (auto d = DateTime::TryParse(text, Culture::Current())) return *d;
  Debug::LogError("Can't convert to DateTime from string: " + text);
  return DateTime::MinValue;
}

std::string GameUtils::FormatDateSlashed(const std::string& text) { return FormatParsed(text, "yyyy/MM/dd"); }
std::string GameUtils::FormatDateYmdMarked(const std::string& text) { return FormatParsed(text, "yyyy年MM月dd日"); }
std::string GameUtils::FormatMonthDayMarked(const std::string& text) { return FormatParsed(text, "MM月dd日"); }
std::string GameUtils::FormatMonthDayMarkedShort(const std::string& text) { return FormatParsed(text, "M月d日"); }
std::string GameUtils::FormatMonthDayTimeMarked(const std::string& text) { return FormatParsed(text, "MM月dd日HH:mm"); }
std::string GameUtils::FormatMonthDayTimeMarkedShort(const std::string& text) {
  return FormatParsed(text, "M月d日H:mm");
}

std::string GameUtils::FormatThousands(int value) { return Format("{0:n0}", value); }
std::string GameUtils::FormatThousands(int64_t value) { return Format("{0:n0}", value); }

// Only the plus needs adding, since to_string writes the minus itself: 0 gives "0" and -3 gives
// "-3".
std::string GameUtils::SignedNumberText(int value) {
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

GameObject* GameUtils::FindChildByName(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (GameObject* go : root->Subtree(true))
    if (go->name == name) return go;
  return nullptr;
}

// The object must not be null. A plain Transform gets only the scale and position; the rectangle
// part is skipped for it.
void GameUtils::ResetLayout(GameObject* uiObject) {
  Transform* t = uiObject->transform();
  t->localScale = Vector3::one();
  t->localPosition = Vector3::zero();
  if (auto* rect = dynamic_cast<RectTransform*>(t)) {
    // Both corner offsets at 0: the rectangle spans its anchors exactly.
    rect->anchoredPosition = Vector2::zero();
    rect->sizeDelta = Vector2::zero();
  }
}

bool GameUtils::IsInternetReachable() { return Application::internetReachability != NetworkReachability::NotReachable; }

void GameUtils::InvokeIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

void GameUtils::InvokeIfSet(const std::function<void(const std::string&)>& callback, const std::string& text) {
  if (callback) callback(text);
}

Routine GameUtils::RunAfterDelay(std::function<void()> action, float time) {
  return DelayThen(std::move(action), time);
}

Routine GameUtils::RunNextFrame(std::function<void()> action) { return FrameThen(std::move(action)); }

// Cuts at the last dot of the last part: "songs/v1.2/intro.mp3" gives "intro" and "pack.tar.gz"
// gives "pack.tar". A path ending in "/" gives an empty name. Only "/" separates folders here.
std::string GameUtils::FileNameWithoutExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  // A dot above the last "/" belongs to a folder: the name runs to the end.
  const size_t end = (dot == std::string::npos || dot < start) ? path.size() : dot;
  return path.substr(start, end - start);
}

// "a/b/c.png" gives "a/b". Without a "/" the whole text comes back, not an empty one.
std::string GameUtils::FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string GameUtils::ReverseText(const std::string& text) { return Str::ReverseUtf16(text); }

std::string GameUtils::GetSourceBranchName() {
  const std::string dataPath = Application::dataPath();
  // The length is unsigned, so subtracting 6 from a shorter one would wrap round to a huge number.
  if (dataPath.size() < 6) return "default.branch";
  auto head = File::ReadAllText(dataPath.substr(0, dataPath.size() - 6) + ".git/HEAD");
  if (!head) return "default.branch";
  std::string first = Str::Split(*head, '\n').front();
  if (first.size() < 16) return "default.branch";
  // The length check above keeps substr from throwing. A first line "ref: refs/heads/feature/ui"
  // leaves "feature/ui", which is returned as "feature.ui".
  std::string branch = first.substr(16);
  Debug::Log(branch);
  return Str::Replace(Str::Replace(branch, '/', '.'), '\\', '.');
}

// Compares names only, so a parameter of any type counts.
bool GameUtils::HasAnimatorParameter(const std::string& name, const Animator* animator) {
  if (animator == nullptr) return false;
  for (const auto& p : animator->parameters())
    if (p.name == name) return true;
  return false;
}

bool GameUtils::ContainsIgnoreCase(const std::vector<std::string>& list, const std::string& value) {
  const std::string wanted = Str::ToLower(value);
  for (const auto& e : list)
    if (Str::ToLower(e) == wanted) return true;
  return false;
}

namespace {
struct ClockParts {
  int d, h, m, x;
};
// Splits into days, hours, minutes and seconds, each without the larger units. For 93784: d = 1, h
// = 26 - 24 = 2, m = 86584 / 60 - 1440 = 3, and x = 4. The order matters, as each line uses the
// values above it.
ClockParts SplitSeconds(int s) {
  ClockParts p;
  p.d = s / 86400;
  p.h = s / 3600 - 24 * p.d;
  p.m = (s - 3600 * p.h) / 60 - 1440 * p.d;
  p.x = s - 86400 * p.d - 3600 * p.h - 60 * p.m;
  return p;
}
}  // namespace

// Days and hours are written unpadded, minutes and seconds with two digits: 93784 gives
// "1:2:03:04" and 65 gives "01:05". Seconds are always written, so 0 gives "00".
std::string GameUtils::FormatClock(int seconds) {
  const ClockParts p = SplitSeconds(seconds);
  std::string out;
  if (seconds >= 86400) out += std::to_string(p.d) + ":";
  if (p.h > 0) out += std::to_string(p.h) + ":";
  if (p.m >= 1 && p.m <= 9) out += "0";
  if (p.m > 0) out += std::to_string(p.m) + ":";
  if (p.x <= 9) out += "0";
  out += std::to_string(p.x);
  return out;
}

// Uses the same split without padding and leaves out zero units except seconds: 93784 gives "1d 2h
// 3m 4sec", 3600 gives "1h 0sec" and 0 gives "0sec".
std::string GameUtils::FormatDuration(int seconds) {
  const ClockParts p = SplitSeconds(seconds);
  std::string out;
  if (seconds >= 86400) out += std::to_string(p.d) + "d ";
  if (p.h > 0) out += std::to_string(p.h) + "h ";
  if (p.m > 0) out += std::to_string(p.m) + "m ";
  out += std::to_string(p.x) + "sec";
  return out;
}

}  // namespace game
