// The two seat screens, the player's and the opener's, and the range preview that both can open.
#include <fmt/format.h>

#include "ranges/Setting.h"
#include "ranges/Setting3Bet.h"
#include "screens/title/Layout_Title.h"
#include "screens/title/SeatOffer.h"
#include "store/UserData.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/SessionLog.h"
#include "training/Trophy.h"
#include "ui/Controls.h"

namespace {

// Table size and the name of its tab node. ShowTabs and the tap bindings both walk this list, so a
// new size needs an entry here and a node with Tab_On and Tab_Off.
constexpr std::pair<int, const char*> tabs[] = {{2, "HU"}, {3, "3Max"}, {6, "6Max"}};

constexpr Vec3 parked{0, 1000}, top{0, 208}, centre{0, 25};
constexpr Vec3 upperLeft{-400, 140}, upperRight{400, 140}, lowerLeft{-400, -90}, lowerRight{400, -90};

// By seat, then table size; at any other size the seat is parked out of view. The button never moves.
const std::map<std::string, std::map<int, Vec3>> seatPlaces = {
    {"SB", {{3, upperLeft}, {6, lowerLeft}}},
    {"BB", {{2, top}, {3, upperRight}, {6, upperLeft}}},
    {"UTG", {{6, top}}},
    {"HJ", {{6, upperRight}}},
    {"CO", {{6, lowerRight}}},
    {"UTG+1", {}},
    {"UTG+2", {}},
    {"MP", {}},
    {"Unfixed", {{3, centre}, {6, centre}}},
};

// Reads the table size at each call, so the seats follow the tab that was tapped last.
const std::map<int, std::string>& ListedSeats() {
    return Setting::positionName.at(Setting::playerCount);
}

// Walks every name in seatPlaces, not just the seats listed at this size, so that seats left over
// from a larger table are moved away. Going from 6 to 3 players parks UTG and moves SB from the
// lower left to the upper left. The panel needs a node for each name.
void PlaceSeats(Node& panel) {
    for (const auto& [name, places] : seatPlaces) {
        const auto place = places.find(Setting::playerCount);
        panel.Find(name).SetPosition(place == places.end() ? parked : place->second);
    }
}

void ShowTabs(Node& row) {
    for (const auto& [size, name] : tabs) {
        row.Find(name).Find("Tab_On").Show(size == Setting::playerCount);
        row.Find(name).Find("Tab_Off").Show(size != Setting::playerCount);
    }
}

void ShowOffer(Node& seat, const SeatOffer& offer) {
    seat.Show(offer.isShown);
    Controls::SetUsable(seat.Find("SelectPosition_" + seat.Name()), seat.Find("ClickTarget"), offer.isUsable);
    seat.Find("ViewRange").Show(offer.hasRangeButton);
    seat.Find("Trophy").Show(offer.hasTrophy);
    // The mark is optional on a seat, hence TryFind; the other nodes must exist.
    if (Node* const mark = seat.TryFind("Uncreated")) mark->Show(offer.isUncreated);
}

void ShowTrophy(Node& seat, int wonLevel) {
    Controls::ShowOneOf(seat.Find("Trophy"), "Trophy_", Trophy::topLevel, wonLevel);
}

// `count` is the figure that leads the row. A seat without answers shows nothing.
void ShowStatistics(Node& seat, int count, const Score& total, const Score& latest) {
    // Both scores must hold answers: an empty latest score blanks the row even when the total has
    // some.
    const bool hasAnswers = total.totalCount > 0 && latest.totalCount > 0;
    seat.Find("Title_InfoBase").Show(hasAnswers);
    seat.Find("HandCount").SetText(hasAnswers ? std::to_string(count) : "");
    seat.Find("TotalParcentage").SetText(hasAnswers ? fmt::format("{}%", total.Percent()) : "");
    seat.Find("LastPercentage").SetText(hasAnswers ? fmt::format("{}%", latest.Percent()) : "");
}

}  // namespace

void Layout_Title::PositionSelect() {
    ShowPanel("PositionSelect");
    SetPositionSelectImage();
    for (const auto& [size, name] : tabs) {
        // Bound to the Tab_Off picture, which shows only for the sizes that are not selected.
        OnTap(fmt::format("PositionSelect/PlayerCount/{}/Tab_Off/ClickTarget", name),
              [this, playerCount = size] {
                  // Set before the redraw, which takes the seat list, places, offers and records
                  // from it.
                  Setting::playerCount = playerCount;
                  SetPositionSelectImage();
              });
    }
    OnTap("PositionSelect/Button_Exit", [this] { Leave(Screens::title); });
}

// Redraws the panel for the current table size and binds the seats anew. The rebinding matters:
// each seat's range lookup holds a copy of the table size, position number and source, which would
// be stale after a change of tab.
void Layout_Title::SetPositionSelectImage() {
    const int playerCount = Setting::playerCount;
    Node& panel = Find("PositionSelect");
    ShowTabs(panel.Find("PlayerCount"));
    panel.Find("9MAX").Show(selectMode != PlayMode::threeBetDrill);
    PlaceSeats(panel);

    const std::string source = UserData::GetRangeSourceSetting();
    const bool showsRecord = selectMode == PlayMode::openingDrill;
    SessionLog::Totals totals = SessionLog::TotallingLog_PreFlopTraining(playerCount);
    SessionLog::Totals latest = SessionLog::TotallingLatestLog_PreFlopTraining(playerCount);
    for (const auto& listed : ListedSeats()) {
        const int position = listed.first;
        Node& seat = panel.Find(listed.second);
        ShowOffer(seat, SeatOffer::ForPlayer(selectMode, playerCount, position, source));
        if (showsRecord) {
            // The row leads with the correct answers here, while PositionSelect2 leads with all
            // answers given.
            ShowStatistics(seat, totals[position].totalCorrectCount, totals[position], latest[position]);
            ShowTrophy(seat, UserData::GetTrophyLevel_PreFlopTraining(playerCount, position, source));
        }
        // The range is looked up when its button is tapped, not while the screen is drawn. The
        // lookup captures by value, as it runs after this loop's variables are gone.
        BindSeat(
            seat, [this, position] { ChooseSeat(position); },
            [=] { return Setting::GetRange(playerCount, position, source); });
    }
}

// Stores the seat first, because the next step reads it from Setting: the hand picker for its seat
// name and range, PositionSelect2 for its openers. The ring game goes on to the picker, the
// three-bet drill to the opener screen, and any other mode straight to training.
void Layout_Title::ChooseSeat(int position) {
    Setting::fixButtonPosition = position;
    if (selectMode == PlayMode::ringGame) return AfterSelectPosition();
    if (selectMode == PlayMode::threeBetDrill) return PositionSelect2();
    Leave(Screens::training);
}

// Second step of the three-bet drill, for the table size and seat fixed on the first screen. The
// seat must be in the three-bet book, which ForOpener reads with at(); the first screen offers
// other seats as unusable.
void Layout_Title::PositionSelect2() {
    const int playerCount = Setting::playerCount, position = Setting::fixButtonPosition;
    ShowPanel("PositionSelect2");
    Node& panel = Find("PositionSelect2");
    PlaceSeats(panel);
    // Only one seat opens before the hijack, so there is no opener to draw at random.
    if (ListedSeats().at(position) == "HJ") panel.Find("Unfixed").SetPosition(parked);

    const std::string source = UserData::GetRangeSourceSetting();
    SessionLog::Totals totals = SessionLog::TotallingLog_PreFlop3BetTraining(playerCount, position);
    SessionLog::Totals latest = SessionLog::TotallingLatestLog_PreFlop3BetTraining(playerCount, position);
    for (const auto& listed : ListedSeats()) {
        const int opener = listed.first;
        Node& seat = panel.Find(listed.second);
        // A seat that the book does not list as an opener against this position, such as the
        // player's own, stays in view but is unusable, without range button or trophy.
        ShowOffer(seat, SeatOffer::ForOpener(playerCount, position, opener, source));
        ShowStatistics(seat, totals[opener].totalCount, totals[opener], latest[opener]);
        ShowTrophy(seat, UserData::GetTrophyLevel_PreFlop3BetTraining(playerCount, position, opener, source));
        BindSeat(
            seat, [this, opener] { ChooseOpener(opener); },
            [=] { return Setting3Bet::GetRange(playerCount, position, opener, source); });
    }
    // Goes back one step and redraws the first screen, with the table size kept.
    OnTap("PositionSelect2/Button_Exit", [this] { PositionSelect(); });
}

// The opener is handed over through the training master, so it is set before the screen changes.
void Layout_Title::ChooseOpener(int opener) {
    PreFlop3BetTrainingMaster::fixOpenPlayerPosition = opener;
    Leave(Screens::training);
}

// Shared by both seat screens, which differ only in what a tap chooses and where the range comes
// from. Binding a seat again is expected, since a redraw does so.
void Layout_Title::BindSeat(Node& seat, Action choose, std::function<Range()> lookUpRange) {
    Kelvo_ClickEvent::SetOnClickEvent(seat.Find("ClickTarget"), std::move(choose));
    Kelvo_ClickEvent::SetOnClickEvent(seat.Find("ViewRange/ClickTarget"), [this, lookUpRange] {
        // Kept in a local, since OpenRangePopup takes references to its two tables.
        const Range range = lookUpRange();
        OpenRangePopup(range.levels, range.percentages);
    });
}

void Layout_Title::OpenRangePopup(const RangeLevels& rangeLevel, const RangePercentages& rangePercentage) {
    if (rangeLevel.empty()) return;  // the book has no range for this seat
    Find("Popup_HandRange").Show();
    // Each cell of the grid needs an entry in both tables, because at() throws for a missing hand.
    for (const auto& [hand, cell] : listTF) MasuImage(*cell, rangeLevel.at(hand), rangePercentage.at(hand));
    // Closing only hides the popup, so the next preview repaints the same cells.
    OnTap("Popup_HandRange/Button_Exit", [this] { Find("Popup_HandRange").Hide(); });
}

void Layout_Title::MasuImage(Node& TF, RangeLevel rangeLevel, int rangePercentage) {
    RangeGrid::Paint(TF, {rangeLevel, rangePercentage});
}
