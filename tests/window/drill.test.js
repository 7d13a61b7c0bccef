// The drills on the desktop: with the mouse in the window, and under autoplay.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { playFirstDrill } from '../harness/firstDrill.js';
import { built, Program, temporaryFolder } from '../harness/support.js';
import { WindowGame } from '../harness/WindowGame.js';

const autoplay = (t, line, folder) =>
    new Program(t, built('desktop/autoplay'), [...line.split(' '), '--data-dir', folder]).exitCode();

test('clicks lead from the first start to a result, and its statistics outlive a restart', async (t) => {
    await playFirstDrill(await WindowGame.start(t), { edition: 'window', promotes: false });
});

test('autoplay leaves its answers in the log, the same for the same seed', async (t) => {
    const play = async (seed) => {
        const folder = temporaryFolder(t);
        const line = `threebet --seats 3 --position 2 --opener 3 --count 20 --seed ${seed}`;
        assert.equal(await autoplay(t, line, folder), 0);
        return readFileSync(join(folder, 'SessionLog_PreFlop3BetTraining_AI.txt'), 'utf8');
    };
    const log = await play(7);
    assert.equal(log.match(/"3:\w\w:\w\w:[01]:2:3:/g).length, 20);
    assert.equal(await play(7), log);
    assert.notEqual(await play(8), log);
});

test('autoplay fails when the game stalls or logs an error', async (t) => {
    assert.equal(await autoplay(t, 'opening --position 5', temporaryFolder(t)), 1);
    assert.equal(await autoplay(t, 'opening --count 1', '/dev/null/data'), 1);
});
