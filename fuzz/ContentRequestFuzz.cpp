// The content server's reading of a request head from a client, and the file
// it then names under a served folder (which holds a file, a link inside and
// a link out). A head that reads is a GET or HEAD of a safe path; a path
// resolves only to a regular file inside the folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/tools/ContentRequest.h"
#include "fuzz/FuzzEngine.h"

namespace {

namespace fs = std::filesystem;

// The served folder, made once in the data folder (removed after the run):
// root/served/{bundles/file,in,out,up}.
const std::string& Served() {
  static const std::string served = [] {
    const fs::path root = fs::path(fuzz::DataDir()) / "content-server";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / "served" / "bundles", ec);
    std::ofstream(root / "served" / "bundles" / "file") << "x";
    std::ofstream(root / "secret") << "y";
    fs::create_symlink(root / "served" / "bundles" / "file", root / "served" / "in", ec);
    fs::create_symlink(root / "secret", root / "served" / "out", ec);
    fs::create_directory_symlink(root, root / "served" / "up", ec);
    return fs::canonical(root / "served", ec).string();
  }();
  return served;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  Served();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t end = content_server::HeadEnd(text);
  RB_FUZZ_CHECK(end <= text.size());
  const content_server::RequestHead head = content_server::ParseHead(end ? text.substr(0, end) : text);
  if (head.status == 0) {
    RB_FUZZ_CHECK(head.method == "GET" || head.method == "HEAD");
    RB_FUZZ_CHECK(content_server::IsSafeRequestPath(head.path));
  } else {
    RB_FUZZ_CHECK(head.status >= 400 && head.status < 500);
    RB_FUZZ_CHECK(head.path.empty());
  }
  const std::string file = content_server::ResolveUnder(Served(), head.status == 0 ? head.path : text);
  if (!file.empty()) {
    RB_FUZZ_CHECK(file.rfind(Served() + "/", 0) == 0);
    RB_FUZZ_CHECK(file.find("secret") == std::string::npos);
  }
  return 0;
}
