// Plays one clip, for no longer than its node is there.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "platform/Audio.h"

class AudioSource : public Component {
public:
    // Without a clip nothing sounds.
    void Play(std::shared_ptr<const AudioClip> clip, bool isLoop);
    bool IsPlaying() const { return playback && Audio::IsPlaying(*playback); }

    float Volume() const { return volume; }
    void SetVolume(float value);

    void OnDisable() override { Stop(); }

private:
    void Stop();

    std::optional<Audio::Playback> playback;
    float volume = 1;
};
