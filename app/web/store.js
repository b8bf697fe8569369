// The settings store lives in IndexedDB: its folder is mounted before the
// game starts and written back after every change the game makes.
var FruitWeaveStore = (function () {
  var dir = '/data';
  var syncing = false, again = false, ready = false;
  function sync() {
    if (!ready) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('store: could not save: ' + err);
      if (again) { again = false; sync(); }
      else if (window.FruitWeaveStore.onSynced) window.FruitWeaveStore.onSynced();
    });
  }
  return {
    dir: dir,
    mount: function (Module) {
      FS.mkdir(dir);
      FS.mount(IDBFS, {}, dir);
      Module.addRunDependency('store');
      FS.syncfs(true, function (err) {
        if (err) console.warn('store: could not read: ' + err);
        window.FruitWeaveStore.foundOnLoad = FS.analyzePath(dir + '/settings.db').exists;
        ready = true;
        Module.removeRunDependency('store');
      });
      Module.ENV = Module.ENV || {};
    },
    sync: sync,
    onSynced: null,
    foundOnLoad: false
  };
})();
