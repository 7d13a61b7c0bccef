// Painting a custom range with a mouse.

import { test } from 'node:test';
import { cell, openEditor, saveAndExpect } from '../harness/rangeEditor.js';
import { WindowGame } from '../harness/WindowGame.js';

test('a drag that ends outside the window stops painting there', async (t) => {
    const game = await WindowGame.start(t);
    await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
    await openEditor(game);

    const start = await game.waitFor(cell('A4s'));
    await game.swipe(start, { x: start.x + 400, y: start.y });
    for (const hand of ['KK', '22']) await game.moveTo(await game.waitFor(cell(hand)));
    await saveAndExpect(game, { A4s: 'R', A3s: 'R', A2s: 'R' });
});
