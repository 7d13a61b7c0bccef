// The result screen's two rows of seats, which choose the spot that the grid shows.
#include <algorithm>

#include "framework/Kelvo_ClickEvent.h"
#include "training/DrillRules.h"
#include "training/Layout_PreFlopTrainingResult.h"
#include "training/PreFlop3BetTrainingMaster.h"

namespace {

constexpr const char* ownRow = "Self";
constexpr const char* openerRow = "Opponent";
constexpr int fullTable = 6;
constexpr int button = 1;
constexpr Vec3 headsUpButtonPlace{6, 24, 0};

// A disabled seat stays visible in grey; it takes no clicks because its click target is hidden.
void SetEnabled(Node& selector, bool isEnabled) {
    selector.Find("ClickTarget").Show(isEnabled);
    selector.Find("Text").SetColor(isEnabled ? Color::White() : Color::Grey(0.4f));
}

bool CanOpenBefore(int opener, int position) {
    const std::vector<int> openers = DrillRules::OpenersBefore(Setting::playerCount, position);
    return std::find(openers.begin(), openers.end(), opener) != openers.end();
}

}  // namespace

Node& Layout_PreFlopTrainingResult::Selector(const char* row, int position) const {
    return Find(row).Find(Setting::NameOfPosition(position));
}

void Layout_PreFlopTrainingResult::SetUpSelectors(int positionNeverAsked) {
    HideAbsentSeats(ownRow);
    HideAbsentSeats(openerRow);
    BindSelectors(ownRow, viewPosition);
    BindSelectors(openerRow, viewPosition2);

    const bool isFixed = Setting::fixButtonPosition != Setting::unfixed;
    // Set before the first painting, so that the grid opens on the seat that was drilled.
    if (isFixed) viewPosition = Setting::fixButtonPosition;
    for (int position = 1; position <= Setting::playerCount; ++position) {
        Node& selector = Selector(ownRow, position);
        // With seat 3 fixed at a full table, seat 3 is white and the other five are grey.
        SetEnabled(selector, position != positionNeverAsked && (!isFixed || position == viewPosition));
        // Hides the target that SetEnabled has just shown: the fixed seat keeps its colour, but
        // there is no other seat to switch from or to.
        if (isFixed) selector.Find("ClickTarget").Hide();
    }
}

void Layout_PreFlopTrainingResult::BindSelectors(const char* row, int& shownPosition) {
    for (int position = 1; position <= Setting::playerCount; ++position) {
        // The handler runs after this call has returned, so `shownPosition` has to refer to a
        // member of the screen, as it does in both calls from SetUpSelectors. `position` is
        // copied, since it changes with the loop.
        const auto show = [this, &shownPosition, position] {
            shownPosition = position;
            SetImage();
        };
        Kelvo_ClickEvent::SetOnClickEvent(Selector(row, position).Find("ClickTarget"), show,
                                          Kelvo_ClickEvent::chainClicks);
    }
}

void Layout_PreFlopTrainingResult::HideAbsentSeats(const char* row) {
    if (Setting::playerCount == fullTable) return;
    // A smaller table is taken to have two or three seats, which lack these three; with two the
    // small blind goes too.
    for (const char* seat : {"UTG", "HJ", "CO"}) Find(row).Find(seat).Hide();
    if (Setting::playerCount == 2) {
        Find(row).Find("SB").Hide();
        Find(row).Find("BTN").SetPosition(headsUpButtonPlace);
    }
}

// Keeps the shown pair of seats among those of the three-bet book.
void Layout_PreFlopTrainingResult::ApplyOpenerRules() {
    // Below a full table the button has nobody before it to raise, so choosing it shows the big
    // blind against the button. This comes before the opener check, which depends on the final
    // seat: from seat 2 of 3 its fallback is 2 % 3 + 1 = 3, and from seat 3 it wraps round to 1.
    if (Setting::playerCount != fullTable && viewPosition == button) {
        viewPosition = button + 1;  // the big blind, as in the drill
        viewPosition2 = button;
    }
    // The seat that acts just before the player can always have opened.
    if (!CanOpenBefore(viewPosition2, viewPosition)) viewPosition2 = viewPosition % Setting::playerCount + 1;

    const int fixedOpener = PreFlop3BetTrainingMaster::fixOpenPlayerPosition;
    // A fixed opener locks the row at a full table only. With three seats the row stays open to
    // each seat that can raise before the player.
    const bool isLocked = fixedOpener != Setting::unfixed && Setting::playerCount == fullTable;
    for (int opener = 1; opener <= Setting::playerCount; ++opener) {
        Node& selector = Selector(openerRow, opener);
        if (Setting::playerCount == 2) {
            selector.Find("ClickTarget").Hide();
        } else {
            SetEnabled(selector, CanOpenBefore(opener, viewPosition) && (!isLocked || opener == fixedOpener));
        }
    }
}

void Layout_PreFlopTrainingResult::MarkOpeners() {
    if (Setting::playerCount == 2) return;
    for (int opener = 1; opener <= Setting::playerCount; ++opener)
        Selector("Position2", opener).Show(CanOpenBefore(opener, viewPosition));
}

// Marks are cleared as well as set, so a row's old mark goes when another seat is chosen.
void Layout_PreFlopTrainingResult::MarkSelectedSeats() {
    for (int position = 1; position <= Setting::playerCount; ++position) {
        Selector(ownRow, position).Find("Selected").Show(position == viewPosition);
        Selector(openerRow, position).Find("Selected").Show(position == viewPosition2);
    }
}
