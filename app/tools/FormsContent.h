#pragma once
// The content of the other character forms and of the frame pictures:
// a GIF character (its GIFs, description and icon strip), a skeletal
// character (skeleton, atlas and animator), a sprite sheet with its frame
// XML, and a frame-animation list with a "press" entry.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content {

using ContentFile = std::pair<std::string, std::vector<uint8_t>>;  // path under assets/, bytes

// The GIF character's id and the host its description's addresses name.
constexpr const char* kGifCharacter = "glim";
constexpr const char* kGifHost = "http://127.0.0.1:8080";
constexpr const char* kSkeletonCharacter = "reed";

std::vector<ContentFile> GifCharacterFiles();
std::vector<ContentFile> SkeletonCharacterFiles();
std::vector<ContentFile> SheetFiles();
std::vector<ContentFile> FrameListFiles();

}  // namespace content
