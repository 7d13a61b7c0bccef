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

// Every file below `folder` as [its path from there, its stamp]. The game replaces files whole, so the
// stamp's inode tells apart even two saves within one millisecond.
function* listFiles(fs, folder, prefix = '') {
  for (const name of fs.readdir(folder).filter((name) => name !== '.' && name !== '..')) {
    const { mode, ino, mtime, size } = fs.stat(`${folder}/${name}`);
    if (fs.isDir(mode)) yield* listFiles(fs, `${folder}/${name}`, `${prefix}${name}/`);
    else yield [prefix + name, `${ino} ${mtime.getTime()} ${size}`];
  }
}

// Gives the database and its files, as a map from path to bytes, once no other tab has them.
export async function loadSavedData(onOpenElsewhere) {
  const timer = setTimeout(onOpenElsewhere, patienceMs);
  const database = await openAlone().finally(() => clearTimeout(timer));
  const store = database.transaction(storeName).objectStore(storeName);
  const [paths, contents] = await Promise.all([resultOf(store.getAllKeys()), resultOf(store.getAll())]);
  return { database, files: new Map(paths.map((path, index) => [path, contents[index]])) };
}

// Gives the function to call whenever `folder` has changed. It must now hold what the database holds.
export function mirrorFolder(fs, folder, database, onError) {
  let stored = new Map(listFiles(fs, folder));
  let isDue = false;

  // Transactions run in the order of their making, and one that fails is made up for by the next.
  function save() {
    isDue = false;
    const transaction = database.transaction(storeName, 'readwrite');
    const store = transaction.objectStore(storeName);
    const present = new Map(listFiles(fs, folder));
    const paths = [...new Set([...stored.keys(), ...present.keys()])];
    const changed = paths.filter((path) => present.get(path) !== stored.get(path));
    for (const path of changed) {
      if (present.has(path)) store.put(fs.readFile(`${folder}/${path}`), path);
      else store.delete(path);
    }
    stored = present;
    transaction.onabort = () => {
      for (const path of changed) stored.set(path, 'unsaved');
      onError(transaction.error);
    };
    transaction.commit?.();
  }

  // All that one frame writes is saved together, straight after that frame.
  return () => {
    if (!isDue) Promise.resolve().then(save).catch(onError);
    isDue = true;
  };
}
