/*
 * Tests the services under the game against made-up input: web requests against a scripted local
 * server, pictures and clips built in memory, and sounds rendered by the mixer without a device.
 * Requests and decoding finish later, so small helpers wait for the result before it is compared.
 * Broken input is expected to give an error text, an empty picture or no clip.
 */
#include <gmock/gmock.h>

#include "platform/Audio.h"
#include "platform/PictureDecoder.h"
#include "platform/headless/Headless.h"
#include "platform/native/Mixer.h"
#include "support/Media.h"
#include "support/TestServer.h"

using namespace std::string_literals;
using namespace testing;

namespace {

TEST(Http, FollowsRedirectsAndKeepsBytesAsTheyAre) {
    ScriptedServer server;
    const std::string bytes = "\0\xff\r\n"s;
    // The inner call registers the target first, since its address is needed for the redirect.
    const std::string moved =
        server.On("/old", {.status = 302, .location = server.On("/new", {.body = bytes})});
    // The limit equals the size of the reply, which must still be let through.
    const auto reply = Fetch({.url = moved, .maxReplyBytes = bytes.size()});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, bytes);
}

TEST(Http, EveryFailureIsDescribedAndHasNoBody) {
    ScriptedServer server;
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string closedPort = ScriptedServer().Origin();
    const std::pair<Http::Request, const char*> cases[] = {
        {{.url = server.On("/broken", {.body = "sorry", .status = 500})}, "status 500"},
        {{.url = server.On("/slow", {.isSilent = true}), .timeoutMilliseconds = 50}, "timed out"},
        {{.url = server.On("/big", {.body = "12345"}), .maxReplyBytes = 4}, "too large"},
        {{.url = server.On("/loop", {.status = 302, .location = "/loop"})}, "redirects"},
        {{.url = server.On("/out", {.status = 302, .location = "ftp://127.0.0.1/"})},
         "\"ftp\" not supported"},
        {{.url = "file:///etc/passwd"}, "not an http"},
        {{.url = closedPort}, "connect"},
    };
    for (const auto& [request, description] : cases) {
        const auto reply = Fetch(request);
        // The text names the address that was asked for, even if the failure came after a
        // redirect.
        EXPECT_THAT(reply.error, AllOf(HasSubstr(description), HasSubstr(request.url)));
        EXPECT_EQ(reply.body, "");
    }
}

TEST(Http, AFormValueCannotPassForTheBoundary) {
    ScriptedServer server;
    const std::string url = server.On("/form", {});
    // The value of "z" is itself a whole encoded form, made by the same function. If both used the
    // same boundary, the server would find a part named "forged".
    const Http::Form form = {{"z", "\r\n" + Http::FormPost(url, {{"forged", "part"}}).body},
                             {"a", "一\n二\n"}};
    EXPECT_EQ(Fetch(Http::FormPost(url, form)).error, "");
    EXPECT_EQ(server.Requests().at(0).form, form);
}

Image Decode(std::string bytes) {
    const auto image = PictureDecoder::Start(std::move(bytes));
    // Decoding goes on in the background; without this wait Take could come before the result.
    Headless::AwaitWork();
    return image.Take().value();
}

TEST(PictureDecoder, ReadsPngAndJpeg) {
    const Image png = Decode(MakePng(1, 2, 0x10203080));
    EXPECT_EQ(png.width, 1);
    EXPECT_THAT(png.rgba, ElementsAre(0x10, 0x20, 0x30, 0x80, 0x10, 0x20, 0x30, 0x80));

    const Image jpeg = Decode(MakeJpeg(PictureDecoder::maxSide, 3, 0xff0000ff));
    ASSERT_EQ(jpeg.height, 3);
    // JPEG loses some precision, so the last pixel is compared with a tolerance. The width is the
    // largest one allowed.
    EXPECT_THAT(std::vector(jpeg.rgba.end() - 4, jpeg.rgba.end()), ElementsAre(Gt(250), Lt(5), Lt(5), 255));
}

TEST(PictureDecoder, RefusesWhatIsBrokenOrHuge) {
    constexpr int tooLong = PictureDecoder::maxSide + 1;
    for (const std::string& bytes : {""s, "<html>"s, "\xff\xd8\xff\xe0\0\0"s, MakePng(9, 9).substr(0, 50),
                                     MakePng(tooLong, 1), MakePng(1, tooLong), MakeJpeg(1, tooLong)}) {
        EXPECT_THAT(Decode(bytes).rgba, IsEmpty());
    }
}

// The desktop's decoder would read on past the end of such a file for ever.
TEST(PictureDecoder, RefusesAPngWhoseChunksEndTooSoon) {
    // The PNG signature takes 8 bytes and the header chunk 25, which makes 33.
    const std::string png = MakePng(2, 2), signatureAndHeader = png.substr(0, 33);
    // A complete text chunk: the length 3, the type, the three bytes of data and the checksum.
    const std::string textChunk = "\0\0\0\3tEXta\0b\xdc\x49\xa2\x3b"s;
    for (const std::string& bytes : {signatureAndHeader + "\0\1\0\0tEXtab", signatureAndHeader + textChunk,
                                     png.substr(0, png.size() - 12)}) {
        EXPECT_THAT(Decode(bytes).rgba, IsEmpty());
    }
    // The same chunk is accepted when the rest of the picture follows, so it is the early end that
    // was refused above.
    EXPECT_EQ(Decode(signatureAndHeader + textChunk + png.substr(33)).width, 2);
}

TEST(PictureDecoder, TakesNoOtherFormatBehindAJpegHeader) {
    const std::string smallJpegStart = "\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01";
    // The text behind the header is an SVG picture, which must not be decoded.
    EXPECT_EQ(Decode(smallJpegStart + R"(<svg width="3000" height="1"></svg>)").width, 0);
}

TEST(AudioClip, ReadsEveryIntegerWidthAndRefusesTheRest) {
    // Each width spells the same two samples. In 8 bits, which have no sign, (192 - 128) / 128 =
    // 0.5 and (0 - 128) / 128 = -1; in 16 bits, low byte first, 0x4000 / 0x8000 = 0.5.
    for (const auto& wav :
         {MakeWav("\xc0\0"s, 8, 2), MakeWav("\0\x40\0\x80"s, 16, 2), MakeWav("\0\0\x40\0\0\x80"s, 24, 1)}) {
        EXPECT_THAT(AudioClip::FromWav(wav)->samples, ElementsAre(0.5f, -1.0f));
    }
    EXPECT_FALSE(AudioClip::FromWav(MakeWav("", 16, 1)));
    EXPECT_FALSE(AudioClip::FromWav(MakeWav("abc", 8, 3)));
    EXPECT_FALSE(AudioClip::FromWav(MakeWav("ab", 0, 1)));
    const std::string whole = MakeWav("abcd", 16, 1);
    // Cuts the file at each possible length, so every header field and the data are cut somewhere.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(AudioClip::FromWav(whole.substr(0, size)));
}

TEST(Audio, SoundsAddUpByChannelAndLastAsLongAsTheirClips) {
    const auto once = Audio::Play(AudioClip::FromWav(MakeSteadyWav(1)), 0.5f, false);
    const auto leftLoop = Audio::Play(AudioClip::FromWav(MakeWav("\xc0\x80", 8, 2)), 1, true);
    float frame[Mixer::channels];
    Mixer::Render(frame);
    // The steady clip gives 0.5 * 0.5 = 0.25 on both sides. The loop adds 0.5 on the left and
    // nothing on the right.
    EXPECT_THAT(frame, ElementsAre(0.75f, 0.25f));

    Headless::PlaySound(0.99);
    EXPECT_TRUE(Audio::IsPlaying(once));
    // Together with the 0.99 s before, this passes the clip's end at 1 s, and only the loop is
    // left.
    Headless::PlaySound(0.02);
    EXPECT_FALSE(Audio::IsPlaying(once));
    EXPECT_EQ(Headless::PlaySound(0.1), 0.5f);

    Audio::SetVolume(leftLoop, 10);
    // 0.5 * 10 would be 5; the output stops at 1.
    EXPECT_EQ(Headless::PlaySound(0.1), 1);
    Audio::Stop(leftLoop);
    EXPECT_EQ(Headless::PlaySound(0.1), 0);
}

}  // namespace
