/*
 * Builds a scrolling list with one row per saved session, and sends a tapped session's log to the
 * log server. Activation sets the scroll range back to zero and then calls MakeList, which clones
 * a template row for each id, lets FillRow work out its texts from the stored log and the session
 * entry, and widens the range as rows are added. A tap runs SendRequest, and its reply goes
 * through AfterSendRequest to the browser.
 */
#include "ringgame/Layout_HandHistory.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "base/Strings.h"
#include "framework/Kelvo_CloneMaker.h"
#include "framework/Kelvo_WWWPost.h"
#include "framework/ScrollController.h"
#include "platform/Device.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "ringgame/ViewerAddress.h"
#include "store/UserData.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

constexpr float rowPitch = 90;
constexpr float lowestRowDrop = 500;  // scrolling ends when the last row lies this far below the first place
constexpr int uploadTimeoutSeconds = 10;

// Ids are sorted as text in descending order, so newest first holds as long as later ids compare
// higher.
std::vector<std::string> SessionIdsNewestFirst() {
    std::vector<std::string> ids;
    for (const auto& [id, session] : UserData::SessionList) ids.push_back(id);
    std::sort(ids.begin(), ids.end(), std::greater());
    return ids;
}

std::string WonText(const SessionEntry& session) {
    const std::string colour = session.chipPlusMinus < 0 ? "#e31f52" : "#56e31f";
    return "<color=" + colour + ">" + GameMaster::GetResultString(session.chipPlusMinus, session.BB) +
           "</color>";
}

// Chips won per hundred hands: 450 chips over 30 hands give 450 * 100 / 30 = 1500. A session
// without counted hands has no rate, and the early return also avoids a division by zero.
std::string PerHundredHandsText(int chips, int handCount) {
    if (handCount == 0) return "";
    // The product is taken in 64 bits, because a result above about 21 million chips times 100
    // would not fit an int. The quotient is checked before it is narrowed again.
    const std::int64_t rate = std::int64_t{chips} * 100 / handCount;
    if (std::abs(rate) > std::numeric_limits<int>::max()) return "";
    return GameMaster::GetResultString(static_cast<int>(rate)) + "/100";
}

std::string PositionText(const SessionEntry& session) {
    if (session.fixButtonPosition == Setting::unfixed) return "";
    return Setting::positionName.at(session.playerCount).at(session.fixButtonPosition);
}

std::string CardsText(const SessionEntry& session) {
    const auto& names = HandGrid::RowByRow();
    return std::find(names.begin(), names.end(), session.fixHand) != names.end() ? session.fixHand : "";
}

// What cannot be known stays blank.
void FillRow(Node& row, const std::string& sessionId) {
    std::vector<HandRecord> hands = UserData::LoadLog(sessionId);
    std::erase_if(hands, [](const HandRecord& hand) { return hand.date.empty(); });
    const int handCount = static_cast<int>(hands.size());
    if (handCount > 0) {
        row.Find("Date").SetText(hands.front().date);
        row.Find("Count").SetText(std::to_string(handCount));
    }

    const SessionEntry& session = UserData::SessionList.at(sessionId);
    // The date and the count come from the log alone, so they are already set when an entry that
    // is not playable ends the row here.
    if (!session.IsPlayable()) return;
    row.Find("Game").SetText(std::to_string(session.playerCount) + "MAX");
    row.Find("Position").SetText(PositionText(session));
    row.Find("Cards").SetText(CardsText(session));
    row.Find("Won").SetText(WonText(session));
    row.Find("EV").SetText(PerHundredHandsText(session.chipPlusMinus, handCount));
}

}  // namespace

void Layout_HandHistory::OnActiveLayout() {
    Kelvo_ClickEvent::SetOnClickEvent(Find("UI/Right/Button_Exit"), Screens::SwitchTo(Screens::title));
    auto& scroll = Find("Scroll").Get<ScrollController>();
    scroll.minY = scroll.maxY = 0;
    GameMaster::chipViewBBMode = false;
    MakeList();
    StartRoutine(Kurukuru());
}

void Layout_HandHistory::MakeList() {
    Node& pattern = Find("Scroll/Base");
    Node& parent = Find("Scroll/Parent");
    auto& scroll = Find("Scroll").Get<ScrollController>();
    pattern.Hide();
    Find("Empty").Show(UserData::SessionList.empty());

    float drop = 0;
    for (const std::string& sessionId : SessionIdsNewestFirst()) {
        Node& row = Kelvo_CloneMaker::Make(pattern, parent);
        row.SetName("Row" + std::to_string(parent.Children().size()));
        row.SetPosition(pattern.Position() - Vec3{0, drop, 0});
        row.Show();
        FillRow(row, sessionId);
        // The handler keeps its own copy of the id, since the vector it came from is gone once the
        // loop ends.
        Kelvo_ClickEvent::SetOnClickEvent(row.Find("ClickTarget"),
                                          [this, sessionId] { SendRequest(sessionId); });
        // Here drop is still this row's own offset. With seven rows the last lies at 540, so the
        // list scrolls by 40; with six it lies at 450 and the range stays 0.
        scroll.maxY = std::max(0.0f, drop - lowestRowDrop);
        drop += rowPitch;
    }
}

void Layout_HandHistory::SendRequest(const std::string& sessionId) {
    Find("Loading").Show();
    Kelvo_WWWPost::GetServerResponceAsync(
        Setting::logReceiverURL(), {{"sessionId", sessionId}, {"log", UserData::LoadLogString(sessionId)}},
        uploadTimeoutSeconds,
        WhileAlive(*this, [this](const std::string& reply) { AfterSendRequest(reply); }),
        WhileAlive(*this, [this](const std::string&) { Find("Loading").Hide(); }));
}

void Layout_HandHistory::AfterSendRequest(const std::string& result) {
    Log::Info(result.substr(0, maxUploadReplyBytes));
    Find("Loading").Hide();
    if (const auto address = ViewerAddress(result)) Device::OpenUrl(*address);
}

Routine Layout_HandHistory::Kurukuru() {
    return Controls::Spin(Find("Loading/Loading"));
}
