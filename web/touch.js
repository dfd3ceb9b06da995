// Touch play: on a touch screen the page shows a steering pad and buttons
// beside the picture (never over it), and turns every touch into the keys and
// pointer moves a keyboard and mouse would give, so the game hears nothing new
// and a recording of a touch session is an ordinary input script.
// - a tap on the picture: the pointer moves there as the finger lands (the
//   menu's hover sound plays) and clicks as it lifts;
// - the pad: the arrows, two at once on the diagonals, sliding between them;
// - the buttons: Ctrl (fire, on release as the key), Space, R, Esc, Enter,
//   held for as long as the finger stays;
// - each finger on its own, so steering and firing go together.
// The controls show on a touch device or after the first touch, and hide when
// a real key is pressed or a pad is plugged in.
(function () {
  'use strict';
  var czech = new URLSearchParams(location.search).get('edition') === 'quorlcz';
  var canvas = document.getElementById('canvas');
  var touch = document.getElementById('touch');
  var pad = document.getElementById('pad');
  var LABELS = czech
    ? { Ctrl: 'Palba', Space: 'Stav', R: 'Skok', Esc: 'Pauza', Enter: 'D\u00e1l', full: 'Cel\u00e1 obrazovka',
        steer: '\u0158\u00edzen\u00ed' }
    : { Ctrl: 'Fire', Space: 'Panel', R: 'Jump', Esc: 'Pause', Enter: 'Enter', full: 'Full screen', steer: 'Steer' };
  // keyCode (what the game's library reads), key, code
  var KEYS = {
    Left: [37, 'ArrowLeft', 'ArrowLeft'], Up: [38, 'ArrowUp', 'ArrowUp'], Right: [39, 'ArrowRight', 'ArrowRight'],
    Down: [40, 'ArrowDown', 'ArrowDown'], Ctrl: [17, 'Control', 'ControlLeft'], Space: [32, ' ', 'Space'],
    R: [82, 'r', 'KeyR'], Esc: [27, 'Escape', 'Escape'], Enter: [13, 'Enter', 'Enter'],
  };
  var held = {};  // key name -> how many fingers hold it

  function sendKey(name, down) {
    var k = KEYS[name];
    var e = new KeyboardEvent(down ? 'keydown' : 'keyup', {
      key: k[1], code: k[2], location: name === 'Ctrl' ? 1 : 0, ctrlKey: name === 'Ctrl' && down,
      bubbles: true, cancelable: true,
    });
    Object.defineProperty(e, 'keyCode', { get: function () { return k[0]; } });
    Object.defineProperty(e, 'which', { get: function () { return k[0]; } });
    canvas.dispatchEvent(e);
  }
  function hold(name) {
    held[name] = (held[name] || 0) + 1;
    if (held[name] === 1) sendKey(name, true);
  }
  function release(name) {
    if (!held[name]) return;
    held[name]--;
    if (held[name] === 0) sendKey(name, false);
  }
  function sendMouse(type, x, y) {
    canvas.dispatchEvent(new MouseEvent(type, {
      clientX: x, clientY: y, screenX: x, screenY: y, button: 0, buttons: type === 'mouseup' ? 0 : 1,
      bubbles: true, cancelable: true, view: window,
    }));
  }

  // The pad: the direction of the finger from its centre, past a small dead zone;
  // within 22.5 degrees of a diagonal, both of its arrows.
  function padKeys(t) {
    var r = pad.getBoundingClientRect();
    var dx = t.clientX - (r.left + r.width / 2), dy = t.clientY - (r.top + r.height / 2);
    if (Math.hypot(dx, dy) < r.width * 0.12) return [];
    var a = Math.atan2(-dy, dx) * 180 / Math.PI;  // 0 right, 90 up
    var keys = [];
    if (a > 22.5 && a < 157.5) keys.push('Up');
    if (a < -22.5 && a > -157.5) keys.push('Down');
    if (a > 112.5 || a < -112.5) keys.push('Left');
    if (a < 67.5 && a > -67.5) keys.push('Right');
    return keys;
  }
  function showPad(keys) {
    ['Up', 'Down', 'Left', 'Right'].forEach(function (k) {
      pad.classList.toggle('on-' + k.toLowerCase(), keys.indexOf(k) >= 0);
    });
  }

  var fingers = {};  // touch identifier -> {kind: 'pad'|'key'|'tap', keys: [...], x, y}
  function padFingers() {
    var keys = [];
    Object.keys(fingers).forEach(function (id) {
      if (fingers[id].kind === 'pad') keys = keys.concat(fingers[id].keys);
    });
    return keys;
  }
  function movePad(f, t) {
    var now = padKeys(t);
    now.forEach(function (k) { if (f.keys.indexOf(k) < 0) hold(k); });
    f.keys.forEach(function (k) { if (now.indexOf(k) < 0) release(k); });
    f.keys = now;
    showPad(padFingers());
  }

  function setTouchMode(on) {
    document.body.classList.toggle('touch', on);
    touch.hidden = !on;
  }
  var audioStarted = false;
  function startSound() {
    var a = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (a && a.state === 'suspended') a.resume();
    audioStarted = !!a;
  }

  // Keeps the screen on while the game runs, where the browser allows it.
  var wakeLock = null;
  function keepAwake() {
    if (wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
    }, function () {});
  }
  document.addEventListener('visibilitychange', function () {
    if (document.body.classList.contains('touch')) keepAwake();
  });

  function onStart(e) {
    var inGame = e.target.closest && e.target.closest('#stage, #touch');
    setTouchMode(true);
    if (!inGame || e.target.closest('#fullscreen, #loading button, a')) return;
    e.preventDefault();
    e.stopPropagation();  // the game's library gets the keys and pointer below, not the touch itself
    if (!audioStarted) startSound();
    keepAwake();
    Array.prototype.forEach.call(e.changedTouches, function (t) {
      var on = document.elementFromPoint(t.clientX, t.clientY);
      var button = on && on.closest('[data-key]');
      var f;
      if (on && on.closest('#pad')) {
        f = { kind: 'pad', keys: [] };
        fingers[t.identifier] = f;
        movePad(f, t);
      } else if (button) {
        f = { kind: 'key', keys: [button.dataset.key], button: button };
        fingers[t.identifier] = f;
        button.classList.add('on');
        hold(button.dataset.key);
      } else if (on === canvas) {
        fingers[t.identifier] = { kind: 'tap', keys: [], x: t.clientX, y: t.clientY };
        sendMouse('mousemove', t.clientX, t.clientY);
      }
    });
  }
  function onMove(e) {
    var any = false;
    Array.prototype.forEach.call(e.changedTouches, function (t) {
      var f = fingers[t.identifier];
      if (!f) return;
      any = true;
      if (f.kind === 'pad') movePad(f, t);
      else if (f.kind === 'tap') {
        f.x = t.clientX;
        f.y = t.clientY;
        sendMouse('mousemove', f.x, f.y);
      }
    });
    if (any) {
      e.preventDefault();
      e.stopPropagation();
    }
  }
  function onEnd(e) {
    var any = false;
    Array.prototype.forEach.call(e.changedTouches, function (t) {
      var f = fingers[t.identifier];
      if (!f) return;
      any = true;
      delete fingers[t.identifier];
      if (f.kind === 'tap' && e.type === 'touchend') {
        sendMouse('mousedown', f.x, f.y);
        sendMouse('mouseup', f.x, f.y);
      }
      if (f.button) f.button.classList.remove('on');
      f.keys.forEach(release);
      if (f.kind === 'pad') showPad(padFingers());
    });
    if (any) {
      e.preventDefault();
      e.stopPropagation();
    }
  }
  // Taken in the capture phase, before the game's library sees the touch.
  document.addEventListener('touchstart', onStart, { capture: true, passive: false });
  document.addEventListener('touchmove', onMove, { capture: true, passive: false });
  document.addEventListener('touchend', onEnd, { capture: true, passive: false });
  document.addEventListener('touchcancel', onEnd, { capture: true, passive: false });

  // A real keyboard or a pad: the player does not need the controls.
  window.addEventListener('keydown', function (e) {
    if (e.isTrusted && e.key !== 'Tab') setTouchMode(false);
  }, true);
  window.addEventListener('gamepadconnected', function () { setTouchMode(false); });

  var full = document.getElementById('fullscreen');
  full.title = LABELS.full;
  full.setAttribute('aria-label', LABELS.full);
  full.addEventListener('click', function () {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    var root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    }, function () {});
  });
  pad.setAttribute('aria-label', LABELS.steer);
  Array.prototype.forEach.call(touch.querySelectorAll('[data-key]'), function (b) {
    b.textContent = LABELS[b.dataset.key];
  });

  var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  setTouchMode(!!(coarse && navigator.maxTouchPoints > 0));
})();
