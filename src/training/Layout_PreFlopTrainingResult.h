// The screen after a drill: the visit's answers on the range grid, its score and rank, and the way to a
// review.
#pragma once

#include "training/DrillScreen.h"
#include "training/Score.h"
#include "training/Trophy.h"
#include "ui/RangeGrid.h"

class Layout_PreFlopTrainingResult : public DrillScreen {
public:
    // The trophy to announce on the next entry, or 0.
    static inline int& getTrophy = Trophy::newlyWon;

    void OnActiveLayout() override;

private:
    // The entry: Layout_PreFlopTrainingResult.cpp
    void SetSponsorBanner();
    void AnnounceTrophy();
    void ShowTrophyPopup(bool isShown);
    Routine LightKurukuru();
    void ModeChange();
    template <class Drill, class Book>
    void OfferReview();
    void SetBrowserEditionPromotion();
    void Localize();

    // The seat selectors: Layout_PreFlopTrainingResult_Seats.cpp
    Node& Selector(const char* row, int position) const;
    void SetUpSelectors(int positionNeverAsked);
    void BindSelectors(const char* row, int& shownPosition);
    void HideAbsentSeats(const char* row);
    void ApplyOpenerRules();
    void MarkOpeners();
    void MarkSelectedSeats();

    // The painting: Layout_PreFlopTrainingResult_Grid.cpp
    void SetImage();
    void SetImagePreFlopTraining();
    void SetImagePreFlop3BetTraining();
    void PaintCells(const HandAnswers& answers, const Range& range);
    static void MasuImage(Node& TF, bool isIncorrect, RangeLevel rangeLevel, int rangePercentage);
    static int Percentage(int count, int totalCount) { return PercentOf(count, totalCount); }
    void ViewTotals();

    RangeGrid::Cells listTF;
    Score score;            // of the whole visit
    int viewPosition = 1;   // the player's seat that the grid shows
    int viewPosition2 = 1;  // and the opener's
};
