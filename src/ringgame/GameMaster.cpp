// The flow of a hand: the deal, the betting rounds and the payment of the pots.
#include "ringgame/GameMaster.h"

#include <algorithm>

#include "cards/Pot.h"
#include "framework/Kelvo_ClickEvent.h"
#include "ranges/Setting.h"
#include "ringgame/ZiviveLog.h"

namespace {

using ActionType = Holdem::ActionType;

// In seconds.
constexpr float afterBlinds = 0.2f;
// Dealing uses Wait and not Pause, so this delay is kept even when the rest of the hand is being
// skipped.
constexpr float afterEachCard = 0.03f;
constexpr float beforeBetting = 0.5f;
constexpr float afterAction = 0.5f;
constexpr float afterCardsShown = 2;
constexpr float afterPayment = 1;
constexpr float betweenHands = 1;

constexpr int holeCards = 2;
constexpr int flopCards = 3;

PokerPlayer& PlayerAt(int seat) {
    return *GameMaster::players.at(seat);
}

// All-in seats are included, because isAllIn is a separate flag from isActive. Folding is what
// takes a seat out.
Pot::Seats SeatsInHand() {
    Pot::Seats seats;
    for (const auto& [seat, player] : GameMaster::players) {
        if (player->isActive) seats.push_back(seat);
    }
    return seats;
}

bool IsContested() {
    return SeatsInHand().size() > 1;
}

// The seats that can still win a pot, in seat order.
Pot::Seats ContendersFor(int potNumber) {
    // The holder list alone is not enough, since a seat may have folded after the pot was made.
    // Only seats that pass both tests remain.
    const Pot::Seats& holders = Pot::potRightHolderList().at(potNumber);
    Pot::Seats seats = SeatsInHand();
    std::erase_if(seats, [&](int seat) { return std::count(holders.begin(), holders.end(), seat) == 0; });
    return seats;
}

// Hands of equal strength all stay in, so a split pot gets several winners. An empty list comes
// back empty.
Pot::Seats BestHandsOf(Pot::Seats seats) {
    const auto strength = [](int seat) {
        return Holdem::RoleStrength(PlayerAt(seat).hand, GameMaster::board);
    };
    int best = 0;
    for (const int seat : seats) best = std::max(best, strength(seat));
    std::erase_if(seats, [&](int seat) { return strength(seat) != best; });
    return seats;
}

void OpenHands() {
    for (const auto& [seat, player] : GameMaster::players) player->OpenHand();
}

}  // namespace

void GameMaster::Initialize() {
    layoutTF = *GetNode().Parent();
    players = PokerTable::SeatPlayers(*layoutTF);
    BindPanel();
    Kelvo_ClickEvent::SetOnClickEvent(
        layoutTF->Find("UI/ChangeChipView"), [this] { ChipViewChange(); }, Kelvo_ClickEvent::chainClicks);
    ZiviveLog::NewSession();
    // Static, so it outlives this object and would carry over the result of an earlier visit.
    chipPlusMinus = 0;
    StartNewGame();
}

void GameMaster::StartNewGame() {
    // Counts the hand as it begins. ViewData subtracts one again to show only finished hands.
    ++handCount;
    ViewData();
    PokerTable::ResetStacks(players);
    board.clear();
    ViewBoard();
    layoutTF->Find("UI/Right/ButtonNextGame").Hide();
    // Cleared before Game starts, or a skip asked for in the last hand would also strip this one
    // of its pauses.
    jumpToNextGame = false;
    StartRoutine(Game());
}

// Plays one hand from start to end. The order matters: PostBlinds sets the blind seats that Deal
// and PreFlop start from, and each street collects its bets before anyone is paid. GameEnd then
// schedules the next hand.
Routine GameMaster::Game() {
    co_await NextFrame();
    preFlopRaiserNumber = flopRaiserNumber = turnRaiserNumber = 0;
    PokerTable::ReadyHand(*layoutTF, players,
                          PokerTable::FixedButtonOr(PokerTable::SeatAfter(Setting::buttonPosition)));
    ZiviveLog::NewGame();
    co_await NextFrame();
    PostBlinds();
    co_await Wait(afterBlinds);
    co_await Deal();

    co_await PreFlop();
    while (IsContested() && nowStreetId < river) co_await FlopTurnRiver();
    // The loop also runs when everyone left is all in, so the board is complete before hands are
    // compared.
    if (IsContested()) {
        co_await ShowDown();
    } else {
        PayLastSeat();
    }
    co_await Pause(afterPayment);
    GameEnd();
}

void GameMaster::PostBlinds() {
    const PokerTable::Blinds blinds = PokerTable::PostBlinds(players);
    smallBlindPlayer = blinds.smallBlindPlayer;
    bigBlindPlayer = blinds.bigBlindPlayer;
    ZiviveLog::Blind(smallBlindPlayer, bigBlindPlayer);
    ViewPot();
}

Routine GameMaster::Deal() {
    deck.Reset();
    // A fixed hand comes out of the deck first, before anyone else can get its cards.
    const bool isFixed = !fixHand.empty();
    for (int card = 1; isFixed && card <= holeCards; ++card)
        PlayerAt(heroSeat).DealCard(deck.TakeSpecificCard(GetFixHandSuit(card), GetFixHandNumber(card)));

    const std::vector<int> order = PokerTable::SeatsFrom(smallBlindPlayer);
    for (int card = 1; card <= holeCards; ++card) {
        for (const int seat : order) {
            // With a fixed hand the player is skipped here, having both cards already, but the
            // wait still runs and keeps the rhythm of the deal.
            if (seat != heroSeat || !isFixed) PlayerAt(seat).DealCard(deck.TakeRandomCard());
            co_await Wait(afterEachCard);
        }
    }
}

// Cards are numbered from 1, so for "AKs" card 2 reads the K at index 1.
int GameMaster::GetFixHandNumber(int handNumber) {
    return Card::NumberOf(fixHand.at(handNumber - 1));
}

// The first card is always a spade. "AKs" gives two spades; "AKo" or "AA" gives a spade and a
// heart.
std::string GameMaster::GetFixHandSuit(int handNumber) {
    return handNumber == 1 || fixHand.ends_with('s') ? "s" : "h";
}

Routine GameMaster::PreFlop() {
    ZiviveLog::PreFlop();
    Setting::SetNowBetAmount(Setting::bigBlind);
    nowStreetId = preFlop;
    nowBetCount = 1;
    // The first to act is the seat after this one, and the big blind closes the first pass. It
    // therefore still gets its turn when everyone has just called.
    lastActionPlayer = bigBlindPlayer;
    co_await Street();
}

Routine GameMaster::FlopTurnRiver() {
    Setting::SetNowBetAmount(0);
    ++nowStreetId;
    nowBetCount = 0;

    // Three cards on the flop and one on each later street make five by the river.
    for (int cards = nowStreetId == flop ? flopCards : 1; cards > 0; --cards)
        board.push_back(deck.TakeRandomCard());
    ViewBoard();
    if (nowStreetId == flop) ZiviveLog::Flop();
    if (nowStreetId == turn) ZiviveLog::Turn();
    if (nowStreetId == river) ZiviveLog::River();

    lastActionPlayer = Setting::buttonPosition;
    co_await Street();
}

// Goes round the table from the seat after lastActionPlayer, so the caller must set that seat, the
// bet level and nowBetCount first. After the first pass, a raise keeps the loop going simply
// because the other bets no longer match it.
Routine GameMaster::Street() {
    nowActionPlayer = lastActionPlayer;
    co_await Pause(beforeBetting);
    for (bool isAllPlayerActioned = false; !IsStreetEnd(isAllPlayerActioned);) {
        co_await NextFrame();
        nowActionPlayer = PokerTable::SeatAfter(nowActionPlayer);
        // Set before the skip below, so that the first pass closes even if this seat has folded or
        // is all in. Otherwise the loop could go round for ever.
        if (nowActionPlayer == lastActionPlayer) isAllPlayerActioned = true;
        PokerPlayer& player = PlayerAt(nowActionPlayer);
        if (!player.isActive || player.isAllIn) continue;

        // Must come before the panel opens: the wait below ends when Decide replaces this value
        // with the player's choice.
        playerActionType = ActionType::Thinking;
        if (nowActionPlayer == heroSeat) {
            PlayerAction();
        } else {
            playerActionType = player.Action();
        }
        while (playerActionType == ActionType::Thinking) co_await NextFrame();
        RecordAction();
        ViewPot();
        co_await Pause(afterAction);
    }
    co_await NextFrame();
    CollectBets();
}

// The seat has moved its chips already; this brings the history and the street up to date.
void GameMaster::RecordAction() const {
    const int seat = nowActionPlayer;
    // Still the level before this action, which is what tells a check from a call and a bet from a
    // raise.
    const int level = Setting::nowBetAmount();
    if (playerActionType == ActionType::Fold) return ZiviveLog::PlayerAction(seat, "folds");
    if (playerActionType == ActionType::Call)
        return ZiviveLog::PlayerAction(seat, level == 0 ? "checks" : "calls", level);

    const int bet = PlayerAt(seat).bettingAmount;
    if (level == 0) {
        ZiviveLog::PlayerAction(seat, "bets", bet);
    } else {
        ZiviveLog::PlayerAction(seat, "raises", level, bet);
    }
    ++nowBetCount;
    // An all-in can fall short of the level, and must not lower it: at a level of 100, a bet of 60
    // leaves 100 to match.
    if (bet > level) Setting::SetNowBetAmount(bet);
    // The river has no raiser to keep, so RaiserOf gives null there.
    if (int* const raiser = RaiserOf(nowStreetId)) *raiser = seat;
}

// One seat left ends the street at once. Otherwise the first pass must be over and every seat all
// in or level with the bet: after calls of 50, a raise to 100 keeps the street open until the
// callers fold, match it or are all in.
bool GameMaster::IsStreetEnd(bool isAllPlayerActioned) {
    if (!IsContested()) return true;
    const Pot::Seats seats = SeatsInHand();
    return isAllPlayerActioned && std::all_of(seats.begin(), seats.end(), [](int seat) {
               return PlayerAt(seat).isAllIn || PlayerAt(seat).bettingAmount == Setting::nowBetAmount();
           });
}

void GameMaster::CollectBets() {
    Pot::Bets bets;
    Pot::Seats sharing, allIn;
    for (const auto& [seat, player] : players) {
        // Folded seats are listed too: their chips go into the pot, though they get no share in it
        // below.
        bets[seat] = player->bettingAmount;
        // A seat that went all in on an earlier street has no share in this one's bets.
        const bool wentAllIn = player->isAllIn && player->bettingAmount > 0;
        if (wentAllIn) allIn.push_back(seat);
        if (player->isActive && (wentAllIn || !player->isAllIn)) sharing.push_back(seat);
        // Comes after the seat's bet and all-in state have been read, as it readies the seat for
        // the next street.
        player->NewStreet();
    }
    Pot::MakePot(bets, sharing, allIn);
    ViewPot();
}

void GameMaster::PayLastSeat() {
    const int winner = SeatsInHand().at(0);
    // Street has already collected the last bets, so the total includes them.
    PlayerAt(winner).AddStackByWin(Pot::totalPotSize());
    CountResult();
    ZiviveLog::GetPot(winner);
}

Routine GameMaster::ShowDown() {
    OpenHands();
    co_await Pause(afterCardsShown);

    // The pot that opens behind an all-in may have nobody in it.
    std::vector<int> pots;
    for (const auto& [number, chips] : Pot::potAmountList()) {
        if (!ContendersFor(number).empty()) pots.push_back(number);
    }
    // Only the last pot that is actually paid counts the result, so it is added once and after all
    // winnings are in the stacks.
    for (const int number : pots) PayPot(number, number == pots.back());
}

void GameMaster::PayPot(int potNumber, bool isLast) {
    const Pot::Seats contenders = ContendersFor(potNumber);
    for (const int seat : contenders) ZiviveLog::ShowHand(seat);

    // The odd chips of a split go to nobody.
    const Pot::Seats winners = BestHandsOf(contenders);
    const int chips = Pot::potAmountList().at(potNumber);
    // ShowDown passes only pots with contenders, so there is no division by zero. A pot of 100
    // split three ways pays 33 each.
    for (const int seat : winners) PlayerAt(seat).AddStackByWin(chips / static_cast<int>(winners.size()));
    if (isLast) CountResult();
    ZiviveLog::GetPot(winners, chips, isLast);
}

// Comes before the hand is saved, which stores the result with it.
void GameMaster::CountResult() {
    // Stacks are reset before each hand, so the distance from startChip is the result of this hand
    // alone.
    chipPlusMinus += PlayerAt(heroSeat).chipCount - Setting::startChip;
}

void GameMaster::GameEnd() {
    OpenHands();
    // Starting the next hand from a task lets this routine finish first. A skipped hand goes on
    // without the delay.
    AddWaitTask("wait", jumpToNextGame ? 0 : betweenHands, {}, [this] { StartNewGame(); });
}

Routine GameMaster::Pause(float seconds) {
    // The flag is read only here, so a pause that has already begun runs to its end.
    if (!jumpToNextGame) co_await Wait(seconds);
}
