// Measures the browser edition over a slow phone's link: the time from navigation to a title that can be
// tapped, and the bytes sent, on a first visit and on a second one that finds the browser's cache, and the
// time that a plain page takes to download the same bytes. Each figure is the median of several runs.
//
// Usage: node tools/site/measure.js [--runs N] [--site FOLDER] [--server PROGRAM]
//
// The site is served by the local server (or by PROGRAM, which takes the same --port 0 --site FOLDER) from a
// copy beside the plain page. It needs the packages of tests/ (npm ci there) and Chromium on PATH.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { parseArgs } from 'node:util';
import { openProfile } from '../../tests/harness/PageGame.js';
import { built } from '../../tests/harness/support.js';

// A phone four times slower than this computer, on a link like fast 3G.
const cpuSlowdown = 4;
const link = { offline: false, latency: 562, downloadThroughput: 180_000, uploadThroughput: 180_000 };
const patienceMs = 180_000;
// Whichever comes first on the title: the language prompt of a first start, the promotion, or the hub.
const titleControls = [
    'Layout_Title/Popup_SelectLanguage/ButtonClose/ClickTarget',
    'Layout_Title/Popup_Promotion/ButtonClose/ClickTarget',
    'Layout_Title/Top/ButtonTraining/ClickTarget',
];
const plainPage = 'plain-page.html';

// Runs in the page from its start: notes when the first of the controls can be tapped.
function watchTitle(controls) {
    const timer = setInterval(() => {
        if (!controls.some((path) => window.dexhall?.locate(path))) return;
        window.readyAt = performance.now();
        clearInterval(timer);
    }, 10);
}

// A page that fetches `urls` at once and notes when it has them all.
function plainPageFetching(urls) {
    const fetches = `${JSON.stringify(urls)}.map((url) => fetch(url).then((reply) => reply.blob()))`;
    const script = `Promise.all(${fetches}).then(() => (window.readyAt = performance.now()));`;
    const lines = ['<!DOCTYPE html>', '<link rel="icon" href="data:,">', '<title>Plain</title>'];
    return [...lines, `<script>${script}</script>`, ''].join('\n');
}

async function startServer(program, site) {
    const args = ['--port', '0', '--site', site];
    const server = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    const failure = once(server, 'error').then(([error]) => Promise.reject(error));
    const firstLine = createInterface(server.stdout)[Symbol.asyncIterator]().next();
    const { value: origin } = await Promise.race([firstLine, failure]);
    if (!origin) throw new Error(`${program} gave no address`);
    return { origin, stop: () => server.kill() };
}

// Opens `url` in a browser with the profile in `folder`, and gives the milliseconds until the page noted
// readyAt, the bytes that came over the link by then, and the addresses that it fetched.
async function visit(folder, url) {
    const context = await openProfile(folder);
    try {
        const page = context.pages()[0] ?? (await context.newPage());
        const devTools = await context.newCDPSession(page);
        const fetched = new Map();
        let bytes = 0;
        devTools.on('Network.responseReceived', (event) => fetched.set(event.requestId, event.response));
        devTools.on('Network.loadingFinished', ({ encodedDataLength }) => (bytes += encodedDataLength));
        await devTools.send('Network.enable');
        await devTools.send('Network.emulateNetworkConditions', link);
        await devTools.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
        await page.addInitScript(watchTitle, titleControls);
        await page.goto(url);
        const handle = await page.waitForFunction(() => window.readyAt, null, { timeout: patienceMs });
        const responses = [...fetched.values()];
        return {
            ms: await handle.jsonValue(),
            bytes,
            urls: responses.filter(({ status }) => status === 200).map((response) => response.url),
            requests: responses.length,
            fromCache: responses.filter((response) => response.fromDiskCache).length,
        };
    } finally {
        await context.close();
    }
}

const median = (values) => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
    const { values } = parseArgs({
        options: {
            runs: { type: 'string', default: '3' },
            site: { type: 'string', default: built('web/site') },
            server: { type: 'string', default: built('desktop/server') },
        },
    });
    const folder = mkdtempSync(join(tmpdir(), 'dexhall-measure-'));
    const site = join(folder, 'site');
    const runs = { first: [], second: [], plain: [] };
    let server;
    try {
        cpSync(values.site, site, { recursive: true });
        server = await startServer(values.server, site);
        for (let run = 0; run < Number(values.runs); ++run) {
            const profile = join(folder, `profile${run}`);
            const first = await visit(profile, `${server.origin}/`);
            const second = await visit(profile, `${server.origin}/`);
            const fetched = first.urls.map((url) => new URL(url).pathname).filter((path) => path !== '/');
            writeFileSync(join(site, plainPage), plainPageFetching(fetched));
            const plain = await visit(join(folder, `plain${run}`), `${server.origin}/${plainPage}`);
            for (const [name, result] of Object.entries({ first, second, plain })) {
                runs[name].push(result);
                const { ms, bytes, requests, fromCache } = result;
                const cached = `${requests} requests, ${fromCache} of them from the cache`;
                console.log(`run ${run + 1}, ${name}: ${ms.toFixed(0)} ms, ${bytes} bytes, ${cached}`);
            }
        }
    } finally {
        server?.stop();
        rmSync(folder, { recursive: true, force: true });
    }
    const ms = (name) => median(runs[name].map((result) => result.ms));
    const kilobytes = (name) => median(runs[name].map((result) => result.bytes)) / 1000;
    for (const name of Object.keys(runs))
        console.log(`median, ${name}: ${ms(name).toFixed(0)} ms, ${kilobytes(name).toFixed(1)} KB`);
    console.log(`first visit / plain page: ${(ms('first') / ms('plain')).toFixed(2)}`);
}

await main();
