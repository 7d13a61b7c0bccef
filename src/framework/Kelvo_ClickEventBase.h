// A listener for one kind of pointer event on a node, behind three guards against stray taps.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"

class Kelvo_ClickEventBase : public Component {
public:
    // Replaces the handler stored under `uniqueId`.
    void SetAction(int uniqueId, std::function<void()> handler);

    // An event would be dropped now.
    bool IsGuarded() const { return firstClickWait || antiChainClick || antiHighSpeedClick; }

    void OnEnable() override;
    void OnDisable() override;

    bool enableChainClick = false;

protected:
    void MainAction();

private:
    static constexpr Wait antiChainClickWait{1.0f};
    static constexpr Wait firstClickWaitWait{0.3f};
    static constexpr int highSpeedFrames = 3;

    Routine FirstClickWait();
    Routine AntiChainClick();
    Routine AntiHighSpeedClick();

    // By unique id, in the order of first storing. Not a hash map: an editor's grid has hundreds of
    // listeners.
    std::vector<std::pair<int, std::function<void()>>> action;

    bool firstClickWait = false;
    bool antiChainClick = false;
    bool antiHighSpeedClick = false;
    RoutineHandle firstClickWaitRoutine;
    RoutineHandle antiChainClickRoutine;
    RoutineHandle antiHighSpeedClickRoutine;
};

template <PointerAction kind>
class Kelvo_OnPointer : public Kelvo_ClickEventBase {
public:
    void OnPointer(PointerAction event) override {
        if (event == kind) MainAction();
    }
};

using Kelvo_OnPointerClick = Kelvo_OnPointer<PointerAction::Click>;
using Kelvo_OnPointerEnter = Kelvo_OnPointer<PointerAction::Enter>;
using Kelvo_OnPointerExit = Kelvo_OnPointer<PointerAction::Exit>;
using Kelvo_OnPointerPress = Kelvo_OnPointer<PointerAction::Press>;
using Kelvo_OnPointerUp = Kelvo_OnPointer<PointerAction::Release>;
