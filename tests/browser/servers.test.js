// The page and the local server together: a hand's way to the viewer, and the promotion.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import { openBrowser, PageGame } from '../harness/PageGame.js';
import { startServer, temporaryFolder, until } from '../harness/support.js';

const callButton = 'Layout_Game/UI/Right/Bet/ButtonCenter/ClickTarget';
const promotionTarget = 'PopupAdTemplate/Contants/Promotion/ClickTarget';

// Taps, and gives the text of the tab that this opens.
async function textOpenedBy(game, path) {
    const [tab] = await Promise.all([game.page.context().waitForEvent('page', { timeout: 0 }), game.tap(path)]);
    return tab.textContent('pre');
}

// Calls and checks until the first hand is saved, and gives its text.
async function playOneHand(game) {
    const sessions = await until('the end of the hand', async () => {
        const button = await game.locate(callButton);
        if (button) await game.tap(button);
        return game.readFile('SessionList.txt');
    });
    const [sessionId] = Object.keys(JSON.parse(sessions));
    return game.waitForFile(`Log_${sessionId}.txt`);
}

function plainPicture(width, height, colour) {
    const picture = new PNG({ width, height });
    picture.data.fill(Buffer.from(colour));
    return PNG.sync.write(picture);
}

test('a hand is played, uploaded from the history and shown by the viewer', { timeout: 180_000 }, async (t) => {
    const game = await PageGame.start(t);
    await game.startRingGame();
    const hand = await playOneHand(game);
    assert.match(hand, /Dealt to Hero \[Q. Q.\][^]*Hero: calls/);

    await game.tap('Layout_Game/UI/Right/Button_Exit');
    await game.tap('Layout_Title/Top/ButtonHistory/ClickTarget');
    const shown = await textOpenedBy(game, 'Layout_HandHistory/Scroll/Parent/Row1/ClickTarget');
    assert.ok(shown.startsWith(hand), shown);
    await game.screenshot('page-history');
});

test('the second start shows the promotion with its picture', { timeout: 180_000 }, async (t) => {
    const colour = [200, 40, 160, 255];
    const promotion = temporaryFolder(t);
    const url = `${await startServer(t)}/sponsor`;
    const reply = { Image: 'new game.png', comment: '新作が登場しました', url, FixId: '7' };
    writeFileSync(join(promotion, 'api.php'), JSON.stringify(reply));
    writeFileSync(join(promotion, reply.Image), plainPicture(640, 280, colour));

    const game = await PageGame.start(t, { promotion });
    await game.waitForPreference('BootCount', 1);
    await game.restart();
    await game.waitFor(promotionTarget);
    await until('the picture in the middle of the page', async () => {
        const { width, height, data } = await game.waitForPicture();
        const middle = (Math.floor(height / 2) * width + Math.floor(width / 2)) * 4;
        return colour.every((part, i) => Math.abs(data[middle + i] - part) < 4);
    });
    await game.screenshot('page-promotion');
    await game.waitForPreference('PopupAdFixId', 7);
    assert.match(await textOpenedBy(game, promotionTarget), /sponsor/);
});

// Each its own process with its own profile and connections, as separate browsers on one computer are.
test('eight browsers on one computer open the game at once, and it starts in all of them', async (t) => {
    const browserCount = 8;
    const origin = await startServer(t);
    const browsers = await Promise.all(Array.from({ length: browserCount }, () => openBrowser(t)));
    const games = await Promise.all(browsers.map((browser) => PageGame.open(t, browser, origin)));
    await Promise.all(games.map((game) => game.waitUntilRunning()));
});
