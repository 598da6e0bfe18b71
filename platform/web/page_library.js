// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the game window (page_library.h): the canvas, the
// pictures, the labels, the menu bar, the panels, the end-of-game dialog, the
// keyboard and the page's two timers. The game's rules are all on the C++ side;
// this only shows what it is told and hands on what the player does.

mergeInto(LibraryManager.library, {
  $zorblatPage__deps: ['$FS', '$stringToNewUTF8', 'free'],
  $zorblatPage: {
    // A picture as the high-contrast look shows it: the pixels of exactly the
    // one colour it changes, so the pixel art stays crisp; made once a picture.
    contrastPictures: [],
    contrastPicture: function (picture) {
      var made = this.contrastPictures[picture];
      if (made) return made;
      var shown = this.pictures[picture];
      var canvas = document.createElement('canvas');
      canvas.width = shown.width;
      canvas.height = shown.height;
      var c = canvas.getContext('2d');
      c.drawImage(shown, 0, 0);
      var image = c.getImageData(0, 0, canvas.width, canvas.height);
      var p = image.data;
      var from = this.contrastColours[0];
      var to = this.contrastColours[1];
      for (var k = 0; k < p.length; k += 4) {
        if (p[k + 3] && (p[k] << 16 | p[k + 1] << 8 | p[k + 2]) === from) {
          p[k] = to >> 16 & 255;
          p[k + 1] = to >> 8 & 255;
          p[k + 2] = to & 255;
        }
      }
      c.putImageData(image, 0, 0);
      this.contrastPictures[picture] = canvas;
      return canvas;
    },
    pictures: [],         // decoded, by number
    pictureNumbers: {},   // file name -> number
    missing: {},          // file names already said missing
    labels: [],
    items: [],
    panels: [],
    open: [],             // the menus open, from the menu bar down: item numbers
    bar: null,            // with no menu open, the menu bar's title the keyboard stands on, or null
    pointerAt: '',        // where the pointer last was, to tell a move from a hover the page's layout made
    box: null,            // the open dialog's state
    panelKey: null,       // while a panel of the game's (Keys) is open: what takes every key
    ended: false,
    context: null,
    image: null,
    beatCost: 0,          // milliseconds of the main thread spent in heartbeats, and their count
    beatCount: 0,
    audio: null,          // the AudioContext, started by the first key or tap
    master: null,         // its gain: the volume
    volume: 1,
    cues: [],             // decoded AudioBuffers by cue number
    playing: [],          // the sources still sounding
    cuesPlayed: [],       // the last cues played, for the page's tests: {cue, pan, rate, state}

    el: function (id) { return document.getElementById(id); },

    // A text node's own data where it has one: textContent would put a new
    // node in its place, and the page lay its line out anew.
    writeText: function (node, words) {
      if (node.firstChild && node.firstChild.nodeType === Node.TEXT_NODE && node.childNodes.length === 1) {
        if (node.firstChild.data !== words) node.firstChild.data = words;
      } else {
        node.textContent = words;
      }
    },

    // Calls into the game. An end of the program unwinds to here.
    call: function (f) {
      try {
        f();
      } catch (e) {
        if (e !== 'unwind') throw e;
      }
    },

    // The access key a caption marks with '&', lower case, and the caption as shown.
    caption: function (text) {
      var at = text.indexOf('&');
      var span = document.createElement('span');
      if (at < 0 || at + 1 >= text.length) {
        span.textContent = text;
        return { node: span, key: null };
      }
      span.appendChild(document.createTextNode(text.slice(0, at)));
      var u = document.createElement('u');
      u.textContent = text[at + 1];
      span.appendChild(u);
      span.appendChild(document.createTextNode(text.slice(at + 2)));
      return { node: span, key: text[at + 1].toLowerCase() };
    },

    // ---- menus
    children: function (parent) {
      return zorblatPage.items.filter(function (i) { return i.parent === parent; });
    },
    usable: function (item) { return item.enabled; },
    closeMenus: function (depth) {
      var page = zorblatPage;
      while (page.open.length > depth) {
        var item = page.items[page.open.pop()];
        item.menu.hidden = true;
        item.el.classList.remove('open');
        item.el.setAttribute('aria-expanded', 'false');
      }
      // The keyboard goes back to the game: keys are heard by the page as a whole.
      if (!page.open.length && document.activeElement && document.activeElement.closest &&
          document.activeElement.closest('#menubar')) {
        document.activeElement.blur();
      }
    },
    // The menu bar held by the keyboard with no menu open, as a desktop's is
    // once Escape closes its menu: the keys move along it and open its menus,
    // and a second Escape lets it go without reaching the game.
    standOnBar: function (item) {
      var page = zorblatPage;
      page.leaveBar();
      page.bar = item;
      if (item) item.el.classList.add('open');
    },
    leaveBar: function () {
      var page = zorblatPage;
      if (page.bar && page.open[0] !== page.bar.id) page.bar.el.classList.remove('open');
      page.bar = null;
    },
    // Whether the bar took the key; a key it has no use for goes on to the game and the bar stays held.
    barKey: function (e) {
      var page = zorblatPage;
      var top = page.children(-1);
      var at = top.indexOf(page.bar);
      var key = e.key;
      if (key === 'ArrowLeft' || key === 'ArrowRight') {
        page.standOnBar(top[(at + (key === 'ArrowRight' ? 1 : top.length - 1)) % top.length]);
      } else if (key === 'ArrowDown' || key === 'ArrowUp' || key === 'Enter' || key === ' ') {
        page.openMenu(page.bar, true);
      } else if (key === 'Escape') {
        page.leaveBar();
      } else if (key === 'Tab') {
        // As the desktop's: the focus stays in the bar.
      } else if (key === 'Alt') {
        page.leaveBar();
        return false;
      } else {
        var named = key.length === 1 && !e.ctrlKey && top.filter(function (i) { return i.key === key.toLowerCase(); })[0];
        if (!named) return false;
        page.openMenu(named, true);
      }
      return true;
    },
    // A hover that comes of the page's own layout (a menu opening under a still
    // pointer) is no choice of the player's: only a pointer that moved is one.
    pointerMoved: function (e) {
      var page = zorblatPage;
      var at = e.clientX + ',' + e.clientY;
      if (at === page.pointerAt) return;
      page.pointerAt = at;
      var target = e.target.closest && e.target.closest('.menu-title, .menu-item');
      if (target && target.zorblatHover) target.zorblatHover();
    },
    openMenu: function (item, highlightFirst) {
      var page = zorblatPage;
      page.leaveBar();
      var depth = item.parent < 0 ? 0 : page.open.indexOf(item.parent) + 1;
      page.closeMenus(depth);
      page.open.push(item.id);
      item.menu.hidden = false;
      item.el.classList.add('open');
      item.el.setAttribute('aria-expanded', 'true');
      if (highlightFirst) {
        var first = page.children(item.id).filter(page.usable)[0];
        page.highlight(item.id, first ? first.id : -1);
      }
      page.keepInView(item.menu);
    },
    // A menu opens inside the window: one that would run off an edge is moved
    // back over its parent menu, as far as it must and no further, and then
    // below the item that opened it, which stays in sight under the finger.
    keepInView: function (menu) {
      menu.style.left = '';
      menu.style.top = '';
      var box = menu.getBoundingClientRect();
      var scale = box.width / menu.offsetWidth || 1;
      var dx = Math.max(Math.min(0, window.innerWidth - box.right), -box.left);
      if (dx) {
        menu.style.left = menu.offsetLeft + dx / scale + 'px';
        if (menu.parentElement.classList.contains('menu-entry')) menu.style.top = menu.parentElement.offsetHeight + 'px';
        box = menu.getBoundingClientRect();
      }
      var dy = Math.max(Math.min(0, window.innerHeight - box.bottom), -box.top);
      if (dy) menu.style.top = menu.offsetTop + dy / scale + 'px';
    },
    highlight: function (menu, id) {
      var page = zorblatPage;
      page.children(menu).forEach(function (i) { i.el.classList.toggle('active', i.id === id); });
      page.items[menu].active = id;
      // The highlighted item has the focus, so that a screen reader says it.
      (id >= 0 ? page.items[id].el : page.items[menu].el).focus({ preventScroll: true });
    },
    activate: function (item) {
      var page = zorblatPage;
      if (!item.enabled) return;
      if (item.opensMenu) {
        page.openMenu(item, true);
        return;
      }
      page.closeMenus(0);
      page.call(function () { _zorblat_menu_click(item.id); });
      page.noteGame();
    },
    menuKey: function (e) {
      var page = zorblatPage;
      var menu = page.items[page.open[page.open.length - 1]];
      var entries = page.children(menu.id).filter(page.usable);
      var at = entries.findIndex(function (i) { return i.id === menu.active; });
      var top = page.children(-1);
      var topAt = top.findIndex(function (i) { return i.id === page.open[0]; });
      var key = e.key;
      if (key === 'ArrowDown' || key === 'ArrowUp') {
        if (entries.length) {
          var step = key === 'ArrowDown' ? 1 : entries.length - 1;
          page.highlight(menu.id, entries[(at + step + (at < 0 && step > 1 ? 1 : 0)) % entries.length].id);
        }
      } else if (key === 'ArrowRight') {
        var current = page.items[menu.active];
        if (current && current.opensMenu) page.openMenu(current, true);
        else page.openMenu(top[(topAt + 1) % top.length], true);
      } else if (key === 'ArrowLeft') {
        if (page.open.length > 1) page.closeMenus(page.open.length - 1);
        else page.openMenu(top[(topAt + top.length - 1) % top.length], true);
      } else if (key === 'Enter' || key === ' ') {
        if (page.items[menu.active]) page.activate(page.items[menu.active]);
      } else if (key === 'Escape') {
        var closing = page.items[page.open[0]];
        page.closeMenus(page.open.length - 1);
        if (!page.open.length) page.standOnBar(closing);
      } else if (key === 'Alt') {
        page.closeMenus(0);
      } else if (key.length === 1 && !e.ctrlKey) {
        var letter = key.toLowerCase();
        var named = (e.altKey ? top : entries).filter(function (i) { return i.key === letter; })[0];
        if (named) page.activate(named);
      }
    },
    shortcutItem: function (e) {
      var name = (e.ctrlKey ? 'Ctrl+' : '') + (e.key.length === 1 ? e.key.toUpperCase() : e.key);
      return zorblatPage.items.filter(function (i) { return i.shortcut === name; })[0];
    },

    // ---- keys: the game's side (page_window.cpp) names their codes
    // Calls f with the key's name and the same upper-cased, in the module's
    // memory for as long as the call lasts: not on its stack, which a call
    // that waits for the dialog leaves in use.
    // The key's place (KeyboardEvent.code) comes third: empty for a key of
    // no place, as a device's action is.
    withKeyNames: function (e, f) {
      var key = stringToNewUTF8(e.key);
      var upper = stringToNewUTF8(e.key.toUpperCase());
      var code = stringToNewUTF8(e.code || '');
      try {
        return f(key, upper, code);
      } finally {
        _free(key);
        _free(upper);
        _free(code);
      }
    },
    // Keys the browser would use to scroll, move the focus or follow a link
    // are the game's; the browser keeps its own shortcuts.
    gameKeepsKey: function (e) {
      if (e.ctrlKey || e.metaKey || e.altKey) return false;
      return !/^F[0-9]+$/.test(e.key);
    },
    onKeyDown: function (e) {
      var page = zorblatPage;
      if (page.ended) return;
      // Full screen is the page's, not the game's: F11 asks for it, and the
      // Escape that leaves it reaches neither the game nor its menus.
      if (e.key === 'F11' && !e.ctrlKey && !e.altKey && !e.metaKey && document.fullscreenEnabled) {
        e.preventDefault();
        page.toggleFullscreen();
        return;
      }
      if (e.key === 'Escape' && document.fullscreenElement) {
        e.preventDefault();
        document.exitFullscreen();
        return;
      }
      if (page.box) {
        page.boxKey(e);
        return;
      }
      if (page.panelKey) {
        page.panelKey(e);
        return;
      }
      if (page.open.length) {
        e.preventDefault();
        page.menuKey(e);
        return;
      }
      if (page.bar && page.barKey(e)) {
        e.preventDefault();
        return;
      }
      // A menu's shortcut belongs to the menu even while its item is disabled.
      var item = !e.shiftKey && !e.altKey && !e.metaKey ? page.shortcutItem(e) : null;
      if (item) {
        e.preventDefault();
        page.call(function () { _zorblat_menu_click(item.id); });
        page.noteGame();
        return;
      }
      if (e.altKey && !e.shiftKey && !e.ctrlKey && e.key.length === 1) {
        var top = page.children(-1).filter(function (i) { return i.key === e.key.toLowerCase(); })[0];
        if (top) {
          e.preventDefault();
          page.openMenu(top, true);
          return;
        }
      }
      if (page.gameKeepsKey(e)) e.preventDefault();
      page.call(function () {
        page.withKeyNames(e, function (key, upper, code) {
          _zorblat_key(key, upper, code, e.shiftKey, e.ctrlKey, e.altKey, e.repeat);
        });
      });
    },

    // A device's action as the key it stands for (the browser's name of the
    // key and the shift state; held: an auto-repeat), on the keyboard's own
    // way in and as an event of its own, never inside the handler that asked
    // for it.
    pressKey: function (key, shift, held) {
      var page = zorblatPage;
      var pressed = new KeyboardEvent('keydown', {
        key: key, shiftKey: !!(shift & 1), ctrlKey: !!(shift & 2), altKey: !!(shift & 4), repeat: !!held,
        cancelable: true
      });
      setTimeout(function () { page.onKeyDown(pressed); }, 0);
    },

    // ---- game controllers: read every animation frame while one is
    // connected; the game's side makes keys of what they hold.
    readingPads: false,
    watchPads: function () {
      var page = zorblatPage;
      if (page.readingPads || page.ended) return;
      page.readingPads = true;
      requestAnimationFrame(page.readPads);
    },
    readPads: function () {
      var page = zorblatPage;
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      var held = 0, x = 0, y = 0, any = false;
      for (var i = 0; i < pads.length; i++) {
        var pad = pads[i];
        // Only the standard layout says which button is which.
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        any = true;
        for (var b = 0; b < pad.buttons.length && b < 17; b++) {
          if (pad.buttons[b].pressed) held |= 1 << b;
        }
        if (pad.axes.length > 1) {
          if (Math.abs(pad.axes[0]) > Math.abs(x)) x = pad.axes[0];
          if (Math.abs(pad.axes[1]) > Math.abs(y)) y = pad.axes[1];
        }
      }
      if (page.ended) any = false;
      else page.call(function () { _zorblat_pad(held, x, y, performance.now(), page.box ? 1 : 0); });
      if (any) requestAnimationFrame(page.readPads);
      else page.readingPads = false;
    },

    toggleFullscreen: function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(function (error) {
        console.warn('zorblat: no full screen: ' + error);
      });
    },

    // A touch pad's button: one press of the key its action stands for, the
    // game's side names which (page_input).
    padPress: function (e) {
      e.preventDefault();
      var action = stringToNewUTF8(e.currentTarget.dataset.action);
      try {
        zorblatPage.call(function () { _zorblat_action(action); });
      } finally {
        _free(action);
      }
    },

    // ---- the end-of-game dialog
    // The box's key rules are the game's side's: it answers, or moves the focus, or neither.
    boxKey: function (e) {
      var page = zorblatPage;
      e.preventDefault();
      e.stopPropagation();
      if (page.box.watched) {
        var item = e.ctrlKey && !e.shiftKey && !e.altKey ? page.shortcutItem(e) : null;
        if (item && item.id === page.watching.exit) {
          page.answer(page.box.leave);
          return;
        }
      }
      var noFocused = document.activeElement === page.el('box-no');
      var answer = page.withKeyNames(e, function (key, upper) {
        return _zorblat_box_key(key, upper, e.ctrlKey || e.altKey || e.metaKey, e.repeat, noFocused);
      });
      if (answer) page.answer(answer);
    },
    nextButton: function () {
      var page = zorblatPage;
      (document.activeElement === page.el('box-yes') ? page.el('box-no') : page.el('box-yes')).focus();
    },
    answer: function (answer) {
      var page = zorblatPage;
      var box = page.box;
      if (!box) return;
      page.box = null;
      page.el('box').close();
      page.call(function () { box.wakeUp(answer); });
    },

    // ---- timers
    beat: function () {
      var page = zorblatPage;
      if (page.ended) return;
      var period = page.beatMs;
      var now = performance.now();
      if (now >= page.deadline) {
        if (!page.box) {
          page.call(function () { _zorblat_heartbeat(); });
          page.beatCost += performance.now() - now;
          page.beatCount += 1;
        }
        // No event says that the screen's scale alone changed (a window moved
        // to another screen, the browser's zoom): each beat looks.
        if (window.devicePixelRatio !== page.ratio) {
          page.ratio = window.devicePixelRatio;
          if (Module.onRatioChanged) Module.onRatioChanged();
        }
        // What changed is drawn in the beat's own task, held or not: a frame
        // of its own each 1/60 s would be a second task a beat for the same
        // pixels. A key's or a menu's change waits for the next beat, 1/64 s at most.
        var drawn = performance.now();
        _zorblat_paint();
        page.paintCost += performance.now() - drawn;
      }
      // The next deadline a whole number of periods from the start after now: a late beat skips the ones it missed.
      page.deadline = (Math.floor(now / period) + 1) * period;
      // In whole milliseconds, rounded up: setTimeout drops a fraction, and a
      // timer that woke before the deadline would be a task spent only to wait again.
      setTimeout(page.beat, Math.ceil(page.deadline - now));
    },
    paintCost: 0,
    ratio: 0,             // the screen's scale the page was last fitted at
    deadline: 0,
    beatMs: 0,            // the heartbeat's period, from the game (longer for a slower game)

    // The recording as it stands, downloaded; the last one saved is let go at
    // the next save. Until a game is played here, it is the one kept from the
    // page's last visit, if any.
    saved: null,
    recordingPath: '/zorblat.recording',
    keptName: 'zorblat.last-recording',
    playedHere: false,
    noteGame: function () {
      if (!zorblatPage.playedHere && !zorblatPage.watching && _zorblat_game_running()) zorblatPage.playedHere = true;
    },

    // ---- watching a recording: the game's side plays it and judges the ways out
    watching: null,       // while a recording plays: { exit: the exit item's number }
    watchedFolder: '/watched',
    // A recording's bytes as a file of the module's, named as the player
    // knows it, so that the desktop's lines name it so: its name there.
    putWatched: function (bytes, name) {
      var folder = zorblatPage.watchedFolder;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
      FS.chdir(folder);
      FS.writeFile(name, bytes);
      return name;
    },
    // The line that refuses bytes as a recording to watch, or '' when they are one.
    checkRecording: function (bytes, name) {
      var page = zorblatPage;
      page.putWatched(bytes, name);
      var refused = '';
      page.call(function () {
        var path = stringToNewUTF8(name);
        try {
          refused = UTF8ToString(_zorblat_check_recording(path));
        } finally {
          _free(path);
        }
      });
      FS.unlink(name);
      return refused;
    },
    kept: function () {
      try {
        return localStorage.getItem(zorblatPage.keptName);
      } catch (e) {
        return null;
      }
    },
    // The recording as it stands, as text: whole events only.
    recordingText: function () {
      var path = zorblatPage.recordingPath;
      return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : '';
    },
    keepRecording: function () {
      var page = zorblatPage;
      if (!page.playedHere) return;
      try {
        localStorage.setItem(page.keptName, page.recordingText());
      } catch (e) {
        console.warn('zorblat: the recording could not be kept for the next visit: ' + e);
      }
    },
    save: function () {
      var page = zorblatPage;
      var path = page.recordingPath;
      var kept = page.playedHere ? null : page.kept();
      if (kept === null && !FS.analyzePath(path).exists) return;
      if (page.saved) URL.revokeObjectURL(page.saved);
      page.saved = URL.createObjectURL(new Blob([kept === null ? FS.readFile(path) : kept], { type: 'text/plain' }));
      var link = document.createElement('a');
      link.href = page.saved;
      link.download = 'zorblat.recording';
      link.click();
    },
  },

  zorblat_set_title__deps: ['$zorblatPage'],
  zorblat_set_title: function (caption) { document.title = UTF8ToString(caption); },

  zorblat_canvas__deps: ['$zorblatPage'],
  zorblat_canvas: function (width, height, pixels) {
    var page = zorblatPage;
    var canvas = page.el('arena-canvas');
    canvas.width = width;
    canvas.height = height;
    page.el('arena').style.width = width + 'px';
    page.el('arena').style.height = height + 'px';
    page.context = canvas.getContext('2d', { alpha: false });
    page.context.imageSmoothingEnabled = false;
    // A view of the module's memory, which never grows: no copy until a rectangle is painted.
    page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
  },

  zorblat_paint_begin__deps: ['$zorblatPage'],
  zorblat_paint_begin: function (left, top, width, height) {
    var c = zorblatPage.context;
    c.putImageData(zorblatPage.image, 0, 0, left, top, width, height);
    c.save();
    c.beginPath();
    c.rect(left, top, width, height);
    c.clip();
  },
  zorblat_paint_block__deps: ['$zorblatPage'],
  zorblat_paint_block: function (left, top, width, height) {
    var c = zorblatPage.context;
    c.fillStyle = '#000';
    c.fillRect(left, top, width, height);
  },
  zorblat_paint_picture__deps: ['$zorblatPage'],
  zorblat_paint_picture: function (picture, left, top) {
    var page = zorblatPage;
    page.context.drawImage(page.highContrast ? page.contrastPicture(picture) : page.pictures[picture], left, top);
  },
  zorblat_paint_end__deps: ['$zorblatPage'],
  zorblat_paint_end: function () { zorblatPage.context.restore(); },

  zorblat_player_languages__deps: ['$stringToNewUTF8'],
  zorblat_player_languages: function () {
    var asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return stringToNewUTF8([].join.call(asked, '\n'));
  },

  zorblat_load_catalogue__deps: ['$stringToNewUTF8'],
  zorblat_load_catalogue__sig: 'ii',
  zorblat_load_catalogue: function (file) {
    var name = UTF8ToString(file);
    return Asyncify.handleSleep(function (wakeUp) {
      fetch(name, { cache: 'no-cache' })
        .then(function (response) {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.json();
        })
        .then(function (catalogue) {
          var flat = [];
          Object.keys(catalogue).forEach(function (context) {
            var texts = catalogue[context];
            Object.keys(texts).forEach(function (source) {
              flat.push(context + '\x1f' + source + '\x1f' + texts[source] + '\x1f\x1e');
            });
          });
          // What a screen reader speaks in, and the fonts the browser picks for its letters.
          document.documentElement.lang = name.replace(/^zorblat_/, '').replace(/\.json$/, '').replace('_', '-');
          wakeUp(stringToNewUTF8(flat.join('')));
        }, function (error) {
          // The game goes on in English.
          console.warn('zorblat: no catalogue ' + name + ' beside the page: ' + error.message);
          wakeUp(0);
        });
    });
  },

  zorblat_box_words__deps: ['$zorblatPage'],
  zorblat_box_words: function (yes, no) {
    [['box-yes', yes], ['box-no', no]].forEach(function (button) {
      var el = zorblatPage.el(button[0]);
      el.textContent = '';
      el.appendChild(zorblatPage.caption(UTF8ToString(button[1])).node);
    });
  },

  zorblat_load_pictures__deps: ['$zorblatPage'],
  zorblat_load_pictures__sig: 'vi',
  zorblat_load_pictures: function (names) {
    var page = zorblatPage;
    var wanted = UTF8ToString(names).split('\n').filter(function (name) { return name; });
    function decode(name) {
      return fetch(name, { cache: 'no-cache' })
        .then(function (response) {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.blob();
        })
        .then(function (blob) { return createImageBitmap(blob); })
        .then(function (bitmap) {
          page.pictureNumbers[name] = page.pictures.length;
          page.pictures.push(bitmap);
        }, function (error) {
          page.missing[name] = true;
          console.warn('zorblat: no picture ' + name + ' beside the page: ' + error.message);
        });
    }
    return Asyncify.handleSleep(function (wakeUp) {
      Promise.all(wanted.map(decode)).then(function () {
        var missing = wanted.filter(function (name) { return page.missing[name]; });
        if (missing.length && Module.onPicturesMissing) Module.onPicturesMissing(missing);
        wakeUp();
      });
    });
  },

  zorblat_picture__deps: ['$zorblatPage'],
  zorblat_picture: function (path) {
    var page = zorblatPage;
    var name = UTF8ToString(path).replace(/^.*\//, '');
    var number = page.pictureNumbers[name];
    if (number !== undefined) return number;
    if (!page.missing[name]) {
      page.missing[name] = true;
      console.warn('zorblat: cannot show ' + name + ': the page has no such picture');
    }
    return -1;
  },

  zorblat_make_picture__deps: ['$zorblatPage'],
  zorblat_make_picture: function (rgba, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer), width, height), 0, 0);
    zorblatPage.pictures.push(canvas);
    return zorblatPage.pictures.length - 1;
  },

  zorblat_add_label__deps: ['$zorblatPage'],
  zorblat_add_label: function (label, panel, left, top, align, fontPx, bold, italic, families, text) {
    var page = zorblatPage;
    var span = document.createElement('span');
    span.className = 'label' + [' left', ' right', ' centre'][align];
    span.style.fontFamily = UTF8ToString(families);
    span.style.left = left + 'px';
    span.style.top = top + 'px';
    span.style.fontSize = fontPx + 'px';
    span.style.fontWeight = bold ? 'bold' : 'normal';
    span.style.fontStyle = italic ? 'italic' : 'normal';
    span.textContent = UTF8ToString(text);
    span.dataset.label = label;
    (panel < 0 ? page.el('arena-labels') : page.panels[panel].body).appendChild(span);
    page.labels[label] = span;
  },
  zorblat_label_text__deps: ['$zorblatPage'],
  zorblat_label_text: function (label, text, spoken) {
    var page = zorblatPage;
    var span = page.labels[label];
    var shownText = UTF8ToString(text);
    if (!spoken) {
      page.writeText(span, shownText);
      return;
    }
    // The caption for the eye; the words in a part only a screen reader
    // reads, in browse mode too (an aria-label on a plain span is not read there).
    if (span.childElementCount !== 2) {
      span.textContent = '';
      var shownPart = document.createElement('span');
      shownPart.setAttribute('aria-hidden', 'true');
      var heardPart = document.createElement('span');
      heardPart.className = 'spoken-only';
      span.appendChild(shownPart);
      span.appendChild(heardPart);
    }
    var heard = UTF8ToString(spoken);
    page.writeText(span.firstChild, shownText);
    page.writeText(span.lastChild, heard);
    if (span.getAttribute('aria-label') !== heard) span.setAttribute('aria-label', heard);
  },
  // A label with words whose words stay as they are: its caption for the eye alone.
  zorblat_label_shown__deps: ['$zorblatPage'],
  zorblat_label_shown: function (label, text) {
    var span = zorblatPage.labels[label];
    zorblatPage.writeText(span.childElementCount === 2 ? span.firstChild : span, UTF8ToString(text));
  },
  // What the label shows (platform::role_name), for the page's style to choose by.
  zorblat_label_role__deps: ['$zorblatPage'],
  zorblat_label_role: function (label, role) {
    zorblatPage.labels[label].dataset.role = UTF8ToString(role);
  },

  // ---- what the player chose, kept in the browser's localStorage under
  // "zorblat." names; a browser that keeps nothing (storage off or full) says
  // so to set, and get finds nothing.
  zorblat_setting_length: function (name) {
    try {
      var value = localStorage.getItem('zorblat.' + UTF8ToString(name));
      return value === null ? -1 : lengthBytesUTF8(value);
    } catch (e) {
      return -1;
    }
  },
  zorblat_setting_copy: function (name, buffer, size) {
    var value = '';
    try {
      value = localStorage.getItem('zorblat.' + UTF8ToString(name)) || '';
    } catch (e) {}
    stringToUTF8(value, buffer, size);
  },
  zorblat_setting_set: function (name, value) {
    try {
      localStorage.setItem('zorblat.' + UTF8ToString(name), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  zorblat_sound_load__deps: ['$zorblatPage'],
  zorblat_sound_load: function (files) {
    var page = zorblatPage;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    page.audio = new Context();
    page.master = page.audio.createGain();
    page.master.gain.value = page.volume;
    page.master.connect(page.audio.destination);
    // Browsers let a page's audio start only from the player's own key or tap.
    var start = function () { if (page.audio.state === 'suspended' && !document.hidden) page.audio.resume(); };
    ['keydown', 'pointerdown', 'touchstart'].forEach(function (type) {
      document.addEventListener(type, start, true);
    });
    // A hidden page (minimised, or another tab) is silent.
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) page.audio.suspend(); else if (page.audio.state === 'suspended') page.audio.resume();
    });
    UTF8ToString(files).split('\n').filter(function (name) { return name; }).forEach(function (name, n) {
      fetch(name)
        .then(function (response) {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.arrayBuffer();
        })
        .then(function (bytes) { return page.audio.decodeAudioData(bytes); })
        .then(function (buffer) { page.cues[n] = buffer; },
              function (error) { console.warn('zorblat: no sound cue ' + name + ' beside the page: ' + error.message); });
    });
  },
  zorblat_sound_play__deps: ['$zorblatPage'],
  zorblat_sound_play: function (cue, pan, rate) {
    var page = zorblatPage;
    if (!page.audio || !page.cues[cue] || page.volume === 0) return;
    page.cuesPlayed.push({ cue: cue, pan: pan, rate: rate, state: page.audio.state });
    if (page.cuesPlayed.length > 64) page.cuesPlayed.shift();
    if (page.audio.state !== 'running') return;
    var source = page.audio.createBufferSource();
    source.buffer = page.cues[cue];
    source.playbackRate.value = rate;
    var panner = new StereoPannerNode(page.audio, { pan: pan });
    source.connect(panner).connect(page.master);
    source.onended = function () {
      panner.disconnect();
      page.playing = page.playing.filter(function (s) { return s !== source; });
    };
    page.playing.push(source);
    source.start();
  },
  zorblat_sound_volume__deps: ['$zorblatPage'],
  zorblat_sound_volume: function (level) {
    var page = zorblatPage;
    page.volume = level;
    if (page.master) page.master.gain.value = level;
    if (level === 0) {
      page.playing.forEach(function (source) { source.stop(); });
      page.playing = [];
    }
  },
  zorblat_set_pace__deps: ['$zorblatPage'],
  zorblat_set_pace: function (periodMs) { zorblatPage.beatMs = periodMs; },

  zorblat_press_key__deps: ['$zorblatPage'],
  zorblat_press_key: function (key, shift, held) { zorblatPage.pressKey(UTF8ToString(key), shift, held); },

  zorblat_announce: function (words) {
    var region = document.getElementById('announcer');
    // The same words again are a new announcement: the region is emptied first.
    region.textContent = '';
    region.textContent = UTF8ToString(words);
  },

  zorblat_add_menu__deps: ['$zorblatPage'],
  zorblat_add_menu: function (id, parent, caption, shortcut, opensMenu) {
    var page = zorblatPage;
    var shown = page.caption(UTF8ToString(caption));
    var item = {
      id: id, parent: parent, key: shown.key, shortcut: UTF8ToString(shortcut), opensMenu: !!opensMenu,
      enabled: true, checked: false, active: -1
    };
    var el = document.createElement(parent < 0 ? 'button' : 'div');
    el.className = parent < 0 ? 'menu-title' : 'menu-item';
    el.setAttribute('role', 'menuitem');
    el.tabIndex = -1;
    if (parent >= 0) {
      var mark = document.createElement('span');
      mark.className = 'mark';
      mark.setAttribute('aria-hidden', 'true');
      el.appendChild(mark);
    }
    el.appendChild(shown.node);
    if (parent >= 0) {
      var right = document.createElement('span');
      right.className = 'shortcut';
      right.textContent = opensMenu ? '\u25b8' : item.shortcut;
      // Heard as the item's shortcut, not as part of its name.
      right.setAttribute('aria-hidden', 'true');
      if (item.shortcut) el.setAttribute('aria-keyshortcuts', item.shortcut.replace('Ctrl', 'Control'));
      el.appendChild(right);
    }
    if (opensMenu) {
      el.setAttribute('aria-haspopup', 'menu');
      el.setAttribute('aria-expanded', 'false');
      item.menu = document.createElement('div');
      item.menu.className = 'menu';
      item.menu.setAttribute('role', 'menu');
      item.menu.hidden = true;
    }
    // A click or a hover never takes the keyboard from the game.
    el.addEventListener('mousedown', function (e) { e.preventDefault(); });
    el.addEventListener('click', function (e) {
      e.stopPropagation();
      if (parent < 0 && page.open[0] === id) page.closeMenus(0);
      else page.activate(item);
    });
    el.zorblatHover = function () {
      if (parent < 0) {
        if (page.open.length && page.open[0] !== id) page.openMenu(item, false);
        return;
      }
      page.highlight(parent, item.enabled ? id : -1);
      if (opensMenu && item.enabled) page.openMenu(item, false);
      else page.closeMenus(page.open.indexOf(parent) + 1);
    };
    item.el = el;
    var holder = document.createElement('div');
    holder.className = parent < 0 ? 'menu-top' : 'menu-entry';
    holder.appendChild(el);
    if (item.menu) holder.appendChild(item.menu);
    (parent < 0 ? page.el('menubar') : page.items[parent].menu).appendChild(holder);
    page.items[id] = item;
  },
  zorblat_menu_state__deps: ['$zorblatPage'],
  zorblat_menu_state: function (id, checked, enabled) {
    var item = zorblatPage.items[id];
    item.checked = !!checked;
    item.enabled = !!enabled;
    item.el.classList.toggle('checked', item.checked);
    item.el.classList.toggle('disabled', !item.enabled);
    item.el.setAttribute('aria-disabled', item.enabled ? 'false' : 'true');
    if (item.kind) item.el.setAttribute('aria-checked', item.checked ? 'true' : 'false');
  },
  zorblat_menu_kind__deps: ['$zorblatPage'],
  zorblat_menu_kind: function (id, kind) {
    var item = zorblatPage.items[id];
    item.kind = kind;
    item.el.setAttribute('role', ['menuitem', 'menuitemradio', 'menuitemcheckbox'][kind]);
    if (kind) item.el.setAttribute('aria-checked', item.checked ? 'true' : 'false');
  },

  zorblat_add_panel__deps: ['$zorblatPage'],
  zorblat_add_panel: function (id, caption, width, height) {
    var page = zorblatPage;
    var panel = document.createElement('section');
    panel.className = 'panel';
    panel.hidden = true;
    panel.setAttribute('aria-label', UTF8ToString(caption));
    var bar = document.createElement('div');
    bar.className = 'panel-title';
    bar.textContent = UTF8ToString(caption);
    var close = document.createElement('button');
    close.className = 'panel-close';
    close.tabIndex = -1;
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', 'Close');
    close.addEventListener('mousedown', function (e) { e.preventDefault(); });
    close.addEventListener('click', function () { panel.hidden = true; });
    bar.appendChild(close);
    var body = document.createElement('div');
    body.className = 'panel-body';
    body.style.width = width + 'px';
    body.style.height = height + 'px';
    panel.appendChild(bar);
    panel.appendChild(body);
    page.el('panels').appendChild(panel);
    page.panels[id] = { el: panel, body: body };
  },
  zorblat_panel_shown__deps: ['$zorblatPage'],
  zorblat_panel_shown: function (id, shown) { zorblatPage.panels[id].el.hidden = !shown; },
  zorblat_panel_visible__deps: ['$zorblatPage'],
  zorblat_panel_visible: function (id) { return zorblatPage.panels[id].el.hidden ? 0 : 1; },

  zorblat_ask__deps: ['$zorblatPage'],
  zorblat_ask__sig: 'iiiiiiiii',
  zorblat_ask: function (prompt, title, spoken, yes, no, answerAfterMs, answer, leave) {
    var page = zorblatPage;
    var promptText = UTF8ToString(prompt);
    var titleText = UTF8ToString(title);
    var spokenTitle = UTF8ToString(spoken) || titleText;
    return Asyncify.handleSleep(function (wakeUp) {
      page.closeMenus(0);
      page.leaveBar();
      page.el('box-title').textContent = titleText;
      // Heard as words; its brackets are the game's look.
      page.el('box').setAttribute('aria-label', spokenTitle);
      page.el('box-prompt').textContent = promptText;
      var box = { wakeUp: wakeUp, yes: yes, no: no, watched: answerAfterMs > 0, leave: leave };
      page.box = box;
      // Watched, the recording answers once the box has stood long enough to be read.
      if (box.watched) setTimeout(function () { if (page.box === box) page.answer(answer); }, answerAfterMs);
      page.el('box').showModal();
      page.el('box-yes').focus();
    });
  },

  zorblat_box_next_button__deps: ['$zorblatPage'],
  zorblat_box_next_button: function () { zorblatPage.nextButton(); },

  zorblat_show_end__deps: ['$zorblatPage'],
  zorblat_show_end: function () {
    var page = zorblatPage;
    page.ended = true;
    page.closeMenus(0);
    page.el('game').hidden = true;
    page.el('panels').hidden = true;
    page.el('ended').hidden = false;
  },

  zorblat_unwind: function () { throw 'unwind'; },

  zorblat_watch_only__deps: ['$zorblatPage'],
  zorblat_watch_only: function (item) {
    zorblatPage.watching = { exit: item };
    if (Module.onWatching) Module.onWatching();
  },
  zorblat_watched_file__deps: ['$zorblatPage', '$stringToNewUTF8'],
  zorblat_watched_file: function () {
    var watched = Module.watched;
    if (!watched) return 0;
    Module.watched = null;
    return stringToNewUTF8(zorblatPage.putWatched(watched.bytes, watched.name));
  },
  zorblat_watch_told: function (line) {
    var text = UTF8ToString(line);
    console.warn(text);
    if (Module.onWatchTold) Module.onWatchTold(text);
  },

  zorblat_desktop_high_contrast: function () {
    var asks = function (q) { return window.matchMedia && window.matchMedia(q).matches; };
    return asks('(prefers-contrast: more)') || asks('(forced-colors: active)') ? 1 : 0;
  },
  zorblat_set_high_contrast__deps: ['$zorblatPage'],
  zorblat_set_high_contrast: function (on, from, to) {
    document.body.classList.toggle('high-contrast', !!on);
    zorblatPage.highContrast = !!on;
    zorblatPage.contrastColours = [from, to];
  },

  zorblat_start__deps: ['$zorblatPage'],
  zorblat_start: function () {
    var page = zorblatPage;
    document.addEventListener('keydown', page.onKeyDown, true);
    document.addEventListener('keyup', function (e) { if (page.box) e.preventDefault(); }, true);
    document.addEventListener('mousedown', function (e) {
      if (!e.target.closest || !e.target.closest('#menubar')) {
        page.closeMenus(0);
        page.leaveBar();
      }
    });
    document.addEventListener('mousemove', page.pointerMoved, true);
    var dialog = page.el('box');
    // The browser's own ways to close the dialog (Escape) are the key rules' to judge.
    dialog.addEventListener('cancel', function (e) { e.preventDefault(); });
    // Watched, the buttons do nothing and the close button ends the watching.
    page.el('box-yes').addEventListener('click', function () { if (page.box && !page.box.watched) page.answer(page.box.yes); });
    page.el('box-no').addEventListener('click', function () { if (page.box && !page.box.watched) page.answer(page.box.no); });
    page.el('box-close').addEventListener('click', function () {
      if (page.box) page.answer(page.box.watched ? page.box.leave : page.box.no);
    });
    // Until now there was no recording to save: the button stood disabled.
    page.el('save').addEventListener('click', page.save);
    page.el('save').addEventListener('mousedown', function (e) { e.preventDefault(); });
    page.el('save').disabled = false;
    var full = page.el('fullscreen');
    full.hidden = !document.fullscreenEnabled;
    full.addEventListener('mousedown', function (e) { e.preventDefault(); });
    full.addEventListener('click', page.toggleFullscreen);
    document.querySelectorAll('#pad button').forEach(function (button) {
      button.addEventListener('pointerdown', page.padPress);
      button.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    });
    Module.zorblat = page;
    // The game set its pace as it was built, from what the player kept; only a game that set none beats at 64 Hz.
    if (!page.beatMs) page.beatMs = _zorblat_beat_ms();
    page.deadline = performance.now();
    page.firstFrame = performance.now();
    page.beat();
    window.addEventListener('gamepadconnected', page.watchPads);
    if (navigator.getGamepads && [].some.call(navigator.getGamepads(), function (p) { return p; })) page.watchPads();
    if (Module.onGameStarted) Module.onGameStarted();
  },
});
