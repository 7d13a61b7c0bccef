// The opening drill by touch, at a phone's size.

import { test } from 'node:test';
import { playFirstDrill } from '../harness/firstDrill.js';
import { PageGame } from '../harness/PageGame.js';

test('taps lead from the first start to a result, and its statistics outlive a reload', async (t) => {
    await playFirstDrill(await PageGame.start(t), { edition: 'page', promotes: true });
});
