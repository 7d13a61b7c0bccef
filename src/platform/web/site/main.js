// Starts the game: downloads it, restores its saved data, and joins it to the canvas.

import { download } from './download.js';
import { runFrames } from './frames.js';
import {
    listenToSaveOutcomes,
    openAddress,
    showCover,
    showFailure,
    showProgress,
    showUnsaved,
    tellSaveOutcome,
} from './messages.js';
import { watchPointer } from './pointer.js';
import { loadSavedData, mirrorFolder } from './saved-data.js';

// Where WebHost.cpp looks for them.
const assetFolder = '/assets';
const dataFolder = '/data';

const canvas = document.getElementById('game');

// Each folder is made once: making one that is there already throws, which a slow phone feels at start-up.
function fillFolder(fs, folder, files) {
    const made = new Set([folder]);
    fs.mkdir(folder);
    for (const [name, bytes] of files) {
        const path = `${folder}/${name}`;
        const parent = path.slice(0, path.lastIndexOf('/'));
        if (!made.has(parent)) fs.mkdirTree(parent);
        made.add(parent);
        fs.writeFile(path, bytes, { canOwn: true });
    }
}

// Where the browser keeps no data the game is played all the same, and null stands for the data.
async function awaitSavedData() {
    const saved = await loadSavedData(() => showCover('elsewhere')).catch(showUnsaved);
    showCover('loading');
    return saved ?? null;
}

// The centre of the control at a scene path, in the page's coordinates; null when it cannot be tapped.
function locate(game, path) {
    const point = game.ccall('HostLocate', 'number', ['string'], [path]) / Float32Array.BYTES_PER_ELEMENT;
    const scale = canvas.getBoundingClientRect().width / canvas.width;
    return point ? { x: game.HEAPF32[point] * scale, y: game.HEAPF32[point + 1] * scale } : null;
}

async function play() {
    // The host may edit them at any time, so the browser asks for them anew: the game starts meanwhile, and
    // takes them before its first frame.
    const settings = import('./settings.js');
    settings.catch(() => {}); // it is awaited below
    const [{ game, assets }, saved] = await Promise.all([
        download(showProgress, { openAddress, dataChanged: () => false }),
        awaitSavedData(),
    ]);
    fillFolder(game.FS, assetFolder, assets);
    fillFolder(game.FS, dataFolder, saved?.files ?? []);
    if (saved) {
        const onSaved = (change) => tellSaveOutcome('kept', change);
        game.dataChanged = mirrorFolder(game.FS, dataFolder, saved, onSaved, showUnsaved);
    }

    game.callMain([]);
    if (!game._HostHasGraphics()) return showCover('no-graphics');
    if (!game._HostIsRunning()) throw new Error('The game could not start; the console says why.');
    for (const [name, value] of Object.entries((await settings).default))
        game.ccall('HostSetting', null, ['string', 'string'], [name, String(value)]);
    listenToSaveOutcomes((outcome, change) =>
        game.ccall('HostSaveOutcome', null, ['string', 'number'], [outcome, change]),
    );

    watchPointer(canvas, game._HostPointer);
    showCover(null);
    // For the end-to-end tests.
    window.dexhall = { locate: (path) => locate(game, path) };
    await runFrames(
        game,
        canvas,
        () => showCover('graphics-lost'),
        () => showCover(null),
    );
}

play().catch(showFailure);
