// The running game as a player meets it, the same in both editions. Controls are named by scene path, as
// "Layout_Title/Top/ButtonHistory/ClickTarget".
//
// An edition supplies locate(path), press(point), moveTo(point), release(), readFile(name), capture() and
// restart(). A test fails when the game logs an error that the test has not taken with takeErrors().

import { mkdirSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';
import { built, until } from './support.js';

const preferenceFile = 'Preferences.json';
// A blank surface has one colour; a gradient with smoothed text has far more than this.
const coloursOfAPicture = 100;

export class Game {
    // Waits until the control can be tapped, and gives its centre.
    waitFor(path) {
        return until(path, () => this.locate(path));
    }

    waitUntilGone(path) {
        return until(`${path} to go`, async () => !(await this.locate(path)));
    }

    tap(target) {
        return this.swipe(target);
    }

    // Presses on the first target, moves through the rest and lets go. A target is a path or an {x, y}.
    async swipe(...targets) {
        const points = [];
        for (const target of targets)
            points.push(typeof target === 'string' ? await this.waitFor(target) : target);
        await this.press(points[0]);
        for (const point of points.slice(1)) await this.moveTo(point);
        await this.release();
    }

    // From the first start's title, with its two popups, to a ring game of queens under the gun.
    async startRingGame() {
        for (const control of [
            'Popup_SelectLanguage/ButtonClose/ClickTarget',
            'Popup_Promotion/ButtonClose/ClickTarget',
            'Top/ButtonTraining/ClickTarget',
            'PositionSelect/UTG/ClickTarget',
            'HandSelect/Button_Q',
            'HandSelect/Button_Q',
            'Confirm/ConfirmImageButtonStart',
        ]) {
            await this.tap(`Layout_Title/${control}`);
        }
    }

    // Waits until a file of the data folder is stored and `isReady` accepts its text, and gives that.
    waitForFile(name, isReady = () => true) {
        return until(`the saved file ${name}`, async () => {
            const text = await this.readFile(name);
            return text !== null && isReady(text) && text;
        });
    }

    waitForPreference(key, value) {
        return this.waitForFile(preferenceFile, (text) => JSON.parse(text)[key] === value);
    }

    // Waits until the game shows more than a blank surface, and gives {width, height, data}.
    waitForPicture() {
        return until('a picture', async () => {
            const picture = PNG.sync.read(await this.capture());
            const colours = new Set();
            for (let at = 0; at < picture.data.length; at += 4) colours.add(picture.data.readUInt32LE(at));
            return colours.size > coloursOfAPicture && picture;
        });
    }

    // Leaves build/screenshots/<name>.png to be looked at.
    async screenshot(name) {
        mkdirSync(built('screenshots'), { recursive: true });
        writeFileSync(built(`screenshots/${name}.png`), await this.capture());
    }
}
