// The main road, the same in both editions: from the first start to a drill's result, and back after a restart.

import assert from 'node:assert/strict';
import { until } from './support.js';

const title = (path) => `Layout_Title/${path}`;
const table = (path) => `Layout_PreFlopTraining/${path}`;
const result = (path) => `Layout_PreFlopTrainingResult/${path}`;
const logFile = 'SessionLog_PreFlopTraining_AI.txt';
const seat = title('PositionSelect/CO/ClickTarget');

async function savedAnswers(game) {
    return Object.values(JSON.parse((await game.readFile(logFile)) ?? '{}')).flat();
}

// Two drawings of one screen may round a colour differently.
function looksAlike(pixels, others) {
    const unnoticeable = 24;
    return pixels.every((value, at) => Math.abs(value - others[at]) <= unnoticeable);
}

// Gives the pixels of the opening drill's seat screen.
async function openSeatScreen(game) {
    await game.tap(title('Top/ButtonPreFlopTraining/ClickTarget'));
    await game.waitFor(seat);
    return (await game.waitForPicture()).data;
}

// `promotes` tells that every start opens the store promotion.
export async function playFirstDrill(game, { edition, promotes }) {
    const closePromotion = () => promotes && game.tap(title('Popup_Promotion/ButtonClose/ClickTarget'));

    await game.tap(title('Popup_SelectLanguage/English_ClickTarget'));
    await game.waitForPreference('LocalizeSetting', 'English');
    await game.tap(title('Popup_SelectLanguage/ButtonClose/ClickTarget'));
    await closePromotion();
    const withoutStatistics = await openSeatScreen(game);
    await game.tap(seat);

    // A tap between two questions counts for nothing. Calling is never right for the first to enter a pot.
    await until('three answers', async () => {
        await game.tap(table('UI/Right/Bet/ButtonCenter/ClickTarget'));
        return (await savedAnswers(game)).length >= 3;
    });
    await game.screenshot(`${edition}-drill`);
    await game.tap(table('UI/Right/Button_Result'));
    await game.waitFor(result('UI/IncorrectTraining/ClickTarget'));
    await game.screenshot(`${edition}-result`);
    for (const line of await savedAnswers(game)) assert.match(line, /^6:\w\w:\w\w:0:2:/);

    await game.tap(result('UI/Right/Button_Exit/ClickTarget'));
    const withStatistics = await openSeatScreen(game);
    assert.ok(!looksAlike(withStatistics, withoutStatistics), 'the seat shows its statistics');

    await game.restart();
    await closePromotion();
    await openSeatScreen(game);
    // A spinner shows while the game asks the server for a promotion.
    await until('the same statistics after the restart', async () =>
        looksAlike((await game.waitForPicture()).data, withStatistics),
    );
    await game.screenshot(`${edition}-statistics`);
}
