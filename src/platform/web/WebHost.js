// What WebHost.cpp asks of the page, which hands these functions to createGame.
mergeInto(LibraryManager.library, {
  PageOpenAddress: function (url) {
    Module['openAddress'](UTF8ToString(url));
  },
  PageDataChanged: function () {
    Module['dataChanged']();
  },
});
