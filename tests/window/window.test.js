// The desktop program around the game: its window, its data folder and its refusals.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { chmodSync, copyFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';
import { built, temporaryFolder, until } from '../harness/support.js';
import { launch, newUser, newUserWithDisplay, WindowGame } from '../harness/WindowGame.js';

async function assertRefused(program, message) {
    assert.equal(await program.exitCode(), 1);
    assert.match(program.stderr, message);
}

test('it opens at the asked size, draws, and draws again after a resize', async (t) => {
    const game = await WindowGame.start(t, { args: ['--size', '1024x768'] });
    const size = ({ width, height }) => `${width}x${height}`;
    assert.equal(size(await game.waitForPicture()), '1024x768');
    await game.resize(1280, 720);
    assert.equal(size(await game.waitForPicture()), '1280x720');
    await game.screenshot('window');
});

test('data outlives a restart, and a second instance on the folder is refused, even by a link', async (t) => {
    const game = await WindowGame.start(t);
    await game.waitForPreference('BootCount', 1);
    await assertRefused(launch(t, game.env, ['--data-dir', game.dataFolder]), /already running/);
    const link = join(temporaryFolder(t), 'data');
    symlinkSync(game.dataFolder, link);
    await assertRefused(launch(t, game.env, ['--data-dir', link]), /already running/);
    await game.restart();
    await game.waitForPreference('BootCount', 2);
});

test('a click hands an address from the server to the browser, and no shell sees it', async (t) => {
    const url = 'http://127.0.0.1/?a=$(id)&b=`id`;c="\'*';
    const promotion = temporaryFolder(t);
    copyFileSync(built('desktop/assets/Art/Logo.png'), join(promotion, 'new.png'));
    const reply = { Image: 'new.png', comment: '', url, FixId: '1' };
    writeFileSync(join(promotion, 'api.php'), JSON.stringify(reply));

    const game = await WindowGame.start(t, { promotion, args: ['--size', '800x600'] });
    await game.waitForPreference('BootCount', 1);
    await game.restart(); // the first start shows no promotion
    await game.tap('PopupAdTemplate/Contants/Promotion/ClickTarget');
    assert.equal(await until('the address', () => game.openedAddresses()[0]), url);
});

test('it starts on a data folder that cannot be made, and says so', async (t) => {
    const game = await WindowGame.start(t, { args: ['--data-dir', '/dev/null/data'] });
    await game.waitFor('Layout_Title/Popup_SelectLanguage/English_ClickTarget');
    await game.waitFor('Kelvo_SystemLayout/SaveNotice/Reason/FolderReadOnly');
    assert.match(game.takeErrors().join(), /Preferences/);
});

// Run the program with nothing written to a file, as on a full disk, or on a data folder that it may not write
// to, even as root.
const faults = {
    'a full disk': { wrapper: ['sh', '-c', 'trap "" XFSZ; ulimit -S -f 0; exec "$@"', 'full-disk'], reason: 'DiskFull' },
    'a locked folder': {
        wrapper: [
            'sh',
            '-c',
            'mkdir -p "$HOME/.local/share/dexhall" && chmod 500 "$HOME/.local/share/dexhall" && ' +
                'if [ "$(id -u)" = 0 ]; then exec setpriv --bounding-set=-dac_override "$@"; else exec "$@"; fi',
            'locked-folder',
        ],
        reason: 'FolderReadOnly',
    },
};
for (const [fault, { wrapper, reason }] of Object.entries(faults)) {
    test(`the window tells of ${fault} until a save works again`, async (t) => {
        const game = await WindowGame.start(t, { wrapper });
        const english = 'Layout_Title/Popup_SelectLanguage/English_ClickTarget';
        await game.waitFor(`Kelvo_SystemLayout/SaveNotice/Reason/${reason}`);
        await game.waitFor(english);
        await game.screenshot(`window-unsaved-${reason}`);

        const run = promisify(execFile);
        await run('prlimit', [`--pid=${game.program.child.pid}`, '--fsize=unlimited']);
        chmodSync(game.dataFolder, 0o700);
        // The start's count, which failed, is saved again without anything else being saved.
        await game.waitForPreference('BootCount', 1);
        await game.tap(english);
        await game.waitUntilGone('Kelvo_SystemLayout/SaveNotice');
        await game.waitUntilGone('Kelvo_SystemLayout/SaveMark');
        await game.waitForPreference('LocalizeSetting', 'English');
        for (const error of game.takeErrors()) assert.match(error, /保存できません/);
    });
}

test('it says so when there is no display, or no OpenGL', async (t) => {
    await assertRefused(launch(t, newUser(t)), /no display/);
    const noDriver = { LIBGL_DRIVERS_PATH: '/dev/null', __EGL_VENDOR_LIBRARY_FILENAMES: '/dev/null' };
    await assertRefused(launch(t, { ...(await newUserWithDisplay(t)), ...noDriver }), /no OpenGL/);
});

test('the command line is checked before a display is needed', async (t) => {
    const user = newUser(t);
    assert.match(await launch(t, user, ['--version']).readLine(), /^Dexhall \d+\.\d+\.\d+$/);
    await assertRefused(launch(t, user, ['--size', '1280']), /--size/);
    await assertRefused(launch(t, user, ['--sponsor', 'file:///etc/passwd']), /--sponsor.*http/);
    await assertRefused(launch(t, { ...user, DEXHALL_LOG_SERVER: 'ftp://127.0.0.1' }), /--log-server.*http/);
});
