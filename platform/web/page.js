// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up around the game's module: the console, and the
// arena's scale once the game has built it.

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

  var module = {
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onGameStarted: function () {
      document.getElementById('loading').hidden = true;
      scale();
      window.addEventListener('resize', scale);
      module.firstFrameMs = performance.now();
    },
  };
  return module;
})();
