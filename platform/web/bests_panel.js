// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the Bests panel (bests_panel.h): a modal <dialog>
// over the arena, its rows and words all the game's side's. The bests
// themselves are files of the module's (the game's side reads and writes
// them as the desktop's folder); this side fills that folder from the
// page's IndexedDB as the page starts and puts it back whenever the game's
// side changed it, so that they last across reloads.

mergeInto(LibraryManager.library, {
  $zorblatBests__deps: ['$zorblatPage'],
  $zorblatBests: {
    dialog: null,
    rows: null,
    asking: null,         // the Clear... question's line, shown while it stands
    // Names the game's side can make (an index, a level-and-kind recording):
    // any other key of the store is outside data and is never written.
    safeName: function (name) { return /^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$/.test(name); },
    largest: 64 * 1024 * 1024,

    make: function (tag, className, text) {
      var el = document.createElement(tag);
      if (className) el.className = className;
      if (text !== undefined) el.textContent = text;
      return el;
    },
    button: function (caption, onClick) {
      var b = zorblatBests.make('button');
      b.type = 'button';
      b.appendChild(zorblatPage.caption(caption).node);
      b.addEventListener('click', function (e) {
        e.preventDefault();
        onClick();
      });
      return b;
    },
    ask: function (asking) {
      var bests = zorblatBests;
      bests.asking.hidden = !asking;
      bests.yesButton.hidden = bests.noButton.hidden = !asking;
      bests.clearButton.hidden = asking;
      (asking ? bests.noButton : zorblatPage.el('bests-close')).focus();
    },
    // Every key is the dialog's (Tab, Enter and Space on a button, the
    // browser's own cancel), never the game's.
    key: function (e) {},
  },

  zorblat_bests_load__deps: ['$zorblatBests'],
  zorblat_bests_load: function (folder) {
    var path = UTF8ToString(folder);
    if (!FS.analyzePath(path).exists) FS.mkdir(path);
    var files = (Module.bestsFiles || []);
    Module.bestsFiles = null;
    files.forEach(function (f) {
      if (typeof f.name !== 'string' || !zorblatBests.safeName(f.name)) return;
      if (typeof f.text !== 'string' || f.text.length > zorblatBests.largest) return;
      FS.writeFile(path + '/' + f.name, f.text);
    });
  },

  zorblat_bests_store__deps: ['$zorblatBests'],
  zorblat_bests_store: function (folder) {
    var path = UTF8ToString(folder);
    var files = FS.readdir(path).filter(function (name) {
      return zorblatBests.safeName(name) && FS.isFile(FS.stat(path + '/' + name).mode);
    }).map(function (name) {
      return { name: name, text: FS.readFile(path + '/' + name, { encoding: 'utf8' }) };
    });
    if (Module.storeBests) Module.storeBests(files);
  },

  zorblat_bests_frame__deps: ['$zorblatBests'],
  zorblat_bests_frame: function (title, empty, clear, ask, yes, no, close) {
    var bests = zorblatBests;
    var make = bests.make;
    var dialog = make('dialog', 'keys-panel bests-panel');
    dialog.id = 'bests';
    dialog.setAttribute('aria-labelledby', 'bests-title');
    var bar = make('div', 'box-bar');
    var heading = make('span', '', UTF8ToString(title));
    heading.id = 'bests-title';
    bar.appendChild(heading);
    bests.rows = make('table', 'bests-rows');
    bests.rows.id = 'bests-rows';
    var none = make('p', 'bests-empty', UTF8ToString(empty));
    none.id = 'bests-empty';
    bests.asking = make('p', 'bests-ask', UTF8ToString(ask));
    bests.asking.id = 'bests-ask';
    bests.asking.hidden = true;
    var buttons = make('div', 'box-buttons keys-buttons');
    var clearButton = bests.button(UTF8ToString(clear), function () { bests.ask(true); });
    clearButton.id = 'bests-clear';
    var yesButton = bests.button(UTF8ToString(yes), function () {
      zorblatPage.call(function () { _zorblat_bests_clear(); });
    });
    yesButton.id = 'bests-clear-yes';
    var noButton = bests.button(UTF8ToString(no), function () { bests.ask(false); });
    noButton.id = 'bests-clear-no';
    var closeButton = bests.button(UTF8ToString(close), function () {
      zorblatPage.call(function () { _zorblat_bests_close(); });
    });
    closeButton.id = 'bests-close';
    [clearButton, yesButton, noButton, closeButton].forEach(function (b) { buttons.appendChild(b); });
    [bar, bests.rows, none, bests.asking, buttons].forEach(function (el) { dialog.appendChild(el); });
    // The browser's own way to close it closes it through the game's side, which lets the game go on.
    dialog.addEventListener('cancel', function (e) {
      e.preventDefault();
      zorblatPage.call(function () { _zorblat_bests_close(); });
    });
    document.body.appendChild(dialog);
    bests.dialog = dialog;
    bests.clearButton = clearButton;
    bests.yesButton = yesButton;
    bests.noButton = noButton;
    bests.asking.hidden = yesButton.hidden = noButton.hidden = true;
  },

  zorblat_bests_asked__deps: ['$zorblatBests'],
  zorblat_bests_asked: function (asking) { zorblatBests.ask(!!asking); },

  zorblat_bests_begin__deps: ['$zorblatBests'],
  zorblat_bests_begin: function (head) {
    var bests = zorblatBests;
    bests.rows.textContent = '';
    var tr = bests.make('tr');
    UTF8ToString(head).split('\t').forEach(function (h) { tr.appendChild(bests.make('th', '', h)); });
    bests.rows.appendChild(tr);
    bests.rows.hidden = true;
    zorblatPage.el('bests-empty').hidden = false;
  },

  zorblat_bests_row__deps: ['$zorblatBests'],
  zorblat_bests_row: function (cells, proved, folder, file, watch) {
    var bests = zorblatBests;
    var tr = bests.make('tr', proved ? 'bests-proved' : 'bests-unproved');
    UTF8ToString(cells).split('\t').forEach(function (c) { tr.appendChild(bests.make('td', '', c)); });
    var path = UTF8ToString(folder) + '/' + UTF8ToString(file);
    var name = UTF8ToString(file);
    var td = bests.make('td');
    td.appendChild(bests.button(UTF8ToString(watch), function () {
      var text = FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : '';
      Module.watchRecording(text, name);
    }));
    tr.appendChild(td);
    bests.rows.appendChild(tr);
    bests.rows.hidden = false;
    zorblatPage.el('bests-empty').hidden = true;
  },

  zorblat_bests_shown__deps: ['$zorblatBests'],
  zorblat_bests_shown: function (shown) {
    var bests = zorblatBests;
    var page = zorblatPage;
    if (shown) {
      page.closeMenus(0);
      page.panelKey = bests.key;
      bests.dialog.showModal();
      bests.ask(false);
    } else {
      page.panelKey = null;
      bests.dialog.close();
      if (document.activeElement && document.activeElement.blur) document.activeElement.blur();
    }
  },
});
