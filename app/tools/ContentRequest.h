#pragma once
// The content server's reading of a request: its head (request line and
// headers, up to the blank line), and the file under the served folder the
// path names. Everything in a request is outside data: a head that does not
// read, a path that could leave the folder (".." parts, a symbolic link out of
// it) or that names no regular file is refused with the status to answer.
#include <cstddef>
#include <string>
#include <string_view>

namespace content_server {

// Longest head read before the request is refused (431).
inline constexpr size_t kMaxHeadBytes = 16 * 1024;

struct RequestHead {
  int status = 0;      // 0 when the head reads; else the error status to answer
  std::string method;  // "GET" or "HEAD" when it reads
  std::string path;    // decoded, without query or fragment
};

// Where the head ends in what has arrived (the index past "\r\n\r\n", or
// past "\n\n"); 0 while it has not ended.
size_t HeadEnd(std::string_view received);
RequestHead ParseHead(std::string_view head);
// A request path that names a file under a folder: "/" then parts that are
// neither empty nor "." or "..", no backslashes or control characters.
bool IsSafeRequestPath(const std::string& path);
// The real path of the regular file the request path names under `root`
// (itself a real path), symbolic links resolved; empty when it names none
// there.
std::string ResolveUnder(const std::string& root, const std::string& path);

}  // namespace content_server
