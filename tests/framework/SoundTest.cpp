/*
 * Plays music, effects and voices through the headless mixer and judges them in two ways: by the
 * level that comes out, and by the names of the player nodes under the Kelvo_Sound node. The
 * fixture writes two short clips and registers them as assets before a test plays them. The levels
 * of sounds that play together add up, so one number tells which are heard.
 */
#include "engine/Scene.h"
#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_Sound.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/headless/Headless.h"
#include "support/AppTest.h"
#include "support/ChildNames.h"
#include "support/Media.h"

using namespace testing;

namespace {

// Every clip lasts 0.7 s at the level 0.5, so the mixer's output tells which of them sound.
class Sound : public AppTest {
protected:
    Sound() {
        LaunchIn("English");
        std::filesystem::create_directory(dataFolder / "Sound");
        Resources::SetFolder(dataFolder);
        for (const std::string name : {"A", "B"}) {
            WriteFile("Sound/" + name + ".wav", MakeSteadyWav(0.7));
            Kelvo_Asset::Add(name, Kelvo_Asset::AssetType::Resources, "Sound");
        }
    }

    // Rendering one millisecond moves the sounds on by next to nothing; dividing by the clips'
    // level of 0.5 leaves the sum of the volumes.
    static float Volume() { return Headless::PlaySound(0.001) / 0.5f; }
    static std::vector<std::string> Players() { return ChildNames(Scene::Root().Find("Kelvo_Sound")); }
};

TEST_F(Sound, MusicLoopsUntilOtherMusicOrAStopFadesItOut) {
    Kelvo_Sound::PlayBGM("A", 0.8f);
    RunFor(2);
    // The same music is already playing, so this call changes nothing, not even the volume.
    Kelvo_Sound::PlayBGM("A", 0.1f);
    EXPECT_FLOAT_EQ(Volume(), 0.8f);

    Kelvo_Sound::PlayBGM("B", 0.6f);
    RunFor(0.1);
    // Halfway through the fade A is down from 0.8 to about 0.4, while B already has its full 0.6.
    EXPECT_NEAR(Volume(), 0.4f + 0.6f, 0.07f);
    RunFor(0.15);
    EXPECT_THAT(Players(), ElementsAre("BGM_B"));

    Kelvo_Sound::StopBGM();
    // The stopped B is still fading out, so the new one gets a player of its own and two stand
    // side by side for a while.
    Kelvo_Sound::PlayBGM("B", 0.2f);
    RunFor(1.4);
    EXPECT_THAT(Players(), ElementsAre("BGM_B", "BGM_B"));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Volume(), 0.2f);
}

TEST_F(Sound, AnEffectCutsOffOnlyItsOwnName) {
    Kelvo_Sound::PlaySE("A", 0.1f);
    Kelvo_Sound::PlaySE("A", 0.2f);
    Kelvo_Sound::PlaySE("B", 0.4f);
    // The second A replaced the first: 0.2 + 0.4, without the 0.1.
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    Kelvo_Sound::StopSE("A");
    Kelvo_Sound::StopSE("never played");
    EXPECT_THAT(Players(), ElementsAre("SE_B"));
    RunFor(1.1);
    EXPECT_THAT(Players(), IsEmpty());
    Kelvo_Sound::StopSE("B");
}

TEST_F(Sound, ACharacterHasOneVoiceWhoseEndIsNoticedWithinHalfASecond) {
    Kelvo_Sound::PlayVoice("Dealer", "A", 0.1f);
    Kelvo_Sound::PlayVoice("Dealer", Kelvo_Asset::LoadAudioClip("B"), 0.2f);
    Kelvo_Sound::PlayVoice("Hero", "A", 0.4f);
    EXPECT_THAT(Players(), ElementsAre("Voice_audioClip", "Voice_A"));
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    Kelvo_Sound::StopVoice("Hero");
    EXPECT_FALSE(Kelvo_Sound::IsVoicePlaying("Hero"));

    RunFor(0.9);
    EXPECT_EQ(Volume(), 0);
    // The clip ended after 0.7 s, but the end is noticed a little later, so the voice still counts
    // as playing at 0.9 s.
    EXPECT_TRUE(Kelvo_Sound::IsVoicePlaying("Dealer"));
    RunFor(0.2);
    EXPECT_FALSE(Kelvo_Sound::IsVoicePlaying("Dealer"));
}

TEST_F(Sound, TheMasterVolumeActsOnLaterSoundsAndTheSwitchOnAll) {
    Kelvo_Sound::PlayBGM("A", 0.4f);
    Kelvo_Sound::masterVolume = 0.5f;
    Kelvo_Sound::PlaySE("B", 0.4f);
    Kelvo_Sound::PlayVoice("Hero", "B", 0.2f);
    Kelvo_Sound::SetSoundDisable();
    EXPECT_EQ(Volume(), 0);
    EXPECT_FALSE(Kelvo_Sound::isEnable());
    EXPECT_EQ(Preferences::GetInt("Kelvo_Sound_enable", -1), 0);
    Kelvo_Sound::SetSoundEnable();
    // The music began before the master volume changed and keeps 0.4; the later two are halved:
    // 0.4 + 0.2 + 0.1 = 0.7.
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
    EXPECT_EQ(Preferences::GetInt("Kelvo_Sound_enable", -1), 1);

    Kelvo_Sound::StopAllSound();
    EXPECT_THAT(Players(), ElementsAre("BGM_A"));
    Quit();
    EXPECT_EQ(Volume(), 0);
}

TEST_F(Sound, AMissingClipIsSilent) {
    Kelvo_Sound::PlaySE("unknown");
    Kelvo_Sound::PlayBGM("unknown");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    // Music gets its player even without a clip, an effect does not.
    EXPECT_THAT(Players(), ElementsAre("BGM_unknown"));
    Kelvo_Sound::StopBGM(0);
    EXPECT_THAT(Players(), IsEmpty());
}

}  // namespace
