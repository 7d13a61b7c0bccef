// Keeps the game's data folder in IndexedDB, one record a file. Emscripten's IDBFS would do the same, but
// it reports some failed loads and saves as successes and knows nothing of other tabs.

const databaseName = 'dexhall';
const storeName = 'files';
// After a reload the page before may hold the database for a moment longer.
const patienceMs = 1000;

const resultOf = (request) =>
    new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });

// A database changes its version only once every other tab has let go of it, so raising the version is a
// lock. Unlike the Web Locks API it also works over plain http, as from a phone on the home network.
async function openAlone() {
    const current = await resultOf(indexedDB.open(databaseName));
    current.close();
    const request = indexedDB.open(databaseName, current.version + 1);
    let wasRaisedHere = false;
    request.onupgradeneeded = () => {
        wasRaisedHere = true;
        if (!request.result.objectStoreNames.contains(storeName)) request.result.createObjectStore(storeName);
    };
    const database = await resultOf(request);
    if (wasRaisedHere) return database;
    database.close();
    return openAlone();
}

// The rule by which the game takes a name for a file of its folder: IsPlainFileName in src/base/Strings.cpp.
// The two must agree.
const isPlainFileName = (name) =>
    typeof name === 'string' && name !== '' && !name.startsWith('.') && !/[/\\\0]/.test(name);

// The page stores a file as the Uint8Array that the file system gives, so any other value is no file, be it
// another typed array, an ArrayBuffer or a Blob.
function flawOf(name, value) {
    if (!isPlainFileName(name)) return 'has no plain file name';
    if (!(value instanceof Uint8Array)) return 'holds no bytes';
    return null;
}

// The records that are files of the game's folder, by name. The rest are named in the console and never
// reach the folder, so the mirror leaves them alone, with one exception: a record that holds no bytes under
// the name of a file that the game saves is replaced by that file. The game could not read the record and
// started as it does without the file; were the record kept, every save of that file would be lost.
function filesOf(names, values) {
    const files = new Map();
    names.forEach((name, index) => {
        const flaw = flawOf(name, values[index]);
        if (flaw) console.warn(`The saved record ${JSON.stringify(name)} ${flaw}; it is left as it is.`);
        else files.set(name, values[index]);
    });
    return files;
}

// A stamp for each file of `folder`, by name. The game replaces files whole, so the inode tells apart even
// two saves within one millisecond.
function stampFiles(fs, folder) {
    const stamps = new Map();
    for (const name of fs.readdir(folder)) {
        const { mode, ino, mtime } = fs.stat(`${folder}/${name}`);
        if (fs.isFile(mode)) stamps.set(name, `${ino} ${mtime.getTime()}`);
    }
    return stamps;
}

// Gives the database and its files, as a map from name to bytes, once no other tab has them.
export async function loadSavedData(onOpenElsewhere) {
    const timer = setTimeout(onOpenElsewhere, patienceMs);
    const database = await openAlone().finally(() => clearTimeout(timer));
    const store = database.transaction(storeName).objectStore(storeName);
    const [names, values] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
    return { database, files: filesOf(names, values) };
}

// Gives the function to call whenever `folder` has changed. It must now hold the files of the database.
// A save ends later than that call, so the function tells whether the save before it has succeeded.
export function mirrorFolder(fs, folder, database, onError) {
    let stored = stampFiles(fs, folder);
    let isDue = false;
    let isWorking = true;

    function fail(error) {
        isWorking = false;
        onError(error);
    }

    // Transactions run in the order of their making, and one that fails is made up for by the next.
    function save() {
        isDue = false;
        const transaction = database.transaction(storeName, 'readwrite');
        const store = transaction.objectStore(storeName);
        const present = stampFiles(fs, folder);
        const names = [...new Set([...stored.keys(), ...present.keys()])];
        const changed = names.filter((name) => present.get(name) !== stored.get(name));
        for (const name of changed) {
            if (present.has(name)) store.put(fs.readFile(`${folder}/${name}`), name);
            else store.delete(name);
        }
        stored = present;
        transaction.oncomplete = () => (isWorking = true);
        transaction.onabort = () => {
            for (const name of changed) stored.set(name, 'unsaved');
            fail(transaction.error);
        };
        transaction.commit?.();
    }

    // All that one frame writes is saved together, straight after that frame.
    return () => {
        if (!isDue) Promise.resolve().then(save).catch(fail);
        isDue = true;
        return isWorking;
    };
}
