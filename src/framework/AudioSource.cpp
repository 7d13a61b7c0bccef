/*
 * Holds at most one playback: Play stops the old one first, and the volume is kept apart from it,
 * so the next clip starts at the level last set.
 */
#include "framework/AudioSource.h"

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool isLoop) {
    Stop();
    if (clip) playback = Audio::Play(std::move(clip), volume, isLoop);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (playback) Audio::SetVolume(*playback, volume);
}

void AudioSource::Stop() {
    if (playback) Audio::Stop(*playback);
    playback.reset();
}
