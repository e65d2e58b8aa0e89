#pragma once
// Where a video comes from and whether it may be opened. URLs are outside
// input: only http, https, and file URLs that stay inside the allowed data
// folders are accepted. What a URL "contains" (length, how long it takes to
// get ready, or a failure) is scripted here, since nothing is decoded.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/video/VideoClip.h"

namespace engine {

struct VideoUrlScript {
  double length = 0.0;          // seconds; 0 = unknown (playback never reaches an end)
  int prepareFrames = 1;        // frames from Prepare until ready (or the error)
  double prepareSeconds = 0.0;  // and at least this much clock time
  std::string error;            // non-empty: preparing fails with this message
  double frameRate = 30.0;
  int width = 0;  // of the output texture; 0: 2
  int height = 0;
  VideoPicture picture = nullptr;  // none: black frames
};

class VideoSources {
 public:
  // Empty when the URL may be opened, else the reason it may not.
  static std::string CheckUrl(const std::string& url);

  // Folders file URLs may point into. None set: the application's data folders
  // (persistent data, streaming assets, installed data).
  static void SetAllowedFolders(std::vector<std::string> folders);
  static const std::vector<std::string>& allowedFolders();

  static void Script(const std::string& url, VideoUrlScript script);
  // What an unscripted URL does.
  static void ScriptDefault(VideoUrlScript script);
  static VideoUrlScript Lookup(const std::string& url);
  // Frames a clip takes to get ready.
  static int clipPrepareFrames;

  static void ResetForTests();
};

}  // namespace engine
