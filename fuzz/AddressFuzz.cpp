// Addresses and relative names from servers and shared files, as the HTTP
// client and the download cache take them. Input: an address, then one
// query pair ("key=value") a line. A full address keeps the address in
// front; a log line of it shows no query value and stays as it is when made
// again; the ASCII body form is 7-bit; a cache path is either refused or
// inside the data folder.
#include <string>

#include "content/net/HttpRequestClient.h"
#include "content/storage/CachePaths.h"
#include "engine/text/Str.h"
#include "fuzz/FuzzEngine.h"
#include "online/clients/FileDownloaderClient.h"

namespace {

void InDataFolder(const std::string& path) {
  if (!path.empty()) RB_FUZZ_CHECK(game::CachePaths::IsInsideDataFolder(path));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  const size_t cut = text.find('\n');
  const std::string url = text.substr(0, cut);
  game::HttpQueries queries;
  if (cut != std::string::npos) {
    for (const std::string& line : engine::Str::Split(text.substr(cut + 1), '\n')) {
      const size_t eq = line.find('=');
      queries[line.substr(0, eq)] = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    }
  }
  const std::string full = game::HttpRequestClient::FullAddress(url, queries);
  RB_FUZZ_CHECK(full.compare(0, url.size(), url) == 0);
  RB_FUZZ_CHECK(game::HttpRequestClient::FullAddress(url, std::nullopt) == url);
  for (const std::string& address : {url, full}) {
    const std::string shown = game::HttpRequestClient::LoggableAddress(address);
    RB_FUZZ_CHECK(game::HttpRequestClient::LoggableAddress(shown) == shown);
  }
  // With plain keys on an address without a query, the log line is the
  // keys alone, each value blanked.
  bool plain = url.find_first_of("?#") == std::string::npos;
  std::string blanked = url + "?";
  bool first = true;
  for (const auto& [key, value] : queries) {
    plain = plain && key.find_first_of("&=#") == std::string::npos;
    blanked += (first ? "" : "&") + key + "=" + (value.empty() ? "" : "***");
    first = false;
  }
  if (plain) RB_FUZZ_CHECK(game::HttpRequestClient::LoggableAddress(full) == blanked);
  for (char c : game::HttpRequestClient::ToAscii(text)) RB_FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);

  InDataFolder(game::FileDownloaderClient::LocalPathFor(url));
  InDataFolder(game::FileDownloaderClient::LocalPathFor(text));
  if (auto path = game::CachePaths::UnderDataFolder(text)) RB_FUZZ_CHECK(game::CachePaths::IsInsideDataFolder(*path));
  (void)game::CachePaths::IsInsideDataFolder(text);
  return 0;
}
