/*
 * Feeds the application one random event after another and counts which layouts and popups come
 * up. Play is the loop: Act picks a habit by weight, or answers a drill question while a study run
 * is on, and then the layers on show go into the visit counts. Habits that touch the screen take
 * their points from SomeControl, which prefers the less used of two uncovered controls, or from
 * Anywhere. The events since the menu was last seen and the answers left in a study run carry over
 * from event to event, and from one call of Play to the next.
 */
#include "driver/Monkey.h"

#include <array>

#include "base/Random.h"
#include "driver/DrillSteps.h"
#include "engine/Pointer.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "store/UserData.h"
#include "training/Trophy.h"
#include "ui/Screens.h"

using Kind = PointerEvent::Kind;

namespace {

// Play throws once the count exceeds this, so the 5001st event in a row without the menu ends the
// run.
constexpr int mostEventsAwayFromMenu = 5'000;
// Several hands of the ring game may pass without a decision for the player.
constexpr double longestDealSeconds = 180;
constexpr int oddsAgainstStudying = 150;
constexpr int eventsPerPainting = 20;  // it costs more than all the rest

constexpr const char* foldButton = "UI/Right/Bet/ButtonLeft/ClickTarget";
constexpr std::array<Vec2, 5> displays = {{{1280, 720}, {1024, 768}, {2560, 1440}, {844, 390}, {390, 844}}};

bool IsOn(const char* screen) {
    return Kelvo_LayoutController::activeLayoutName == screen;
}

// While the cards are dealt the ways out are all there is to tap, and few hands would be played to their end.
bool IsPassedOver(const Node& control) {
    constexpr int oddsAgainstLeaving = 25;
    const bool leavesTable = (IsOn(Screens::game) || IsOn(Screens::training)) &&
                             (control.Name() == "Button_Exit" || control.Name() == "Button_Result");
    // Drawn afresh at each call, so a button passed over now may be on offer at the next event.
    return leavesTable && Random::Range(0, oddsAgainstLeaving) != 0;
}

Vec2 PointIn(const Rect& area) {
    constexpr int steps = 1000;
    // The cast comes before the division; between integers every fraction would be cut to 0.
    const auto fraction = [] { return static_cast<float>(Random::Range(0, steps)) / steps; };
    return area.min + area.Size() * Vec2{fraction(), fraction()};
}

// A little more than the layout area.
Vec2 Anywhere() {
    return PointIn(Rect::Around({}, {1400, 840}));
}

// A range grid counts as one control, or its 169 cells would get all the attention.
std::vector<std::vector<HitShape>> UncoveredControls() {
    constexpr std::size_t gridSize = 100;
    const std::vector<HitShape> shapes = Pointer::HitShapes();
    std::vector<std::vector<HitShape>> controls;
    std::vector<HitShape> cells;
    for (const HitShape& shape : shapes) {
        // A cell's shape lies two levels below the node that holds the whole grid, and more than
        // 100 children there mark it as one. Any other shape counts only if a hit at its centre
        // reaches its own node, so a control under a popup drops out.
        const Node* const list = shape.node->Parent()->Parent();
        if (list && list->Children().size() > gridSize) {
            cells.push_back(shape);
        } else if (Pointer::NodeAt(shapes, shape.area.Centre()) == shape.node.Get() &&
                   !IsPassedOver(*shape.node)) {
            controls.push_back({shape});
        }
    }
    // All cells share one entry: three buttons and a grid of 169 cells make four controls, each as
    // likely to be picked as the others.
    if (!cells.empty()) controls.push_back(std::move(cells));
    return controls;
}

}  // namespace

void Monkey::Play(int events) {
    for (int i = 0; i < events; ++i) {
        Act();
        // The first event of a call is painted, then the 21st, the 41st and so on.
        if (i % eventsPerPainting == 0) driver.App().Paint();
        NoteWhatIsShown();
        eventsSinceMenu = driver.IsVisible("Top/ButtonHistory") ? 0 : eventsSinceMenu + 1;
        if (eventsSinceMenu > mostEventsAwayFromMenu)
            throw std::runtime_error("no way leads back from " + Kelvo_LayoutController::activeLayoutName);
    }
}

void Monkey::Act() {
    struct Habit {
        int perThousand;
        void (Monkey::*act)();
    };
    // The weights add up to 1000, the range of the draw below, so each draw ends in a habit.
    // Whoever raises one weight must lower another.
    static constexpr Habit habits[] = {
        {450, &Monkey::TapControl}, {120, &Monkey::TapAnywhere}, {40, &Monkey::TapTwiceInOneFrame},
        {30, &Monkey::Hold},        {80, &Monkey::Drag},         {30, &Monkey::DragAndLoseTouch},
        {40, &Monkey::Hover},       {150, &Monkey::Wait},        {59, &Monkey::AwaitTheGame},
        {1, &Monkey::Resize},
    };

    if (IsOn(Screens::training) && answersToStudy == 0 && Random::Range(0, oddsAgainstStudying) == 0)
        answersToStudy = Trophy::baseGameCount;
    // A study run takes over every event until it is used up or Study breaks it off.
    if (answersToStudy > 0) return Study();

    // Each weight is taken off until the draw falls below zero. A draw of 500 leaves 50 after
    // TapControl, then -70, and so becomes TapAnywhere.
    int draw = Random::Range(0, 1000);
    for (const Habit& habit : habits) {
        if ((draw -= habit.perThousand) < 0) return (this->*habit.act)();
    }
}

void Monkey::TapControl() {
    driver.TapAt(SomeControl());
}

void Monkey::TapAnywhere() {
    driver.TapAt(Anywhere());
}

void Monkey::TapTwiceInOneFrame() {
    // Both points are chosen before the first touch is sent, and no frame runs between the taps,
    // so the second is aimed at the screen as it was before the first.
    for (const Vec2 point : {SomeControl(), SomeControl()}) {
        driver.Send(Kind::Down, point);
        driver.Send(Kind::Up, point);
    }
    driver.RunFrames(1);
}

// The finger stays down through the next event.
void Monkey::Hold() {
    driver.PressAt(SomeControl());
    Wait();
}

void Monkey::Drag() {
    const Vec2 from = SomePoint(), to = SomePoint();
    driver.Drag(from, to, Random::Range(1, 6));
}

void Monkey::DragAndLoseTouch() {
    // The touch ends in a cancel instead of a release, a path that the plain Drag does not take.
    driver.PressAt(SomeControl());
    driver.MoveTo(SomePoint());
    driver.CancelTouch();
}

void Monkey::Hover() {
    driver.MoveTo(SomePoint());
}

void Monkey::Wait() {
    driver.RunFrames(Random::Range(1, 40));
}

void Monkey::AwaitTheGame() {
    // The fade comes first, since the table is judged by what the screen shows. Off the two table
    // screens the second wait is over at once.
    driver.RunUntil([] { return !Kelvo_SystemLayout::IsFading(); }, "the fade to clear");
    driver.RunUntil([&] { return !IsTableDealing(); }, "the player's turn", longestDealSeconds);
}

void Monkey::Resize() {
    const Vec2 size = Random::Pick(displays);
    driver.App().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    driver.RunFrames(1);
}

// Chance alone would never win a trophy, so now and then a run of questions gets the right answers.
void Monkey::Study() {
    AwaitTheGame();
    // Checked only after the wait, during which the screen may have changed. Without a question to
    // answer the run is dropped, and Act goes back to random habits.
    if (!IsOn(Screens::training) || !driver.IsVisible(foldButton) || driver.IsVisible("Popup_TrophyHelp")) {
        answersToStudy = 0;
        return;
    }
    DrillSteps::Answer(driver, DrillSteps::RightAnswer(DrillSteps::AwaitQuestion(driver)));
    --answersToStudy;
}

// Of two controls the one chosen less often, which leads into the far corners sooner.
Vec2 Monkey::SomeControl() {
    const auto controls = UncoveredControls();
    if (controls.empty()) return Anywhere();
    const auto *first = &Random::Pick(controls), *second = &Random::Pick(controls);
    // A grid is counted under the path of its first cell. Both references stay valid, because
    // inserting into a std::map moves no other entry. With counts of 3 and 7 the first control is
    // taken and rises to 4; a tie also goes to the first, and if both picks are the same control
    // its count rises once.
    int &ofFirst = timesChosen[first->front().node->Path()],
        &ofSecond = timesChosen[second->front().node->Path()];
    const bool isFirst = ofFirst <= ofSecond;
    ++(isFirst ? ofFirst : ofSecond);
    return PointIn(Random::Pick(isFirst ? *first : *second).area);
}

Vec2 Monkey::SomePoint() {
    return Random::Range(0, 2) == 0 ? SomeControl() : Anywhere();
}

// In the ring game a hidden fold button means that the player has no decision yet. A drill is
// dealing while it neither asks nor shows "NoHand".
bool Monkey::IsTableDealing() const {
    if (IsOn(Screens::game)) return !driver.IsVisible(foldButton);
    return IsOn(Screens::training) && !driver.IsVisible("NoHand") && !DrillSteps::IsAsking(driver);
}

void Monkey::NoteWhatIsShown() {
    for (const auto& layer : Kelvo_LayoutController::TF->Children()) {
        NoteVisit(layer->Name());
        for (const auto& part : layer->Children()) {
            // Layers are counted by their presence, popups only while shown and only as direct
            // children of a layer.
            if (part->IsShown() && part->Name().starts_with("Popup_"))
                NoteVisit(layer->Name() + "/" + part->Name());
        }
    }
}

void Monkey::NoteVisit(const std::string& name) {
    Visits& visits = reached[name];
    ++(UserData::IsEnglish() ? visits.english : visits.japanese);
}
