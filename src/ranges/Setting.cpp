// The table: its layout, its positions and the addresses.
#include "ranges/Setting.h"

#include "platform/Device.h"
#include "platform/ServerAddresses.h"

namespace {

// The seat number is the place in the list, counted from 1, so the order of the points matters.
std::map<int, Vec3> FromSeat1(std::initializer_list<Vec2> points) {
    std::map<int, Vec3> seats;
    int seat = 0;
    for (const auto& [x, y] : points) seats[++seat] = {x, y, 0};
    return seats;
}

// Key 0 is reserved for the unfixed seat, and the names follow from 1, beginning with the button.
std::map<int, std::string> FromButton(std::initializer_list<const char*> names) {
    std::map<int, std::string> positions = {{Setting::unfixed, "Unfixed"}};
    int position = 0;
    for (const char* name : names) positions[++position] = name;
    return positions;
}

}  // namespace

const Setting::BySeat<Vec3> Setting::playerPosition = {
    {2, FromSeat1({{0, -210}, {0, 210}})},
    {3, FromSeat1({{0, -210}, {-420, 150}, {420, 150}})},
    {6, FromSeat1({{0, -210}, {-420, -100}, {-420, 150}, {0, 210}, {420, 150}, {420, -100}})},
};

const Setting::BySeat<Vec3> Setting::buttonImagePosition = {
    {2, FromSeat1({{-92, -82}, {-100, 150}})},
    {3, FromSeat1({{-92, -82}, {-300, 150}, {300, 150}})},
    {6, FromSeat1({{-92, -82}, {-300, -80}, {-300, 150}, {-100, 150}, {300, 150}, {300, -80}})},
};

const Setting::BySeat<Vec3> Setting::betAmountPosition = {
    {2, FromSeat1({{0, 140}, {0, -65}})},
    {3, FromSeat1({{0, 140}, {145, -50}, {-160, -50}})},
    {6, FromSeat1({{0, 140}, {145, 80}, {145, -50}, {0, -65}, {-160, -50}, {-160, 80}})},
};

const HandGrid::Names& Setting::handList = HandGrid::Cells();

// The names also tie the table sizes together: a custom range is found by looking up a seat's name
// in the six-seat row, so a seat must be spelled alike in every row.
const Setting::BySeat<std::string> Setting::positionName = {
    {2, FromButton({"BTN", "BB"})},
    {3, FromButton({"BTN", "BB", "SB"})},
    {6, FromButton({"BTN", "CO", "HJ", "UTG", "BB", "SB"})},
    {9, FromButton({"BTN", "CO", "HJ", "MP", "UTG+2", "UTG+1", "UTG", "BB", "SB"})},
};

void Setting::SetNowBetAmount(int amount) {
    // The old level has to be kept before it is overwritten: after 10 and then 30, the level
    // before is 10 and the current one 30. A write of 0 clears both.
    beforBetAmount = amount == 0 ? 0 : betLevel;
    betLevel = amount;
}

int Setting::PositionOfSeat(int seat) {
    // With six players and the button in seat 3, seat 3 gives 1, seat 4 gives 6 (SB) and seat 1
    // gives 3 (HJ). Adding playerCount keeps the left side of % from going negative for seats past
    // the button.
    return (buttonPosition - seat + playerCount) % playerCount + 1;
}

const std::string& Setting::NameOfPosition(int position) {
    // Throws std::out_of_range when the table size or the position has no entry; position 0 gives
    // "Unfixed".
    return positionName.at(playerCount).at(position);
}

bool Setting::isEnableBrowserEditionPromotion() {
    return Device::kind == PlatformKind::Browser;
}

std::string Setting::appURL_Android() {
    return ServerAddresses::current.androidStore;
}

std::string Setting::appURL_iOS() {
    return ServerAddresses::current.iosStore;
}

std::string Setting::logDownLoadURL() {
    return ServerAddresses::current.logServer + "/test/Dexhall/LogDownLoader/";
}

std::string Setting::logReceiverURL() {
    // Relies on the slash at the end of the base address.
    return logDownLoadURL() + "receiver.php";
}
