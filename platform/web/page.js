// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up around the game's module: the console, the arena's
// scale once the game has built it, and what the player reads when the
// module cannot load or stops, or a picture is missing.

var Module = (function () {
  // A whole number of device pixels to each of the arena's, the largest that
  // fits the window, and never less than the screen's own scale rounded.
  function scale() {
    var ratio = window.devicePixelRatio || 1;
    var arena = document.getElementById('arena');
    var width = arena.offsetWidth || 339;
    var height = arena.offsetHeight || 299;
    var fits = Math.floor(Math.min((window.innerWidth - 64) * ratio / width, (window.innerHeight - 120) * ratio / height));
    var whole = Math.max(Math.round(ratio), 1, Math.min(fits, 4));
    var scaled = document.getElementById('scaled');
    var css = whole / ratio;
    scaled.style.transform = 'scale(' + css + ')';
    scaled.style.width = width * css + 'px';
    scaled.style.height = height * css + 'px';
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
    onGameStarted: function () {
      started = true;
      document.getElementById('loading').hidden = true;
      scale();
      window.addEventListener('resize', scale);
      module.firstFrameMs = performance.now();
    },
  };

  var script = document.createElement('script');
  script.src = 'zorblat.js';
  script.onerror = function () {
    fail('The game cannot start: its script zorblat.js is missing beside this page. Reload the page; if this stays, the page\'s folder is incomplete.');
  };
  document.body.appendChild(script);
  return module;
})();
