// One playing sound. It removes its own node when the sound has ended or faded out.
#pragma once

#include "framework/Asset.h"
#include "framework/AudioSource.h"
#include "framework/Kelvo_Behaviour.h"

class Kelvo_SoundPlayer : public Kelvo_Behaviour {
public:
    Handle<AudioSource> audioSource;

    void Play(Clip clip, float volume, bool isLoop);
    // A fade of 0 s ends the player within the call.
    void FadeOut(float fadeTime);

private:
    static constexpr Wait autoDestroyWait{0.5f};

    Routine AutoDestroy();
};
