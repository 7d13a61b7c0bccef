/*
 * Plays music, effects and voices, each sound on its own child node of a shared parent, with one
 * map of players per kind. MakePlayer stops the key's earlier player before it stores the new one.
 * Players remove their own nodes, so a map entry can hold an empty handle and is tested before
 * use. Initialize must run before anything is played, since MakePlayer uses the parent without a
 * test.
 */
#include "framework/Kelvo_Sound.h"

#include "engine/Scene.h"
#include "framework/Kelvo_Asset.h"
#include "platform/Preferences.h"

Kelvo_Sound::Players Kelvo_Sound::BGM;
Kelvo_Sound::Players Kelvo_Sound::SE;
Kelvo_Sound::Players Kelvo_Sound::Voice;

namespace {

constexpr float crossFadeTime = 0.2f;
constexpr bool looping = true, once = false;

void Stop(Kelvo_Sound::Players& players, const std::string& key) {
    if (!players.contains(key)) return;
    if (const auto player = players.at(key)) player->FadeOut(0);
    players.erase(key);
}

void StopAll(Kelvo_Sound::Players& players, float fadeTime) {
    for (const auto& [key, player] : players) {
        if (player) player->FadeOut(fadeTime);
    }
    // The map forgets the players at once, while those with a fade time fade out on their own. The
    // same key can therefore be played again during the fade.
    players.clear();
}

}  // namespace

void Kelvo_Sound::Initialize() {
    // Does nothing while the parent exists. With a new parent, the old entries are cleared.
    if (parent) return;
    parent = Scene::Root().AddChild("Kelvo_Sound");
    for (Players* const players : {&BGM, &SE, &Voice}) players->clear();
}

void Kelvo_Sound::PlayBGM(const std::string& fileName, float volume) {
    // Music that already has an entry is left alone, so a different volume has no effect on it.
    if (BGM.contains(fileName)) return;
    // The old music fades out over 0.2 s while the new starts at its full volume.
    StopBGM(crossFadeTime);
    MakePlayer(BGM, fileName, "BGM_" + fileName).Play(Kelvo_Asset::LoadAudioClip(fileName), volume, looping);
}

void Kelvo_Sound::StopBGM(float fadeTime) {
    StopAll(BGM, fadeTime);
}

void Kelvo_Sound::PlaySE(const std::string& fileName, float volume) {
    MakePlayer(SE, fileName, "SE_" + fileName).Play(Kelvo_Asset::LoadAudioClip(fileName), volume, once);
}

void Kelvo_Sound::StopSE(const std::string& fileName) {
    Stop(SE, fileName);
}

void Kelvo_Sound::StopAllSE() {
    StopAll(SE, 0);
}

void Kelvo_Sound::PlayVoice(const std::string& characterName, const std::string& fileName, float volume) {
    // The key is the character, so a new line replaces the last one even from another file; the
    // file name only names the node.
    MakePlayer(Voice, characterName, "Voice_" + fileName)
        .Play(Kelvo_Asset::LoadAudioClip(fileName), volume, once);
}

void Kelvo_Sound::PlayVoice(const std::string& characterName, Clip audioClip, float volume) {
    MakePlayer(Voice, characterName, "Voice_audioClip").Play(std::move(audioClip), volume, once);
}

void Kelvo_Sound::StopVoice(const std::string& characterName) {
    Stop(Voice, characterName);
}

void Kelvo_Sound::StopAllVoice() {
    StopAll(Voice, 0);
}

bool Kelvo_Sound::IsVoicePlaying(const std::string& characterName) {
    // The entry alone proves nothing, as it stays after the player has removed itself.
    return Voice.contains(characterName) && Voice.at(characterName);
}

void Kelvo_Sound::StopAllSound() {
    Initialize();
    StopBGM();
    StopAllSE();
    StopAllVoice();
}

// In place of the key's earlier player.
Kelvo_SoundPlayer& Kelvo_Sound::MakePlayer(Players& players, const std::string& key,
                                           const std::string& nodeName) {
    Stop(players, key);
    Kelvo_SoundPlayer& player = parent->AddChild(nodeName).Add<Kelvo_SoundPlayer>();
    players[key] = player;
    return player;
}

void Kelvo_Sound::Switch(bool isOn) {
    _isEnable = isOn;
    // Only the output volume changes; no player is stopped or removed.
    Audio::SetOutputVolume(isOn ? 1 : 0);
    Preferences::SetInt("Kelvo_Sound_enable", isOn ? 1 : 0);
}
