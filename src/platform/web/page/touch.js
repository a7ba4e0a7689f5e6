// Touch: the game's keys, pressed and held by fingers on a direction pad and buttons. The
// game knows nothing of them: they press the keys it tells the page are bound
// (Module.setTouchKey). Their words are cut into the page's face (cmake/ports/web.cmake).
'use strict';
const orvandelTouch = (function () {
  const game = document.getElementById('game');

  // Keys the controls press, as the browser would send them: the game's own until it tells
  // the page what the player bound. Options is always F1, the day's maze F2.
  const DEFAULT_KEYS = {
    Up: { key: 'ArrowUp', code: 'ArrowUp', keyCode: 38, location: 0 },
    Down: { key: 'ArrowDown', code: 'ArrowDown', keyCode: 40, location: 0 },
    Left: { key: 'ArrowLeft', code: 'ArrowLeft', keyCode: 37, location: 0 },
    Right: { key: 'ArrowRight', code: 'ArrowRight', keyCode: 39, location: 0 },
    Confirm: { key: 'Enter', code: 'Enter', keyCode: 13, location: 0 },
    Cancel: { key: 'Escape', code: 'Escape', keyCode: 27, location: 0 },
    Pause: { key: 'p', code: 'KeyP', keyCode: 80, location: 0 },
    Options: { key: 'F1', code: 'F1', keyCode: 112, location: 0 },
    Today: { key: 'F2', code: 'F2', keyCode: 113, location: 0 }
  };
  const KEYS = Object.assign({}, DEFAULT_KEYS);
  // The game numbers the controls it binds in this order (web/bound_keys.cpp).
  const BOUND = ['Up', 'Down', 'Left', 'Right', 'Confirm', 'Cancel', 'Pause'];

  // The key the game bound to a control, or null for one the page cannot press: then the
  // default, which the options pages always take.
  function setTouchKey(control, key) {
    const name = BOUND[control];
    if (name)
      KEYS[name] = key || DEFAULT_KEYS[name];
  }
  // The buttons' words, the game's own for the same keys.
  const LABELS = {
    ja: { Confirm: '決定', Cancel: 'キャンセル', Pause: '一時停止', Options: '設定', Today: '今日の迷路',
          Type: 'ここに触れてコードを入力' },
    en: { Confirm: 'Confirm', Cancel: 'Cancel', Pause: 'Pause', Options: 'Options', Today: "Today's maze",
          Type: 'Touch here to type the code' }
  };

  // How many fingers hold each control: its key goes down with the first and up with the
  // last. The key that went down is the one let go, even when the binding changed between.
  const held = {};
  const pressed = {};

  function sendKey(type, k) {
    window.dispatchEvent(new KeyboardEvent(type, {
      key: k.key, code: k.code, keyCode: k.keyCode, which: k.keyCode, location: k.location,
      bubbles: true, cancelable: true
    }));
  }

  function press(name) {
    held[name] = (held[name] || 0) + 1;
    if (held[name] === 1) {
      pressed[name] = KEYS[name];
      sendKey('keydown', pressed[name]);
    }
  }

  function release(name) {
    if (!held[name])
      return;
    held[name] -= 1;
    if (held[name] === 0)
      sendKey('keyup', pressed[name]);
  }

  function part(tag, className, label) {
    const e = document.createElement(tag);
    e.className = className;
    if (label) {
      e.setAttribute('role', 'button');
      e.setAttribute('aria-label', label);
    }
    return e;
  }

  // The direction pad: one finger, whose direction follows it as it slides, the centre
  // holding none.
  function makePad() {
    const pad = part('div', 'pad');
    pad.id = 'pad';
    const arms = {};
    ['Up', 'Left', 'Right', 'Down'].forEach(function (name) {
      arms[name] = part('div', 'arm ' + name.toLowerCase(), name);
      pad.appendChild(arms[name]);
    });
    pad.appendChild(part('div', 'hub'));
    let finger = null;
    let direction = null;

    function point(name) {
      if (name === direction)
        return;
      if (direction) {
        arms[direction].classList.remove('held');
        release(direction);
      }
      direction = name;
      if (direction) {
        arms[direction].classList.add('held');
        press(direction);
      }
    }

    function follow(e) {
      const r = pad.getBoundingClientRect();
      const dx = e.clientX - (r.left + r.width / 2);
      const dy = e.clientY - (r.top + r.height / 2);
      if (Math.hypot(dx, dy) < r.width * 0.12)
        point(null);
      else if (Math.abs(dx) > Math.abs(dy))
        point(dx < 0 ? 'Left' : 'Right');
      else
        point(dy < 0 ? 'Up' : 'Down');
    }

    pad.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (finger !== null)
        return;
      finger = e.pointerId;
      pad.setPointerCapture(e.pointerId);
      follow(e);
    });
    pad.addEventListener('pointermove', function (e) {
      if (e.pointerId === finger)
        follow(e);
    });
    const lift = function (e) {
      if (e.pointerId !== finger)
        return;
      finger = null;
      point(null);
    };
    pad.addEventListener('pointerup', lift);
    pad.addEventListener('pointercancel', lift);
    pad.addEventListener('lostpointercapture', lift);
    return pad;
  }

  // A button holds its key while any finger is on it.
  function makeButton(name) {
    const button = part('div', 'key ' + name.toLowerCase(), name);
    button.dataset.key = name;
    const fingers = new Set();
    button.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      fingers.add(e.pointerId);
      button.classList.add('held');
      press(name);
    });
    const lift = function (e) {
      if (!fingers.delete(e.pointerId))
        return;
      if (fingers.size === 0)
        button.classList.remove('held');
      release(name);
    };
    button.addEventListener('pointerup', lift);
    button.addEventListener('pointercancel', lift);
    button.addEventListener('lostpointercapture', lift);
    return button;
  }

  const pad = makePad();
  const buttons = part('div', 'keys');
  buttons.id = 'buttons';
  ['Confirm', 'Cancel', 'Pause', 'Options', 'Today'].forEach(function (name) {
    buttons.appendChild(makeButton(name));
  });
  [pad, buttons].forEach(function (controls) {
    controls.hidden = true;
    controls.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    game.appendChild(controls);
  });

  // The phone's own keyboard for a code: a field over the top of the game while the game
  // types (Module.showTextField), when it is played by touch. What is typed there reaches
  // the game as the keys that type it, and the field keeps nothing; the field's own key
  // events stop at it, so that a key typed is not a key pressed twice.
  const field = document.createElement('input');
  field.id = 'type-field';
  field.type = 'text';
  field.hidden = true;
  field.autocomplete = 'off';
  field.spellcheck = false;
  field.setAttribute('autocapitalize', 'characters');
  field.setAttribute('enterkeyhint', 'go');
  game.appendChild(field);
  const BACKSPACE = { key: 'Backspace', code: 'Backspace', keyCode: 8, location: 0 };

  function type(k, char) {
    sendKey('keydown', k);
    if (char)
      window.dispatchEvent(new KeyboardEvent('keypress', {
        key: k.key, code: k.code, charCode: char.charCodeAt(0), keyCode: char.charCodeAt(0),
        which: char.charCodeAt(0), bubbles: true, cancelable: true
      }));
    sendKey('keyup', k);
  }

  function typeCharacter(char) {
    const upper = char.toUpperCase();
    if (/^[0-9]$/.test(char))
      type({ key: char, code: 'Digit' + char, keyCode: upper.charCodeAt(0), location: 0 }, char);
    else if (/^[A-Z]$/.test(upper))
      type({ key: char, code: 'Key' + upper, keyCode: upper.charCodeAt(0), location: 0 }, char);
  }

  // A phone's keyboard may compose a word before it is typed: what changed since the last
  // look is typed (a letter taken back is a Backspace), and the field empties once nothing
  // is being composed.
  let shown = '';
  field.addEventListener('beforeinput', function (e) {
    if (e.inputType.startsWith('delete') && field.value === '') {
      e.preventDefault();
      type(BACKSPACE, null);
    }
  });
  field.addEventListener('input', function (e) {
    const now = field.value;
    let same = 0;
    while (same < shown.length && same < now.length && shown[same] === now[same])
      same += 1;
    for (let i = same; i < shown.length; i += 1)
      type(BACKSPACE, null);
    Array.from(now.slice(same)).forEach(typeCharacter);
    shown = now;
    if (!e.isComposing) {
      field.value = '';
      shown = '';
    }
  });
  ['keydown', 'keypress', 'keyup'].forEach(function (kind) {
    field.addEventListener(kind, function (e) {
      if (!e.isTrusted)
        return;
      e.stopPropagation();
      if (kind === 'keydown' && (e.key === 'Enter' || e.key === 'Escape')) {
        e.preventDefault();
        type(e.key === 'Enter' ? DEFAULT_KEYS.Confirm : DEFAULT_KEYS.Cancel, null);
      }
    });
  });

  function showTextField(on) {
    field.hidden = !(on && touchShown);
    if (!field.hidden)
      field.focus();
    else if (document.activeElement === field)
      field.blur();
  }

  // The words follow the game's language, which it sets on the page once it knows it.
  function label() {
    const words = LABELS[document.documentElement.lang === 'en' ? 'en' : 'ja'];
    buttons.querySelectorAll('.key').forEach(function (b) { b.textContent = words[b.dataset.key]; });
    field.placeholder = words.Type;
  }
  label();
  new MutationObserver(label).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });

  let touchShown = false;

  function showTouch() {
    if (touchShown)
      return;
    touchShown = true;
    pad.hidden = false;
    buttons.hidden = false;
    orvandelFit.makeRoomForTouch();
  }

  // Shown from the start on a touch screen, or once the player's first input is a touch.
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches)
    showTouch();
  let firstInput = true;
  const firstTouch = function (e) {
    if (firstInput && (e.type === 'touchstart' || e.pointerType === 'touch'))
      showTouch();
    firstInput = false;
  };
  window.addEventListener('pointerdown', firstTouch, true);
  window.addEventListener('touchstart', firstTouch, { capture: true, passive: true });
  window.addEventListener('keydown', function (e) { if (e.isTrusted) firstInput = false; }, true);

  return {
    setTouchKey: setTouchKey,
    showTextField: showTextField,
    playedByTouch: function () { return touchShown; }
  };
})();
