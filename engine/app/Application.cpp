/*
 * Finds the program's folders, maps and opens URLs, and runs the quit sequence. Its settings live
 * in one state object made on first use, where a path set by the command line or a setter goes
 * before the environment and the built-in places. Command line options should therefore be parsed
 * before the paths are first read. Quitting runs once: behaviours, then handlers, then the
 * settings save.
 */
#include "engine/app/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An optional without a value means "not set, work it out"; a path set to an empty string still
// counts as set.
struct AppState {
  std::optional<std::string> persistent;
  std::optional<std::string> data;
  std::optional<std::string> assets;
  Application::UrlOpener opener;
  std::map<int, Application::QuitHandler> quitHandlers;
  int nextHandler = 1;
  bool quitting = false;
};

// The reset hook is registered once, as the state is built. It may call State() because it runs
// later; calling it during the building would enter the same initialisation again.
AppState& State() {
  static AppState s = [] {
    // Between tests only the quit mark goes; folders and handlers are wiring.
    EngineStatics::OnReset([] { State().quitting = false; });
    return AppState{};
  }();
  return s;
}

std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string ExeDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, the working folder stands in for the program's folder.
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Changes ASCII letters only, so the result doesn't depend on the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// Stores the two options known here and returns the other arguments in their order for the caller
// to handle.
std::vector<std::string> Application::ParseCommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> rest;
  auto& s = State();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Accepts both "--assets dir" and "--assets=dir". The first form also steps i past the value,
    // so it isn't read as an argument. A flag that comes last with no value is not taken and ends
    // up in rest.
    auto take = [&](const std::string& flag, std::optional<std::string>& into) {
      if (a == flag && i + 1 < args.size()) {
        into = args[++i];
        return true;
      }
      if (a.rfind(flag + "=", 0) == 0) {
        into = a.substr(flag.size() + 1);
        return true;
      }
      return false;
    };
    if (take("--data-dir", s.persistent) || take("--assets", s.assets)) continue;
    rest.push_back(a);
  }
  return rest;
}

std::vector<std::string> Application::ParseCommandLine(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

// The first that is there wins: the set path, XDG_DATA_HOME, HOME, then a path relative to the
// working folder. With HOME as /home/u the result is /home/u/.local/share/rhythmbattle.
std::string Application::persistentDataPath() {
  auto& s = State();
  if (s.persistent) return *s.persistent;
  std::string xdg = EnvOr("XDG_DATA_HOME");
  if (!xdg.empty()) return (fs::path(xdg) / "rhythmbattle").string();
  std::string home = EnvOr("HOME");
  if (home.empty()) return ".local/share/rhythmbattle";
  return (fs::path(home) / ".local/share/rhythmbattle").string();
}

void Application::set_persistentDataPath(const std::string& path) { State().persistent = path; }

// Trailing slashes go first, because the parent of "/opt/game/assets/" would be "/opt/game/assets"
// and not "/opt/game".
std::string Application::dataPath() {
  auto& s = State();
  if (s.data) return *s.data;
  // The folder that holds assets/; an assets folder named relative to the
  // working folder ("--assets assets") has one too, not an empty name.
  std::string assets = streamingAssetsPath();
  while (assets.size() > 1 && assets.back() == '/') assets.pop_back();
  std::error_code ec;
  // Started in /opt/game, "assets" becomes /opt/game/assets and the parent is /opt/game. If the
  // absolute path can't be had, the name is used as given.
  const fs::path whole = fs::absolute(fs::path(assets), ec);
  return (ec ? fs::path(assets) : whole.lexically_normal()).parent_path().string();
}

void Application::set_dataPath(const std::string& path) { State().data = path; }

std::string Application::streamingAssetsPath() {
  auto& s = State();
  if (s.assets) return *s.assets;
  std::string env = EnvOr("RB_ASSETS");
  if (!env.empty()) return env;
  fs::path exe = ExeDir();
  // The first folder that exists wins. For a program in /opt/game/bin the order is
  // /opt/game/assets, /opt/game/bin/assets, /opt/assets.
  for (const fs::path& candidate : {exe / ".." / "assets", exe / "assets", exe / ".." / ".." / "assets"}) {
    if (IsDir(candidate)) return candidate.lexically_normal().string();
  }
  // Started from the folder that holds them (build/run/app/rhythmbattle from the repo's root).
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  if (!ec && IsDir(here / "assets")) return (here / "assets").lexically_normal().string();
  // No folder was found, so the first candidate is returned unchecked; callers can get a path that
  // doesn't exist.
  return (exe / ".." / "assets").lexically_normal().string();
}

void Application::set_streamingAssetsPath(const std::string& path) { State().assets = path; }

std::string Application::baseDirectory() { return ExeDir(); }

std::optional<std::string> Application::MapFileUrl(const std::string& url) {
  const std::string jar = "jar:file://";
  if (url.rfind(jar, 0) == 0) {
    std::string rest = url.substr(jar.size());
    size_t bang = rest.find("!/assets/");
    if (bang == std::string::npos) return std::nullopt;
    // The inner part names a packaged asset: it may not climb out of assets/.
    // Leading slashes ("!/assets//maps/x") still mean the assets folder.
    std::string inner = rest.substr(bang + 9);
    size_t start = inner.find_first_not_of('/');
    return SafePath::JoinRelative(rest.substr(0, bang) + "/assets",
                                  start == std::string::npos ? std::string() : inner.substr(start));
  }
  const std::string file = "file://";
  if (url.rfind(file, 0) == 0) return url.substr(file.size());
  return std::nullopt;
}

bool Application::OpenURL(const std::string& url) {
  size_t colon = url.find(':');
  // Lowercased so that "HTTPS:" passes too. Without a colon the scheme is empty and the URL is
  // refused.
  std::string scheme = colon == std::string::npos ? std::string() : Lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") {
    Debug::LogWarning("OpenURL refused a URL whose scheme is not http or https");
    return false;
  }
  auto& s = State();
  // True means the scheme was accepted, even when no opener is set and nothing is opened.
  if (s.opener) s.opener(url);
  return true;
}

// Hands back the former opener so that the caller can restore it later.
Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
  auto& s = State();
  UrlOpener old = std::move(s.opener);
  s.opener = std::move(opener);
  return old;
}

bool Application::isQuitting() { return State().quitting || EngineLoop::isQuitting(); }

void Application::Quit() {
  auto& s = State();
  if (s.quitting) return;
  // Set before anything is told, so a behaviour or handler that calls Quit again returns at once.
  s.quitting = true;
  // Behaviours hear OnApplicationQuit first, then the handlers run, then the
  // settings are committed.
  if (!EngineLoop::isQuitting()) EngineLoop::RaiseApplicationQuit();
  // Copy: a handler may remove itself.
  auto handlers = s.quitHandlers;
  for (auto& [id, h] : handlers) {
    // Handlers run in the order they were added, as the map sorts by rising id. One that throws a
    // standard exception is logged and the rest still run.
    try {
      if (h) h();
    } catch (const std::exception& e) {
      Debug::LogException(e, "Quit handler");
    }
  }
  if (Settings::IsOpen()) Settings::Save();
}

int Application::AddQuitHandler(QuitHandler handler) {
  auto& s = State();
  // Ids count up and are not reused, not even after ResetForTests, so an old id can't remove a
  // newer handler.
  int id = s.nextHandler++;
  s.quitHandlers[id] = std::move(handler);
  return id;
}

void Application::RemoveQuitHandler(int id) { State().quitHandlers.erase(id); }

// Goes further than the hook in State(), which clears the quit mark alone: paths, opener and
// handlers go too, and the public fields return to fixed values.
void Application::ResetForTests() {
  State().persistent.reset();
  State().data.reset();
  State().assets.reset();
  State().opener = nullptr;
  State().quitHandlers.clear();
  State().quitting = false;
  version = "1.0.0";
  identifier = "com.rhythmbattle.game";
  productName = "Rhythm Battle";
  platform = RuntimePlatform::Headless;
  isMobilePlatform = false;
  isEditor = false;
  internetReachability = NetworkReachability::ViaLocalNetwork;
  systemLanguage = SystemLanguage::English;
  targetFrameRate = -1;
  runInBackground = false;
  SystemInfo::deviceUniqueIdentifier = "00000000000000000000000000000000";
  SystemInfo::deviceModel = "Desktop";
}

}  // namespace engine
