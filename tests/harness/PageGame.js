// The browser edition in Chromium, by default on a phone held sideways.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';
import { Game } from './Game.js';
import { atEnd, startServer, until } from './support.js';

export const phone = {
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
};

function findChromium() {
    const candidates = process.env.PATH.split(delimiter).map((folder) => join(folder, 'chromium'));
    return (
        process.env.CHROMIUM ??
        candidates.find((path) => existsSync(path)) ??
        assert.fail('No chromium on PATH')
    );
}

// The browser reaches nothing but loopback.
const launchOptions = () => ({
    executablePath: findChromium(),
    args: ['--enable-unsafe-swiftshader', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
});

// A browser with an empty profile.
export async function openBrowser(t, device = phone) {
    const browser = await chromium.launch(launchOptions());
    atEnd(t, () => browser.close());
    return browser.newContext(device);
}

// A browser that keeps its profile, with its cache, in `folder` until the next launch.
export function openProfile(folder, device = phone) {
    return chromium.launchPersistentContext(folder, { ...launchOptions(), ...device });
}

export class PageGame extends Game {
    #errors = [];

    // Starts a server and a browser, and waits until the game runs. The options go to startServer.
    static async start(t, { device, ...serverOptions } = {}) {
        const game = await PageGame.open(
            t,
            await openBrowser(t, device),
            await startServer(t, serverOptions),
        );
        await game.waitUntilRunning();
        return game;
    }

    // Opens `url` in a new tab, whatever comes of it.
    static async open(t, browser, url) {
        const game = new PageGame();
        game.page = await browser.newPage();
        game.devTools = await browser.newCDPSession(game.page);
        game.page.on('pageerror', (error) => game.#errors.push(String(error)));
        game.page.on('console', (message) => message.type() === 'error' && game.#errors.push(message.text()));
        atEnd(t, () => assert.deepEqual(game.takeErrors(), []));
        await game.page.goto(url);
        return game;
    }

    waitUntilRunning() {
        return until('the game to run', async () => {
            assert.ok(await this.page.isHidden('#failed'), `The page gave up: ${this.#errors}`);
            return this.page.isHidden('#cover');
        });
    }

    // Waits for one of the page's own messages, by its id in index.html.
    waitForMessage(id) {
        return until(`the message "${id}"`, () => this.page.isVisible(`#${id}`));
    }

    async restart() {
        await this.page.reload();
        await this.waitUntilRunning();
    }

    takeErrors() {
        return this.#errors.splice(0);
    }

    locate(path) {
        return this.page.evaluate((path) => window.dexhall?.locate(path), path);
    }

    press(point) {
        return this.#touch('touchStart', [point]);
    }

    moveTo(point) {
        return this.#touch('touchMove', [point]);
    }

    release() {
        return this.#touch('touchEnd', []);
    }

    cancelTouch() {
        return this.#touch('touchCancel', []);
    }

    // Reads what IndexedDB holds, which is what a reload would find: a record that holds no bytes is no file.
    readFile(name) {
        return this.page.evaluate(async (name) => {
            const resultOf = (request) =>
                new Promise((resolve) => (request.onsuccess = () => resolve(request.result)));
            const database = await resultOf(indexedDB.open('dexhall'));
            const bytes = await resultOf(database.transaction('files').objectStore('files').get(name));
            database.close();
            return bytes instanceof Uint8Array ? new TextDecoder().decode(bytes) : null;
        }, name);
    }

    capture() {
        return this.page.screenshot();
    }

    #touch(type, touchPoints) {
        return this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
}
