// The three-bet drill: one seat before the player has opened with a raise.
#pragma once

#include "training/TrainingMaster.h"

class PreFlop3BetTrainingMaster : public TrainingMaster {
public:
    // The opener chosen on the title; unfixed draws one for every hand.
    static inline int fixOpenPlayerPosition = Setting::unfixed;
    // As in the opening drill.
    static inline bool isIncorrectTrainingMode = false;
    static inline ThreeBetResult result;

private:
    void BeginVisit() override;
    bool IsReviewAsked() const override { return isIncorrectTrainingMode; }
    int PositionAfter(int position) const override;
    std::vector<int> OpenersAt(int position) const override;
    Range RangeAt(Spot at) const override;
    HandPool ReviewPoolAt(Spot at) const override;
    Routine PreFlop() override;
    std::vector<bool>& Verdicts() override;
    void SaveLog(bool isCorrect) const override;
    void CheckTrophy() const override;
    std::string Describe(ActionType answer) const override;
};
