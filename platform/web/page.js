// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up, before the game's module runs: the sixteen pictures,
// fetched from the page's folder and decoded by the browser while the module
// loads, and the arena's scale. A sprite's load must show its picture at
// once, which a fetch cannot: every load is served from these decoded
// pictures, each file read once when the page opens (a reload reads them anew).

var Module = (function () {
  var names = [];
  ['qel_', 'enm_'].forEach(function (who) {
    ['back_', 'fron_', 'left_', 'righ_'].forEach(function (facing) {
      ['01.gif', '02.gif'].forEach(function (frame) { names.push(who + facing + frame); });
    });
  });

  function decode(name) {
    return fetch(name, { cache: 'no-cache' })
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.blob();
      })
      .then(function (blob) { return createImageBitmap(blob); })
      .then(function (bitmap) { return { name: name, bitmap: bitmap }; },
            function (error) {
              console.warn('zorblat: no picture ' + name + ' beside the page: ' + error.message);
              return null;
            });
  }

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
    preRun: [function () {
      addRunDependency('pictures');
      Promise.all(names.map(decode)).then(function (decoded) {
        decoded.forEach(function (picture) {
          if (!picture) return;
          module.pictures.push(picture.bitmap);
          module.pictureNames.push(picture.name);
        });
        removeRunDependency('pictures');
      });
    }],
    pictures: [],
    pictureNames: [],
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
