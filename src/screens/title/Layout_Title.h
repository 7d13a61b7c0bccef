// The title screen: the hub that leads to every mode, through the seat screens and the hand picker.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Kelvo_LayoutBase.h"
#include "ui/RangeGrid.h"
#include "ui/Screens.h"

class Layout_Title : public Kelvo_LayoutBase {
public:
    // Where the seat screens lead: one of PlayMode.
    static inline std::string& selectMode = PlayMode::selected;
    static inline bool is_ViewedPromotionPopup = false;

    // The rank characters, strongest first.
    static const std::vector<std::string> numberNames;
    static const std::map<std::string, int> numberStrength;

    void OnActiveLayout() override;

private:
    // The hub, in Layout_Title.cpp.
    void BindMenu();
    void SetTitleImage();
    void SetTrophySummaries();
    void Localize();
    void SetBrowserEditionPromotion();
    void SetSelectLangage();
    void SetSelectLangageImage();
    void SetRangeSourceLines();
    void SetNotice();

    void ShowPanel(std::string_view panel);
    void OnTap(std::string_view path, Action action);
    // Without the second's lock after each tap.
    void OnQuickTap(std::string_view path, Action action);
    void Leave(const char* screen);

    // The seat screens and the range preview, in Layout_Title_Seats.cpp.
    void PositionSelect();
    void SetPositionSelectImage();
    void ChooseSeat(int position);
    void PositionSelect2();
    void ChooseOpener(int opener);
    void BindSeat(Node& seat, Action choose, std::function<Range()> lookUpRange);
    void OpenRangePopup(const RangeLevels& rangeLevel, const RangePercentages& rangePercentage);
    static void MasuImage(Node& TF, RangeLevel rangeLevel, int rangePercentage);

    // The hand picker, in Layout_Title_HandPicker.cpp.
    void AfterSelectPosition();
    void ChooseRank(const std::string& rank);
    void ChooseSuited(bool isSuited);
    void SetSelectCardImage();
    void Confirm();
    void HandImage();
    void Redraw();
    std::string SelectedHand() const;

    RangeGrid::Cells listTF;

    // A rank character each, or empty until it is chosen.
    std::string selectCard1;
    std::string selectCard2;
    bool isSelectSuited = true;
    bool isRecommendedHand = false;
};
