// The run of a visit: choosing a question, playing up to it, and judging the answer.
#include "training/TrainingMaster.h"

#include "base/Random.h"
#include "store/UserData.h"
#include "training/DrillRules.h"

namespace {

constexpr Wait beforeDeal{0.2f};
constexpr Wait betweenCards{0.03f};
constexpr Wait beat{0.12f};

constexpr const char* judgeTag = "Judge";
constexpr float secondsToNextHand = 0.1f;
constexpr float verdictLingerSeconds = 0.7f;

bool IsNormalSpeed() {
    return UserData::GetSpeedSetting() == SpeedSetting::normal;
}

}  // namespace

// The review flag has to be read before the first spot is chosen, and BeginVisit must have laid
// out the empty result before the first answer is stored, so the game starts last.
void TrainingMaster::Initialize() {
    layoutTF = *GetNode().Parent();
    isReview = IsReviewAsked();
    players = PokerTable::SeatPlayers(*layoutTF);
    HidePanels();
    NowTrophy();
    BeginVisit();
    StartNewGame();
}

std::map<int, HandAnswers> TrainingMaster::EmptyAnswersByPosition() {
    const HandAnswers none = ForEveryHand(std::vector<bool>());
    std::map<int, HandAnswers> answers;
    for (int position = 1; position <= Setting::playerCount; ++position) answers[position] = none;
    return answers;
}

void TrainingMaster::StartNewGame() {
    ViewData();
    PokerTable::ResetStacks(players);
    StartRoutine(Game());
}

Routine TrainingMaster::Game() {
    spot = NextSpot();
    PokerTable::ReadyHand(*layoutTF, players, spot.position);

    const Range range = RangeAt(spot);
    const HandPool pool = isReview ? ReviewPoolAt(spot) : range.QuestionPool();
    // With nothing to ask, the hand ends before blinds or cards, and no next one is scheduled
    // here.
    if (pool.empty()) co_return ShowNoHand();

    blinds = PokerTable::PostBlinds(players);
    ViewPot();
    if (IsNormalSpeed()) co_await beforeDeal;

    const std::string hand = DrillRules::DrawHand(pool, range, alreadyHand[spot.position]);
    answerKey = range.At(hand);
    co_await Deal(hand);
    co_await PreFlop();
}

TrainingMaster::Spot TrainingMaster::SpotAfter(int position) const {
    const int next = PositionAfter(position);
    return {next, Random::Pick(OpenersAt(next))};
}

// A review passes over the spots at which every answer was right.
TrainingMaster::Spot TrainingMaster::NextSpot() const {
    Spot next = SpotAfter(spot.position);
    // The check keeps the loop from running for ever when all pools are empty. In that case the
    // spot is returned as it is, and Game ends in ShowNoHand.
    if (isReview && HasHandToReview()) {
        while (ReviewPoolAt(next).empty()) next = SpotAfter(next.position);
    }
    return next;
}

bool TrainingMaster::HasHandToReview() const {
    int position = spot.position;
    // One round of the seats is enough. All openers are tried here, whereas NextSpot draws one at
    // a time and may need several rounds to hit a pair that has a mistake.
    for (int step = 0; step < Setting::playerCount; ++step) {
        position = PositionAfter(position);
        for (const int opener : OpenersAt(position)) {
            if (!ReviewPoolAt({position, opener}).empty()) return true;
        }
    }
    return false;
}

Routine TrainingMaster::Deal(std::string hand) {
    const std::array<Card, 2> cards = DrillRules::CardsOf(hand);
    const std::vector<int> seats = PokerTable::SeatsFrom(blinds.smallBlindPlayer);
    for (const Card& card : cards) {
        for (const int seat : seats) {
            players.at(seat)->DealCard(seat == heroSeat ? card : Card{});
            if (IsNormalSpeed()) co_await betweenCards;
        }
    }
}

Routine TrainingMaster::Street() {
    co_await Pause(2);
    int nowActionPlayer = PokerTable::SeatAfter(blinds.bigBlindPlayer);
    // Stops at the player, so seats that would act later do nothing. If the player comes right
    // after the big blind, nobody acts before.
    for (; nowActionPlayer != heroSeat; nowActionPlayer = PokerTable::SeatAfter(nowActionPlayer)) {
        ActForOpponent(nowActionPlayer);
        ViewPot();
        co_await Pause(1);
    }
    PlayerAction();
}

Routine TrainingMaster::Pause(int beats) const {
    // At normal speed Pause(2) lasts 0.24 seconds and a frame; otherwise only the frame is left,
    // so the actions still come one by one.
    for (int i = 0; i < beats && IsNormalSpeed(); ++i) co_await beat;
    co_await NextFrame();
}

void TrainingMaster::ActForOpponent(int seat) {
    if (Setting::PositionOfSeat(seat) == spot.openPlayerPosition) {
        players.at(seat)->ActionBet(PokerPlayer::defaultBet);
    } else {
        players.at(seat)->ActionFold();
    }
}

void TrainingMaster::PlayerAction() {
    Hero().ShowTurnLight();
    OfferAnswers();
    awaitsAnswer = true;
}

void TrainingMaster::Judge(ActionType actionType) {
    // The first answer takes the flag down, so a second click in the same hand is neither judged
    // nor counted.
    if (!std::exchange(awaitsAnswer, false)) return;
    const bool isCorrect = DrillRules::IsRight(actionType, answerKey);
    ShowVerdict(actionType, isCorrect);

    ++handCount;
    ++(isCorrect ? correctCount : incorrectCount);
    std::vector<bool>& verdicts = Verdicts();
    // Newest first, as the result screen takes the first two for its marks.
    verdicts.insert(verdicts.begin(), isCorrect);
    SaveLog(isCorrect);
    if (CanWinTrophy()) CheckTrophy();
    NowTrophy();

    // The answer is copied because this runs 0.1 seconds later. History comes first, since
    // StartNewGame moves on to another spot and hand. The verdict stays for 0.7 seconds, and so
    // about 0.6 into the next hand.
    AddWaitTask(judgeTag, secondsToNextHand, {}, [this, actionType, isCorrect] {
        History(actionType, isCorrect);
        StartNewGame();
    });
    AddWaitTask(judgeTag, verdictLingerSeconds, {}, [this] { ClearVerdict(); });
}

bool TrainingMaster::CanWinTrophy() const {
    return !isReview && UserData::GetRangeSourceSetting() == RangeSource::builtIn;
}
