// Starts one edition of the game in the page: first a look for WebGL 2 (nothing
// is downloaded without it), then the media package and the game, precompressed
// where the browser can inflate them, with one progress bar; then the player's
// saved files from IndexedDB, then the game. Whatever fails on the way is said
// on the page, with a button that reloads.
// Query: edition=quorlan|quorlcz; for scripted runs also args=... (the game's
// command line), files=URL,... (fetched into /run/ first), out=PATH,... (files
// shown in the page when the game ends), fps=N (a timer instead of animation
// frames), fpsfrom=N (the frame the measured frame rate starts at).
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var edition = params.get('edition') === 'quorlcz' ? 'quorlcz' : 'quorlan';
  var list = function (name) { return (params.get(name) || '').split(/[ ,]+/).filter(Boolean); };
  var scripted = params.has('args');
  var canvas = document.getElementById('canvas');
  var statusLine = document.getElementById('status');
  var bar = document.getElementById('progress');
  var reload = document.getElementById('reload');
  var timing = { firstFrameMs: null, frames: 0, fps: null };
  var fpsFrom = null;
  var lastError = '';
  var failed = false;
  var fpsFromFrame = parseInt(params.get('fpsfrom') || '60', 10) || 60;

  var TEXTS = {
    quorlan: {
      lang: 'en',
      title: 'Quorl',
      keys: 'Arrows steer \u00b7 Ctrl fires \u00b7 Space status panel \u00b7 Esc pause \u00b7 Enter continue \u00b7 ' +
            'R jump ahead \u00b7 mouse for the menu',
      other: 'other edition',
      licences: 'licences',
      loading: 'Loading\u2026',
      loadingMb: function (got, total) { return 'Loading the game\u2026 ' + got + ' of ' + total + ' MB'; },
      starting: 'Starting\u2026',
      reload: 'Reload',
      noWebgl2: 'This browser cannot show Quorl: it offers no WebGL 2, which the game needs to draw. Any current ' +
                'Firefox, Chrome, Edge or Safari has it; if yours is current, turn on hardware acceleration in its ' +
                'settings, or update the graphics driver.',
      missing: function (file, why) {
        return 'The game could not be loaded: ' + file + ' did not arrive (' + why + '). Check the connection ' +
               'and try again.';
      },
      stalled: 'The download has stopped: nothing has arrived for 20 seconds. Check the connection and try again.',
      broken: function (why) { return 'The game could not start (' + why + '). Try again; if it happens again, ' +
                                      'try another browser.'; },
      ended: 'Quorl has ended. Reload the page to play again.',
      stopped: function (why) { return 'Quorl could not go on: ' + why + '.'; },
      console: 'see the console',
    },
    quorlcz: {
      lang: 'cs',
      title: 'Quorl \u2013 \u010desky',
      keys: '\u0160ipky \u0159\u00edd\u00ed \u00b7 Ctrl st\u0159\u00edl\u00ed \u00b7 mezern\u00edk stav lodi \u00b7 ' +
            'Esc pauza \u00b7 Enter d\u00e1l \u00b7 R skok vp\u0159ed \u00b7 my\u0161 v nab\u00eddce',
      other: 'jin\u00e1 verze',
      licences: 'licence',
      loading: 'Na\u010d\u00edt\u00e1n\u00ed\u2026',
      loadingMb: function (got, total) {
        return 'Na\u010d\u00edt\u00e1m hru\u2026 ' + got.replace('.', ',') + ' z ' + total.replace('.', ',') + ' MB';
      },
      starting: 'Spou\u0161t\u00edm\u2026',
      reload: 'Na\u010d\u00edst znovu',
      noWebgl2: 'Tento prohl\u00ed\u017ee\u010d Quorl nezobraz\u00ed: nenab\u00edz\u00ed WebGL 2, kter\u00e9 hra ke ' +
                'kreslen\u00ed pot\u0159ebuje. M\u00e1 ho ka\u017ed\u00fd sou\u010dasn\u00fd Firefox, Chrome, Edge ' +
                '\u010di Safari; je-li v\u00e1\u0161 aktu\u00e1ln\u00ed, zapn\u011bte v jeho nastaven\u00ed ' +
                'hardwarovou akceleraci nebo aktualizujte ovlada\u010d grafick\u00e9 karty.',
      missing: function (file, why) {
        return 'Hru se nepoda\u0159ilo na\u010d\u00edst: soubor ' + file + ' nedorazil (' + why + '). ' +
               'Zkontrolujte p\u0159ipojen\u00ed a zkuste to znovu.';
      },
      stalled: 'Stahov\u00e1n\u00ed se zastavilo: 20 sekund nep\u0159i\u0161lo nic. Zkontrolujte ' +
               'p\u0159ipojen\u00ed a zkuste to znovu.',
      broken: function (why) {
        return 'Hra se nemohla spustit (' + why + '). Zkuste to znovu; stane-li se to zase, zkuste jin\u00fd ' +
               'prohl\u00ed\u017ee\u010d.';
      },
      ended: 'Hra skon\u010dila. Chcete-li hr\u00e1t znovu, na\u010dt\u011bte str\u00e1nku znovu.',
      stopped: function (why) { return 'Hra nemohla pokra\u010dovat: ' + why + '.'; },
      console: 'viz konzoli',
    },
  };
  var T = TEXTS[edition];

  // The page speaks the edition's language and keeps its own title: the game's
  // window title (which SDL would write into it) is not the page's.
  document.documentElement.lang = T.lang;
  var titleElement = document.querySelector('title');
  Object.defineProperty(document, 'title', {
    configurable: true,
    get: function () { return titleElement.textContent; },
    set: function () {},
  });
  var setTitle = function (text) { titleElement.textContent = text; };
  setTitle(T.title);
  document.getElementById('keys').textContent = T.keys;
  document.getElementById('other').textContent = T.other;
  document.querySelector('#controls a[href="LICENSES.txt"]').textContent = T.licences;
  statusLine.textContent = T.loading;
  reload.textContent = T.reload;
  reload.addEventListener('click', function () { location.reload(); });

  // The canvas takes the keys (and browsers start sound only after one); Tab is
  // not the game's, so it moves the focus on as everywhere else.
  canvas.addEventListener('mousedown', function () { canvas.focus(); });
  window.addEventListener('load', function () { if (!failed) canvas.focus(); });
  ['keydown', 'keypress', 'keyup'].forEach(function (type) {
    window.addEventListener(type, function (e) { if (e.key === 'Tab') e.stopImmediatePropagation(); }, true);
  });

  function publish(name, text) {
    var pre = document.createElement('pre');
    pre.dataset.name = name;
    pre.textContent = text;
    document.getElementById('results').appendChild(pre);
  }

  function base64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  // The loading screen with a message in place of the bar, and the button.
  function fail(text) {
    if (failed) return;
    failed = true;
    statusLine.textContent = text;
    document.querySelector('#loading .bar').hidden = true;
    document.getElementById('loading').classList.remove('done');
    reload.hidden = false;
    reload.focus();
    if (scripted) setTitle('FAILED');
  }

  function hasWebgl2() {
    try {
      return !!(window.WebGL2RenderingContext && document.createElement('canvas').getContext('webgl2'));
    } catch (e) {
      return false;
    }
  }

  // --- Downloads: one bar for all of them; a stop of 20 s counts as a failure.
  var want = 0, got = 0, lastByteAt = performance.now();
  function showProgress() {
    if (failed || !want) return;
    var total = Math.max(want, got);  // more when a server unpacked the .gz files on the way
    bar.style.width = (100 * got / total).toFixed(1) + '%';
    statusLine.textContent = T.loadingMb((got / 1e6).toFixed(1), (total / 1e6).toFixed(1));
  }
  var watchdog = setInterval(function () {
    if (performance.now() - lastByteAt > 20000) { clearInterval(watchdog); fail(T.stalled); }
  }, 1000);

  function Missing(file, why) { this.file = file; this.why = why; }
  var missing = function (name) {
    return function (e) { throw e instanceof Missing ? e : new Missing(name, e && e.message ? e.message : String(e)); };
  };

  // One file, counted into the bar as it arrives and inflated on the way when
  // it is gzip (a server that unpacked it already, by Content-Encoding, hands
  // over the plain bytes, which are taken as they are).
  function download(name) {
    return fetch(name).then(function (r) {
      if (!r.ok) throw new Missing(name, r.status + ' ' + r.statusText);
      keep(name, r);
      if (!r.body || !r.body.getReader) return r.arrayBuffer();
      var reader = r.body.getReader();
      var count = function (chunk) {
        got += chunk.length;
        lastByteAt = performance.now();
        showProgress();
        return chunk;
      };
      return reader.read().then(function (first) {
        var counted = new ReadableStream({
          start: function (c) {
            if (first.done) c.close();
            else c.enqueue(count(first.value));
          },
          pull: function (c) {
            return reader.read().then(function (part) {
              if (part.done) c.close();
              else c.enqueue(count(part.value));
            });
          },
          cancel: function (why) { reader.cancel(why); },
        });
        var gzip = !first.done && first.value[0] === 0x1f && first.value[1] === 0x8b;
        return new Response(gzip ? counted.pipeThrough(new DecompressionStream('gzip')) : counted).arrayBuffer();
      });
    }).then(function (b) { return new Uint8Array(b); }).catch(missing(name));
  }

  // A first visit is not yet in the hands of the offline keeper (sw.js), so the
  // page keeps what it downloads itself: the next visit then plays offline.
  var CACHE = 'quorl-site';
  function keep(name, answer) {
    if (!window.caches || !navigator.serviceWorker || navigator.serviceWorker.controller) return;
    var copy = answer.clone();
    caches.open(CACHE).then(function (c) { return c.put(name, copy); }).catch(function () {});
  }

  function loadScript(src) {
    return new Promise(function (done, failed_) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = done;
      s.onerror = function () { failed_(new Missing(src, 'not found')); };
      document.body.appendChild(s);
    });
  }

  // The media folder, /media, made from the package and its index; each file
  // keeps its bytes in the downloaded buffer rather than a copy in the heap.
  function unpackMedia(FS, bytes, index) {
    FS.mkdir('/media');
    index.files.forEach(function (f) {
      var parts = f[0].split('/'), dir = '/media';
      for (var i = 0; i + 1 < parts.length; i++) {
        dir += '/' + parts[i];
        if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
      }
      FS.createDataFile(dir, parts[parts.length - 1], bytes.subarray(f[1], f[1] + f[2]), true, true, true);
    });
  }

  var loads = null;  // set once WebGL 2 is known: {media, index, wasm} promises

  var Module = window.Module = {
    canvas: canvas,
    arguments: list('args'),
    quorlFps: parseInt(params.get('fps') || '0', 10) || 0,
    quorlTiming: timing,
    print: function (t) { console.log(t); },
    printErr: function (t) { lastError = t; console.error(t); },
    setStatus: function () {},
    onAbort: function (what) { fail(T.broken(String(what || lastError || T.console))); },
    // The game's code, compiled while the media still arrive.
    instantiateWasm: function (imports, receive) {
      loads.wasm.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (e) { fail(e instanceof Missing ? T.missing(e.file, e.why) : T.broken(e.message)); });
      return {};
    },
    preRun: [function () {
      var FS = Module.FS;
      Module.addRunDependency('media');
      Promise.all([loads.media, loads.index]).then(function (parts) {
        unpackMedia(FS, parts[0], parts[1]);
        Module.removeRunDependency('media');
      }).catch(function (e) { fail(e instanceof Missing ? T.missing(e.file, e.why) : T.broken(e.message)); });
      // The player's files live in IndexedDB; loaded before the game reads them.
      FS.mkdir('/quorl-save');
      FS.mount(FS.filesystems.IDBFS, {}, '/quorl-save');
      Module.addRunDependency('saves');
      FS.syncfs(true, function (err) {
        if (err) console.error('quorl: browser storage unavailable: ' + err);
        Module.removeRunDependency('saves');
      });
      var files = list('files');
      FS.mkdir('/run');
      files.forEach(function (url) {
        Module.addRunDependency('file ' + url);
        fetch(url).then(function (r) {
          if (!r.ok) throw new Error(url + ': ' + r.status);
          return r.arrayBuffer();
        }).then(function (data) {
          FS.writeFile('/run/' + url.split('/').pop(), new Uint8Array(data));
        }).catch(function (e) {
          console.error('quorl: ' + e.message);
        }).finally(function () { Module.removeRunDependency('file ' + url); });
      });
    }],
    onRuntimeInitialized: function () {
      bar.style.width = '100%';
      document.getElementById('loading').classList.add('done');
    },
    postMainLoop: function () {
      var now = performance.now();
      timing.frames++;
      // performance.now() counts from the moment the page was opened.
      if (timing.frames === 1) timing.firstFrameMs = Math.round(now);
      // The rate is taken after start-up (from frame fpsfrom on, 60 unless asked).
      if (timing.frames === fpsFromFrame) fpsFrom = now;
      else if (fpsFrom !== null) timing.fps = +((timing.frames - fpsFromFrame) * 1000 / (now - fpsFrom)).toFixed(1);
    },
    quorlEnded: function (status) {
      list('out').forEach(function (path) {
        try {
          var bytes = Module.FS.readFile(path);
          publish(path, /\.png$/.test(path) ? base64(bytes) : new TextDecoder().decode(bytes));
        } catch (e) {
          publish(path, '');
        }
      });
      // The canvas is blank once the game has shut down: say why.
      statusLine.textContent = status === 0 ? T.ended : T.stopped(lastError || T.console);
      document.querySelector('#loading .bar').hidden = true;
      document.getElementById('loading').classList.remove('done');
      reload.hidden = false;
      var waitForSaves = function () {
        if (Module.quorlSyncing) { setTimeout(waitForSaves, 10); return; }
        publish('timing', JSON.stringify(timing));
        if (scripted) setTitle('ENDED ' + status);
      };
      waitForSaves();
    },
  };

  // An error thrown by the loading scripts themselves (before the game runs).
  window.addEventListener('error', function (e) {
    if (!Module.calledRun && e.error !== undefined) fail(T.broken(e.message || T.console));
  });

  if (!hasWebgl2()) {
    clearInterval(watchdog);
    fail(T.noWebgl2);
    return;
  }

  // Everything at once: the sizes for the bar, the media package and its
  // index, the game's code (compiled as soon as it is here) and its script.
  var packed = typeof DecompressionStream === 'function';
  var mediaName = 'media.data' + (packed ? '.gz' : ''), wasmName = edition + '.wasm' + (packed ? '.gz' : '');
  fetch('files.json', { cache: 'no-cache' }).then(function (r) { return r.ok ? r.json() : {}; })
    .catch(function () { return {}; })
    .then(function (info) {
      var sizes = info.sizes || {};
      want = (sizes[mediaName] || 0) + (sizes[wasmName] || 0);
      showProgress();
    });
  loads = {
    media: download(mediaName),
    index: fetch('media.json').then(function (r) {
      if (!r.ok) throw new Missing('media.json', r.status + ' ' + r.statusText);
      return r.json();
    }).catch(missing('media.json')),
    wasm: download(wasmName).then(function (bytes) {
      return WebAssembly.compile(bytes).catch(function (e) { throw new Missing(wasmName, 'damaged: ' + e.message); });
    }),
  };
  [loads.media, loads.index, loads.wasm].forEach(function (p) {
    p.catch(function (e) {
      clearInterval(watchdog);
      fail(e instanceof Missing ? T.missing(e.file, e.why) : T.broken(e && e.message ? e.message : String(e)));
    });
  });
  Promise.all([loads.media, loads.index, loads.wasm]).then(function () {
    clearInterval(watchdog);
    if (!failed) statusLine.textContent = T.starting;
    // Once all is here, so that it does not share the line with the downloads.
    if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js').catch(function () {});
  }, function () {});
  loadScript(edition + '.js').catch(function (e) { fail(T.missing(e.file, e.why)); });
})();
