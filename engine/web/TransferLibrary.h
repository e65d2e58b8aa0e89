#pragma once
// The HTTP library, opened when the first transfer runs instead of linked
// in: a run that never goes online loads none of its many libraries, and
// every start is that much quicker.
#include <curl/curl.h>

namespace engine::webdetail {

struct TransferLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_mime_init) mime_init;
  decltype(&curl_mime_addpart) mime_addpart;
  decltype(&curl_mime_name) mime_name;
  decltype(&curl_mime_data) mime_data;
  decltype(&curl_mime_filename) mime_filename;
  decltype(&curl_mime_type) mime_type;
  decltype(&curl_mime_free) mime_free;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  // Opened and set up once, on any thread; none when the library or one of
  // its calls is missing.
  static const TransferLibrary* Get();
};

}  // namespace engine::webdetail
