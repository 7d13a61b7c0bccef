/*
 * Leads through up to three panels, shown one at a time, to the range to edit: its type, the seat
 * that plays it and, for a three-bet, the seat that opened. Each choice is written into the static
 * target of Layout_RangeMake before moving on, and the seat panels read that target back to decide
 * which seats to offer and mark. Exit goes back one panel, or to the settings from the first.
 */
#include "screens/rangeeditor/Layout_RangeEdit.h"

#include <algorithm>

#include "framework/Kelvo_LayoutController.h"
#include "ranges/Setting.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

constexpr const char* typePanel = "RangeSelect";
constexpr const char* seatPanel = "PositionSelect";
constexpr const char* openerPanel = "RaiserSelect";

// Position numbers as the seats act before the flop: UTG, HJ, CO, BTN, SB, BB.
constexpr std::array actingOrder = {4, 3, 2, 1, 6, 5};
constexpr int firstToAct = actingOrder.front(), lastToAct = actingOrder.back();

// Compares places in actingOrder, because the numbers themselves do not follow the action: SB is 6
// and BB is 5, yet SB acts first. No seat acts before itself.
bool ActsBefore(int position, int other) {
    return std::find(actingOrder.begin(), actingOrder.end(), position) <
           std::find(actingOrder.begin(), actingOrder.end(), other);
}

const std::string& SeatName(int position) {
    return Setting::positionName.at(RangeSlot::playerCount).at(position);
}

// A saved slot can be looked at; one that is offered but not saved says that it is not made yet.
void MarkSlot(Node& seat, bool isSaved, bool isOffered) {
    seat.Find("ViewRange").Show(isSaved);
    seat.Find("Uncreated").Show(isOffered && !isSaved);
}

// Both of a seat's buttons write its position into `field` of the editor's target.
void BindSeat(Node& seat, int& field, int position, const Action& next) {
    // The handler keeps a reference to the field, which must therefore outlive the button; the
    // static members passed in this screen do. The field is written before the next step runs,
    // since that step may read it.
    Kelvo_ClickEvent::SetOnClickEvent(seat.Find("ClickTarget"), [&field, position, next] {
        field = position;
        next();
    });
    Kelvo_ClickEvent::SetOnClickEvent(seat.Find("ViewRange/ClickTarget"), [&field, position] {
        field = position;
        Kelvo_LayoutController::OpenPopup(Popups::handRange);
    });
}

}  // namespace

void Layout_RangeEdit::OnActiveLayout() {
    const auto bindExit = [this](const char* panel, Action action) {
        Kelvo_ClickEvent::SetOnClickEvent(Find(panel).Find("Button_Exit/ClickTarget"), std::move(action));
    };
    bindExit(typePanel, Screens::SwitchTo(Screens::setting));
    bindExit(seatPanel, [this] { RangeSelect(); });
    bindExit(openerPanel, [this] { PositionSelect(); });
    Localize();
    RangeSelect();
}

void Layout_RangeEdit::RangeSelect() {
    Node& panel = ShowPanel(typePanel);
    for (const std::string type : {RangeType::open, RangeType::threeBet}) {
        Kelvo_ClickEvent::SetOnClickEvent(panel.Find(type + "Range/ClickTarget"), [this, type] {
            Layout_RangeMake::targetRangeType = type;
            PositionSelect();
        });
    }
}

void Layout_RangeEdit::PositionSelect() {
    Node& panel = ShowPanel(seatPanel);
    // A copy: the loop below tries each position in it, while the real target changes on a click
    // alone.
    RangeSlot slot = Layout_RangeMake::Target();
    const bool isOpen = slot.targetRangeType == RangeType::open;
    // An open range needs no opener, so its seat leads straight to the editor.
    const Action next = isOpen ? Screens::SwitchTo(Screens::rangeMake) : [this] { RaiserSelect(); };
    panel.Find("Chosen").SetText(Find(typePanel).Find(slot.targetRangeType + "Range/Text").Text());

    for (const int position : actingOrder) {
        Node& seat = panel.Find(SeatName(position));
        // Nobody is left to open against the last seat, and nobody has opened before the first.
        const bool isOffered = position != (isOpen ? lastToAct : firstToAct);
        // This leaves out 5, the BB, for an open range and 4, the UTG, for a three-bet.
        Controls::SetUsable(seat.Find("SelectPosition_" + seat.Name()), seat.Find("ClickTarget"), isOffered);
        slot.positionNumber = position;
        // A three-bet slot depends on the opener too, so its marks wait for the next panel.
        MarkSlot(seat, isOpen && OriginalRange::IsSaved(slot), isOpen && isOffered);
        BindSeat(seat, Layout_RangeMake::positionNumber, position, next);
    }
}

void Layout_RangeEdit::RaiserSelect() {
    Node& panel = ShowPanel(openerPanel);
    RangeSlot slot = Layout_RangeMake::Target();
    panel.Find("Chosen").SetText(SeatName(slot.positionNumber));

    for (const int opener : actingOrder) {
        Node& seat = panel.Find(SeatName(opener));
        // For a three-bet from BTN this offers UTG, HJ and CO.
        const bool isOffered = ActsBefore(opener, slot.positionNumber);
        Controls::SetUsable(seat.Find("Image"), seat.Find("ClickTarget"), isOffered);
        // With the opener filled in, the copied slot names one exact range, and its saved state
        // can be looked up.
        slot.raiserPositionNumber = opener;
        MarkSlot(seat, isOffered && OriginalRange::IsSaved(slot), isOffered);
        BindSeat(seat, Layout_RangeMake::raiserPositionNumber, opener, Screens::SwitchTo(Screens::rangeMake));
    }
}

Node& Layout_RangeEdit::ShowPanel(std::string_view name) {
    // The name is compared by its text, not by its address, and the panels that do not match are
    // hidden.
    for (const char* const panel : {typePanel, seatPanel, openerPanel}) Find(panel).Show(panel == name);
    return Find(name);
}

void Layout_RangeEdit::Localize() {
    // Read once on activation, so the set must be chosen before this screen opens for the captions
    // to name it.
    const std::string set = std::to_string(Layout_RangeMake::targetRangeNumber);
    const Caption target{"Target：Custom range " + set, "対象：オリジナルレンジ " + set};
    for (const char* const panel : {typePanel, seatPanel}) Find(panel).Find("Target").SetCaption(target);
    for (const char* const panel : {seatPanel, openerPanel}) {
        for (const int position : actingOrder)
            Controls::ChooseLanguage(Find(panel).Find(SeatName(position)).Find("Uncreated"));
    }
}
