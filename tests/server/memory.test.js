// The local server as it runs, with the system's own allocator, which the C++ tests replace with the
// sanitizer's: what it holds once uploads have ended.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { test } from 'node:test';
import { built, Program } from '../harness/support.js';

const megabyte = 1 << 20;
const largestUpload = 16 * megabyte;

// Sends a form from another device, one of the loopback addresses, and gives the status.
function upload(origin, device, log) {
    const body = `sessionId=1&log=${log}`;
    return new Promise((resolve, reject) => {
        const sent = request(
            `${origin}/test/Dexhall/LogDownLoader/receiver.php`,
            {
                method: 'POST',
                localAddress: device,
                headers: {
                    'Content-Type': 'application/x-www-form-urlencoded',
                    'Content-Length': Buffer.byteLength(body),
                },
            },
            (reply) => reply.resume().on('end', () => resolve(reply.statusCode)),
        );
        sent.on('error', reject);
        sent.end(body);
    });
}

function residentBytes(pid) {
    const [, kilobytes] = readFileSync(`/proc/${pid}/status`, 'utf8').match(/^VmRSS:\s+(\d+) kB$/m);
    return Number(kilobytes) * 1024;
}

test('the memory of uploads goes back once they end', async (t) => {
    const rounds = 10;
    const server = new Program(t, built('desktop/server'), ['--port', '0']);
    const origin = await server.readLine();
    const log = 'x'.repeat(largestUpload - 1024);
    for (let round = 0; round < rounds; ++round) {
        const devices = ['127.0.1.1', '127.0.1.2'];
        const statuses = await Promise.all(devices.map((device) => upload(origin, device, log)));
        assert.deepEqual(statuses, [200, 200]);
    }
    // Less than the two uploads of a round, so that none of them is held.
    const held = residentBytes(server.child.pid);
    assert.ok(held < 2 * largestUpload, `${held / megabyte} MB`);
});
