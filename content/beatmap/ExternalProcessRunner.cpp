/*
 * Builds the command lines and the filter graph for the media converter and runs it twice, first
 * to mix and then to even out the loudness. MixSamples leads: it checks the sample names, finds
 * the converter, writes the graph to a temporary script and starts the first run, and
 * NormalizeLoudness then reads what that run wrote. The graph refers to inputs by number, so
 * FilterScript and MixArguments must walk the same map and agree on the order of the distinct
 * samples. Both runs share the static converter path and timeout.
 */
#include "content/beatmap/ExternalProcessRunner.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "content/beatmap/HitSoundSampleTable.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/text/Number.h"
#include "platform/process/ProcessRunner.h"

namespace game {

namespace {

// A relative path that starts like an option is made to start with "./".
std::string AsPathArgument(const std::string& path) { return !path.empty() && path[0] == '-' ? "./" + path : path; }

// A private folder for one mixing run's script, removed with the object.
class RunFolder {
 public:
  // mkdtemp replaces the X characters in place and creates the folder for this user alone. On
  // failure path_ stays empty, which the caller has to test.
  RunFolder() {
    std::string pattern = engine::Path::Combine(engine::Path::GetTempPath(), "rb-mix-XXXXXX");
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~RunFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code form reports a failed removal instead of throwing, as an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

MixOutcome Failed(std::string error) {
  engine::Debug::LogError(error);
  return MixOutcome{false, std::move(error)};
}

}  // namespace

// The point matters because a comma separates filters in the graph, so a decimal comma would cut
// the option short.
std::string ExternalProcessRunner::FormatPeak(int32_t peakPercent) {
  return engine::Number::ToString(static_cast<float>(peakPercent) / 100.0f, "0.00", engine::Culture::Invariant);
}

// The position in this list, plus one, is the sample's input number in FilterScript; a change of
// order here must be made there too.
std::vector<std::string> ExternalProcessRunner::DistinctSamples(const HitSoundMap& samples) {
  std::vector<std::string> names;
  for (const auto& [delay, name] : samples)
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

// Each hit gets its own delayed stream, while a sample used several times stays one input. For
// a.wav at 500, b.wav at 750 and a.wav at 900 the hits read inputs 1, 2 and 1, become s1, s2 and
// s3, and amix joins 4 streams.
std::string ExternalProcessRunner::FilterScript(const HitSoundMap& samples, int32_t peakPercent) {
  std::vector<std::string> names;
  // Input 0 is the song, muted but kept in the mix so that the result lasts at least as long as
  // the song.
  std::string graph = "[0]volume=0:precision=fixed[s0];";
  std::string labels = "[s0]";
  int stream = 1;
  for (const auto& [delay, name] : samples) {
    auto it = std::find(names.begin(), names.end(), name);
    size_t input;
    if (it != names.end()) {
      input = static_cast<size_t>(it - names.begin()) + 1;
    } else {
      names.push_back(name);
      // After the push the size equals the new name's index plus one, the same numbering as in the
      // branch above.
      input = names.size();
    }
    const std::string d = std::to_string(delay);
    // adelay takes one delay in milliseconds per channel, so the value is given twice, for left
    // and right.
    graph += "[" + std::to_string(input) + "]adelay=" + d + "|" + d + "[s" + std::to_string(stream) + "];";
    labels += "[s" + std::to_string(stream) + "]";
    ++stream;
  }
  return graph + labels + "amix=" + std::to_string(samples.Count() + 1) + ",dynaudnorm=p=" + FormatPeak(peakPercent) +
         ":m=100:s=12:g=15";
}

std::vector<std::string> ExternalProcessRunner::MixArguments(const std::string& firstInput, const HitSoundMap& samples,
                                                             const std::string& scriptPath, const std::string& output) {
  std::vector<std::string> args{"-i", AsPathArgument(firstInput)};
  for (const std::string& name : DistinctSamples(samples)) {
    args.push_back("-i");
    args.push_back(name);
  }
  // "-c:v -o" stands as the mixing command has always had it.
  for (const std::string& a : {std::string("-filter_complex_script"), AsPathArgument(scriptPath), std::string("-c:v"),
                               std::string("-o"), AsPathArgument(output + "_low.ogg"), std::string("-y")})
    args.push_back(a);
  return args;
}

// Reads the mixed file and writes to another name, because the converter cannot rewrite its own
// input: Voices.ogg is made from Voices.ogg_low.ogg.
std::vector<std::string> ExternalProcessRunner::NormalizeArguments(const std::string& output, int32_t peakPercent) {
  return {"-i",
          AsPathArgument(output + "_low.ogg"),
          "-af",
          "dynaudnorm=p=" + FormatPeak(peakPercent) + ":m=100:s=12:g=15",
          AsPathArgument(output),
          "-y"};
}

std::optional<std::string> ExternalProcessRunner::LocateConverter(std::string& error) {
  const std::string wanted = converterPath.empty() ? "ffmpeg" : converterPath;
  auto found = platform::ProcessRunner::Locate(wanted);
  if (!found) {
    error = converterPath.empty() ? "no media converter: ffmpeg is not on PATH"
                                  : "no media converter: " + converterPath + " is not an existing executable file";
    return std::nullopt;
  }
  // Finding the program is not enough; it must also pass Allow, which fills in the reason when it
  // refuses.
  if (!platform::ProcessRunner::Allow(*found, &error)) return std::nullopt;
  return found;
}

MixOutcome ExternalProcessRunner::MixSamples(const std::string& firstInput, const HitSoundMap& samples,
                                             const std::string& output, const std::string& workingFolder,
                                             int32_t peakPercent) {
  // Sample names come from the beatmap's folder: only bare file names go to the converter.
  for (const auto& [delay, name] : samples)
    if (!HitSoundSampleTable::IsSafeSampleName(name))
      return Failed("mixing: the sample name \"" + name + "\" is not a bare file name");
  std::string error;
  auto converter = LocateConverter(error);
  if (!converter) return Failed("mixing: " + error);
  // The run starts in the samples' folder: the song and the output must not depend on ours.
  std::error_code ec;
  const std::string input = std::filesystem::absolute(firstInput, ec).string();
  const std::string target = std::filesystem::absolute(output, ec).string();
  if (ec) return Failed("mixing: cannot resolve " + output);
  // Must stay in scope until the mixing run has ended, since its destructor deletes the script the
  // converter reads.
  RunFolder folder;
  if (folder.path().empty()) return Failed("mixing: cannot make a folder for the filter script");
  const std::string script = engine::Path::Combine(folder.path(), "f.txt");
  if (!engine::File::WriteAllText(script, FilterScript(samples, peakPercent)))
    return Failed("mixing: cannot write the filter script " + script);

  platform::ProcessRun run;
  run.name = "mixing";
  run.program = *converter;
  run.arguments = MixArguments(input, samples, script, target);
  // Sample names are passed bare and resolve against this folder, which is why the song, script
  // and output need paths that do not depend on it.
  run.workingDirectory = workingFolder;
  run.timeout = timeout;
  run.onErrorLine = [](const std::string& line) { engine::Debug::Log(line); };
  platform::ProcessResult mixed = platform::ProcessRunner::Run(run);
  if (!mixed) return Failed(mixed.error);
  return NormalizeLoudness(target, peakPercent);
}

MixOutcome ExternalProcessRunner::NormalizeLoudness(const std::string& output, int32_t peakPercent) {
  std::string error;
  auto converter = LocateConverter(error);
  if (!converter) return Failed("loudness: " + error);
  platform::ProcessRun run;
  run.name = "loudness";
  run.program = *converter;
  // No working folder is set for this run, so a caller should pass a path that holds without one;
  // MixSamples hands over an absolute one.
  run.arguments = NormalizeArguments(output, peakPercent);
  run.timeout = timeout;
  platform::ProcessResult done = platform::ProcessRunner::Run(run);
  if (!done) return Failed(done.error);
  return MixOutcome{true, {}};
}

}  // namespace game
