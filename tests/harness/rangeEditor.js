// The way to the button's opening range in the first custom set, for a game of either edition.

export const cell = (hand) => `Layout_RangeMake/Table/Parent/${hand}/ClickTarget`;

// From the title's menu.
export async function openSeatPanel(game) {
    await game.tap('Layout_Title/Top/Title_ButtonSetting');
    await game.tap('Layout_Setting/Range/Original1Button/ClickTarget');
    await game.tap('Layout_RangeEdit/RangeSelect/OpenRange/ClickTarget');
}

export async function openEditor(game) {
    await openSeatPanel(game);
    await game.tap('Layout_RangeEdit/PositionSelect/BTN/ClickTarget');
}

// `baseAction` lists the hands in the grid's order.
export async function saveAndExpect(game, baseAction) {
    await game.tap('Layout_RangeMake/Buttons/Save/ClickTarget');
    await game.waitForPreference('OriginalRange_1_Open_1', JSON.stringify({ baseAction, raisePercent: {} }));
}
