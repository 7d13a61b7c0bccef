// Fetches the program and its assets, which index.html names and has the browser fetch already.

const downloads = JSON.parse(document.getElementById('downloads').textContent);

async function fetchOk(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    return response;
}

// Reads the whole body, and tells the length of each piece as it comes.
async function readPieces(response, onPiece) {
    const reader = response.body.getReader();
    const pieces = [];
    for (let next = await reader.read(); !next.done; next = await reader.read()) {
        pieces.push(next.value);
        onPiece(next.value.length);
    }
    return pieces;
}

const bytesOf = async (pieces) => new Uint8Array(await new Blob(pieces).arrayBuffer());

// Compiles while the bytes arrive, where the browser can and the host calls them application/wasm. The
// browser may then also keep the compiled code for the next visit.
async function compile(onPiece) {
    const response = await fetchOk(downloads.wasm);
    const type = response.headers.get('Content-Type') ?? '';
    if (!WebAssembly.compileStreaming || type.split(';')[0].trim() !== 'application/wasm')
        return WebAssembly.compile(await bytesOf(await readPieces(response, onPiece)));
    const counted = readPieces(response.clone(), onPiece);
    return (await Promise.all([WebAssembly.compileStreaming(response), counted]))[0];
}

// Emscripten's factory makes the instance only once it has the imports, and fails if that fails.
async function createGame(program, wasmModule, options) {
    const [{ default: factory }, module] = await Promise.all([program, wasmModule]);
    return new Promise((resolve, reject) => {
        const instantiateWasm = (imports, receive) => {
            WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
            return {};
        };
        factory({ ...options, instantiateWasm }).then(resolve, reject);
    });
}

// Gives the game, made with Emscripten's `options` while the assets still come, and the assets as a map from
// path to bytes.
export async function download(onProgress, options) {
    let received = 0;
    const count = (length) => onProgress((received += length) / downloads.bytes);
    const [game, pack] = await Promise.all([
        createGame(import(`./${downloads.program}`), compile(count), options),
        fetchOk(downloads.pack).then((response) => readPieces(response, count)),
    ]);
    if (received !== downloads.bytes) throw new Error('The download is not the size that index.html gives.');

    const bytes = await bytesOf(pack);
    let end = 0;
    const assets = downloads.assets.map(([path, size]) => [path, bytes.subarray(end, (end += size))]);
    return { game, assets: new Map(assets) };
}
