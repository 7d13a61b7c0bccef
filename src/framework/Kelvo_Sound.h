// Looping music, one-shot effects and one voice for each character, by asset name.
#pragma once

#include "base/OrderedMap.h"
#include "framework/Kelvo_SoundPlayer.h"

class Kelvo_Sound {
public:
    // An entry may outlive its player.
    using Players = OrderedMap<std::string, Handle<Kelvo_SoundPlayer>>;

    Kelvo_Sound() = delete;

    // By character name.
    static Players Voice;
    // Multiplies the volume of the sounds that start from now on.
    static inline float masterVolume = 1;

    static void Initialize();

    // Replaces other music; the music that is playing already goes on as it is.
    static void PlayBGM(const std::string& fileName, float volume = 1);
    static void StopBGM(float fadeTime = 1.5f);

    // Cuts off an earlier effect of the same name.
    static void PlaySE(const std::string& fileName, float volume = 1);
    static void StopSE(const std::string& fileName);
    static void StopAllSE();

    // Cuts off the character's earlier voice.
    static void PlayVoice(const std::string& characterName, const std::string& fileName, float volume = 1);
    static void PlayVoice(const std::string& characterName, Clip audioClip, float volume = 1);
    static void StopVoice(const std::string& characterName);
    static void StopAllVoice();
    // Stays true for up to half a second after the voice has ended.
    static bool IsVoicePlaying(const std::string& characterName);

    static void StopAllSound();

    // The switch acts on everything that plays. It is saved, but every run starts with it on.
    static bool isEnable() { return _isEnable; }
    static void SetSoundEnable() { Switch(true); }
    static void SetSoundDisable() { Switch(false); }

private:
    static Kelvo_SoundPlayer& MakePlayer(Players& players, const std::string& key,
                                         const std::string& nodeName);
    static void Switch(bool isOn);

    static inline Handle<Node> parent;
    static Players BGM;
    static Players SE;
    static inline bool _isEnable = true;
};
