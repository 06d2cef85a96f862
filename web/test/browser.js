// browser.js: headless Chromium driven through the DevTools protocol on a pipe
// (--remote-debugging-pipe), and a static server for a folder (python3's http.server, as a user
// would serve the site, with or without the headers of cross-origin isolation). Nothing beyond
// Node's own modules.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// How long a wait may last before it fails: only a hang takes that long, however busy the machine.
const HANG_MS = 120000;

// Chromium: the one asked for, else the first on PATH.
function findChromium(asked) {
  if (asked) return asked;
  if (process.env.VEXAL_CHROMIUM) return process.env.VEXAL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    for (const dir of (process.env.PATH || '').split(':')) {
      const candidate = path.join(dir || '.', name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) { /* not here */ }
    }
  }
  throw new Error('no Chromium found: install chromium or set VEXAL_CHROMIUM');
}

// The server line the README gives for a cross-origin isolated page (the two headers that the
// site's _headers file asks of a static host), for PORT.
const ISOLATED_SERVER = "import http.server as s, sys; h = s.SimpleHTTPRequestHandler; e = h.end_headers; " +
  "h.end_headers = lambda self: [self.send_header('Cross-Origin-Opener-Policy', 'same-origin'), " +
  "self.send_header('Cross-Origin-Embedder-Policy', 'require-corp'), e(self)] and None; " +
  "s.test(h, port=int(sys.argv[1]), bind='127.0.0.1')";

// A static server for dir on a free port of 127.0.0.1; resolves with {url, close}. With
// isolated, it sends the headers of cross-origin isolation, as the README's line does.
function serve(dir, {isolated = false} = {}) {
  return new Promise((resolve, reject) => {
    const args = isolated ? ['-u', '-c', ISOLATED_SERVER, '0']
                          : ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'];
    const server = spawn('python3', args, {stdio: ['ignore', 'pipe', 'pipe'], cwd: path.resolve(dir)});
    let seen = '';
    const timer = setTimeout(() => reject(new Error('the static server did not start: ' + seen)), HANG_MS);
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = /port (\d+)/.exec(seen);
      if (!m) return;
      clearTimeout(timer);
      resolve({url: `http://127.0.0.1:${m[1]}/`, close: () => server.kill()});
    });
    server.stderr.on('data', () => {});  // the request log
    server.on('error', reject);
  });
}

class Browser {
  // Starts Chromium with a fresh profile; --no-sandbox only as root, where it cannot sandbox.
  static async launch(executable) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vexal-chromium-'));
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--disable-quic', '--disable-extensions', '--disable-default-apps', '--mute-audio',
                  '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    // In a process group of its own, so that closing ends its helper processes too.
    const child = spawn(executable, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true});
    const browser = new Browser(child, profile);
    child.stderr.on('data', (chunk) => { browser.log += chunk; });
    const version = await browser.call('Browser.getVersion');
    browser.version = version.product;
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.log = '';
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let pending = '';
    child.stdio[4].on('data', (chunk) => {
      pending += chunk.toString('utf8');
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        this.dispatch(message);
      }
    });
    child.on('exit', (code) => {
      for (const {reject} of this.waiting.values()) reject(new Error(`chromium ended (${code}): ${this.log.slice(-2000)}`));
      this.waiting.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!waiter) return;
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  call(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) {
    this.listeners.push(listener);
  }

  async newPage(width = 1280, height = 800) {
    const {targetId} = await this.call('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.call('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId, targetId);
    await page.call('Page.enable');
    await page.call('Runtime.enable');
    await page.call('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false});
    // The page's workers, so that an exception thrown in one is seen too.
    await page.call('Target.setAutoAttach', {autoAttach: true, waitForDebuggerOnStart: false, flatten: true});
    return page;
  }

  async close() {
    try {
      await Promise.race([this.call('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    if (this.child.exitCode === null) {
      const ended = new Promise((r) => this.child.once('exit', r));
      try {
        process.kill(-this.child.pid, 'SIGKILL');
      } catch (e) { /* already gone */ }
      await ended;
    }
    try {
      fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
    } catch (e) { /* a helper still writing: the profile is only a temporary folder */ }
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.sessions = new Set([sessionId]);  // the page and its workers
    this.errors = [];                      // exceptions and console errors, page and workers
    this.loaded = null;
    browser.on((message) => {
      if (message.method === 'Target.attachedToTarget' && this.sessions.has(message.sessionId)) {
        const child = message.params.sessionId;
        this.sessions.add(child);
        browser.call('Runtime.enable', {}, child).catch(() => {});
        browser.call('Runtime.runIfWaitingForDebugger', {}, child).catch(() => {});
        return;
      }
      if (!this.sessions.has(message.sessionId)) return;
      if (message.method === 'Runtime.exceptionThrown') {
        const d = message.params.exceptionDetails;
        this.errors.push(`exception: ${d.exception ? d.exception.description : d.text}`);
      } else if (message.method === 'Runtime.consoleAPICalled' && message.params.type === 'error') {
        this.errors.push(`console.error: ${message.params.args.map((a) => a.value ?? a.description).join(' ')}`);
      } else if (message.method === 'Page.loadEventFired' && this.loaded) {
        this.loaded();
      }
    });
  }

  call(method, params = {}) {
    return this.browser.call(method, params, this.sessionId);
  }

  async goto(url, ms = HANG_MS) {
    let timer;
    const loaded = new Promise((resolve, reject) => {
      this.loaded = resolve;
      timer = setTimeout(() => reject(new Error(`${url} did not load`)), ms);
    });
    await this.call('Page.navigate', {url});
    await loaded;
    clearTimeout(timer);
  }

  // The value of a JavaScript expression in the page (promises awaited).
  async eval(expression) {
    const r = await this.call('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Waits until the expression is true; fails after ms.
  async until(expression, ms = HANG_MS, what = expression) {
    const end = Date.now() + ms;
    for (;;) {
      if (await this.eval(`!!(${expression})`)) return;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  // The value of an expression in the page's newest worker.
  async evalInWorker(expression) {
    const worker = [...this.sessions].at(-1);
    const r = await this.browser.call('Runtime.evaluate', {expression, returnByValue: true}, worker);
    if (r.exceptionDetails) throw new Error(`in the worker: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  async type(text) {
    await this.call('Input.insertText', {text});
  }

  // A letter with Ctrl held (Ctrl-A and the like).
  async ctrl(letter) {
    const code = letter.toUpperCase().charCodeAt(0);
    const base = {key: letter, code: `Key${letter.toUpperCase()}`, modifiers: 2, windowsVirtualKeyCode: code,
                  nativeVirtualKeyCode: code};
    await this.call('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...base});
    await this.call('Input.dispatchKeyEvent', {type: 'keyUp', ...base});
  }

  async key(key) {
    const codes = {Enter: 13, ArrowUp: 38, ArrowDown: 40, Escape: 27, Tab: 9};
    const base = {key, code: key, windowsVirtualKeyCode: codes[key], nativeVirtualKeyCode: codes[key]};
    await this.call('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...base});
    await this.call('Input.dispatchKeyEvent', {type: 'keyUp', ...base});
  }

  // A mouse click in the middle of the element that the selector finds.
  async click(selector) {
    const box = await this.eval(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
                                          return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()`);
    for (const type of ['mousePressed', 'mouseReleased'])
      await this.call('Input.dispatchMouseEvent', {type, x: box.x, y: box.y, button: 'left', clickCount: 1});
  }

  async screenshot(file) {
    const {data} = await this.call('Page.captureScreenshot', {format: 'png'});
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  async close() {
    await this.browser.call('Target.closeTarget', {targetId: this.targetId});
  }
}

module.exports = {Browser, HANG_MS, findChromium, serve};
