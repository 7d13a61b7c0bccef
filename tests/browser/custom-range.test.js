// Painting a custom range with a finger.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PageGame } from '../harness/PageGame.js';
import { until } from '../harness/support.js';
import { cell, openEditor, openSeatPanel, saveAndExpect } from '../harness/rangeEditor.js';

const viewerColours = { raise: [242, 128, 51], call: [112, 179, 116] };

// The most cells of one colour that a line across the picture passes through.
function cellsInARow({ width, height, data }, colour) {
    // Wider than a swatch of the legend, narrower than a cell.
    const cellWidth = Math.round(height / 20);
    const matches = (x, y) => colour.every((part, i) => Math.abs(data[(y * width + x) * 4 + i] - part) < 4);
    let most = 0;
    for (let y = 0; y < height; y++) {
        let cells = 0;
        for (let x = 0, run = 0; x < width; x++) {
            run = matches(x, y) ? run + 1 : 0;
            if (run === cellWidth) cells++;
        }
        most = Math.max(most, cells);
    }
    return most;
}

test('a range painted by swiping is saved, and the viewer shows it after a reload', async (t) => {
    const game = await PageGame.start(t);
    await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
    await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
    await openEditor(game);

    await game.swipe(cell('AA'), cell('ATs'));
    await game.tap('Layout_RangeMake/Buttons/Call/ClickTarget');
    await game.press(await game.waitFor(cell('KK')));
    await game.moveTo(await game.waitFor(cell('KJs')));
    await game.cancelTouch();
    // This one starts beside the grid, and so paints nothing.
    await game.swipe('Layout_RangeMake/Buttons/Fold/ClickTarget', cell('22'));
    await saveAndExpect(game, { AA: 'R', AKs: 'R', AQs: 'R', AJs: 'R', ATs: 'R', KK: 'C', KQs: 'C', KJs: 'C' });
    await game.screenshot('page-editor');

    await game.restart();
    await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
    await openSeatPanel(game);
    await game.tap('Layout_RangeEdit/PositionSelect/BTN/ViewRange/ClickTarget');
    await game.waitFor('Popup_HandRange/ClickTarget');
    const viewer = await until('the viewer to be drawn', async () => {
        const picture = await game.waitForPicture();
        return cellsInARow(picture, viewerColours.raise) > 0 && picture;
    });
    assert.equal(cellsInARow(viewer, viewerColours.raise), 5);
    assert.equal(cellsInARow(viewer, viewerColours.call), 3);
    await game.screenshot('page-viewer');
});
