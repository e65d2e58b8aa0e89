/*
 * Gives a test its own directory, named from two random numbers so that tests running side by side
 * do not share files.
 */
#pragma once
// A fresh folder under the system temp folder, removed with the object.
#include <filesystem>
#include <random>
#include <string>

namespace platform::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("rb-platform-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // Errors go to ec and are ignored: an exception leaving a destructor would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the original still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
