// Shows and hides what the page itself has to say. The words are in index.html.

const byId = (id) => document.getElementById(id);
let hasFailed = false;

// Covers the game with the section `id`; null uncovers it. A failure stays.
export function showCover(id) {
    if (hasFailed) return;
    byId('cover').hidden = id === null;
    for (const section of byId('cover').querySelectorAll('section')) section.hidden = section.id !== id;
}

export function showProgress(share) {
    document.querySelector('progress').value = share;
}

export function showFailure(error) {
    console.error(error);
    byId('reason').textContent = error.message ?? error;
    showCover('failed');
    hasFailed = true;
}

// The game itself tells the player whether their progress is kept. Until it runs, the latest word waits.
let saveListener = null;
let lastSaveOutcome = null;

// `outcome` is "kept", "full" or "refused", for the save that holds the game's change number `change`; 0 is
// the database itself, before the game has changed anything.
export function tellSaveOutcome(outcome, change = 0) {
    lastSaveOutcome = [outcome, change];
    saveListener?.(outcome, change);
}

export function listenToSaveOutcomes(listener) {
    saveListener = listener;
    if (lastSaveOutcome) listener(...lastSaveOutcome);
}

export function showUnsaved(error, change = 0) {
    const outcome = error?.name === 'QuotaExceededError' ? 'full' : 'refused';
    // The game asks for a copy again every few seconds, and one that fails in the same way is no news.
    if (lastSaveOutcome?.[0] !== outcome) console.warn('The data is not being saved:', error);
    tellSaveOutcome(outcome, change);
}

// A browser lets a page open a tab only just after a tap, and a server's reply may come later than that.
export function openAddress(url) {
    const tab = window.open(url, '_blank');
    if (tab) tab.opener = null;
    byId('blocked').querySelector('a').href = url;
    byId('blocked').hidden = Boolean(tab);
}

for (const control of byId('notices').querySelectorAll('a, button')) {
    control.addEventListener('click', () => (control.closest('aside').hidden = true));
}
