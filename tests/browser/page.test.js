// The page around the game: start-up, saved data, and what goes wrong in browsers.

import assert from 'node:assert/strict';
import { cpSync, readdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import { openBrowser, PageGame, phone } from '../harness/PageGame.js';
import { cell, openEditor, saveAndExpect } from '../harness/rangeEditor.js';
import { built, startServer, temporaryFolder, until } from '../harness/support.js';

const canvasSize = (game) => game.page.$eval('#game', (canvas) => `${canvas.width}x${canvas.height}`);

// Opens the site in a browser that `prepare(browser, origin)` has tampered with.
async function openPrepared(t, prepare) {
    const browser = await openBrowser(t);
    const origin = await startServer(t);
    await prepare(browser, origin);
    return PageGame.open(t, browser, origin);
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
const saveNotice = 'Kelvo_SystemLayout/SaveNotice';
const saveMark = 'Kelvo_SystemLayout/SaveMark';
const browserRefuses = `${saveNotice}/Reason/BrowserRefuses`;

for (const [fault, script] of Object.entries(storageFaults)) {
    test(`it plays on with the game's notice when storage ${fault}`, async (t) => {
        const game = await openPrepared(t, (browser) => browser.addInitScript(script));
        await game.waitUntilRunning();
        await game.waitFor(browserRefuses);
        await game.tap(`${saveNotice}/Close`);
        await game.waitUntilGone(saveNotice);
        await game.tap(saveMark);
        await game.waitFor(browserRefuses);
        await game.tap(`${saveNotice}/Close`);
        await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
        await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
        assertOnlyFailedSaves(game.takeErrors());
    });
}

// Every copy to IndexedDB fails, as once the browser's room for the page is used up.
function runOutOfRoom(game) {
    return game.page.evaluate(() => {
        window.realCommit = IDBTransaction.prototype.commit;
        IDBTransaction.prototype.commit = IDBTransaction.prototype.abort;
        window.realError = Object.getOwnPropertyDescriptor(IDBTransaction.prototype, 'error');
        Object.defineProperty(IDBTransaction.prototype, 'error', {
            configurable: true,
            get: () => new DOMException('No room', 'QuotaExceededError'),
        });
    });
}

function giveRoomBack(game) {
    return game.page.evaluate(() => {
        IDBTransaction.prototype.commit = window.realCommit;
        Object.defineProperty(IDBTransaction.prototype, 'error', window.realError);
    });
}

test('what the browser could not keep is copied again by itself once there is room', async (t) => {
    const game = await PageGame.start(t);
    // The first start asks for the language, and meanwhile takes Japanese.
    await game.waitForPreference('LocalizeSetting', 'Japanese');
    await runOutOfRoom(game);
    await game.tap('Layout_Title/Popup_SelectLanguage/English_ClickTarget');
    await game.waitFor(`${saveNotice}/Reason/BrowserFull`);
    assert.equal(JSON.parse(await game.readFile('Preferences.json')).LocalizeSetting, 'Japanese');

    // Nothing is touched from here on.
    await giveRoomBack(game);
    await game.waitForPreference('LocalizeSetting', 'English');
    await game.waitUntilGone(saveNotice);
    await game.waitUntilGone(saveMark);
    assert.deepEqual(game.takeErrors(), []);
});

// A ring-game hand is played to its end within a few calls.
const callsForAHand = 10;

test('a page that keeps no data lists the sessions and hands of its own run', { timeout: 120_000 }, async (t) => {
    const game = await openPrepared(t, (browser) => browser.addInitScript(storageFaults['is forbidden']));
    await game.waitUntilRunning();
    await game.tap(`${saveNotice}/Close`);
    await game.startRingGame();
    let calls = 0;
    await until(`${callsForAHand} calls`, async () => {
        const button = await game.locate('Layout_Game/UI/Right/Bet/ButtonCenter/ClickTarget');
        if (button) await game.tap(button);
        return (calls += Boolean(button)) >= callsForAHand;
    });
    await game.tap('Layout_Game/UI/Right/Button_Exit');
    await game.tap('Layout_Title/Top/ButtonHistory/ClickTarget');
    await game.waitFor('Layout_HandHistory/Scroll/Parent/Row1/ClickTarget');
    await game.waitFor(saveMark);
    await game.screenshot('page-history-unsaved');
    assertOnlyFailedSaves(game.takeErrors());
});

test('the editor calls a range saved only once the browser has kept it', async (t) => {
    const game = await PageGame.start(t);
    const push = (button) => game.tap(`Layout_RangeMake/${button}/ClickTarget`);
    await game.tap('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
    await game.tap('Layout_Title/Popup_Promotion/ButtonClose/ClickTarget');
    await openEditor(game);
    await game.tap(cell('AA'));

    // The browser's room runs out after the saves before have worked.
    await runOutOfRoom(game);
    await push('Buttons/Save');
    await game.waitFor(`${saveNotice}/Reason/BrowserFull`);
    await game.screenshot('page-editor-full');
    await push('Button_Exit');
    await push('Popup_ExitConfirm/ButtonCancel');

    // Room comes back, and the first save that works is called saved.
    await giveRoomBack(game);
    await saveAndExpect(game, { AA: 'R' });
    await game.waitUntilGone(saveNotice);
    await game.waitUntilGone(saveMark);
    await push('Button_Exit');
    await game.waitFor('Popup_CustomNotice/ButtonOK/ClickTarget');
    await game.restart();
    await game.waitForPreference('OriginalRange_1_Open_1', JSON.stringify({ baseAction: { AA: 'R' }, raisePercent: {} }));
    assert.deepEqual(game.takeErrors(), []);
});

test('held upright, the notice lies above the game, and its mark below the hint to turn', async (t) => {
    const upright = { ...phone, viewport: { width: 390, height: 844 } };
    const browser = await openBrowser(t, upright);
    await browser.addInitScript(storageFaults['is full']);
    const game = await PageGame.open(t, browser, await startServer(t));
    const gameTop = (upright.viewport.height - (upright.viewport.width * 9) / 16) / 2;
    for (const part of ['Headline', 'Reason/BrowserRefuses', 'Close'])
        assert.ok((await game.waitFor(`${saveNotice}/${part}`)).y < gameTop, part);
    await game.screenshot('page-unsaved-upright');

    await game.tap(`${saveNotice}/Close`);
    const mark = await game.waitFor(saveMark);
    const hint = await game.page.locator('#turn').boundingBox();
    assert.ok(mark.y > hint.y + hint.height);
    await game.screenshot('page-unsaved-upright-folded');
    assertOnlyFailedSaves(game.takeErrors());
});

// Puts `records` into the page's database before the page opens, and notes the console's warnings.
// Each record is the source of an expression that gives its [name, value].
async function openWithRecords(t, records) {
    const warnings = [];
    const game = await openPrepared(t, async (browser, origin) => {
        browser.on('console', (message) => message.type() === 'warning' && warnings.push(message.text()));
        await browser.addInitScript(`window.plantedRecords = () => [${records}];`);
        await browser.addInitScript(recordTools);
        // A blank page of the site's origin, which shares its IndexedDB.
        const blank = `${origin}/blank`;
        await browser.route(blank, (route) => route.fulfill({ contentType: 'text/html', body: '' }));
        const planter = await browser.newPage();
        await planter.goto(blank);
        await planter.evaluate(() => window.plantRecords());
        await planter.close();
    });
    return { game, warnings };
}

// What a test needs to plant records and to read them back, as plain values that can be compared.
function recordTools() {
    const resultOf = (request) =>
        new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    const describe = async (value) => {
        if (value instanceof Blob) return { Blob: await value.text() };
        if (value instanceof ArrayBuffer) return { ArrayBuffer: [...new Uint8Array(value)] };
        if (ArrayBuffer.isView(value)) {
            const bytes = new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
            return { [value.constructor.name]: [...bytes] };
        }
        return { value };
    };
    const describeAll = (records) =>
        Promise.all(records.map(async ([name, value]) => [name, await describe(value)]));

    window.plantRecords = async () => {
        const request = indexedDB.open('dexhall', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        const database = await resultOf(request);
        const transaction = database.transaction('files', 'readwrite');
        const store = transaction.objectStore('files');
        for (const [name, value] of window.plantedRecords()) store.put(value, name);
        await new Promise((resolve) => (transaction.oncomplete = resolve));
        database.close();
    };
    window.plantedDescriptions = () => describeAll(window.plantedRecords());
    window.storedDescriptions = async () => {
        const database = await resultOf(indexedDB.open('dexhall'));
        const store = database.transaction('files').objectStore('files');
        const [names, values] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
        database.close();
        return describeAll(names.map((name, index) => [name, values[index]]));
    };
}

// The source of a record with text for its bytes.
const fileRecord = (name, text) =>
    `[${JSON.stringify(name)}, new TextEncoder().encode(${JSON.stringify(text)})]`;

test('records that are no files are named and left alone, and the game starts with the rest', async (t) => {
    const bad = [
        `['Number.json', 7]`,
        `['Null.json', null]`,
        `['Object.json', { BootCount: 1 }]`,
        `['Blob.json', new Blob(['{}'])]`,
        `['ArrayBuffer.json', new TextEncoder().encode('{}').buffer]`,
        `['Int8Array.json', new Int8Array([123, 125])]`,
        `['Clamped.json', new Uint8ClampedArray([123, 125])]`,
        ...['../../evil.txt', '', '.hidden', 'back\\slash', 'nul\0', 'x/y', 2024.5].map((name) =>
            fileRecord(name, 'misplaced'),
        ),
    ];
    const sound = [fileRecord('Preferences.json', '{"BootCount":41}'), fileRecord('x', 'beside x/y')];
    const { game, warnings } = await openWithRecords(t, [...bad, ...sound]);
    await game.waitUntilRunning();
    await game.waitForPreference('BootCount', 42);

    const planted = await game.page.evaluate(() => window.plantedDescriptions());
    const stored = new Map(await game.page.evaluate(() => window.storedDescriptions()));
    for (const [name, description] of planted.filter(([name]) => name !== 'Preferences.json')) {
        assert.deepEqual(stored.get(name), description, `the record ${JSON.stringify(name)}`);
    }
    for (const [name] of planted.slice(0, bad.length)) {
        assert.ok(
            warnings.some((warning) => warning.includes(JSON.stringify(name))),
            `a warning names ${JSON.stringify(name)}: ${warnings.join('\n')}`,
        );
    }
    assert.ok(!warnings.some((warning) => /"(Preferences\.json|x)"/.test(warning)), warnings.join('\n'));
});

test('a record that holds no bytes is moved aside when the game saves a file of its name', async (t) => {
    const { game, warnings } = await openWithRecords(t, [`['Preferences.json', { BootCount: 41 }]`]);
    await game.waitUntilRunning();
    await game.waitForPreference('BootCount', 1);
    assert.match(warnings.join('\n'), /"Preferences\.json"/);
    const stored = new Map(await game.page.evaluate(() => window.storedDescriptions()));
    assert.deepEqual(stored.get('Preferences.json.damaged1'), { value: { BootCount: 41 } });
});

// The reader of a drill's log throws at a line that it cannot read: the program's own exceptions must be caught
// in the page as they are on the desktop.
test('a drill log with a line that cannot be read is copied aside, and the game starts', async (t) => {
    const name = 'SessionLog_PreFlopTraining_AI.txt';
    const text = '{"1":["no answer"]}';
    const { game, warnings } = await openWithRecords(t, [fileRecord(name, text)]);
    await game.waitUntilRunning();
    await game.waitFor('Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget');
    const copy = await until('the copy of the log', async () => {
        const stored = new Map(await game.page.evaluate(() => window.storedDescriptions()));
        return stored.get(`${name}.damaged1`);
    });
    assert.deepEqual(copy, { Uint8Array: [...new TextEncoder().encode(text)] });
    assert.match(warnings.join('\n'), new RegExp(name.replaceAll('.', '\\.')));
});

// An IndexedDB whose first open answers only when the page calls window.answerOpen().
function holdFirstOpen() {
    const open = IDBFactory.prototype.open;
    let held = null;
    IDBFactory.prototype.open = function (...args) {
        if (held) return open.apply(this, args);
        const request = open.apply(this, args);
        const events = [];
        held = {
            get result() {
                return request.result;
            },
            get error() {
                return request.error;
            },
        };
        for (const type of ['success', 'error', 'upgradeneeded', 'blocked']) {
            request[`on${type}`] = (event) => events.push(() => held[`on${type}`]?.(event));
        }
        window.answerOpen = () => events.splice(0).forEach((fire) => fire());
        return held;
    };
}

const unsavedStorage = {
    'does not answer at first': {
        script: holdFirstOpen,
        afterwards: (game) => game.page.evaluate(() => window.answerOpen()),
    },
    'cannot be read': {
        script: () => {
            IDBObjectStore.prototype.getAll = () => {
                throw new DOMException('Unreadable', 'UnknownError');
            };
        },
        afterwards: () => {},
    },
};
for (const [fault, { script, afterwards }] of Object.entries(unsavedStorage)) {
    test(`a page whose storage ${fault} soon plays unsaved, and holds no database`, async (t) => {
        const game = await openPrepared(t, (browser) => browser.addInitScript(script));
        await until('the notice', async () => {
            assert.ok(await game.page.isHidden('#elsewhere'), 'It says that another tab has the game.');
            return game.locate(browserRefuses);
        });
        assert.ok(await game.page.evaluate(() => performance.now()) < 20_000, 'within a few seconds');
        await game.waitUntilRunning();
        await afterwards(game);

        // A new version waits for every connection to close.
        const isBlocked = await game.page.evaluate(
            () =>
                new Promise((resolve, reject) => {
                    const request = indexedDB.open('dexhall', 1000);
                    request.onblocked = () => resolve(true);
                    request.onsuccess = () => {
                        request.result.close();
                        resolve(false);
                    };
                    request.onerror = () => reject(request.error);
                }),
        );
        assert.equal(isBlocked, false);
        assertOnlyFailedSaves(game.takeErrors());
    });
}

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
