#pragma once
// Where the game's backend is and what it is given: the base address of the
// services, their cloud tokens and the gateway's credentials. They come from
// the command line (`--backend URL` or a backend.json file that rb_backend
// writes), never from the build; without them every backend call fails at
// once. Tokens and secrets are never written to a log.
#include <string>

namespace game {

struct BackendSettings {
  std::string baseUrl;  // no trailing "/"; empty: no backend
  std::string modeToken, songToken;
  // The cloud token of the backup (and banner) service.
  std::string generalToken;
  // The support desk's own cloud token.
  std::string supporterToken;
  // The REST gateway's deployment settings.
  std::string gatewayApiKey, gatewayCredential, gatewaySecret;
  // "https://" + api key + "." + stage + suffix is the gateway's host unless
  // gatewayBaseUrl is set (a backend of our own serves it at its base).
  std::string gatewayHostSuffix;
  std::string gatewayBaseUrl;
  std::string backupServerUrl;
  // Serves the uploaded avatar pictures ("/avatars/ID.jpeg"); the base unless set.
  std::string avatarHostUrl;

  std::string ModeLeaderboardUrl() const { return baseUrl + "/leaderboard"; }
  std::string SongLeaderboardUrl() const { return baseUrl + "/songLeaderboard"; }
  std::string BackupUrl() const { return baseUrl + "/clientData"; }
  std::string GeoUrl() const { return baseUrl + "/geo"; }
  std::string IdentityUrl() const { return baseUrl + "/identity/register"; }
  std::string AvatarUploadUrl() const { return baseUrl + "/userAsset/avatar/file"; }
  bool Configured() const { return !baseUrl.empty(); }

  // The run's settings, kept by the run (GameRun).
  static BackendSettings& Current();
  // An http(s) address (tokens empty) or the path of a backend.json file;
  // false with a reason when it is neither or the file does not read.
  static bool Configure(const std::string& urlOrFile, std::string& error);
  // Reads a backend.json text.
  static bool FromText(const std::string& text, BackendSettings& out, std::string& error);
};

}  // namespace game
