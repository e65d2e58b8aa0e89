#pragma once
// Where the game's files live, what it calls itself, and how it ends. The
// values a device would report are plain settable statics, so tests and the
// platform layer configure them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

// Where the game runs; the desktop and headless builds are not mobile.
enum class RuntimePlatform { Headless, Desktop, Mobile };

// Languages the device may report. The three Chinese entries are distinct.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown
};

class Application {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;
  using QuitHandler = std::function<void()>;

  // Reads "--data-dir DIR" and "--assets DIR" (also "--data-dir=DIR"). Other
  // arguments are left for their owners. Returns the arguments it did not use.
  static std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args);
  static std::vector<std::string> ParseCommandLine(int argc, char** argv);

  // User data folder: --data-dir, else $XDG_DATA_HOME/rhythmbattle, else
  // ~/.local/share/rhythmbattle. Not created here.
  static std::string persistentDataPath();
  static void set_persistentDataPath(const std::string& path);

  // Installed data folder (the folder that holds assets/).
  static std::string dataPath();
  static void set_dataPath(const std::string& path);

  // The installed assets/ folder: --assets, else $RB_ASSETS, else next to the
  // executable (<exe dir>/../assets, <exe dir>/assets, ../../assets).
  static std::string streamingAssetsPath();
  static void set_streamingAssetsPath(const std::string& path);

  // Folder of the executable.
  static std::string baseDirectory();

  // "jar:file://" + dataPath + "!/assets/" + p -> "<dataPath>/assets/p".
  // Also turns "file://" + path into the path. Other texts give none.
  static std::optional<std::string> MapFileUrl(const std::string& url);

  static inline std::string version = "1.0.0";
  static inline std::string identifier = "com.rhythmbattle.game";
  static inline std::string productName = "Rhythm Battle";
  static inline RuntimePlatform platform = RuntimePlatform::Headless;
  static inline bool isMobilePlatform = false;
  static inline bool isEditor = false;
  static inline NetworkReachability internetReachability = NetworkReachability::ViaLocalNetwork;
  static inline SystemLanguage systemLanguage = SystemLanguage::English;
  static inline int targetFrameRate = -1;
  static inline bool runInBackground = false;

  // Hands an http or https URL to the opener; any other scheme is refused and
  // logged. Returns whether it was handed on.
  static bool OpenURL(const std::string& url);
  // Replaces the opener (the platform layer plugs its own in); returns the old one.
  static UrlOpener SetUrlOpener(UrlOpener opener);

  // True once Quit ran or the loop raised the quit (EngineLoop::RaiseApplicationQuit).
  static bool isQuitting();
  // Marks the application as quitting, raises OnApplicationQuit through the
  // loop, runs the quit handlers in registration order and saves the
  // settings; the loop's owner stops when it sees isQuitting(). Runs once.
  static void Quit();
  static int AddQuitHandler(QuitHandler handler);
  static void RemoveQuitHandler(int id);

  // Back to the defaults above; for the test harness.
  static void ResetForTests();
};

struct SystemInfo {
  // Configured stand-ins. Personal data: never log them.
  static inline std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
  static inline std::string deviceModel = "Desktop";
};

}  // namespace engine
