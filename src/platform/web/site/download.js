// Fetches the program and its assets, as tools/site/pack.py laid them out.

async function fetchOk(url, options) {
    const response = await fetch(url, options);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    return response;
}

async function fetchBytes(url, onChunk) {
    const reader = (await fetchOk(url)).body.getReader();
    const chunks = [];
    for (let next = await reader.read(); !next.done; next = await reader.read()) {
        chunks.push(next.value);
        onChunk(next.value.length);
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

// Gives the program's factory, its WebAssembly, and the assets as a map from path to bytes.
export async function download(onProgress) {
    const manifest = await (await fetchOk('manifest.json', { cache: 'no-cache' })).json();
    const versioned = (name) => `./${name}?v=${manifest.version}`;
    let received = 0;
    const count = (length) => onProgress((received += length) / manifest.bytes);
    const [program, wasmBinary, pack] = await Promise.all([
        import(versioned('dexhall.js')),
        fetchBytes(versioned('dexhall.wasm'), count),
        fetchBytes(versioned('assets.bin'), count),
    ]);
    if (received !== manifest.bytes) throw new Error('The download does not match manifest.json.');

    let end = 0;
    const assets = new Map(manifest.assets.map(([path, size]) => [path, pack.subarray(end, (end += size))]));
    return { createGame: program.default, wasmBinary, assets };
}
