// Plays the whole application at random: taps, drags and waits, on controls and beside them, also in fades.
#pragma once

#include <map>
#include <string>

#include "driver/Driver.h"

class Monkey {
public:
    // After how many events a screen or popup was on show.
    struct Visits {
        int english = 0;
        int japanese = 0;
    };

    explicit Monkey(Driver& driver) : driver(driver) {}

    // Throws at a dead end: a fade or a table that does not go on, or no way back to the title's menu.
    void Play(int events);

    // By "Layout_Title", "Layout_Title/Popup_Promotion" or "Popup_NumberEdit".
    const std::map<std::string, Visits>& Reached() const { return reached; }

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void TapTwiceInOneFrame();
    void Hold();
    void Drag();
    void DragAndLoseTouch();
    void Hover();
    void Wait();
    void AwaitTheGame();
    void Resize();
    void Study();

    Vec2 SomeControl();
    Vec2 SomePoint();
    bool IsTableDealing() const;
    void NoteWhatIsShown();
    void NoteVisit(const std::string& name);

    Driver& driver;
    std::map<std::string, Visits> reached;
    std::map<std::string, int> timesChosen;  // by a control's path
    int eventsSinceMenu = 0;
    int answersToStudy = 0;
};
