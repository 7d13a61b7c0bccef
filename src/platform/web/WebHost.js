// What WebHost.cpp asks of the page, which hands these functions to createGame.
mergeInto(LibraryManager.library, {
    js_open_address: function (url) {
        Module['openAddress'](UTF8ToString(url));
    },
    js_data_changed: function (change) {
        return Module['dataChanged'](change);
    },

    // Every call that may throw goes through the function table, many thousand times while a screen is
    // built. A build optimised for size would ask the table itself each time, which is slow; this keeps a
    // copy of what it gave.
    $wasmTableMirror: [],
    $setWasmTableEntry__deps: ['$wasmTableMirror'],
    $setWasmTableEntry: function (index, func) {
        wasmTable.set(index, func);
        wasmTableMirror[index] = func;
    },
    $getWasmTableEntry__deps: ['$wasmTableMirror'],
    $getWasmTableEntry: function (index) {
        return wasmTableMirror[index] || (wasmTableMirror[index] = wasmTable.get(index));
    },
});
