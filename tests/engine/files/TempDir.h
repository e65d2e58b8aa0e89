/*
 * Gives a test its own empty directory under the system temp path and deletes it with the object.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace engine::testutil {

class TempDir {
 public:
  TempDir() {
    // Process id plus counter keeps parallel processes and several instances apart.
    static std::atomic<int> n{0};
    path_ =
        (std::filesystem::temp_directory_path() / ("rb-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
            .string();
    // Clears leftovers from an earlier process with the same id.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code, failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace engine::testutil
