// The opening drill: everyone before the player has folded.
#pragma once

#include "training/TrainingMaster.h"

class PreFlopTrainingMaster : public TrainingMaster {
public:
    // The visit asks only the hands that the one before it got wrong, and wins no trophy.
    static inline bool isIncorrectTrainingMode = false;
    // The verdicts of the latest visit, newest first.
    static inline OpeningResult result;

private:
    void BeginVisit() override;
    bool IsReviewAsked() const override { return isIncorrectTrainingMode; }
    int PositionAfter(int position) const override;
    std::vector<int> OpenersAt(int) const override { return {noOpener}; }
    Range RangeAt(Spot at) const override;
    HandPool ReviewPoolAt(Spot at) const override;
    Routine PreFlop() override;
    std::vector<bool>& Verdicts() override;
    void SaveLog(bool isCorrect) const override;
    void CheckTrophy() const override;
    std::string Describe(ActionType answer) const override;
};
