/*
 * Collects one hand at a time as text in a shared buffer. NewSession picks the id under which
 * hands are saved, NewGame empties the buffer and writes the header, and the calls for blinds,
 * streets and actions add their lines in the order of play. The text reaches UserData when GetPot
 * is told that the pot is the last.
 */
#include "ringgame/ZiviveLog.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/NewId.h"
#include "cards/Pot.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "store/UserData.h"

namespace {

std::string Stamp(const DateTime& time) {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

// The log writes Hero where the seat's own name is HERO, in keeping with the line that PreFlop
// writes.
std::string NameOf(int seat) {
    return seat == heroSeat ? "Hero" : GameMaster::players.at(seat)->playerName;
}

// "[Ah Kd]": `count` cards from the one at `first`.
std::string Bracketed(const std::vector<Card>& cards, int first, int count) {
    // The first card is taken outside the loop to keep the spaces between cards, so the count must
    // be at least 1; at throws if the cards are not there yet.
    std::string names = cards.at(first).name();
    for (int i = 1; i < count; ++i) names += " " + cards.at(first + i).name();
    return "[" + names + "]";
}

std::string HandOf(int seat) {
    return Bracketed(GameMaster::players.at(seat)->hand, 0, 2);
}

// On the turn, with 3 earlier cards, a board of Ah Kd 7c 2s becomes [Ah Kd 7c] [2s].
std::string BoardWithNewCard(int earlierCards) {
    return Bracketed(GameMaster::board, 0, earlierCards) + " " +
           Bracketed(GameMaster::board, earlierCards, 1);
}

}  // namespace

void ZiviveLog::NewSession() {
    // A clock that was set back can repeat an id, and the visit would then join that session's log.
    do {
        sessionId = NewId(Clock::Now());
    } while (UserData::SessionList.contains(sessionId));
    handId.clear();
    ziviveLog.clear();
}

void ZiviveLog::NewGame() {
    const DateTime now = Clock::Now();
    handId = NewId(now);
    // A hand that never reached its last pot is discarded here instead of running into this one.
    ziviveLog.clear();
    AddLine(fmt::format("Poker Hand #{}: Hold'em No Limit  (${}/${}) - {}", handId, Setting::smallBlind,
                        Setting::bigBlind, Stamp(now)));
    AddLine(fmt::format("Table 'MorukaTable' {}-max Seat #{} is the button", Setting::playerCount,
                        Setting::buttonPosition));
    for (const auto& [seat, player] : GameMaster::players)
        AddLine(fmt::format("Seat {}: {} (${} in chips)", seat, NameOf(seat), player->chipCount));
}

void ZiviveLog::Blind(int smallBlindPlayer, int bigBlindPlayer) {
    AddLine(fmt::format("{}: posts small blind ${}", NameOf(smallBlindPlayer), Setting::smallBlind));
    AddLine(fmt::format("{}: posts big blind ${}", NameOf(bigBlindPlayer), Setting::bigBlind));
}

void ZiviveLog::PreFlop() {
    AddLine("*** HOLE CARDS ***");
    AddLine("Dealt to Hero " + HandOf(heroSeat));
}

void ZiviveLog::Flop() {
    AddLine("*** FLOP *** " + Bracketed(GameMaster::board, 0, 3));
}

void ZiviveLog::Turn() {
    AddLine("*** TURN *** " + BoardWithNewCard(3));
}

void ZiviveLog::River() {
    AddLine("*** RIVER *** " + BoardWithNewCard(4));
}

void ZiviveLog::PlayerAction(int playerNumber, std::string_view action, int chipCount, int chipCount2) {
    const std::string line = fmt::format("{}: {}", NameOf(playerNumber), action);
    if (action == "folds" || action == "checks") AddLine(line);
    if (action == "calls" || action == "bets") AddLine(fmt::format("{} ${}", line, chipCount));
    // A raise from 20 to 60 comes out as "raises $20 to $60". An action word not listed here adds
    // no line.
    if (action == "raises") AddLine(fmt::format("{} ${} to ${}", line, chipCount, chipCount2));
}

void ZiviveLog::ShowHand(int playerNumber) {
    AddLine(fmt::format("{}: shows {}", NameOf(playerNumber), HandOf(playerNumber)));
}

void ZiviveLog::GetPot(int playerNumber) {
    GetPot({playerNumber}, Pot::totalPotSize(), /*isLastPot=*/true);
}

void ZiviveLog::GetPot(const std::vector<int>& winnerList, int potValue, bool isLastPot) {
    AddLine("*** SHOWDOWN ***");
    // Shares are whole chips: a pot of 100 between three winners prints 33 for each.
    for (const int seat : winnerList)
        AddLine(fmt::format("{} collected ${} from pot", NameOf(seat), potValue / std::ssize(winnerList)));
    AddLine("*** SUMMARY ***");
    AddLine(fmt::format("Total pot ${} | Rake $0 | Jackpot $0 | Bingo $0", potValue));
    // Side pots each write their own showdown and summary, and saving waits for the last so that
    // they are stored together.
    if (isLastPot) Save();
}

void ZiviveLog::AddLine(const std::string& line) {
    ziviveLog += line + "\n";
}

void ZiviveLog::Save() {
    // The entry takes chipPlusMinus as it stands now, so this hand's result is included only if it
    // was booked before the last GetPot.
    UserData::SaveLogData(sessionId, ziviveLog,
                          {.playerCount = Setting::playerCount,
                           .fixButtonPosition = Setting::fixButtonPosition,
                           .fixHand = GameMaster::fixHand,
                           .chipPlusMinus = GameMaster::chipPlusMinus,
                           .BB = Setting::bigBlind});
}
