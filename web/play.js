// Starts one edition of the game in the page: media package first (with a
// progress bar), the player's saved files from IndexedDB, then the game.
// Query: edition=quorlan|quorlcz; for scripted runs also args=... (the game's
// command line), files=URL,... (fetched into /run/ first), out=PATH,... (files
// shown in the page when the game ends), fps=N (a timer instead of animation
// frames), fpsfrom=N (the frame the measured frame rate starts at).
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var edition = params.get('edition') === 'quorlcz' ? 'quorlcz' : 'quorlan';
  var list = function (name) { return (params.get(name) || '').split(/[ ,]+/).filter(Boolean); };
  var canvas = document.getElementById('canvas');
  var statusLine = document.getElementById('status');
  var bar = document.getElementById('progress');
  var timing = { firstFrameMs: null, frames: 0, fps: null };
  var fpsFrom = null;
  var lastError = '';
  var fpsFromFrame = parseInt(params.get('fpsfrom') || '60', 10) || 60;

  document.title = edition === 'quorlcz' ? 'Quorl (česky)' : 'Quorl';
  // The canvas takes the keys (and browsers start sound only after one).
  canvas.addEventListener('mousedown', function () { canvas.focus(); });
  window.addEventListener('load', function () { canvas.focus(); });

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

  var Module = window.Module = {
    canvas: canvas,
    arguments: list('args'),
    quorlFps: parseInt(params.get('fps') || '0', 10) || 0,
    quorlTiming: timing,
    print: function (t) { console.log(t); },
    printErr: function (t) { lastError = t; console.error(t); },
    // The media package reports 'Downloading data... (loaded/total)'.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        bar.style.width = (100 * m[1] / m[2]).toFixed(1) + '%';
        statusLine.textContent = 'Loading the media\u2026 ' + (m[1] / 1e6).toFixed(1) + ' of ' +
          (m[2] / 1e6).toFixed(1) + ' MB';
      } else if (text) {
        statusLine.textContent = 'Loading\u2026';
      }
    },
    preRun: [function () {
      var FS = Module.FS;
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
      statusLine.textContent = status === 0 ? 'Quorl has ended. Reload the page to play again.'
                                            : 'Quorl could not go on: ' + (lastError || 'see the console') + '.';
      document.querySelector('#loading .bar').hidden = true;
      document.getElementById('loading').classList.remove('done');
      var waitForSaves = function () {
        if (Module.quorlSyncing) { setTimeout(waitForSaves, 10); return; }
        publish('timing', JSON.stringify(timing));
        document.title = 'ENDED ' + status;
      };
      waitForSaves();
    },
  };

  var media = document.createElement('script');
  media.src = 'media.js';
  media.onload = function () {
    var game = document.createElement('script');
    game.src = edition + '.js';
    document.body.appendChild(game);
  };
  media.onerror = function () { statusLine.textContent = 'The media could not be loaded.'; };
  document.body.appendChild(media);
})();
