/*
 * Records the times at which a beat detector fires while a song plays, and stores them as one
 * list. Awake subscribes to the analyzer, StartGenerateData resets the clock and the list, Update
 * advances the clock, and OnBeatDetected stamps each beat with it until FinishGenerateData saves.
 */
#include "modes/landscape/DNBGenerateDataController.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "online/stores/LocalObjectStore.h"

namespace game {

void DNBGenerateDataController::Awake() {
  if (platform::BeatSpectrumAnalyzer* analyzer = audioProcessor.get()) {
    analyzer->onBeat.Add(this, &DNBGenerateDataController::OnBeatDetected);
    analyzer->onSpectrum.Add(this, &DNBGenerateDataController::OnSpectrum);
  }
}

void DNBGenerateDataController::StartGenerateData() {
  engine::Debug::Log("StartGenerateData :: songID :: " + songID + " -- songName :: " + songName +
                     " -- singer :: " + singer);
  if (engine::AudioSource* source = audioSource.get()) source->Play();
  isPlaying = true;
  currentTime = 0;
  listNotes.clear();
}

void DNBGenerateDataController::Update() {
  // The clock is a sum of frame times, not the song's own position, so beats reported between two
  // updates get the same time.
  if (isPlaying) currentTime += engine::Time::deltaTime();
}

void DNBGenerateDataController::OnBeatDetected() {
  engine::Debug::Log("Beat!!! --- currentTime :: " + std::to_string(currentTime));
  listNotes.push_back(currentTime);
}

void DNBGenerateDataController::OnSpectrum(const std::vector<float>& values) {
  // Draws value i as an upright debug line at x = i, from 0 to the value.
  for (size_t i = 0; i < values.size(); ++i) {
    const auto x = static_cast<float>(i);
    engine::Debug::DrawLine(x, 0.0f, x, values[i]);
  }
}

bool DNBGenerateDataController::FinishGenerateData() {
  engine::Debug::Log("FinishGenerateData");
  if (engine::AudioSource* source = audioSource.get()) source->Stop();
  engine::Debug::Log("numNote :: " + std::to_string(listNotes.size()));
  // Cleared before the save, so a failed write ends the recording too; listNotes stays filled
  // until the next start.
  isPlaying = false;
  // The store checks the name (no separators, no "..") and writes the file whole or not at all.
  try {
    LocalObjectStore::Instance().Save(listNotes, songID);
    return true;
  } catch (const ObjectStoreError& e) {
    engine::Debug::LogError("the beats of '" + songID + "' were not saved: " + e.what());
    return false;
  }
}

}  // namespace game
