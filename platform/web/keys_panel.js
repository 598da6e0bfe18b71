// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the Keys panel (keys_panel.h): a modal <dialog> over
// the arena, made of the words the game's side gives. Every key pressed
// while it is open goes to the game's side (page_keys), which says whether
// it took it; the browser acts on the rest (Tab, Space on a button).

mergeInto(LibraryManager.library, {
  $zorblatKeys__deps: ['$zorblatPage', '$stringToNewUTF8', 'free'],
  $zorblatKeys: {
    dialog: null,
    slots: [],            // by action, the slots' buttons
    warning: null,
    takenCode: null,      // the place of the key the panel took: its release is the panel's too

    make: function (tag, className, text) {
      var el = document.createElement(tag);
      if (className) el.className = className;
      if (text !== undefined) el.textContent = text;
      return el;
    },
    button: function (caption, onClick) {
      var b = zorblatKeys.make('button');
      b.type = 'button';
      b.appendChild(zorblatPage.caption(caption).node);
      b.addEventListener('click', function (e) {
        e.preventDefault();
        zorblatPage.call(onClick);
      });
      return b;
    },
    // Calls f with the strings in the module's memory for as long as the call lasts.
    withStrings: function (strings, f) {
      var held = strings.map(function (s) { return stringToNewUTF8(s); });
      try {
        return f.apply(null, held);
      } finally {
        held.forEach(function (p) { _free(p); });
      }
    },
    key: function (e) {
      var keys = zorblatKeys;
      var taken = keys.withStrings([e.code || '', e.key, e.key.toUpperCase()], function (code, key, upper) {
        return _zorblat_keys_key(code, key, upper, e.repeat, e.shiftKey, e.ctrlKey || e.metaKey, e.altKey);
      });
      if (!taken) return;
      e.preventDefault();
      e.stopPropagation();
      keys.takenCode = e.code;
    },
    // The names the player's layout gives the places, where the browser tells them.
    readLayout: function () {
      var keys = zorblatKeys;
      if (!navigator.keyboard || !navigator.keyboard.getLayoutMap) return;
      navigator.keyboard.getLayoutMap().then(function (map) {
        map.forEach(function (key, code) {
          keys.withStrings([code, key, key.toUpperCase()], function (c, k, u) { _zorblat_keys_name(c, k, u); });
        });
        _zorblat_keys_refresh();
      }, function () {});
    },
  },

  zorblat_keys_frame__deps: ['$zorblatKeys'],
  zorblat_keys_frame: function (title, presets, restore, ok, cancel) {
    var keys = zorblatKeys;
    var make = keys.make;
    var dialog = make('dialog', 'keys-panel');
    dialog.id = 'keys';
    dialog.setAttribute('aria-labelledby', 'keys-title');
    var bar = make('div', 'box-bar');
    var heading = make('span', '', UTF8ToString(title));
    heading.id = 'keys-title';
    var close = make('button', 'keys-close', '\u00d7');
    close.tabIndex = -1;
    close.setAttribute('aria-label', UTF8ToString(cancel));
    close.addEventListener('click', function () { zorblatPage.call(function () { _zorblat_keys_close(0); }); });
    bar.appendChild(heading);
    bar.appendChild(close);
    var rows = make('div', 'keys-rows');
    rows.id = 'keys-rows';
    var presetRow = make('div', 'keys-presets');
    presetRow.id = 'keys-presets';
    presetRow.appendChild(make('span', '', UTF8ToString(presets)));
    keys.warning = make('p', 'keys-warning');
    keys.warning.id = 'keys-warning';
    keys.warning.setAttribute('role', 'status');
    var buttons = make('div', 'box-buttons keys-buttons');
    var restoreButton = keys.button(UTF8ToString(restore), function () { _zorblat_keys_restore(); });
    restoreButton.id = 'keys-restore';
    restoreButton.className = 'keys-restore';
    var okButton = keys.button(UTF8ToString(ok), function () { _zorblat_keys_close(1); });
    okButton.id = 'keys-ok';
    var cancelButton = keys.button(UTF8ToString(cancel), function () { _zorblat_keys_close(0); });
    cancelButton.id = 'keys-cancel';
    [restoreButton, okButton, cancelButton].forEach(function (b) { buttons.appendChild(b); });
    [bar, rows, presetRow, keys.warning, buttons].forEach(function (el) { dialog.appendChild(el); });
    // The browser's own way to close it (Escape) is the panel's rules' to judge.
    dialog.addEventListener('cancel', function (e) { e.preventDefault(); });
    document.addEventListener('keyup', function (e) {
      if (keys.takenCode === null || e.code !== keys.takenCode) return;
      keys.takenCode = null;
      e.preventDefault();
      e.stopPropagation();
    }, true);
    document.body.appendChild(dialog);
    keys.dialog = dialog;
  },

  zorblat_keys_row__deps: ['$zorblatKeys'],
  zorblat_keys_row: function (action, caption, slots, clear) {
    var keys = zorblatKeys;
    var name = UTF8ToString(caption);
    var rows = zorblatPage.el('keys-rows');
    var label = keys.make('span', 'keys-action', name);
    label.id = 'keys-action-' + action;
    rows.appendChild(label);
    keys.slots[action] = [];
    for (var s = 0; s < slots; ++s) {
      (function (slot) {
        var b = keys.button('', function () { _zorblat_keys_wait(action, slot); });
        b.className = 'keys-slot';
        b.dataset.action = action;
        b.dataset.slot = slot;
        b.setAttribute('aria-label', name + ', key ' + (slot + 1));
        rows.appendChild(b);
        keys.slots[action][slot] = b;
      })(s);
    }
    var c = keys.button(UTF8ToString(clear), function () { _zorblat_keys_clear(action); });
    c.className = 'keys-clear';
    c.setAttribute('aria-label', UTF8ToString(clear) + ' ' + name);
    rows.appendChild(c);
  },

  zorblat_keys_preset__deps: ['$zorblatKeys'],
  zorblat_keys_preset: function (preset, caption) {
    var b = zorblatKeys.button(UTF8ToString(caption), function () { _zorblat_keys_use_preset(preset); });
    b.className = 'keys-preset';
    zorblatPage.el('keys-presets').appendChild(b);
  },

  zorblat_keys_slot_text__deps: ['$zorblatKeys'],
  zorblat_keys_slot_text: function (action, slot, text, waiting) {
    var b = zorblatKeys.slots[action][slot];
    var shown = UTF8ToString(text);
    if (b.textContent !== shown) b.textContent = shown;
    b.classList.toggle('waiting', !!waiting);
    b.setAttribute('aria-pressed', waiting ? 'true' : 'false');
    if (waiting) b.focus();
  },

  zorblat_keys_warning__deps: ['$zorblatKeys'],
  zorblat_keys_warning: function (text) { zorblatKeys.warning.textContent = UTF8ToString(text); },

  zorblat_keys_shown__deps: ['$zorblatKeys'],
  zorblat_keys_shown: function (shown) {
    var keys = zorblatKeys;
    var page = zorblatPage;
    if (shown) {
      page.closeMenus(0);
      page.panelKey = keys.key;
      keys.dialog.showModal();
      keys.slots[0][0].focus();
      keys.readLayout();
    } else {
      page.panelKey = null;
      keys.dialog.close();
      if (document.activeElement && document.activeElement.blur) document.activeElement.blur();
    }
  },
});
