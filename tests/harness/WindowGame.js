// The desktop edition in a real window, on an X server of its own.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { promisify } from 'node:util';
import { Game } from './Game.js';
import { atEnd, built, Program, startServer, temporaryFolder } from './support.js';

const run = promisify(execFile);

// The environment of a user who has no display and has never played. Its xdg-open only takes notes.
export function newUser(t) {
    const home = temporaryFolder(t);
    writeFileSync(join(home, 'xdg-open'), '#!/bin/sh\nprintf "%s\\n" "$1" >> "$HOME/opened"\n', {
        mode: 0o755,
    });
    return { HOME: home, PATH: home + delimiter + process.env.PATH, SDL_AUDIODRIVER: 'dummy' };
}

export async function newUserWithDisplay(t) {
    const server = new Program(t, 'Xvfb', ['-displayfd', '1', '-noreset', '-screen', '0', '2560x1440x24']);
    return { ...newUser(t), DISPLAY: `:${await server.readLine()}` };
}

// A wrapper is a command that runs the program, given as its last arguments.
export const launch = (t, env, args = [], wrapper = []) => {
    const [command, ...rest] = [...wrapper, built('desktop/dexhall'), ...args];
    return new Program(t, command, rest, env);
};

const textOf = (path) => (existsSync(path) ? readFileSync(path, 'utf8') : null);

export class WindowGame extends Game {
    #launch;

    // Starts a server, a display and the game with `args`, run by `wrapper` if that is given. The other
    // options go to startServer.
    static async start(t, { args = [], wrapper = [], ...serverOptions } = {}) {
        const game = new WindowGame();
        game.env = { ...(await newUserWithDisplay(t)), DEXHALL_SERVER: await startServer(t, serverOptions) };
        game.dataFolder = join(game.env.HOME, '.local/share/dexhall');
        game.#launch = () => {
            const program = launch(t, game.env, ['--locate', ...args], wrapper);
            atEnd(t, () => WindowGame.#quit(program));
            return program;
        };
        await game.#open();
        return game;
    }

    static async #quit(program) {
        assert.equal(await program.stop(), 0, program.stderr);
        assert.doesNotMatch(program.stderr, /^\[error\]/m);
    }

    async #open() {
        this.program = this.#launch();
        await this.locate(''); // answered after the first frame
        this.window = String(await this.#run('xdotool', 'search', '--name', '^Dexhall$')).trim();
        await this.#run('xdotool', 'windowfocus', this.window);
    }

    async restart() {
        await WindowGame.#quit(this.program);
        await this.#open();
    }

    takeErrors() {
        const errorLine = /^\[error\].*/gm;
        const errors = this.program.stderr.match(errorLine) ?? [];
        this.program.stderr = this.program.stderr.replace(errorLine, '');
        return errors;
    }

    async locate(path) {
        this.program.child.stdin.write(`${path}\n`);
        const answer = await this.program.readLine();
        const [x, y] = answer.split(' ').map(Number);
        return answer === 'none' ? null : { x, y };
    }

    async press(point) {
        await this.moveTo(point);
        await this.#run('xdotool', 'mousedown', 1);
    }

    moveTo({ x, y }) {
        return this.#run('xdotool', 'mousemove', '--window', this.window, '--', Math.round(x), Math.round(y));
    }

    release() {
        return this.#run('xdotool', 'mouseup', 1);
    }

    resize(width, height) {
        return this.#run('xdotool', 'windowsize', '--sync', this.window, width, height);
    }

    readFile(name) {
        return textOf(join(this.dataFolder, name));
    }

    // The addresses that the game has handed to the system's browser, oldest first.
    openedAddresses() {
        return textOf(join(this.env.HOME, 'opened'))?.trim().split('\n') ?? [];
    }

    capture() {
        return this.#run('import', '-silent', '-window', this.window, 'png24:-');
    }

    async #run(command, ...args) {
        const options = { env: this.env, encoding: 'buffer', maxBuffer: Infinity };
        return (await run(command, args.map(String), options)).stdout;
    }
}
