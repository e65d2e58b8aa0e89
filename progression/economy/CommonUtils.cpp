/*
 * Collects stateless helpers for scene objects, display texts, number comparison and download
 * paths. The scene helpers change the object they are given, while the text and compare helpers
 * only return a value. PrepareDownloadPath is the one that touches the disk: it strips the address
 * with RemoveChars, tests the parts with LeadsUp and creates the directory before it returns.
 * Failures differ: ToOrdinal throws, PrepareDownloadPath logs and returns an empty string.
 */
#include "progression/economy/CommonUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/Path.h"
#include "engine/objects/Transform.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "engine/text/Uri.h"

namespace game {

namespace {
std::string RemoveChars(const std::string& text, std::string_view chars, bool whiteSpace) {
  std::string out;
  for (char c : text) {
    if (chars.find(c) != std::string_view::npos) continue;
    if (whiteSpace && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')) continue;
    out += c;
  }
  return out;
}

// Looks at whole path parts, so "a..b" passes and "a/../b" does not. A null character is refused
// too, because system calls that take C strings would end the path there.
bool LeadsUp(const std::string& part) {
  for (const std::string& s : Str::SplitAny(part, "/\\"))
    if (s == "." || s == "..") return true;
  return part.find('\0') != std::string::npos;
}
}  // namespace

void CommonUtils::AttachToParent(Transform* child, Transform* parent) {
  child->SetParent(parent, true);
  // Set after the parent, so that whatever scale the move left is replaced.
  child->localScale = Vector3::one();
}

void CommonUtils::DestroyChildren(GameObject* object) {
  Transform* t = object->transform();
  // The walk by index needs the child list to stay as it is until the loop ends; if children left
  // at once, every second one would be skipped.
  for (int i = 0; i < t->childCount(); ++i) Object::Destroy(t->GetChild(i)->gameObject());
}

float CommonUtils::FitSpriteInArea(SpriteRenderer* renderer, float width, float height, float unitScale) {
  const Vector3 size = renderer->sprite ? renderer->sprite->bounds().size() : Vector3::zero();
  const float kx = width / (size.x * unitScale) * unitScale;
  const float ky = height / (size.y * unitScale) * unitScale;
  // The smaller factor keeps the whole sprite inside: for an area of 200 by 100 and a sprite of 4
  // by 5 the factors are 50 and 20, so 20 is used and the sprite becomes 80 by 100.
  const float k = ky < kx ? ky : kx;
  renderer->transform()->localScale = Vector3(k, k, 1);
  return k;
}

void CommonUtils::ShowInsideMask(SpriteRenderer* renderer) {
  renderer->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
}

void CommonUtils::SetAlpha(Image* image, float alpha) { image->color.a = alpha; }

void CommonUtils::DisableButtonClicks(Button* button) {
  // RemoveAllListeners drops only listeners added at run time, so the persistent ones are switched
  // off one by one.
  for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i)
    button->onClick.SetPersistentListenerState(i, ListenerState::Off);
  button->onClick.RemoveAllListeners();
}

std::string CommonUtils::FormatRemainingTime(TimeSpan span) {
  if (span.Days() < 1) return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
  // A span of 26 hours reads "01d - 02:00:00".
  return Format("{3:00}d - {0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds(), span.Days());
}

std::string CommonUtils::ToOrdinal(int number) {
  if (number <= 0) throw std::runtime_error(Format("number {0} is invalid order", number));
  const int lastTwo = number % 100;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred: 112 gives "112th", while 121 gives "121st".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (number % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(number) + suffix;
}

std::string CommonUtils::FormatDateTime(const DateTime& date) { return date.ToString(); }

// Different texts can share a key: "a-b" and "ab" both give "ab".
std::string CommonUtils::ToStorageKey(const std::string& text) {
  std::string out;
  for (char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.') out += c;
  return out;
}

std::string CommonUtils::DifficultySuffix(int difficulty) {
  switch (difficulty) {
    case 0: return "-easy";
    case 2: return "-hard";
    case 3: return "-hell";
    default: return "";
  }
}

bool CommonUtils::Compare(CompareMode mode, int value, int threshold) {
  switch (mode) {
    case CompareMode::MORE_THAN: return value > threshold;
    case CompareMode::LESS_THAN: return value < threshold;
    default: return value == threshold;
  }
}

bool CommonUtils::Compare(CompareMode mode, float value, float threshold) {
  if (std::isnan(value) || std::isnan(threshold)) return false;
  switch (mode) {
    case CompareMode::MORE_THAN: return value > threshold;
    case CompareMode::LESS_THAN: return value < threshold;
    default: return value == threshold;
  }
}

std::string CommonUtils::CompareModeWords(CompareMode mode) {
  switch (mode) {
    case CompareMode::LESS_THAN: return "less than";
    case CompareMode::MORE_THAN: return "more than";
    default: return "equal";
  }
}

std::string CommonUtils::CompareModeSymbol(CompareMode mode, const std::string& color) {
  std::string symbol = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
  if (color.empty()) return symbol;
  return "<color=" + color + ">" + symbol + "</color>";
}

std::string CommonUtils::PrepareDownloadPath(const std::string& url, const std::string& folder) {
  try {
    auto uri = Uri::TryParse(url);
    if (!uri) throw std::invalid_argument("Invalid URI: the format of the URI could not be determined.");
    const std::string host = RemoveChars(uri->host, "@$%^*&'()<>#", true);
    // Dots are removed from the path as well, so "/a/b.mp3" becomes "/a/bmp3". That leaves no ".."
    // part in it, which is why only folder and host are tested below.
    const std::string path = RemoveChars(uri->absolutePath, "@$%^*&'()<.>#", true);
    // Folder parts often carry ids from the server: never let them climb out.
    if (LeadsUp(folder) || LeadsUp(host))
      throw std::invalid_argument("Download folder leaves the data folder: " + folder + "/" + host);
    std::string result = Application::persistentDataPath() + "/" + folder + "/" + host + "/" + path;
    Debug::Log("Creat folder for file " + result);
    const std::string directory = Path::GetDirectoryName(result);
    if (!Directory::Exists(directory) && !Directory::CreateDirectory(directory))
      throw std::runtime_error("Could not create directory " + directory);
    return result;
  } catch (const std::exception& e) {
    Debug::LogError(std::string(e.what()) + " - " + url);
    // The exceptions thrown above end here, so callers have to test for an empty path.
    return "";
  }
}

}  // namespace game
