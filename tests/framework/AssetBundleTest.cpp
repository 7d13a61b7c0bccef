/*
 * Checks how Kelvo_Asset gets assets from downloaded bundles and from resource folders. For
 * bundles, files are packed into a tar, put on a scripted server and fetched through the
 * callbacks, then loaded by name. Cached copies go by a version number and last over a restart.
 * The tests at the end read whole folders of sprites without any download.
 */
#include <cstdlib>

#include "framework/Kelvo_Asset.h"
#include "platform/Resources.h"
#include "support/AppTest.h"
#include "support/Damage.h"
#include "support/Media.h"
#include "support/TestServer.h"

using namespace testing;

namespace {

using Type = Kelvo_Asset::AssetType;
using Files = std::vector<std::pair<std::string, std::string>>;

MATCHER_P(Named, name, "") {
    // Testing the pointer first lets a failed load count as a mismatch instead of a crash.
    return arg && arg->Name() == name;
}

class Bundles : public AppTest {
protected:
    Bundles() {
        LaunchIn("English");
        Kelvo_Asset::AddAssetBundleUrl("extra", server.Origin() + "/extra.tar");
        // The part before the slash names the bundle, so Gem is looked for in "extra".
        Kelvo_Asset::Add("Gem", Type::AssetBundle, "extra/common");
    }

    // Packed by the system's own tar, as a publisher would.
    std::string Pack(const Files& files) {
        // This does nothing when the folder exists, so a test can pack several times.
        std::filesystem::create_directory(dataFolder / "source");
        // Without recursion the archive holds the folder entry and exactly the files listed, in
        // their order; leftovers of an earlier call stay out.
        std::string command = "cd '" + dataFolder.string() + "' && tar -cf packed --no-recursion source";
        for (const auto& [name, bytes] : files) {
            WriteFile("source/" + name, bytes);
            command += " source/" + name;
        }
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFile("packed");
    }
    void Publish(const Files& files) { server.On("/extra.tar", {.body = Pack(files)}); }

    void Start(int version = 1) {
        // This must come before the call, because a bundle that is already loaded reports success
        // within it. The callbacks append, so a second report would show as "successsuccess".
        outcome = "";
        Kelvo_Asset::DownloadAssetBundle(
            "extra", [this] { ++ticks; }, [this] { outcome += "success"; }, [this] { outcome += "error"; },
            version);
    }
    std::string Download(int version = 1) {
        Start(version);
        RunUntil([&] { return !outcome.empty(); }, "the bundle");
        return outcome;
    }
    // The restart drops what is in memory, so the download has to turn to the cache file or the
    // server. The width of Gem then tells which picture was used.
    float GemWidthAfterRestart(int version) {
        Restart();
        EXPECT_EQ(Download(version), "success");
        return Kelvo_Asset::LoadSprite("Gem")->PixelSize().x;
    }

    ScriptedServer server;
    std::string outcome;
    int ticks = 0;
};

TEST_F(Bundles, GiveTheirAssetsByNameAndKindOnceDownloaded) {
    // Three files share the name Gem and differ in kind, so the kind asked for must decide. README
    // has no known ending and must not make the bundle fail.
    Publish({{"Gem.wav", MakeSteadyWav(0.1)},
             {"Star.jpg", MakeJpeg(2, 2)},
             {"Gem.png", MakePng(3, 3)},
             {"Gem.json", R"({"use": "Button"})"},
             {"README", "no asset"}});
    EXPECT_FALSE(Kelvo_Asset::LoadSprite("Gem"));
    EXPECT_FALSE(Kelvo_Asset::LoadAllSprite("Gem"));
    EXPECT_FALSE(Kelvo_Asset::LoadMultipleSprite("Gem", "Star"));
    EXPECT_THAT(TakeWarnings(), AllOf(SizeIs(3), Each("Kelvo_Asset:「extra」は ダウンロードされていません")));

    ASSERT_EQ(Download(), "success");
    EXPECT_THAT(TakeInfos(), Contains("Kelvo3_Asset extra のダウンロードが完了しました"));
    EXPECT_THAT(Kelvo_Asset::LoadSprite("Gem"), Named("Gem"));
    EXPECT_TRUE(Kelvo_Asset::LoadTemplate("Gem")->TryFind("ClickTarget"));
    // Asked for without a kind, Gem gives its sound, not the picture or the template.
    EXPECT_EQ(As<Clip>(Kelvo_Asset::Load("Gem")), Kelvo_Asset::LoadAudioClip("Gem"));
    EXPECT_TRUE(Kelvo_Asset::LoadAudioClip("Gem"));
    // The sprites keep the order of the archive, Star before Gem.
    EXPECT_THAT(Kelvo_Asset::LoadAllSprite("Gem"), Optional(ElementsAre(Named("Star"), Named("Gem"))));
    EXPECT_THAT(Kelvo_Asset::LoadMultipleSprite("Gem", "Star"), Named("Star"));

    // The bundle is in memory by now, so success comes at once, before a frame has run, and
    // without a tick.
    ticks = 0;
    Start();
    EXPECT_EQ(outcome, "success");
    EXPECT_EQ(ticks, 0);
}

TEST_F(Bundles, AreCachedByVersion) {
    Publish({{"Gem.png", MakePng(1, 1)}});
    EXPECT_EQ(GemWidthAfterRestart(1), 1);
    Publish({{"Gem.png", MakePng(2, 2)}});
    // New content under the same version is not noticed: the cache answers, and the server still
    // counts one request.
    EXPECT_EQ(GemWidthAfterRestart(1), 1);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(GemWidthAfterRestart(2), 2);

    // A damaged cache must be warned about and fetched again. That download writes a whole file,
    // from which the next round starts, so each kind of damage costs one request on top of the
    // first two.
    for (const Damage& damage : Damage::All()) {
        TakeWarnings();
        WriteFile("Bundle_extra.cache", damage.apply(ReadFile("Bundle_extra.cache").substr(0, 2200)));
        EXPECT_EQ(GemWidthAfterRestart(2), 2) << damage.name;
        EXPECT_THAT(Warnings(), Contains(HasSubstr("extra のキャッシュ"))) << damage.name;
    }
    EXPECT_THAT(server.Requests(), SizeIs(2 + Damage::All().size()));
}

TEST_F(Bundles, OneThatUnpacksToTooMuchFails) {
    // One bundle has too many files, the other too large pictures: at four bytes a pixel, 2048 by
    // 2048 takes 16 MiB, and 17 of them 272 MiB, however small the files are.
    for (const auto& [count, ending, bytes] :
         {std::tuple{65, ".json", std::string("{}")}, {17, ".png", MakePng(2048, 2048)}}) {
        Files files;
        for (int i = 0; i < count; ++i) files.emplace_back(std::to_string(i) + ending, bytes);
        Publish(files);
        EXPECT_EQ(Download(), "error");
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(Bundles, WhatIsNoSoundBundleFailsAndIsNotCached) {
    // In order: no file, no archive, an archive cut off within its sound, a picture that cannot be
    // decoded, and a template whose picture path leaves the folder. One bad asset is enough to
    // fail the whole bundle.
    const ScriptedServer::Answer answers[] = {
        {.status = 404},
        {.body = std::string(2000, 'x')},
        {.body = Pack({{"Gem.wav", MakeSteadyWav(1)}}).substr(0, 2048)},
        {.body = Pack({{"Gem.png", "no picture"}})},
        {.body = Pack({{"Gem.json", R"({"picture": "../assets/Art/Logo"})"}})},
    };
    for (const auto& answer : answers) {
        server.On("/extra.tar", answer);
        EXPECT_EQ(Download(), "error");
        EXPECT_THAT(TakeErrors(), Contains("Kelvo_Asset extra のダウンロードに失敗しました"));
    }
    // After all five failures the bundle counts as not downloaded and no cache file has been left
    // behind.
    EXPECT_FALSE(Kelvo_Asset::IsDownLoaded("extra"));
    EXPECT_THAT(FileNames(), Not(Contains(StartsWith("Bundle"))));

    // A name without an address goes to the fourth callback, not to the one for errors, and does
    // so within the call.
    Kelvo_Asset::DownloadAssetBundle(
        "other", [] {}, [] {}, [this] { outcome = "no address"; });
    EXPECT_EQ(outcome, "no address");
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("「other」はURLが登録されていません")));
}

TEST_F(Bundles, ADownloadTicksEveryFrameUntilItIsStopped) {
    Kelvo_Asset::AddAssetBundleUrl("extra", server.On("/slow.tar", {.isSilent = true}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("は既に登録されています")));
    // The server stays silent on this address, so frames have to run without waiting for its
    // reply.
    awaitsNetwork = false;
    Start();
    RunFrames(4);
    Kelvo_Asset::ReInitialize();
    RunFrames(4);
    // The four frames after ReInitialize add nothing, or the count would reach 9. Stopping is
    // neither success nor error.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(outcome, "");
}

using Sheets = DataTest;

TEST_F(Sheets, AreFoldersOfTheResources) {
    // LoadAllSprite goes by the asset's name, here the folder CardImage/4Color with 52 cards.
    // LoadMultipleSprite goes by the file name, here the single picture CardImage/Ura.
    Kelvo_Asset::Add("4Color", Type::Resources, "CardImage", "Ura");
    EXPECT_THAT(Kelvo_Asset::LoadAllSprite("4Color"), Optional(SizeIs(52)));
    EXPECT_THAT(Kelvo_Asset::LoadMultipleSprite("4Color", "Ura"), Named("Ura"));

    Kelvo_Asset::Add("Faces", Type::Resources, "CardImage/", "4Color");
    // CardImage/Faces does not exist, which gives an empty list and not null.
    EXPECT_THAT(Kelvo_Asset::LoadAllSprite("Faces"), Optional(IsEmpty()));
    EXPECT_EQ(Kelvo_Asset::LoadMultipleSprite("Faces", "As")->Path(), "CardImage/4Color/As");
    // The sheet read for As is kept, so Kd is still found although the asset now points elsewhere.
    // The one warning below is for Joker.
    Kelvo_Asset::Add("Faces", Type::Resources, "Elsewhere");
    EXPECT_THAT(Kelvo_Asset::LoadMultipleSprite("Faces", "Kd"), Named("Kd"));
    EXPECT_FALSE(Kelvo_Asset::LoadMultipleSprite("Faces", "Joker"));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));

    // A name that was not added is an error, while a missing picture is just a warning.
    EXPECT_FALSE(Kelvo_Asset::LoadAllSprite("Unknown"));
    EXPECT_FALSE(Kelvo_Asset::LoadMultipleSprite("Unknown", "As"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    std::filesystem::create_directories(dataFolder / "Elsewhere/Faces");
    // A folder whose only picture cannot be decoded gives null, unlike a missing one. The path in
    // the warning shows that the new place is used.
    WriteFile("Elsewhere/Faces/As.png", "broken");
    Resources::SetFolder(dataFolder);
    EXPECT_FALSE(Kelvo_Asset::LoadAllSprite("Faces"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("( Elsewhere/Faces ) の結果Nullでした")));
}

}  // namespace
