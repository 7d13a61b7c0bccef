// Putting the site together: files that a browser may keep for good are named after their content.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { temporaryFolder } from '../harness/support.js';

const checkout = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));
const version = (name) => name.match(/\.([0-9a-f]{12})\.\w+$/)?.[1];
const withoutVersion = (name) => name.replace(`.${version(name)}.`, '.');

// The real page, with a program and assets that are small stand-ins.
function sources(t) {
    const folder = temporaryFolder(t);
    cpSync(checkout('src/platform/web/site'), join(folder, 'page'), { recursive: true });
    writeFileSync(join(folder, 'dexhall.js'), 'export default async () => ({});\n');
    writeFileSync(join(folder, 'dexhall.wasm'), '\0asm\x01\0\0\0');
    for (const path of ['Art/Logo.png', 'Font/LICENSE.txt', 'Layout/Title.json']) {
        mkdirSync(dirname(join(folder, 'assets', path)), { recursive: true });
        writeFileSync(join(folder, 'assets', path), path);
    }
    return folder;
}

// Gives the names in the site.
function pack(folder) {
    const folders = ['page', 'dexhall.js', 'assets', 'site'].map((name) => join(folder, name));
    execFileSync('python3', [checkout('tools/site/pack.py'), ...folders]);
    return readdirSync(join(folder, 'site'));
}

test('a changed script is renamed with each script that imports it, and the old names leave', (t) => {
    const folder = sources(t);
    const before = pack(folder);
    appendFileSync(join(folder, 'page/frames.js'), '// changed\n');
    const after = pack(folder);

    const gone = before.filter((name) => !after.includes(name));
    assert.deepEqual(gone.map(withoutVersion).toSorted(), ['frames.js', 'main.js']);
    assert.equal(after.length, before.length);
    for (const name of after.filter(version)) {
        const content = readFileSync(join(folder, 'site', name));
        assert.equal(createHash('sha256').update(content).digest('hex').slice(0, 12), version(name), name);
    }
    const page = readFileSync(join(folder, 'site/index.html'), 'utf8');
    assert.ok(page.includes(`src="${after.find((name) => name.startsWith('main.'))}"`));
});
