// Sound output. The device is opened by the first sound; without a device every sound is over at once.
#pragma once

#include <memory>

#include "platform/AudioClip.h"

namespace Audio {

// Names one playing of a clip, and is never used again. It may be passed on after the sound has ended.
using Playback = int;

// `clip` is not null.
Playback Play(std::shared_ptr<const AudioClip> clip, float volume, bool isLoop);
bool IsPlaying(Playback playback);
void SetVolume(Playback playback, float volume);
void Stop(Playback playback);

// Multiplies everything that plays, now and later.
void SetOutputVolume(float volume);

}  // namespace Audio
