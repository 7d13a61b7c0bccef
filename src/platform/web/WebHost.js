// What WebHost.cpp asks of the page, which hands these functions to createGame.
mergeInto(LibraryManager.library, {
    js_open_address: function (url) {
        Module['openAddress'](UTF8ToString(url));
    },
    js_data_changed: function () {
        return Module['dataChanged']();
    },
});
