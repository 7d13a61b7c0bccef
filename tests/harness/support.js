// What every end-to-end test needs: paths, waiting, and folders and processes that end with the test `t`.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const patienceMs = 60_000;
const pollMs = 30;
const cleanUps = new WeakMap();

export const built = (path) => fileURLToPath(new URL(`../../build/${path}`, import.meta.url));

// Asks `probe` until it gives something, and gives that.
export async function until(what, probe) {
    for (const deadline = Date.now() + patienceMs; Date.now() < deadline; await sleep(pollMs)) {
        const value = await probe();
        if (value) return value;
    }
    throw new Error(`Gave up waiting for ${what}`);
}

// Runs `step` after the test: the last one first, and each even if another throws.
export function atEnd(t, step) {
    if (!cleanUps.has(t)) t.after(() => cleanUps.get(t)());
    const earlier = cleanUps.get(t);
    cleanUps.set(t, () => Promise.resolve().then(step).finally(earlier));
}

export function temporaryFolder(t) {
    const folder = mkdtempSync(join(tmpdir(), 'dexhall-'));
    atEnd(t, () => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

export class Program {
    stderr = '';

    constructor(t, command, args, env = process.env) {
        // Away from the checkout, so that nothing is found by luck.
        this.child = spawn(command, args, { env, cwd: tmpdir() });
        this.child.stderr.setEncoding('utf8').on('data', (text) => (this.stderr += text));
        this.child.stdin.on('error', () => {}); // readLine reports a program that has gone
        this.lines = createInterface(this.child.stdout)[Symbol.asyncIterator]();
        this.closed = once(this.child, 'close');
        atEnd(t, () => this.stop());
    }

    async readLine() {
        const { value, done } = await this.#inTime(this.lines.next());
        if (done)
            throw new Error(`${this.child.spawnfile} ended with ${await this.exitCode()}: ${this.stderr}`);
        return value;
    }

    // Waits for the end. A signal's name stands in for the code.
    async exitCode() {
        const [code, signal] = await this.#inTime(this.closed);
        return code ?? signal;
    }

    stop() {
        this.child.kill();
        return this.exitCode();
    }

    // A program that hangs is killed, which fails its test instead of stalling the run.
    #inTime(promise) {
        const timer = setTimeout(() => this.child.kill('SIGKILL'), patienceMs);
        return promise.finally(() => clearTimeout(timer));
    }
}

// Starts the local server on a free port and gives its origin.
export function startServer(t, { site = built('web/site'), promotion } = {}) {
    const args = ['--port', '0', '--site', site, ...(promotion ? ['--promotion', promotion] : [])];
    return new Program(t, built('desktop/server'), args).readLine();
}
