// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up around the game's module: the console, the arena's
// scale once the game has built it, and what the player reads when the
// module cannot load or stops, or a picture is missing; the game fitted to
// the window, the reload guard and the offline copy.

var Module = (function () {
  function el(id) { return document.getElementById(id); }

  // The game at the largest whole number of device pixels to each of its own
  // that fits the window beside what is said under it; on a screen too small
  // for one CSS pixel each, the whole game shrunk to fit. Centred, its corner
  // on a device pixel, so that no pixel of the arena is smeared.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var game = el('game');
    var fitted = el('fit');
    var stage = el('stage');
    var width = game.offsetWidth;
    var height = game.offsetHeight;
    if (!width || !height) {
      fitted.style.width = fitted.style.height = '0';
      return;
    }
    var room = Math.min((window.innerWidth - 16) / width,
                        (window.innerHeight - 22 - el('below').offsetHeight) / height);
    var whole = Math.floor(room * ratio + 1e-6) / ratio;
    var scale = whole >= 1 ? whole : Math.max(Math.min(room, 1), 0.1);
    fitted.style.width = width * scale + 'px';
    fitted.style.height = height * scale + 'px';
    var at = fitted.getBoundingClientRect();
    var dx = (Math.round(at.left * ratio) - at.left * ratio) / ratio;
    var dy = (Math.round(at.top * ratio) - at.top * ratio) / ratio;
    stage.style.transform = 'translate(' + dx + 'px, ' + dy + 'px) scale(' + scale + ')';
    module.scale = scale;
    // Help and About at the game's scale where that fits beside it, smaller
    // where that does not, and over its corner when even 1x would not fit beside.
    var panels = el('panels');
    var shown = panels.offsetWidth && panels.offsetHeight;
    var tall = (window.innerHeight - 16) / panels.offsetHeight;
    var beside = ((window.innerWidth - width * scale) / 2 - 16) / panels.offsetWidth;
    var panelScale = !shown ? scale : Math.min(scale, tall, beside >= 1 ? beside : (window.innerWidth - 16) / panels.offsetWidth);
    panels.style.transform = 'scale(' + panelScale + ')';
  }

  // Leaving or reloading the page in a game asks first; the recording of the
  // last game played here is kept, for Save recording after a reload.
  function guard() {
    window.addEventListener('beforeunload', function (e) {
      var page = module.zorblat;
      if (!page || page.ended || !module._zorblat_game_running()) return;
      e.preventDefault();
      e.returnValue = '';
    });
    function keep() { if (module.zorblat) module.zorblat.keepRecording(); }
    window.addEventListener('pagehide', keep);
    document.addEventListener('visibilitychange', function () { if (document.hidden) keep(); });
  }

  // Offline after one load, and installable: the worker keeps this build's files.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('zorblat: no offline copy of the page: ' + error);
    });
  }

  // A recording to watch is kept over the reload that starts the game anew
  // to watch it: in IndexedDB (an hour of play is some 10 MB, more than
  // localStorage holds), marked for this tab in sessionStorage, and taken
  // out as the page loads, so that the next reload plays again.
  var watchMark = 'zorblat.watch-next';
  function watchStore(mode, use) {
    return new Promise(function (done, failed) {
      var opening = indexedDB.open('zorblat-watch', 1);
      opening.onupgradeneeded = function () { opening.result.createObjectStore('files'); };
      opening.onerror = function () { failed(opening.error); };
      opening.onsuccess = function () {
        var db = opening.result;
        var work = db.transaction('files', mode);
        var result = use(work.objectStore('files'));
        work.oncomplete = function () { db.close(); done(result && result.result); };
        work.onerror = work.onabort = function () { db.close(); failed(work.error); };
      };
    });
  }
  function takeWatched() {
    var marked = false;
    try {
      marked = sessionStorage.getItem(watchMark) !== null;
      sessionStorage.removeItem(watchMark);
    } catch (e) {}
    if (!marked) return Promise.resolve(null);
    return watchStore('readwrite', function (files) {
      var got = files.get('next');
      files.delete('next');
      return got;
    }).catch(function (error) {
      console.warn('zorblat: the recording to watch was not kept: ' + error);
      return null;
    });
  }
  // The player's bests: the files of the game's bests folder (its index and
  // each best's recording, by name), read before the module starts and put
  // back whole whenever the game changed them. Nothing read is trusted: the
  // game's side proves each recording again as its panel opens.
  function bestsStore(mode, use) {
    return new Promise(function (done, failed) {
      var opening = indexedDB.open('zorblat-bests', 1);
      opening.onupgradeneeded = function () { opening.result.createObjectStore('files'); };
      opening.onerror = function () { failed(opening.error); };
      opening.onsuccess = function () {
        var db = opening.result;
        var work = db.transaction('files', mode);
        var result = use(work.objectStore('files'));
        work.oncomplete = function () { db.close(); done(result); };
        work.onerror = work.onabort = function () { db.close(); failed(work.error); };
      };
    });
  }
  function readBests() {
    var files = [];
    return bestsStore('readonly', function (store) {
      var walk = store.openCursor();
      walk.onsuccess = function () {
        var at = walk.result;
        if (!at) return;
        files.push({ name: at.key, text: at.value });
        at.continue();
      };
      return files;
    }).catch(function (error) {
      console.warn('zorblat: the bests could not be read: ' + error);
      return [];
    });
  }
  // Writes run one after another, so that the last the game asked for is what stays.
  var bestsWritten = Promise.resolve();
  // A file's name as the module's files can hold it.
  function fileName(name) {
    name = String(name || '').replace(/\//g, '_');
    return name === '' || name === '.' || name === '..' ? 'recording' : name;
  }
  function tell(words, refused) {
    var line = el('watch-line');
    line.textContent = words;
    line.classList.toggle('refused', !!refused);
    line.hidden = false;
  }

  var started = false;
  // Said once, in place of the loading line: a module that failed is never retried by the page.
  function fail(words) {
    var failed = document.getElementById('failed');
    if (!failed.hidden) return;
    document.getElementById('loading').hidden = true;
    // A game that never started has no window to show, only its empty frame.
    if (!started) document.getElementById('game').hidden = true;
    failed.textContent = words;
    failed.hidden = false;
    if (module.zorblat) module.zorblat.ended = true;
  }

  var module = {
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // The module fetched and compiled here rather than by the generated
    // loader, which leaves a failed fetch unhandled and the page loading.
    instantiateWasm: function (imports, done) {
      fetch('zorblat.wasm', { credentials: 'same-origin' })
        .then(function (response) {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.arrayBuffer();
        })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); }, function (error) {
          console.error('zorblat: the module did not load: ' + error);
          fail('The game cannot start: its module zorblat.wasm did not load (' + (error.message || error) +
               '). Reload the page; if this stays, the page\'s folder is incomplete or damaged.');
        });
      return {};
    },
    onAbort: function (what) {
      var why = String(what === undefined ? 'no reason given' : what);
      fail(started ? 'The game stopped on an error (' + why + '). Save recording still saves it up to its last whole event; reload the page to play again.'
                   : 'The game cannot start (' + why + '). Reload the page; if this stays, the page\'s folder is incomplete or damaged.');
    },
    onPicturesMissing: function (names) {
      var missing = document.getElementById('missing');
      missing.textContent = 'Not found beside this page: ' + names.join(', ') +
        '. The game plays on; a sprite that should show one keeps the picture it had.';
      missing.hidden = false;
    },
    // The screen's scale changed (a window moved to another screen, the browser's zoom).
    onRatioChanged: function () { fit(); },
    // Watches a recording (text, an ArrayBuffer or bytes) named as the player
    // knows it: refused with the desktop's one line, which the promise gives
    // and the page shows; else the page reloads to play it (asking first if
    // a game would be lost).
    watchRecording: function (data, name) {
      var bytes = typeof data === 'string' ? new TextEncoder().encode(data) : new Uint8Array(data);
      var named = fileName(name);
      var refused = module.zorblat.checkRecording(bytes, named);
      if (refused) {
        tell(refused, true);
        return Promise.resolve(refused);
      }
      return watchStore('readwrite', function (files) { files.put({ name: named, bytes: bytes }, 'next'); })
        .then(function () {
          sessionStorage.setItem(watchMark, '1');
          location.reload();
          return '';
        });
    },
    onWatching: function () {
      document.body.classList.add('watching');
      tell('Watching ' + module.watchedName + '.', false);
    },
    onWatchTold: function (line) { tell(line, !module.zorblat); },
    storeBests: function (files) {
      bestsWritten = bestsWritten.then(function () {
        return bestsStore('readwrite', function (store) {
          store.clear();
          files.forEach(function (f) { store.put(f.text, f.name); });
        });
      }).catch(function (error) {
        console.warn('zorblat: the bests could not be kept: ' + error);
      });
      module.bestsWritten = bestsWritten;
    },
    onGameStarted: function () {
      started = true;
      document.getElementById('loading').hidden = true;
      fit();
      window.addEventListener('resize', fit);
      new ResizeObserver(function () { fit(); }).observe(el('panels'));
      new ResizeObserver(function () { fit(); }).observe(el('below'));
      guard();
      var chooser = el('watch-file');
      chooser.addEventListener('change', function () {
        var file = chooser.files[0];
        chooser.value = '';
        if (file) file.arrayBuffer().then(function (bytes) { return module.watchRecording(bytes, file.name); });
      });
      el('watch').addEventListener('mousedown', function (e) { e.preventDefault(); });
      el('watch').addEventListener('click', function () { chooser.click(); });
      el('watch').disabled = false;
      module.firstFrameMs = performance.now();
    },
  };

  Promise.all([takeWatched(), readBests()]).then(function (taken) {
    var watched = taken[0];
    module.bestsFiles = taken[1];
    if (watched) {
      module.watched = watched;
      module.watchedName = watched.name;
    }
    var script = document.createElement('script');
    script.src = 'zorblat.js';
    script.onerror = function () {
      fail('The game cannot start: its script zorblat.js is missing beside this page. Reload the page; if this stays, the page\'s folder is incomplete.');
    };
    document.body.appendChild(script);
  });
  return module;
})();
