/*
 * Loads libcurl at run time and hands out a table of its functions. Get runs Open on its first
 * call; Open loads the library, fills each pointer by name and does curl's global set-up, so
 * callers see either a complete, ready table or null.
 */
#include "engine/web/TransferLibrary.h"

#include <dlfcn.h>

#include "engine/log/Debug.h"

namespace engine::webdetail {

namespace {

template <class F>
bool Find(void* handle, const char* name, F& call) {
  call = reinterpret_cast<F>(dlsym(handle, name));
  return call != nullptr;
}

const TransferLibrary* Open() {
  // The library's ABI name, the one the build links against.
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Debug::LogError(std::string("Web: the HTTP library cannot be opened: ") + (why ? why : "not found"));
    return nullptr;
  }
  static TransferLibrary lib;
  // Each name is looked up only while the earlier ones were found; one missing leaves the table
  // part-filled, and it is then not handed out.
  const bool all =
      Find(handle, "curl_global_init", lib.global_init) && Find(handle, "curl_easy_init", lib.easy_init) &&
      Find(handle, "curl_easy_cleanup", lib.easy_cleanup) && Find(handle, "curl_easy_setopt", lib.easy_setopt) &&
      Find(handle, "curl_easy_getinfo", lib.easy_getinfo) && Find(handle, "curl_easy_perform", lib.easy_perform) &&
      Find(handle, "curl_easy_strerror", lib.easy_strerror) && Find(handle, "curl_mime_init", lib.mime_init) &&
      Find(handle, "curl_mime_addpart", lib.mime_addpart) && Find(handle, "curl_mime_name", lib.mime_name) &&
      Find(handle, "curl_mime_data", lib.mime_data) && Find(handle, "curl_mime_filename", lib.mime_filename) &&
      Find(handle, "curl_mime_type", lib.mime_type) && Find(handle, "curl_mime_free", lib.mime_free) &&
      Find(handle, "curl_slist_append", lib.slist_append) && Find(handle, "curl_slist_free_all", lib.slist_free_all);
  if (!all) {
    Debug::LogError("Web: the HTTP library lacks a call this build needs");
    return nullptr;
  }
  if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Debug::LogError("Web: the HTTP library cannot be set up");
    return nullptr;
  }
  return &lib;
}

}  // namespace

const TransferLibrary* TransferLibrary::Get() {
  // The static makes concurrent first calls wait for one Open. A null result is kept as well, so a
  // failed load is not tried again in this run.
  static const TransferLibrary* lib = Open();
  return lib;
}

}  // namespace engine::webdetail
