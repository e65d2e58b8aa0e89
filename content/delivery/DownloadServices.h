#pragma once
// The kept download services of the running game, made at start-up: the
// asset archive registry (listening to scene changes from the first scene
// on), the service gateway that hosts downloads and their file writes, the
// download queue, the song catalogue's loader, and the game asset store with
// its asset pack entry template. The song asset delivery serves the queue,
// the song start and the song records.
namespace game {

void InstallDownloadServices();
// The song asset delivery alone (the queue's songs, the song start,
// IsDownloaded, and the gateway's asset client for its downloads); a slot a
// test filled keeps its double.
void InstallSongDelivery();
class IAssetClient;
// The service gateway's asset client: the one the song archives come through.
IAssetClient& GatewayAssetClient();

}  // namespace game
