/*
 * Asks the promotion server for a promotion and shows it as a popup with a picture, or closes the
 * popup when a step fails. OnActivePopup shows the loading sign and starts ServerRequest; the
 * reply goes through AfterRequest, which parses and counts it, to DownLoadImage, which fetches and
 * decodes the picture. The contents stay hidden until that picture is ready. The promotion and
 * isViewed are static, so they outlast a single popup. The view count and id are kept in UserData
 * and sent with the next request.
 */
#include "screens/title/PopupAd.h"

#include <fmt/core.h>

#include <limits>

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Receive.h"
#include "framework/Kelvo_WWW.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/ServerAddresses.h"
#include "store/UserData.h"
#include "ui/Controls.h"

namespace {

constexpr float depth = -2200;  // in front of every other popup
constexpr Wait requestDelay{1};
constexpr float replyTimeoutSeconds = 2;
constexpr int pictureTimeoutMilliseconds = 10'000;

bool IsIos() {
    return Device::kind == PlatformKind::iOS;
}

// Names the app by the last part of its package identifier: "com.example.cards" sends "cards". The
// count and id are those stored after the previous reply, since CountView runs only once this
// request is answered.
std::string RequestAddress() {
    return fmt::format("{}api.php?app={}&viewCount={}&fixId={}&lang={}&platform={}", PopupAd::serverURL(),
                       PercentEncode(Split(Device::packageIdentifier, '.').back()),
                       UserData::GetPopupAdViewCount(), UserData::GetPopupAdFixId(),
                       UserData::IsEnglish() ? "en" : "ja", IsIos() ? "iOS" : "Android");
}

// How many replies in a row have named this promotion; the next request reports it.
void CountView(int fixId) {
    // With id 7 stored at count 3, another reply for 7 makes it 4, while one for 8 starts again at
    // 1.
    if (fixId == UserData::GetPopupAdFixId()) {
        const int count = UserData::GetPopupAdViewCount();
        // Stops at the largest int, since signed overflow is undefined.
        UserData::SetPopupAdViewCount(count < std::numeric_limits<int>::max() ? count + 1 : count);
    } else {
        UserData::SetPopupAdViewCount(1);
        UserData::SetPopupAdFixId(fixId);
    }
}

}  // namespace

std::string PopupAd::serverURL() {
    return ServerAddresses::current.promotionServer + "/PopupAd/";
}

void PopupAd::OnActivePopup() {
    Find("Contants").Hide();
    // The first start leaves before isViewed is set, so it does not count as having asked.
    if (UserData::GetBootCount() == 1 || isViewed) return ClosePopup();
    // Set before the request goes out, so a failed one is not repeated in this run.
    isViewed = true;

    GetNode().SetPosition({0, 0, depth});
    StartRoutine(LoadingKurukuru());
    Find("Loading").Show();
    Kelvo_ClickEvent::SetOnClickEvent(Find("Contants/Promotion/ClickTarget"), [this] { ClickImage(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("Contants/ButtonClose/ClickTarget"), [this] { ClosePopup(); });
    Localize();
    StartRoutine(ServerRequest());
}

void PopupAd::Localize() {
    Find("Contants/Title").SetCaption({"New Release", "新作リリース"});
    Find("Contants/ButtonClose/Text").SetCaption({"Close", "閉じる"});
}

Routine PopupAd::LoadingKurukuru() {
    return Controls::Spin(Find("Loading/Loading"));
}

Routine PopupAd::ServerRequest() {
    co_await requestDelay;
    Find("Contants/Promotion/iOS").Show(IsIos());
    Find("Contants/Promotion/GooglePlay").Show(!IsIos());
    // The player may leave before the answer comes, so both callbacks are wrapped in WhileAlive,
    // tied to this popup.
    Kelvo_WWW::GetServerResponceAsync(
        RequestAddress(), replyTimeoutSeconds,
        WhileAlive(*this, [this](const std::string& reply) { AfterRequest(reply); }),
        WhileAlive(*this, [this](const std::string&) { ClosePopup(); }));
}

void PopupAd::AfterRequest(const std::string& reply) {
    std::optional<Promotion> read = Promotion::Read(reply);
    if (!read) return ClosePopup();
    // Stored before the routine starts, because DownLoadImage and later ClickImage read it from
    // the member. The view is counted for the reply, even if the picture then fails.
    promotion = std::move(*read);
    CountView(promotion.fixId);
    StartRoutine(DownLoadImage());
}

Routine PopupAd::DownLoadImage() {
    // Both values come from the server. The link is checked here, not at the tap, which works
    // because the contents appear only after this check.
    if (!IsPlainFileName(promotion.imageName) || !Device::IsWebAddress(promotion.targetUrl))
        co_return ClosePopup();

    const Http::Request request{.url = serverURL() + PercentEncode(promotion.imageName),
                                .timeoutMilliseconds = pictureTimeoutMilliseconds};
    Http::Reply download;
    co_await Receive(Http::Start(request), download);
    Image pixels;
    // A failed download skips the decoding and leaves pixels empty, so the one check below handles
    // both failures; the log message tells them apart.
    if (!download.Failed()) co_await Receive(PictureDecoder::Start(std::move(download.body)), pixels);

    const Sprite picture = Picture::FromImage(promotion.imageName, std::move(pixels));
    if (!picture) {
        Log::Warning("ZelmoController エラー：" + (download.Failed() ? download.error : "画像を読めません"));
        co_return ClosePopup();
    }
    Find("Contants").Show();
    Find("Contants/Icon").SetSprite(picture);
    Find("Contants/Text").SetText(promotion.comment);
    Find("Loading").Hide();
}

void PopupAd::ClickImage() {
    ClosePopup();
    // Still readable after the popup has closed, because promotion is static.
    Device::OpenUrl(promotion.targetUrl);
}
