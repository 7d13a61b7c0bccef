/*
 * Plays one clip through an AudioSource on its own node and destroys the node at the end. A
 * one-shot sound is watched by AutoDestroy, while a looping one runs until FadeOut.
 */
#include "framework/Kelvo_SoundPlayer.h"

#include "framework/Kelvo_Sound.h"

void Kelvo_SoundPlayer::Play(Clip clip, float volume, bool isLoop) {
    audioSource = GetNode().Add<AudioSource>();
    audioSource->SetVolume(Kelvo_Sound::masterVolume * volume);
    audioSource->Play(std::move(clip), isLoop);
    if (!isLoop) StartRoutine(AutoDestroy());
}

void Kelvo_SoundPlayer::FadeOut(float fadeTime) {
    if (!audioSource) return;
    // Starts from the current volume, so the fade begins without a jump.
    AddAnimationTask({.tag = "FadeOut",
                      .duration = fadeTime,
                      .startValue = audioSource->Volume(),
                      .endValue = 0,
                      .animationFunc = Kelvo_Easing::Linear,
                      .runningAction = [this](float volume) { audioSource->SetVolume(volume); },
                      .finishAction = [this] { GetNode().Destroy(); }});
}

// Checks every half second, so a sound of 1.2 s is removed at about 1.5 s.
Routine Kelvo_SoundPlayer::AutoDestroy() {
    while (audioSource->IsPlaying()) co_await autoDestroyWait;
    GetNode().Destroy();
}
