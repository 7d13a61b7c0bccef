// Keeps the game's data folder in IndexedDB, one record a file. Emscripten's IDBFS would do the same, but
// it reports some failed loads and saves as successes and knows nothing of other tabs.

const databaseName = 'dexhall';
const storeName = 'files';
// After a reload the page before may hold the database for a moment longer.
const patienceMs = 1000;
// Storage that has not answered an open by then is taken to keep no data.
const silenceMs = 5000;

const resultOf = (request) =>
    new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });

// Gives the database that the open `request` answers. A request that is blocked waits for another tab, as
// long as that takes. One that has heard nothing at all after silenceMs fails; the game is then played
// without the database, so whatever the request gets later is closed and nothing else is done with it.
function databaseOf(request, { onBlocked, onUpgrade = () => {} }) {
    return new Promise((resolve, reject) => {
        let hasGivenUp = false;
        const timer = setTimeout(() => {
            hasGivenUp = true;
            reject(new Error(`IndexedDB has not answered for ${silenceMs / 1000} s`));
        }, silenceMs);
        const onAnswer = (then) => () => {
            clearTimeout(timer);
            if (!hasGivenUp) then();
        };
        request.onblocked = onAnswer(onBlocked);
        request.onupgradeneeded = onAnswer(onUpgrade);
        request.onerror = onAnswer(() => reject(request.error));
        request.onsuccess = () => {
            clearTimeout(timer);
            if (hasGivenUp) request.result.close();
            else resolve(request.result);
        };
    });
}

// A database changes its version only once every other tab has let go of it, so raising the version is a
// lock. Unlike the Web Locks API it also works over plain http, as from a phone on the home network.
async function openAlone(onBlocked) {
    const current = await databaseOf(indexedDB.open(databaseName), { onBlocked });
    current.close();
    const request = indexedDB.open(databaseName, current.version + 1);
    let wasRaisedHere = false;
    const onUpgrade = () => {
        wasRaisedHere = true;
        if (!request.result.objectStoreNames.contains(storeName)) request.result.createObjectStore(storeName);
    };
    const database = await databaseOf(request, { onBlocked, onUpgrade });
    if (wasRaisedHere) return database;
    database.close();
    return openAlone(onBlocked);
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

// Sorts the records into the files of the game's folder and the rest, both by name. The rest are named in the
// console and never reach the folder, so the mirror leaves them alone, with one exception: a record that holds
// no bytes under the name of a file that the game saves is moved aside when it saves that file, as the desktop
// keeps a copy of a damaged file. Were the record kept in place, every save of that file would be lost.
function sortRecords(names, values) {
    const files = new Map();
    const strays = new Map();
    names.forEach((name, index) => {
        const flaw = flawOf(name, values[index]);
        if (flaw) console.warn(`The saved record ${JSON.stringify(name)} ${flaw}; it is left as it is.`);
        (flaw ? strays : files).set(name, values[index]);
    });
    return { files, strays };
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

// Gives the database, its files as a map from name to bytes, and its other records, once no other tab has them.
export async function loadSavedData(onOpenElsewhere) {
    let timer;
    const onBlocked = () => (timer ??= setTimeout(onOpenElsewhere, patienceMs));
    const database = await openAlone(onBlocked).finally(() => clearTimeout(timer));
    try {
        const store = database.transaction(storeName).objectStore(storeName);
        const [names, values] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
        return { database, ...sortRecords(names, values) };
    } catch (error) {
        // The game is played unsaved, and another tab may then have the data.
        database.close();
        throw error;
    }
}

// Gives the function to call with the number of each change to `folder`, which must now hold the files of
// the database. A save ends later than that call: `onSaved(change)` or `onError(error, change)` tell how the
// save that holds `change`, and the changes before it that were not yet told of, has ended.
export function mirrorFolder(fs, folder, { database, files, strays }, onSaved, onError) {
    const takenNames = new Set([...files.keys(), ...strays.keys()]);
    let stored = stampFiles(fs, folder);
    let isDue = false;
    // The latest change that the next save will hold.
    let dueChange = 0;

    // "<name>.damaged1", or the next free number.
    function nameAside(name) {
        let number = 1;
        while (takenNames.has(`${name}.damaged${number}`)) ++number;
        takenNames.add(`${name}.damaged${number}`);
        console.warn(`The saved record ${JSON.stringify(name)} is kept as "${name}.damaged${number}".`);
        return `${name}.damaged${number}`;
    }

    // Transactions run in the order of their making, and one that fails is made up for by the next.
    function save() {
        const change = dueChange;
        isDue = false;
        const transaction = database.transaction(storeName, 'readwrite');
        const store = transaction.objectStore(storeName);
        const present = stampFiles(fs, folder);
        const names = [...new Set([...stored.keys(), ...present.keys()])];
        const changed = names.filter((name) => present.get(name) !== stored.get(name));
        const movedAside = changed.filter((name) => present.has(name) && strays.has(name));
        const values = movedAside.map((name) => strays.get(name));
        movedAside.forEach((name, index) => {
            store.put(values[index], nameAside(name));
            strays.delete(name);
        });
        for (const name of changed) {
            if (present.has(name)) store.put(fs.readFile(`${folder}/${name}`), name);
            else store.delete(name);
        }
        stored = present;
        transaction.oncomplete = () => onSaved(change);
        transaction.onabort = () => {
            for (const name of changed) stored.set(name, 'unsaved');
            movedAside.forEach((name, index) => strays.set(name, values[index]));
            onError(transaction.error, change);
        };
        transaction.commit?.();
    }

    // All that one frame writes is saved together, straight after that frame. A save that could not even
    // begin has stored nothing, so the next one sends its files again.
    return (change) => {
        if (!isDue) Promise.resolve().then(save).catch((error) => onError(error, dueChange));
        isDue = true;
        dueChange = change;
        return true;
    };
}
