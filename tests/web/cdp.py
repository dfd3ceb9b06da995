"""A small client of chromium's DevTools protocol over --remote-debugging-pipe:
opens a page in headless chromium and waits, in real time, until the page says
it is done. (Under --virtual-time-budget the page would be dumped before its
media had arrived.)"""
import json, os, select, subprocess, time


class Chromium:
    def __init__(self, profile, autoplay=True, flags=()):
        to_browser_r, self._w = os.pipe()
        self._r, from_browser_w = os.pipe()
        cmd = ['chromium', '--headless=new', '--enable-unsafe-swiftshader', '--remote-debugging-pipe',
               '--no-first-run', '--no-default-browser-check', '--user-data-dir=' + str(profile),
               '--window-size=1024,768']
        if autoplay:  # sound from the start, as after a player's first key
            cmd.append('--autoplay-policy=no-user-gesture-required')
        if os.geteuid() == 0:
            cmd.append('--no-sandbox')  # chromium's sandbox refuses to run as root
        cmd += list(flags)
        cmd.append('about:blank')

        def fds():  # the protocol's pipes are the browser's file descriptors 3 and 4
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)
            os.set_inheritable(3, True)  # dup2 onto itself keeps close-on-exec
            os.set_inheritable(4, True)

        self.proc = subprocess.Popen(cmd, preexec_fn=fds, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buf = b''
        self._id = 0
        self.console = []

    def _send(self, method, params=None, session=None):
        self._id += 1
        msg = {'id': self._id, 'method': method, 'params': params or {}}
        if session:
            msg['sessionId'] = session
        os.write(self._w, json.dumps(msg).encode() + b'\0')
        return self._id

    def _read(self, deadline):
        while b'\0' not in self._buf:
            left = deadline - time.time()
            if left <= 0 or not select.select([self._r], [], [], left)[0]:
                raise TimeoutError('chromium did not answer in time')
            chunk = os.read(self._r, 1 << 20)
            if not chunk:
                raise EOFError('chromium ended')
            self._buf += chunk
        raw, self._buf = self._buf.split(b'\0', 1)
        return json.loads(raw)

    def call(self, method, params=None, session=None, timeout=60):
        want = self._send(method, params, session)
        deadline = time.time() + timeout
        while True:
            msg = self._read(deadline)
            if msg.get('method') == 'Runtime.consoleAPICalled':
                args = msg['params'].get('args', [])
                self.console.append(' '.join(str(a.get('value', a.get('description', ''))) for a in args))
            if msg.get('id') == want:
                if 'error' in msg:
                    raise RuntimeError('%s: %s' % (method, msg['error'].get('message')))
                return msg.get('result', {})

    def open(self, url):
        """A new page at url; returns its session."""
        target = self.call('Target.createTarget', {'url': 'about:blank'})['targetId']
        session = self.call('Target.attachToTarget', {'targetId': target, 'flatten': True})['sessionId']
        self.call('Runtime.enable', session=session)
        self.call('Page.enable', session=session)
        self.call('Page.navigate', {'url': url}, session=session)
        return session

    def evaluate(self, session, expression, timeout=60):
        r = self.call('Runtime.evaluate', {'expression': expression, 'awaitPromise': True, 'returnByValue': True},
                      session=session, timeout=timeout + 5)
        if 'exceptionDetails' in r:
            raise RuntimeError(r['exceptionDetails'].get('text', 'exception'))
        return r['result'].get('value')

    def close(self):
        try:
            self._send('Browser.close')
            self.proc.wait(15)
        except Exception:
            self.proc.kill()
            self.proc.wait()
        os.close(self._w)
        os.close(self._r)


# Waits for the page's end (its title starts "ENDED") and returns its title and
# the files it published, name -> text.
WAIT_FOR_END = '''new Promise(function (done) {
  var started = Date.now();
  (function check() {
    if (document.title.indexOf('ENDED') === 0 || Date.now() - started > %d) {
      var out = {};
      document.querySelectorAll('#results pre').forEach(function (p) { out[p.dataset.name] = p.textContent; });
      done({title: document.title, out: out});
    } else setTimeout(check, 50);
  })();
})'''


def run_page(url, profile, timeout_s):
    """Opens url in a fresh headless chromium; returns (title, files, seconds, console lines)."""
    t0 = time.time()
    browser = Chromium(profile)
    try:
        session = browser.open(url)
        r = browser.evaluate(session, WAIT_FOR_END % (timeout_s * 1000), timeout=timeout_s + 10)
    except (TimeoutError, EOFError, RuntimeError) as e:
        r = {'title': 'chromium: %s' % e, 'out': {}}
    finally:
        browser.close()
    return r['title'], r['out'], time.time() - t0, browser.console
