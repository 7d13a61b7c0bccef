/*
 * Keeps the playing sounds in one map and mixes them whenever the backend asks. Play adds a sound
 * under a new number, Render adds up the next samples of all of them, moves their positions on and
 * drops those that are over. The other calls find a sound by its number and do nothing for one
 * that has ended.
 */
#include "platform/native/Mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/Audio.h"

namespace {

struct Sound {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool isLoop = false;
    // Fractional, because a clip's rate may differ from the output's.
    double position = 0;  // in frames of the clip

    bool IsOver() const { return position >= static_cast<double>(clip->FrameCount()); }

    // Interpolates between the two frames around the position.
    float Sample(int channel) const {
        const auto frame = static_cast<std::size_t>(position);
        // After the last frame a loop blends into its first, while another sound repeats its last.
        // Position 2.25 gives three quarters of frame 2 and one quarter of frame 3.
        const std::size_t next = frame + 1 < clip->FrameCount() ? frame + 1 : isLoop ? 0 : frame;
        const auto at = [&](std::size_t i) {
            // The remainder sends a mono clip's single channel to both sides.
            return clip->samples[i * clip->channels + channel % clip->channels];
        };
        return std::lerp(at(frame), at(next), static_cast<float>(position - static_cast<double>(frame)));
    }

    void AddTo(std::span<float> output) {
        // A clip at 24,000 Hz moves half a frame for each frame of output.
        const double step = static_cast<double>(clip->sampleRate) / Mixer::sampleRate;
        for (std::size_t i = 0; i + Mixer::channels <= output.size() && !IsOver(); i += Mixer::channels) {
            for (int channel = 0; channel < Mixer::channels; ++channel)
                output[i + channel] += volume * Sample(channel);
            position += step;
            // Keeps the overshoot, so that the loop's timing does not drift: in a clip of 100
            // frames, 100.5 becomes 0.5.
            if (isLoop) position = std::fmod(position, static_cast<double>(clip->FrameCount()));
        }
    }
};

std::mutex mutex;
std::map<Audio::Playback, Sound> sounds;
float outputVolume = 1;
Audio::Playback lastPlayback = 0;

}  // namespace

void Mixer::Render(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    const std::lock_guard lock(mutex);
    for (auto& [playback, sound] : sounds) sound.AddTo(output);
    std::erase_if(sounds, [](const auto& entry) { return entry.second.IsOver(); });
    // Clamps only the scaled sum: two samples of 0.8 at output volume 0.5 give 0.8, with nothing
    // cut off.
    for (float& sample : output) sample = std::clamp(sample * outputVolume, -1.0f, 1.0f);
}

bool Mixer::IsIdle() {
    const std::lock_guard lock(mutex);
    return sounds.empty();
}

Audio::Playback Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool isLoop) {
    // The caller gets a number even without an output; IsPlaying is then false for it.
    const Playback playback = ++lastPlayback;
    if (Mixer::OpenOutput()) {
        const std::lock_guard lock(mutex);
        sounds[playback] = {std::move(clip), volume, isLoop};
    }
    return playback;
}

bool Audio::IsPlaying(Playback playback) {
    const std::lock_guard lock(mutex);
    return sounds.contains(playback);
}

void Audio::SetVolume(Playback playback, float volume) {
    const std::lock_guard lock(mutex);
    if (const auto found = sounds.find(playback); found != sounds.end()) found->second.volume = volume;
}

void Audio::Stop(Playback playback) {
    const std::lock_guard lock(mutex);
    sounds.erase(playback);
}

void Audio::SetOutputVolume(float volume) {
    const std::lock_guard lock(mutex);
    outputVolume = volume;
}
