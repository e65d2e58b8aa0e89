// Runs one journey script through the game as a player: headless, or in the
// window on a virtual display of its own, where every picture the run saves
// must show something drawn (not one colour). The pictures, the data folder
// and the game's output stay under the output folder for looking at.
//
//   rb_journey --game EXE --assets DIR --script FILE --out DIR --mode headless|window
//              [--server EXE --server-folder DIR] [--backend-server EXE]
//
// Lines of the script starting "#!" tell the runner more (the game reads
// them as comments; app/JourneyDirectives reads them, a "# comment" after
// their words cut off, and a line it cannot take fails the run):
//   #! args ARG...       more options for the game (--language fr, --screen settings, ...);
//                        "{content-host}" in them is the content server's address
//   #! server            a content server on 127.0.0.1; the game gets --content-host
//   #! server quiet      the same server, without --content-host: the game learns
//                        its address elsewhere ("{content-host}" in a data file)
//   #! server slow       (also with quiet) it sends 100 bytes a second, as a slow
//                        line would: a download holds its screen a while
//   #! server rate N     it sends N bytes a second (a bigger download that takes a while)
//   #! prints REGEX      the game's output must match (ECMAScript, searched)
//   #! quiet             the game prints no warning and no error (the shipped
//                        assets read whole)
//   #! fails REGEX       the run must fail, its output matching (a journey over a known fault,
//                        a screen check's finding, say); a step that could not be done
//                        and every finding of the screen check must match it as well.
//                        The run's findings are listed at its end, marked or not
//   #! data FILE         tests/journeys/data/FILE is in the data folder before the run
//                        (platform.json, remote_config.json, ...), "{content-host}"
//                        in it replaced by the server's address, "{assets}" by the
//                        game's assets folder
//   #! data FILE FOLDER  the same, in that folder of the data folder (a saved
//                        character in characters/gif)
//   #! setting KEY TEXT  a stored setting the device has before the run (a link another
//                        screen left, say)
//   #! number KEY N      the same for a stored whole number (items the player holds)
//   #! backend           rb_backend on 127.0.0.1 with fresh data; the game (and every
//                        install) gets --backend
//   #! backend-seed FILE the same, rb_backend started with --seed tests/journeys/data/FILE
//   #! install NAME ARG...  before the journey, the game runs headless on an install of
//                        its own (data folder NAME) with these options ("{data}": the
//                        journeys' data folder, "{content-host}": the server's address); it must succeed. Each line is
//                        a run of its own, in order, on the same data folder (a --ui-script that names the player, then
//                        a --song that plays)
//   #! install-setting NAME KEY TEXT  a stored setting of that install before its run
//                        ("{day}", "{day+N}", "{day-N}" in TEXT, here and in "setting": today
//                        or N days on or back, as the game stores a day)
//   #! install-number NAME KEY N      the same for a stored whole number
//   #! install-data NAME FILE         tests/journeys/data/FILE in that install's data folder
//                        before its runs (the operators' remote configuration, say;
//                        "{content-host}" in it replaced as in "data")
//   #! install-clock NAME DAYS        the device's clock DAYS days from today (negative: back)
//                        for that install's runs from the next "install NAME" line on
//                        (they run in the game's debug mode, which moves its clock)
//   #! data-from NAME    the journey plays on a copy of that install's data folder
//   #! clock DAYS        the same for the journey's own run (after data-from's copy)
//   #! asset-missing PATH  the game plays on a copy of its assets without that file
//                        (a song shipped without its music, a picture left out)
//   #! asset-file PATH FILE  the same copy, that file of it replaced by
//                        tests/journeys/data/FILE (a chart that is not JSON); "{date}",
//                        "{date+N}", "{date-N}" in it: local midnight today and N days on or
//                        back, in an event window's form (MM/dd/yyyy hh:mm:sstt)
// The script's steps "network down" and "network up" reach the runner through
// the folder RB_JOURNEY_HOSTS names (app/NetworkSwitch): down kills the content
// server and the backend (a download or an answer under way is cut off); up
// starts them again on the same addresses, the backend with the data it kept.
//   #! screens NAME...   after the journey, each of these screens of --screen opens
//                        alone on fresh data, with the journey's options, is looked
//                        at by the screen check and pictured (shots/screens/NAME/);
//                        their output joins the journey's
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/JourneyDirectives.h"
#include "app/NetworkSwitch.h"
#include "engine/app/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "tests/platform/desktop/XvfbServer.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& what) {
  std::cout << "JOURNEY FAILED: " << what << std::endl;
  return 1;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using Directives = app::JourneyDirectives;

// Starts a program with its output into `log`; its process id.
pid_t Spawn(const std::vector<std::string>& argv, const fs::path& log, const std::map<std::string, std::string>& env) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(out, 2);
  for (const auto& [name, value] : env) {
    if (value.empty()) unsetenv(name.c_str());
    else setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

// The content server's address once it serves; empty when it did not start.
std::string ServerAddress(const fs::path& log) {
  for (int i = 0; i < 400; ++i) {
    const std::string text = ReadAll(log);
    std::smatch m;
    if (std::regex_search(text, m, std::regex("127\\.0\\.0\\.1:([0-9]+)"))) return "http://127.0.0.1:" + m[1].str();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return {};
}

// Each picture must show more than one colour; returns how many were looked at.
// The device's clock `days` from today for the next run on that data folder,
// as the testers' time shift stores it (a tick is a tenth of a microsecond).
void SetClockDays(const fs::path& folder, int days) {
  engine::Application::set_persistentDataPath(folder.string());
  engine::Settings::SetString("debug-offset-time", std::to_string(static_cast<long long>(days) * 864000000000LL));
  engine::Settings::Close();
}

// "{date}", "{date+N}" and "{date-N}" become local midnight of today and N days
// on or back as an event's window is written; "{day}", "{day+N}" and
// "{day-N}" that day as the game stores a day (the short date): an event that
// opens and closes, or a day's counts last reset, around the days a journey
// moves its clock to.
std::string WithDates(std::string text) {
  static const std::regex date(R"(\{(date|day)(?:([+-])(\d+))?\})");
  std::string out;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), date), end; it != end; ++it) {
    const std::smatch& m = *it;
    const int days = m[3].matched ? std::stoi(m[3].str()) * (m[2].str() == "-" ? -1 : 1) : 0;
    const engine::DateTime day = engine::DateTime::Today().AddDays(days);
    out.append(from, m[0].first);
    out += m[1].str() == "date" ? day.ToString("MM/dd/yyyy hh:mm:sstt", engine::Culture::Invariant) : day.ToString("d");
    from = m[0].second;
  }
  out.append(from, text.cend());
  return out;
}

int CheckPictures(const fs::path& dir, std::string& error) {
  int count = 0;
  if (!fs::is_directory(dir)) return 0;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().extension() == ".png") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string bytes = ReadAll(file);
    std::string why;
    auto image = engine::PngCodec::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why);
    if (!image) {
      error = file.string() + " is not a picture: " + why;
      return -1;
    }
    bool drawn = false;
    for (const engine::Color32& c : image->pixels)
      if (c.r != image->pixels[0].r || c.g != image->pixels[0].g || c.b != image->pixels[0].b) {
        drawn = true;
        break;
      }
    if (!drawn) {
      error = file.string() + " is one colour: nothing was drawn";
      return -1;
    }
    ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
  for (const char* needed : {"--game", "--assets", "--script", "--out", "--mode"})
    if (!opt.count(needed)) return Fail(std::string("missing ") + needed);
  const bool window = opt["--mode"] == "window";
  const std::string script = ReadAll(opt["--script"]);
  if (script.empty()) return Fail(opt["--script"] + " is empty or missing");
  const app::JourneyDirectivesRead read = app::ReadJourneyDirectives(script);
  if (!read.error.empty()) return Fail("the script's " + read.error);
  const Directives& d = read.directives;

  const fs::path out = fs::path(opt["--out"]);
  std::error_code ec;
  fs::remove_all(out, ec);
  fs::create_directories(out);
  const fs::path shots = out / "shots";
  const fs::path data = out / "data";
  fs::create_directories(data);
  // A modder's slip: the game runs on a copy of its assets with files taken out
  // or replaced, the shipped folder untouched.
  if (!d.assetChanges.empty()) {
    const fs::path copy = out / "assets";
    fs::copy(opt["--assets"], copy, fs::copy_options::recursive, ec);
    if (ec) return Fail("cannot copy the assets: " + ec.message());
    for (const auto& [path, file] : d.assetChanges) {
      const fs::path target = copy / path;
      if (path.empty() || path.find("..") != std::string::npos || !fs::is_regular_file(target))
        return Fail("no asset file " + path + " to change");
      fs::remove(target);
      if (file.empty()) continue;
      const fs::path from = fs::path(opt["--script"]).parent_path() / "data" / file;
      if (!fs::is_regular_file(from)) return Fail("cannot read " + from.string());
      std::ofstream(target, std::ios::binary) << WithDates(ReadAll(from));
      if (!fs::is_regular_file(target)) return Fail("cannot replace the asset " + path);
    }
    opt["--assets"] = copy.string();
  }
  if (!d.settings.empty() || !d.numbers.empty()) {
    engine::Application::set_persistentDataPath(data.string());
    for (const auto& [key, value] : d.settings) engine::Settings::SetString(key, WithDates(value));
    for (const auto& [key, value] : d.numbers) engine::Settings::SetInt(key, value);
    engine::Settings::Close();
  }

  // The game logs at its own level: a journey's "prints" may look for a warning
  // even when the test run quiets its own output.
  std::map<std::string, std::string> env = {{"RB_ASSETS", opt["--assets"]},
                                            {"SDL_AUDIODRIVER", "dummy"},
                                            {"DISPLAY", ""},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"RB_LOG_LEVEL", ""}};
  platform::test::XvfbServer xvfb;
  if (window) {
    std::string why;
    if (!xvfb.Start(&why)) return Fail(why);
    env["DISPLAY"] = xvfb.display();
  }

  pid_t server = -1;
  std::string host;
  std::vector<std::string> serve;        // how the content server was started, to start it again
  std::vector<std::string> backendArgs;  // the same for the backend
  std::string backendAddress;
  std::vector<std::string> game = {opt["--game"],   "--assets",   opt["--assets"], "--ui-script",
                                   opt["--script"], "--data-dir", data.string(),   "--screen-check"};
  if (d.server) {
    if (!opt.count("--server") || !opt.count("--server-folder")) return Fail("the journey needs --server");
    serve = {opt["--server"], opt["--server-folder"]};
    if (d.serverSlow) serve.insert(serve.end(), {"--rate", "100"});
    else if (!d.serverRate.empty()) serve.insert(serve.end(), {"--rate", d.serverRate});
    server = Spawn(serve, out / "server.txt", env);
    host = ServerAddress(out / "server.txt");
    if (host.empty()) {
      kill(server, SIGTERM);
      return Fail("the content server did not start: " + ReadAll(out / "server.txt"));
    }
    if (!d.serverQuiet) {
      game.push_back("--content-host");
      game.push_back(host);
    }
  }
  pid_t backendServer = -1;
  auto stopBackend = [&backendServer] {
    if (backendServer > 0) {
      kill(backendServer, SIGTERM);
      waitpid(backendServer, nullptr, 0);
      backendServer = -1;
    }
  };
  if (d.backend) {
    if (!opt.count("--backend-server")) return Fail("the journey needs --backend-server");
    backendArgs = {opt["--backend-server"], "--data", (out / "backend").string(), "--port", "0"};
    if (!d.backendSeed.empty()) {
      backendArgs.push_back("--seed");
      backendArgs.push_back((fs::path(opt["--script"]).parent_path() / "data" / d.backendSeed).string());
    }
    backendServer = Spawn(backendArgs, out / "backend.txt", env);
    const std::string address = ServerAddress(out / "backend.txt");
    backendAddress = address;
    if (address.empty()) {
      stopBackend();
      return Fail("rb_backend did not start: " + ReadAll(out / "backend.txt"));
    }
    game.push_back("--backend");
    game.push_back(address);
    for (Directives::Install& install : const_cast<Directives&>(d).installs)
      for (std::vector<std::string>& run : install.runs) run.insert(run.begin(), {"--backend", address});
  }
  const fs::path journeyData = fs::path(opt["--script"]).parent_path() / "data";
  for (const Directives::Install& install : d.installs) {
    const fs::path folder = out / "installs" / install.name;
    fs::create_directories(folder);
    if (!install.settings.empty() || !install.numbers.empty()) {
      engine::Application::set_persistentDataPath(folder.string());
      for (const auto& [key, value] : install.settings) engine::Settings::SetString(key, WithDates(value));
      for (const auto& [key, value] : install.numbers) engine::Settings::SetInt(key, value);
      engine::Settings::Close();
    }
    for (const std::string& file : install.data) {
      std::string text = ReadAll(journeyData / file);
      if (text.empty()) {
        stopBackend();
        return Fail("cannot read " + (journeyData / file).string());
      }
      for (size_t at; (at = text.find("{content-host}")) != std::string::npos;) text.replace(at, 14, host);
      std::ofstream(folder / fs::path(file).filename(), std::ios::binary) << text;
    }
    std::optional<int> clockDays;
    for (size_t n = 0; n < install.runs.size(); ++n) {
      std::vector<std::string> run = {opt["--game"], "--assets",      opt["--assets"],
                                      "--data-dir",  folder.string(), "--headless"};
      for (const auto& [before, days] : install.clockDays)
        if (before == n) {
          SetClockDays(folder, days);
          clockDays = days;
        }
      if (clockDays) run.push_back("--debug-mode");  // the game moves its clock only in its debug mode
      for (std::string a : install.runs[n]) {
        for (size_t at; (at = a.find("{data}")) != std::string::npos;) a.replace(at, 6, journeyData.string());
        for (size_t at; (at = a.find("{content-host}")) != std::string::npos;) a.replace(at, 14, host);
        run.push_back(a);
      }
      std::map<std::string, std::string> headlessEnv = env;
      headlessEnv["DISPLAY"] = "";
      const std::string runName = install.name + (n == 0 ? "" : "-" + std::to_string(n + 1));
      const fs::path log = out / ("install-" + runName + ".txt");
      const pid_t installPid = Spawn(run, log, headlessEnv);
      int installStatus = 0;
      waitpid(installPid, &installStatus, 0);
      if (!WIFEXITED(installStatus) || WEXITSTATUS(installStatus) != 0) {
        stopBackend();
        return Fail("the install " + runName + " did not run: " + ReadAll(log));
      }
      std::cout << "install " << runName << ": " << ReadAll(log) << std::endl;
    }
  }
  if (!d.dataFrom.empty()) {
    fs::copy(out / "installs" / d.dataFrom, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             ec);
    if (ec) {
      stopBackend();
      return Fail("cannot copy the install " + d.dataFrom + ": " + ec.message());
    }
  }
  if (d.clockDays) {
    SetClockDays(data, *d.clockDays);
    game.push_back("--debug-mode");
  }
  for (const auto& [file, folder] : d.data) {
    const fs::path from = fs::path(opt["--script"]).parent_path() / "data" / file;
    std::string text = ReadAll(from);
    if (text.empty()) return Fail("cannot read " + from.string());
    for (size_t at; (at = text.find("{content-host}")) != std::string::npos;) text.replace(at, 14, host);
    const std::string assets = fs::absolute(opt["--assets"]).string();
    for (size_t at; (at = text.find("{assets}")) != std::string::npos;) text.replace(at, 8, assets);
    const fs::path into = folder.empty() ? data : data / folder;
    fs::create_directories(into, ec);
    std::ofstream(into / fs::path(file).filename(), std::ios::binary) << text;
  }
  // A backend address may name the content server: one that answers every call with its own pages.
  for (std::string a : d.args) {
    for (size_t at; (at = a.find("{content-host}")) != std::string::npos;) a.replace(at, 14, host);
    game.push_back(a);
  }
  if (window) {
    game.push_back("--shots");
    game.push_back(shots.string());
  } else {
    game.push_back("--headless");
  }

  std::string command;
  for (const std::string& a : game) command += a + " ";
  std::cout << "journey: " << command << std::endl;
  const fs::path hosts = out / "hosts";
  fs::create_directories(hosts);
  std::map<std::string, std::string> gameEnv = env;
  gameEnv[app::NetworkSwitch::kFolderVariable] = hosts.string();
  // The port of an address, to start its host again on the same one.
  auto portOf = [](const std::string& address) { return address.substr(address.rfind(':') + 1); };
  int restarts = 0;
  auto switchNetwork = [&](bool up) -> std::string {
    if (!up) {
      // Killed, not asked to stop: what either was sending or answering is cut off there.
      for (pid_t* host : {&server, &backendServer})
        if (*host > 0) {
          kill(*host, SIGKILL);
          waitpid(*host, nullptr, 0);
          *host = -1;
        }
      return {};
    }
    ++restarts;
    const std::string again = "-again-" + std::to_string(restarts) + ".txt";
    if (d.server && server <= 0) {
      std::vector<std::string> args = serve;
      args.insert(args.end(), {"--port", portOf(host)});
      server = Spawn(args, out / ("server" + again), env);
      if (ServerAddress(out / ("server" + again)) != host)
        return "the content server did not start again at " + host + ": " + ReadAll(out / ("server" + again));
    }
    if (d.backend && backendServer <= 0) {
      std::vector<std::string> args = backendArgs;
      *(std::find(args.begin(), args.end(), "--port") + 1) = portOf(backendAddress);
      backendServer = Spawn(args, out / ("backend" + again), env);
      if (ServerAddress(out / ("backend" + again)) != backendAddress)
        return "rb_backend did not start again at " + backendAddress + ": " + ReadAll(out / ("backend" + again));
    }
    return {};
  };
  const pid_t pid = Spawn(game, out / "output.txt", gameEnv);
  int status = 0;
  int answered = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    const auto ask = app::NetworkSwitch::ReadAsk(hosts.string());
    if (ask && ask->number > answered) {
      answered = ask->number;
      std::cout << "network " << (ask->up ? "up" : "down") << std::endl;
      app::NetworkSwitch::WriteAnswer(hosts.string(), {ask->number, switchNetwork(ask->up)});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  stopBackend();
  std::string output = ReadAll(out / "output.txt");
  std::cout << output << std::endl;
  bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  auto ended = [](int st) {
    return WIFEXITED(st) ? "the game exited " + std::to_string(WEXITSTATUS(st))
                         : "the game ended by signal " + std::to_string(WTERMSIG(st));
  };
  std::string failure = ok ? "" : ended(status);
  // Each screen alone, as the player meets it, with the same options.
  for (const std::string& name : d.screens) {
    const fs::path folder = out / "screens" / name;
    fs::create_directories(folder / "data");
    std::ofstream(folder / "look.steps") << "wait 1.5\nshot " << name << "\n";
    std::vector<std::string> run = {opt["--game"],
                                    "--assets",
                                    opt["--assets"],
                                    "--screen",
                                    name,
                                    "--ui-script",
                                    (folder / "look.steps").string(),
                                    "--data-dir",
                                    (folder / "data").string(),
                                    "--screen-check"};
    run.insert(run.end(), d.args.begin(), d.args.end());
    if (window) {
      run.push_back("--shots");
      run.push_back((shots / "screens" / name).string());
    } else {
      run.push_back("--headless");
    }
    const pid_t screenPid = Spawn(run, folder / "output.txt", env);
    int screenStatus = 0;
    waitpid(screenPid, &screenStatus, 0);
    const std::string said = "screen " + name + ":\n" + ReadAll(folder / "output.txt");
    std::cout << said << std::endl;
    output += said;
    if (!WIFEXITED(screenStatus) || WEXITSTATUS(screenStatus) != 0) {
      if (ok) failure = ended(screenStatus) + " on the screen " + name;
      ok = false;
    }
  }

  // Every finding of the run, the journey's and its screens' alike, each once:
  // a mark over one fault must not hide the others.
  std::vector<std::string> findings;
  static const std::regex kFinding("screen check: ([^\n]*)");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), kFinding); it != std::sregex_iterator(); ++it)
    if (std::find(findings.begin(), findings.end(), (*it)[1].str()) == findings.end())
      findings.push_back((*it)[1].str());
  std::optional<std::string> unmarked;
  if (!findings.empty()) {
    std::cout << "findings of the run: " << findings.size() << std::endl;
    for (const std::string& f : findings) {
      const bool marked = d.fails && std::regex_search(f, std::regex(*d.fails));
      if (!marked && !unmarked) unmarked = f;
      std::cout << (marked ? "  marked:   " : "  unmarked: ") << f << std::endl;
    }
  }

  if (d.fails) {
    if (ok) return Fail("the journey was to fail with '" + *d.fails + "' but passed");
    if (unmarked) return Fail("a screen check's finding the mark does not name: " + *unmarked);
    if (!std::regex_search(output, std::regex(*d.fails)))
      return Fail("the journey failed, but not with '" + *d.fails + "'");
    // A step that could not be done is a fault of its own, unless the mark names it.
    std::smatch step;
    if (std::regex_search(output, step, std::regex("rhythmbattle: (line [0-9]+: [^\n]*)")) &&
        !std::regex_search(step[1].str(), std::regex(*d.fails)))
      return Fail("a step failed that the mark does not name: " + step[1].str());
  } else if (!ok) {
    return Fail(failure);
  }
  for (const std::string& p : d.prints)
    if (!std::regex_search(output, std::regex(p))) return Fail("the output does not match '" + p + "'");
  if (d.quiet) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) return Fail("the game printed: " + line);
  }
  if (window && !d.fails) {
    std::string why;
    const int pictures = CheckPictures(shots, why);
    if (pictures < 0) return Fail(why);
    if (pictures == 0) return Fail("the window run saved no pictures in " + shots.string());
    std::cout << "pictures: " << pictures << " in " << shots.string() << std::endl;
  }
  std::cout << "JOURNEY PASSED" << std::endl;
  return 0;
}
