// The page around the game: start-up, saved data, and what goes wrong in browsers.

import assert from 'node:assert/strict';
import { cpSync, readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import { openBrowser, PageGame } from '../harness/PageGame.js';
import { cell, openEditor, saveAndExpect } from '../harness/rangeEditor.js';
import { built, startServer, temporaryFolder, until } from '../harness/support.js';

const canvasSize = (game) => game.page.$eval('#game', (canvas) => `${canvas.width}x${canvas.height}`);

// Opens the site in a browser that `prepare` has tampered with.
async function openPrepared(t, prepare) {
    const browser = await openBrowser(t);
    await prepare(browser);
    return PageGame.open(t, browser, await startServer(t));
}

test('it starts from a sub-folder and draws at full resolution, also after a turn of the phone', async (t) => {
    const site = temporaryFolder(t);
    cpSync(built('web/site'), join(site, 'games/poker'), { recursive: true });
    const game = await PageGame.open(
        t,
        await openBrowser(t),
        `${await startServer(t, { site })}/games/poker/`,
    );
    await game.waitUntilRunning();
    await game.waitForPicture();
    assert.equal(await canvasSize(game), '1688x780');
    await game.screenshot('page');

    await game.page.setViewportSize({ width: 390, height: 844 });
    await until('the turn', async () => (await canvasSize(game)) === '780x1688');
    await game.waitForPicture();
    await game.screenshot('page-upright');
});

test('data outlives a reload, and a second tab waits for the first to close', async (t) => {
    const first = await PageGame.start(t);
    await first.waitForPreference('BootCount', 1);
    const second = await PageGame.open(t, first.page.context(), first.page.url());
    await second.waitForMessage('elsewhere');
    await second.screenshot('page-elsewhere');
    assert.equal(await second.page.evaluate(() => window.dexhall), undefined);

    await first.page.close();
    await second.waitUntilRunning();
    await second.waitForPreference('BootCount', 2);
    await second.restart();
    await second.waitForPreference('BootCount', 3);
});

test('the picture comes back after a lost WebGL context', async (t) => {
    const game = await PageGame.start(t);
    await game.waitForPicture();
    const control = await game.page.evaluateHandle(() =>
        document.getElementById('game').getContext('webgl').getExtension('WEBGL_lose_context'),
    );
    await control.evaluate((extension) => extension.loseContext());
    await game.waitForMessage('graphics-lost');
    await control.evaluate((extension) => extension.restoreContext());
    await game.waitUntilRunning();
    await game.waitForPicture();
});

test('a touch taps, and a cancelled one does not', async (t) => {
    const game = await PageGame.start(t);
    const prompt = 'Layout_Title/Popup_SelectLanguage';
    await game.press(await game.waitFor(`${prompt}/ButtonClose/ClickTarget`));
    await game.cancelTouch();
    await game.tap(`${prompt}/English_ClickTarget`);
    await game.waitForPreference('LocalizeSetting', 'English');
});

test('a still screen asks for no animation frames, until it is touched', async (t) => {
    const game = await openPrepared(t, (browser) =>
        browser.addInitScript(() => {
            const request = requestAnimationFrame;
            window.lastRequest = Infinity;
            window.requestAnimationFrame = (callback) => {
                window.lastRequest = performance.now();
                return request(callback);
            };
        }),
    );
    const lastRequest = () => game.page.evaluate(() => window.lastRequest);
    await game.waitUntilRunning();
    await game.waitForPicture();
    await until('the game to doze', () => game.page.evaluate(() => performance.now() - lastRequest > 2000));

    const beforeTouch = await lastRequest();
    await game.tap({ x: 5, y: 195 });
    await until('the game to wake', async () => (await lastRequest()) > beforeTouch);
});

// The files of the site that the page asks for; the host may keep all but settings.js for good.
const isDownload = (name) => /\.[0-9a-f]{12}\.\w+$/.test(name) || name === 'settings.js';

test('the page asks for all that it needs while its first script is on its way, and for each once', async (t) => {
    const browser = await openBrowser(t);
    const needed = readdirSync(built('web/site')).filter(isDownload).toSorted();
    const asked = [];
    let everyAsked;
    const untilEveryAsked = new Promise((resolve) => (everyAsked = resolve));
    browser.on('request', (request) => {
        asked.push(basename(new URL(request.url()).pathname));
        if (needed.every((name) => asked.includes(name))) everyAsked();
    });
    let askedBeforeMain;
    await browser.route('**/main.*.js', async (route) => {
        await Promise.race([untilEveryAsked, sleep(5000, null, { ref: false })]);
        askedBeforeMain = new Set(asked);
        await route.continue();
    });
    const game = await PageGame.open(t, browser, await startServer(t));
    await game.waitUntilRunning();
    assert.deepEqual(needed.filter((name) => !askedBeforeMain.has(name)), []);
    assert.deepEqual(asked.filter(isDownload).toSorted(), needed);
});

test('it starts on a host that gives the WebAssembly another type', async (t) => {
    const game = await openPrepared(t, (browser) =>
        browser.route('**/*.wasm', async (route) => {
            const body = await (await route.fetch()).body();
            await route.fulfill({ body, contentType: 'application/octet-stream' });
        }),
    );
    await game.waitUntilRunning();
});

test('it shows progress, and says so when the download fails', async (t) => {
    let assets;
    const game = await openPrepared(t, (browser) =>
        browser.route('**/assets.*.bin', (route) => (assets = route)),
    );
    await until('progress', () => game.page.$eval('progress', (bar) => bar.value > 0 && bar.value < 1));
    await game.screenshot('page-loading');

    await (await until('the request', () => assets)).fulfill({ status: 404 });
    await game.waitForMessage('failed');
    await game.screenshot('page-failed');
    assert.match(game.takeErrors().join(), /assets\.\w+\.bin: HTTP 404/);
});

test('it says so when there is no WebGL', async (t) => {
    const game = await openPrepared(t, (browser) =>
        browser.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null)),
    );
    await game.waitForMessage('no-graphics');
});

function assertOnlyFailedSaves(errors) {
    for (const error of errors) assert.match(error, /Preferences\.json/);
}

const storageFaults = {
    'is forbidden': () => {
        IDBFactory.prototype.open = () => {
            throw new DOMException('Denied', 'SecurityError');
        };
    },
    'is full': () => {
        window.realCommit = IDBTransaction.prototype.commit;
        IDBTransaction.prototype.commit = IDBTransaction.prototype.abort;
    },
};
for (const [fault, script] of Object.entries(storageFaults)) {
    test(`it plays on with a notice when storage ${fault}`, async (t) => {
        const game = await openPrepared(t, (browser) => browser.addInitScript(script));
        await game.waitUntilRunning();
        await game.waitForMessage('unsaved');
        await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
        await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
        assertOnlyFailedSaves(game.takeErrors());
    });
}

test('the editor takes no range for saved until storage works again', async (t) => {
    const game = await openPrepared(t, (browser) => browser.addInitScript(storageFaults['is full']));
    const push = (button) => game.tap(`Layout_RangeMake/${button}/ClickTarget`);
    await game.waitForMessage('unsaved');
    await game.page.tap('#unsaved button');
    await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
    await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
    await openEditor(game);
    await game.tap(cell('AA'));
    await push('Buttons/Save');
    await game.page.tap('#unsaved button');
    await push('Button_Exit');
    await push('Popup_ExitConfirm/ButtonCancel');

    // The first save finds out that it works.
    await game.page.evaluate(() => void (IDBTransaction.prototype.commit = window.realCommit));
    await saveAndExpect(game, { AA: 'R' });
    await push('Buttons/Save');
    await push('Button_Exit');
    await game.waitFor('Popup_CustomNotice/ButtonOK/ClickTarget');
    assertOnlyFailedSaves(game.takeErrors());
});

test('a page that the browser will not open is offered as a link', async (t) => {
    const game = await PageGame.start(t);
    const address = new URL('/sponsor', game.page.url()).href;
    await game.page.evaluate(async (address) => {
        window.open = () => null;
        (await import(document.querySelector('link[href^="messages."]').href)).openAddress(address);
    }, address);
    await game.screenshot('page-link');

    const [tab] = await Promise.all([game.page.context().waitForEvent('page'), game.page.tap('#blocked a')]);
    await tab.waitForURL(address);
    assert.ok(await game.page.isHidden('#blocked'));
});

test('the whole site is under 2 MB gzipped', (t) => {
    const files = readdirSync(built('web/site')).map((name) => readFileSync(built(`web/site/${name}`)));
    const bytes = files.reduce((sum, file) => sum + gzipSync(file).length, 0);
    t.diagnostic(`${bytes} bytes`);
    assert.ok(bytes < 2_000_000, `${bytes} bytes`);
});
