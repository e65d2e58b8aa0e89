#pragma once
// The play panels' service that lives above the play: the scene flow's
// fading overlay. The game's start-up installs it into PlayPanelServices;
// tests put recording doubles there instead.

namespace app {

// Ends the fading overlay an advert put up; none up: nothing.
void EndPlayLoadingOverlay(float seconds);

// Fills the empty endLoading slot with the piece above; a slot a test filled
// keeps its double.
void InstallPlayPanelWiring();

}  // namespace app
