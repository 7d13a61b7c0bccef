// The ring game's hand picker and its confirm panel.
#include "base/Random.h"
#include "cards/Card.h"
#include "framework/Kelvo_Asset.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "screens/title/Layout_Title.h"
#include "store/UserData.h"

// Has to stay above numberStrength: its initializer walks this list, and statics in one file are
// built from top to bottom.
const std::vector<std::string> Layout_Title::numberNames = {"A", "K", "Q", "J", "T", "9", "8",
                                                            "7", "6", "5", "4", "3", "2"};

// Higher means stronger. The keys are one-character strings, so selectCard1 and selectCard2 can be
// looked up as they are; an empty string is no key and makes at() throw.
const std::map<std::string, int> Layout_Title::numberStrength = [] {
    std::map<std::string, int> strengths;
    for (const std::string& rank : numberNames)
        strengths[rank] = Card{Card::NumberOf(rank.front())}.strength();
    return strengths;
}();

namespace {

constexpr const char* spades = "s";
constexpr const char* hearts = "h";

const std::string& ChosenSeatName() {
    return Setting::NameOfPosition(Setting::fixButtonPosition);
}

// The hands that the chosen seat plays; none when the seat is not fixed or has no opening range.
HandPool RecommendedHands() {
    HandPool hands;
    if (Setting::fixButtonPosition == Setting::unfixed) return hands;
    const Range range = Setting::GetRange(Setting::playerCount, Setting::fixButtonPosition,
                                          UserData::GetRangeSourceSetting());
    // Leaves before the loop, where levels.at needs an entry for each hand of the grid.
    if (range.IsEmpty()) return hands;
    // By the grid, since a saved range may also hold names that are no hands.
    for (const std::string& hand : HandGrid::RowByRow()) {
        if (range.levels.at(hand) != RangeLevel::Fold) hands.push_back(hand);
    }
    return hands;
}

// Shows the image of the chosen rank and hides the other twelve; an empty rank matches none, which
// blanks the slot. With "K" and spades, SelectHandImage_K appears with the sprite "Ks".
void ShowCard(Node& slot, const std::string& chosenRank, const char* suit) {
    for (const std::string& rank : Layout_Title::numberNames) {
        Node& image = slot.Find("SelectHandImage_" + rank);
        image.Show(rank == chosenRank);
        if (image.IsShown()) image.SetSprite(Kelvo_Asset::LoadSprite(rank + suit));
    }
}

// Also clears the marker that a visit to a larger table has left.
void ShowSeatMarker(Node& markers) {
    for (const auto& marker : markers.Children()) marker->Show(marker->Name() == ChosenSeatName());
}

}  // namespace

// Reached from a seat tap and from the confirm panel's cancel. It leaves the picked ranks alone,
// so a caller that wants an empty picker clears them first, as cancel does.
void Layout_Title::AfterSelectPosition() {
    isRecommendedHand = false;
    ShowPanel("HandSelect");
    // Hiding the button for an empty pool also guards Redraw, which picks from the same pool
    // without checking it.
    Find("HandSelect/Recommended").Show(!RecommendedHands().empty());
    Find("HandSelect/Recommended/Text2")
        .SetText(ChosenSeatName() + "で練習するお勧めのハンドを\nボタンタップでランダム表示されます");

    for (const std::string& rank : numberNames)
        OnQuickTap("HandSelect/Button_" + rank, [this, rank] { ChooseRank(rank); });
    // The _Off picture is visible while its option is not selected, so a tap on it selects that
    // option.
    OnQuickTap("HandSelect/SelectHandButtonSuited_Off", [this] { ChooseSuited(true); });
    OnQuickTap("HandSelect/SelectHandButtonOffSuit_Off", [this] { ChooseSuited(false); });
    OnTap("HandSelect/Button_Exit", [this] { PositionSelect(); });
    OnTap("HandSelect/Recommended/ClickTarget", [this] {
        // Set before Confirm, which shows its redraw button only for a recommended hand.
        isRecommendedHand = true;
        Redraw();
        Confirm();
    });
    SetSelectCardImage();
}

// The first tap fills card 1 and the second fills card 2 and moves on. Tapping one rank twice
// makes a pair.
void Layout_Title::ChooseRank(const std::string& rank) {
    if (selectCard1.empty()) {
        selectCard1 = rank;
        SetSelectCardImage();
    } else {
        selectCard2 = rank;
        Confirm();
    }
}

void Layout_Title::ChooseSuited(bool isSuited) {
    isSelectSuited = isSuited;
    SetSelectCardImage();
}

void Layout_Title::SetSelectCardImage() {
    Node& panel = Find("HandSelect");
    // Both cards are drawn in spades here, whatever the suited choice; only the confirm panel
    // shows the second suit.
    ShowCard(panel.Find("Card1"), selectCard1, spades);
    ShowCard(panel.Find("Card2"), selectCard2, spades);
    panel.Find("Card1/SelectHandImage4").Show(!selectCard1.empty());
    panel.Find("Card1/SelectHandImage2").Show(selectCard1.empty());
    panel.Find("Card2/SelectHandImage4").Show(!selectCard2.empty());
    // Waits for the first card, so just one of the two slots shows SelectHandImage2 at a time, the
    // one that the next tap fills.
    panel.Find("Card2/SelectHandImage2").Show(!selectCard1.empty() && selectCard2.empty());

    panel.Find("SelectHandButtonSuited_On").Show(isSelectSuited);
    panel.Find("SelectHandButtonSuited_Off").Show(!isSelectSuited);
    panel.Find("SelectHandButtonOffSuit_On").Show(!isSelectSuited);
    panel.Find("SelectHandButtonOffSuit_Off").Show(isSelectSuited);
    ShowSeatMarker(panel.Find("Position"));
}

// Needs both ranks: with only one chosen, SelectedHand would look up an empty string in
// numberStrength and throw.
void Layout_Title::Confirm() {
    ShowPanel("Confirm");
    Find("Confirm/Redraw").Show(isRecommendedHand);
    HandImage();
    ShowSeatMarker(Find("Confirm/Position"));

    OnQuickTap("Confirm/ConfirmImageButtonCancel", [this] {
        // Emptied before the picker reopens, so that ChooseRank takes the next tap as the first
        // card.
        selectCard1.clear();
        selectCard2.clear();
        AfterSelectPosition();
    });
    OnQuickTap("Confirm/ConfirmImageButtonStart", [this] {
        GameMaster::fixHand = SelectedHand();
        Leave(Screens::game);
    });
    OnQuickTap("Confirm/Redraw/ClickTarget", [this] {
        Redraw();
        HandImage();
    });
}

void Layout_Title::HandImage() {
    ShowCard(Find("Confirm/Card1"), selectCard1, spades);
    // A pair's name has no suffix, so "88" gets a spade and a heart even while isSelectSuited is
    // true. The cards keep the order of the taps, not that of the name.
    ShowCard(Find("Confirm/Card2"), selectCard2, SelectedHand().ends_with('s') ? spades : hearts);
    Find("Confirm/Suited").Show(isSelectSuited);
    Find("Confirm/OffSuit").Show(!isSelectSuited);
}

void Layout_Title::Redraw() {
    const std::string hand = Random::Pick(RecommendedHands());
    selectCard1 = hand.substr(0, 1);
    selectCard2 = hand.substr(1, 1);
    // "AKs" gives A, K and suited. A pair says nothing about suits, so the earlier choice stays.
    if (selectCard1 != selectCard2) isSelectSuited = hand.ends_with('s');
}

// Puts the stronger rank first, as the hand names do: 7, then K, offsuit gives "K7o". Equal ranks
// return early without a suffix, as in "88".
std::string Layout_Title::SelectedHand() const {
    if (selectCard1 == selectCard2) return selectCard1 + selectCard2;
    const bool isInOrder = numberStrength.at(selectCard1) > numberStrength.at(selectCard2);
    return (isInOrder ? selectCard1 + selectCard2 : selectCard2 + selectCard1) + (isSelectSuited ? "s" : "o");
}
