// page_test.js: the page in headless Chromium, served by a static server with cross-origin
// isolation (and once without it), used as a person would: typing and pasting statements, the
// history and the terminal keys, Stop on a long statement, running out of memory, a pasted
// script, a shared address, a long output cut on the screen, the console's font and colours, and
// plots. Screenshots are left in the artifacts folder.
// Usage: node page_test.js --site DIR --artifacts DIR --decode-table FILE [--chromium PATH]
'use strict';
const fs = require('fs');
const path = require('path');
const {Browser, HANG_MS, findChromium, serve} = require('./browser');

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

// The program's messages, as the page shows them (UTF-8), from the program's own texts.
const texts = fs.readFileSync(path.join(__dirname, '..', '..', 'base', 'texts.cpp.in'), 'utf8');
function message(name) {
  const m = new RegExp(`const char ${name}\\[\\] = "([^"]*)";`).exec(texts);
  if (!m) throw new Error(`no text ${name}`);
  return `vexal: Error ${m[1]}\n`;
}

const IDLE = `document.body.dataset.state === 'idle' && session.queue.length === 0`;
const SCREEN = `document.getElementById('screen').textContent`;
// What has been shown so far, what the screen has cut included: it only grows.
const SHOWN = `(session.shownChars + session.hiddenBytes)`;

let page;

// Types a line and waits for the program to be back at a prompt; the screen's new text.
async function enter(line, {state = 'idle', on = page} = {}) {
  const before = await on.eval(SHOWN);
  if (line !== '') await on.type(line);
  await on.key('Enter');
  return answer(line, before, {state, on});
}

// The text shown since before, once the program is back at a prompt.
async function answer(what, before, {state = 'idle', on = page, ms = HANG_MS} = {}) {
  try {
    await on.until(`document.body.dataset.state === '${state}' && session.queue.length === 0 && ${SHOWN} > ${before}`,
                   ms, `the answer to ${what.slice(0, 40)}`);
  } catch (e) {
    const tail = (await on.eval(SCREEN)).slice(-300).replace(/[()]{20,}/g, '(…)');
    throw new Error(`${e.message}; the page is ${await on.eval('document.body.dataset.state')}, its screen ends ${JSON.stringify(tail)}`);
  }
  const shown = (await on.eval(`${SCREEN}.slice(-(${SHOWN} - ${before}))`));
  return shown;
}

// A paste into the prompt, as the browser delivers one.
async function paste(on, text) {
  await on.eval(`(() => {
    const data = new DataTransfer();
    data.setData('text/plain', ${JSON.stringify(text)});
    document.getElementById('line').dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
  })()`);
}

// A long statement, stopped with the button once its output flows.
async function stopLongStatement(on) {
  await on.type('e:1-4000000000');
  await on.key('Enter');
  await on.until(`document.body.dataset.state === 'busy' && /\\d+: +\\d+\\n$/.test(${SCREEN}.slice(-200))`, HANG_MS,
                 'the primes');
  await new Promise((r) => setTimeout(r, 300));
  await on.click('#stop');
  await on.until(IDLE, HANG_MS, 'the prompt after Stop');
  expect((await on.eval(SCREEN)).slice(-4), '\n > ', 'the prompt after Stop');
}

function expect(got, want, what) {
  if (got === want) return;
  let at = 0;
  while (got[at] === want[at]) ++at;
  const from = Math.max(0, at - 100);
  throw new Error(`${what}, from character ${from}:\n  got  ${JSON.stringify(got.slice(from, at + 300))}\n` +
                  `  want ${JSON.stringify(want.slice(from, at + 300))}`);
}

function expectIncludes(got, want, what) {
  if (!got.includes(want)) throw new Error(`${what}: ${JSON.stringify(want)} not in ${JSON.stringify(got.slice(-600))}`);
}

const cases = [
  ['the page loads and shows the banner and the prompt', async () => {
    expect(await page.eval(SCREEN), 'Tarvix Version 0.17\n > ', 'the screen');
    expect(await page.eval('document.activeElement.id'), 'line', 'the focus');
  }],
  ['a statement prints its result under the typed line', async () => {
    expect(await enter('(x+1)^2'), '(x+1)^2\nx^2 + 2x + 1\n > ', 'the new text');
  }],
  ['definitions, a setting and substitution', async () => {
    expect(await enter('x = y + 1'), 'x = y + 1\n > ', 'a definition');
    expect(await enter('n:1'), 'n:1\n > ', 'n:1');
    expect(await enter('x^2'), 'x^2\ny^2 + 2y + 1\n > ', 'x^2');
  }],
  ['code page 932 both ways: a full-width operator typed, a message shown', async () => {
    expect(await enter('5Ｃ2'), '5Ｃ2\n10\n > ', 'a combination');
    expect(await enter('1/0'), `1/0\n${message('MSG_DIVISION_BY_ZERO')}0\n > `, 'division by zero');
    expect(await enter('$ 漢字とｶﾅ'), '$ 漢字とｶﾅ\n 漢字とｶﾅ\n > ', 'an echo');
  }],
  ['a character outside code page 932 is refused at the same prompt', async () => {
    expect(await enter('x + é'), `x + é\n${message('MSG_UNREPRESENTABLE_CHARACTER')} > `, 'the refusal');
  }],
  ['a continued statement is prompted with "+> "', async () => {
    expect(await enter('1 + \\'), '1 + \\\n+> ', 'the first line');
    expect(await enter('2 # two'), '2 # two\n3\n > ', 'the second line');
  }],
  ['Up and Down bring back the typed lines', async () => {
    await page.key('ArrowUp');
    expect(await page.eval(`document.getElementById('line').value`), '2 # two', 'one up');
    await page.key('ArrowUp');
    await page.key('ArrowUp');
    expect(await page.eval(`document.getElementById('line').value`), 'x + é', 'three up');
    await page.key('ArrowDown');
    await page.key('ArrowDown');
    await page.key('ArrowDown');
    expect(await page.eval(`document.getElementById('line').value`), '', 'back down');
  }],
  ['Stop abandons a long statement at once and keeps the table, the program not started again', async () => {
    expect(await page.eval('window.vexal.isolated'), true, 'cross-origin isolation');
    await stopLongStatement(page);
    const stop = await page.eval('window.vexal.stops.at(-1)');
    expect(stop.replayed, false, 'a replay');
    if (!(stop.ms < 1000)) throw new Error(`Stop took ${stop.ms} ms`);
    await page.screenshot(path.join(options.artifacts, 'stop.png'));
    expect(await enter('l:'), 'l:\n 1:y\n 2:x = y + 1\n > ', 'the table');
    expect(await enter('x^2'), 'x^2\ny^2 + 2y + 1\n > ', 'the setting');
  }],
  ['nesting up to the parser\'s bound is computed as by the program, deeper is refused with its message', async () => {
    // The browser's stack holds the parser's 4096 levels (should a smaller one not, the page
    // starts the program again and refuses the statement with the same message).
    const deep = '('.repeat(4096) + 'w' + ')'.repeat(4096);
    expect(await enter(deep), `${deep}\nw\n > `, '4096 levels');
    const deeper = '('.repeat(4097) + 'y' + ')'.repeat(4097);
    expect(await enter(deeper), `${deeper}\n${message('MSG_NESTING_TOO_DEEP')} > `, '4097 levels');
    expect(await enter('l:'), 'l:\n 1:y\n 2:x = y + 1\n > ', 'the table');
  }],
  ['a pasted script runs as redirected input', async () => {
    await page.click('#script');
    await page.type('a = 2\nb = a + 1\n$ 合計\na*b\nl:\n');
    const before = await page.eval(SHOWN);
    await page.click('#run-script');
    const shown = await answer('the script', before);
    expect(shown, '[script, 5 lines]\n 合計\n2a + 2\n 1:y\n 2:x = y + 1\n 3:a = 2\n 4:b = a + 1\n > ', 'the script');
    expect(await page.eval('document.activeElement.id'), 'line', 'the focus after Run script');
  }],
  ['lines pasted at the prompt run one by one, as typed', async () => {
    const long = 'x'.repeat(140);
    const typedLong = await enter(long);
    const typedBad = await enter('1 + é');
    const before = await page.eval(SHOWN);
    await paste(page, `p = 1\nq = 2\np+q\np + \\\nq*10\n${long}\n1 + é\np`);
    const shown = await answer('the pasted lines', before);
    expect(shown, `p = 1\n > q = 2\n > p+q\n3\n > p + \\\n+> q*10\n21\n > ${typedLong}${typedBad}`, 'the pasted lines');
    expect(await page.eval(`document.getElementById('line').value`), 'p', 'the unfinished last line');
    await page.screenshot(path.join(options.artifacts, 'paste.png'));
    await page.eval(`document.getElementById('line').value = ''`);
    expect(await enter('l:'), 'l:\n 1:y\n 2:x = y + 1\n 3:a = 2\n 4:b = a + 1\n 5:p = 1\n 6:q = 2\n > ', 'the table');
  }],
  ['Tab inserts a blank; Ctrl-A, Ctrl-E, Ctrl-K and Ctrl-U edit as in a terminal', async () => {
    const value = `document.getElementById('line').value`;
    await page.type('1+');
    await page.key('Tab');
    await page.type('2');
    expect(await page.eval(value), '1+ 2', 'Tab');
    expect(await page.eval('document.activeElement.id'), 'line', 'the focus after Tab');
    await page.ctrl('a');
    await page.type('(');
    await page.ctrl('e');
    await page.type(')*3');
    expect(await page.eval(value), '(1+ 2)*3', 'Ctrl-A and Ctrl-E');
    await page.ctrl('a');
    await page.ctrl('k');
    expect(await page.eval(value), '', 'Ctrl-K');
    await page.type('junk 5*7');
    await page.eval(`document.getElementById('line').setSelectionRange(5, 5)`);
    await page.ctrl('u');
    expect(await page.eval(value), '5*7', 'Ctrl-U');
    expect(await enter(''), '5*7\n35\n > ', 'the edited line');
  }],
  ['the focus comes back to the prompt after each button, a disabled one too', async () => {
    for (const button of ['#share', '#stop']) {
      await page.click(button);
      await page.until(`document.activeElement.id === 'line'`, 2000, `the focus after ${button}`);
    }
    expect(await enter('2*3'), '2*3\n6\n > ', 'a line typed after the buttons');
  }],
  ['Ctrl-L clears the screen and keeps the prompt and the line being typed', async () => {
    await page.type('7*');
    await page.ctrl('l');
    expect(await page.eval(SCREEN), ' > ', 'the screen');
    expect(await page.eval(`document.getElementById('line').value`), '7*', 'the line');
    await page.screenshot(path.join(options.artifacts, 'cleared.png'));
    expect(await enter('6'), '7*6\n42\n > ', 'the statement');
  }],
  ['the shared address holds the table and the last statements, and shows its script', async () => {
    for (let i = 0; i < 8; ++i) await enter(`(1+x)^${i} # ${'w'.repeat(1500)}`);
    const address = await page.eval('location.href');
    const hash = decodeURIComponent(address.slice(address.indexOf('#')));
    if (hash.length > 8192) throw new Error(`the address holds ${hash.length} characters`);
    for (const refused of ['é', '((((', 'e:1-4000000000'])
      if (hash.includes(refused)) throw new Error(`the address holds ${refused}`);
    for (const kept of ['x = y + 1', 'n:1', 'p = 1', 'b = a + 1', '(1+x)^7 #'])
      if (!hash.includes(kept)) throw new Error(`the address lacks ${kept}`);
    const table = await enter('l:');
    const shared = await page.browser.newPage();
    await shared.goto(address);
    await shared.until(IDLE, HANG_MS, 'the replay');
    const script = await shared.eval(`document.getElementById('script').value`);
    expectIncludes(script, 'x = y + 1\nn:1\n', 'the script box');
    expectIncludes(script, 'a = 2\nb = a + 1\n$ 合計\na*b\nl:\n', 'the script box');
    expect(await enter('l:', {on: shared}), table, 'the shared table');
    expect(await enter('x^2', {on: shared}), 'x^2\ny^2 + 2y + 1\n > ', 'the shared setting');
    await shared.screenshot(path.join(options.artifacts, 'page.png'));
    if (shared.errors.length) throw new Error(shared.errors.join('\n'));
    await shared.close();
  }],
  ['errors are drawn apart from results; the page says which language each text is in', async () => {
    await enter('1/0');
    const colours = await page.eval(`(() => {
      const spans = [...document.querySelectorAll('#screen span')];
      const error = spans.findLast((s) => s.textContent.startsWith('vexal: Error'));
      const result = spans.findLast((s) => s.className === 'out');
      return {error: error && error.className, errorColour: error && getComputedStyle(error).color,
              resultColour: getComputedStyle(result).color};
    })()`);
    expect(colours.error, 'error', 'the class of the error line');
    if (colours.errorColour === colours.resultColour) throw new Error(`one colour for both: ${colours.errorColour}`);
    expect(await page.eval(`document.documentElement.lang + ' ' + document.getElementById('screen').lang`), 'en ja', 'lang');
    const log = await page.eval(`(() => { const c = document.getElementById('console');
                                           return c.getAttribute('role') + ' ' + c.getAttribute('aria-live'); })()`);
    expect(log, 'log polite', 'the console as a log');
    const icon = await page.eval(`fetch(document.querySelector('link[rel=icon]').href).then((r) => r.status + ' ' + r.headers.get('content-type'))`);
    expect(icon, '200 image/svg+xml', 'the favicon');
  }],
  ['the theme follows the light or dark preference', async () => {
    const background = `getComputedStyle(document.body).backgroundColor`;
    await page.call('Emulation.setEmulatedMedia', {features: [{name: 'prefers-color-scheme', value: 'light'}]});
    const light = await page.eval(background);
    await page.screenshot(path.join(options.artifacts, 'light.png'));
    await page.call('Emulation.setEmulatedMedia', {features: [{name: 'prefers-color-scheme', value: 'dark'}]});
    const dark = await page.eval(background);
    expect(light, 'rgb(251, 251, 248)', 'the light background');
    expect(dark, 'rgb(16, 21, 27)', 'the dark background');
  }],
  ['the console keeps its grid: a full-width character is two cells, a half-width one is one', async () => {
    await enter('h:');
    await enter('$ 漢字かなｶﾅΩЖ─①ABC');
    const widths = await page.eval(`(async () => {
      await document.fonts.load('14px "Vexal Mono"', '漢字かなｶﾅΩЖ─①ABC');
      await document.fonts.ready;
      const span = document.createElement('span');
      span.style.cssText = 'position: absolute; white-space: pre; visibility: hidden';
      document.getElementById('screen').appendChild(span);
      const width = (text) => { span.textContent = text; return span.getBoundingClientRect().width; };
      const result = {};
      for (const ch of ['a', '漢', 'か', 'ｶ', 'Ω', 'Ж', '─', '①', '表', '#']) result[ch] = width(ch.repeat(40)) / 40;
      span.remove();
      const loaded = [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family).join(',');
      return {result, loaded};
    })()`);
    const cell = widths.result.a;
    for (const [ch, w] of Object.entries(widths.result)) {
      const want = /[a#ｶ]/.test(ch) ? cell : 2 * cell;
      if (Math.abs(w - want) > 0.01) throw new Error(`${ch} is ${w} px wide, a cell ${cell} px: ${JSON.stringify(widths)}`);
    }
    if (!widths.loaded.includes('Vexal Mono')) throw new Error(`the console's font is not loaded: ${widths.loaded}`);
    // Every character of code page 932 (but the controls), one byte one cell, two bytes two.
    const table = fs.readFileSync(options['decode-table'], 'utf8');
    const off = await page.eval(`(async () => {
      const cells = [];
      for (const line of ${JSON.stringify(table)}.trim().split('\\n')) {
        const [code, point] = line.split('\\t').map((h) => parseInt(h, 16));
        if (point >= 0x20 && point !== 0x7F) cells.push([String.fromCodePoint(point), code < 0x100 ? 1 : 2]);
      }
      await document.fonts.load('14px "Vexal Mono"', cells.map(([c]) => c).join(''));
      const g = document.createElement('canvas').getContext('2d');
      g.font = '14px "Vexal Mono"';
      const cell = g.measureText('a').width;
      return cells.filter(([c, n]) => Math.abs(g.measureText(c).width - n * cell) > 0.01)
                  .slice(0, 20).map(([c, n]) => c.codePointAt(0).toString(16) + ':' + n + ':' + g.measureText(c).width / cell);
    })()`);
    expect(off.join(' '), '', 'the characters off the grid');
    await page.screenshot(path.join(options.artifacts, 'grid.png'));
  }],
  ['at a phone\'s width the console takes the screen and the help scrolls sideways', async () => {
    await page.call('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 1, mobile: true});
    await enter('h:');
    const layout = await page.eval(`(() => {
      const c = document.getElementById('console');
      const help = [...document.querySelectorAll('#screen span')].findLast((s) => s.textContent.split('\\n').length > 10);
      const range = document.createRange();
      range.selectNodeContents(help);
      const rows = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
      return {height: c.getBoundingClientRect().height, scroll: c.scrollWidth > c.clientWidth, rows,
              lines: help.textContent.split('\\n').length - 1};
    })()`);
    if (!(layout.height >= 0.85 * 844)) throw new Error(`the console is ${layout.height} px high`);
    expect(layout.scroll, true, 'sideways scrolling');
    expect(layout.rows, layout.lines, 'rows of the help (a wrapped line takes two)');
    await page.screenshot(path.join(options.artifacts, 'phone.png'));
    await page.call('Emulation.setDeviceMetricsOverride', {width: 1280, height: 800, deviceScaleFactor: 1, mobile: false});
  }],
  ['a long output keeps its tail on the screen, says how much is cut and offers the whole as a file', async () => {
    const statement = '(1+r+s+u+v)^40';
    const shown = await enter(statement);
    const state = await page.eval(`(() => {
      const note = document.getElementById('cut');
      const record = session.records.find((r) => r.statement === ${JSON.stringify(statement)});
      return {note: note.hidden ? '' : note.textContent, screen: ${SCREEN}.length, hidden: session.hiddenBytes,
              bytes: record.bytes, cut: record.cut, links: note.querySelectorAll('a').length};
    })()`);
    if (!(state.screen <= 2 * 1048576 + 100)) throw new Error(`the screen holds ${state.screen} characters`);
    if (!(state.cut > 0)) throw new Error(`nothing cut: ${JSON.stringify(state)}`);
    expectIncludes(state.note, `${state.hidden.toLocaleString('en-US')} bytes of output above are not shown`, 'the note');
    expectIncludes(state.note, statement, 'the note');
    expect(state.links, 2, 'the download links');
    await page.eval(`document.getElementById('console').scrollTop = 0`);
    await page.screenshot(path.join(options.artifacts, 'cut.png'));
    for (const [link, size] of [['a.download-cp932', state.bytes], ['a.download-utf8', state.bytes]]) {
      await page.eval(`document.querySelector('#cut ${link}').click()`);
      const file = await page.eval(`(async () => { const d = window.vexal.lastDownload;
                                      return {name: d.name, size: d.size, tail: (await d.blob.text()).slice(-200)}; })()`);
      expect(file.size, size, `the size of ${file.name}`);  // the output is ASCII: one byte a character either way
      expect(file.tail, shown.slice(-200 - 3, -3), `the end of ${file.name}`);
    }
    // Copying a result the screen has cut offers the whole output.
    await page.eval(`(() => {
      const first = document.querySelector('#screen .block');
      window.getSelection().selectAllChildren(first);
      const data = new DataTransfer();
      document.getElementById('console').dispatchEvent(new ClipboardEvent('copy', {clipboardData: data, bubbles: true, cancelable: true}));
      window.getSelection().removeAllRanges();
    })()`);
    expect(await page.eval(`document.getElementById('copy-note').hidden`), false, 'the note after copying');
    expect(await page.eval(`document.querySelectorAll('#copy-note a').length`), 2, 'its links');
  }],
  ['a one-variable answer offers a plot, whose marked roots are those of the printed factors', async () => {
    const plots = `document.querySelectorAll('#screen .plot-button').length`;
    for (const [line, plotted] of [['(t-1)*(t+2)*(t-4)', true], ['(2t+1)^2*(t^2+1)', true], ['u*v+1', false],
                                   ['s:360', false], ['l:', false], ['7', false], ['x = 3', false]]) {
      const before = await page.eval(plots);
      const shown = await enter(line);
      expect(await page.eval(plots), before + (plotted ? 1 : 0), `the plots after ${line}`);
      if (plotted) {
        const beside = await page.eval(`[...document.querySelectorAll('#screen .plot')].at(-1).previousElementSibling.textContent`);
        expectIncludes(beside, shown.slice(0, -3), 'the text before the plot button');
      }
    }
    expect(await page.eval(`document.querySelectorAll('#screen canvas').length`), 0, 'plots drawn unasked');
    for (const operand of ['2t^3-t^2-2t+1', '6t^2+t-2', 't^4-5t^2+4', '-t^2+4', 't^3+t^2+t+1']) {
      const shown = await enter(`i:${operand}`);
      const line = shown.split('\n')[1];
      // The roots of the printed factors: -b/a for each linear "(at + b)", none for the others.
      const want = [];
      for (const m of line.matchAll(/\(( - )?(\d*)t(?: ([+-]) (\d+))?\)/g))
        want.push(-((m[3] === '-' ? -1 : 1) * Number(m[4] || 0)) / ((m[1] ? -1 : 1) * Number(m[2] || 1)));
      await page.eval(`[...document.querySelectorAll('#screen .plot-button')].at(-1).click()`);
      const got = JSON.parse(await page.eval(`[...document.querySelectorAll('#screen canvas')].at(-1).dataset.roots`));
      const roots = got.map(([, x]) => x).sort((a, b) => a - b);
      want.sort((a, b) => a - b);
      if (want.length === 0 || roots.length !== want.length || roots.some((r, i) => Math.abs(r - want[i]) > 1e-9))
        throw new Error(`${line}: marked ${JSON.stringify(roots)}, the factors' roots ${JSON.stringify(want)}`);
    }
    await page.eval(`document.getElementById('console').scrollTop = 1e9`);
    await page.screenshot(path.join(options.artifacts, 'plot.png'));
  }],
  ['out of memory, or a failure of the module: the page says so and carries on with the session as it stood', async () => {
    const small = await page.browser.newPage();
    await small.goto(`${serverUrl}?memory=64`);
    await small.until(IDLE, HANG_MS, 'the first prompt');
    expect(await enter('a = 3', {on: small}), 'a = 3\n > ', 'a definition');
    expect(await enter('n:1', {on: small}), 'n:1\n > ', 'n:1');
    const before = await small.eval(SHOWN);
    await small.type('(x+1)^4000*(y+1)^4000*(z+1)^200');
    await small.key('Enter');
    await small.type('a+1');  // typed while the statement runs
    await small.key('Enter');
    const shown = await answer('the statement out of memory', before, {on: small, ms: HANG_MS});
    expectIncludes(shown, `${message('MSG_OUT_OF_MEMORY').slice(0, -1)}\n[the statement needed more memory`, 'the report');
    expect(shown.slice(shown.indexOf(']\n') + 2), ' > a+1\n4\n > ', 'the next line');
    expect(await enter('l:', {on: small}), 'l:\n 1:a = 3\n > ', 'the table');
    const hash = decodeURIComponent(await small.eval('location.hash'));
    expect(hash, '#l=a = 3&l=n:1&l=a+1&l=l:', 'the address');
    expect(await small.eval('session.history.join("|")'), 'a = 3|n:1|(x+1)^4000*(y+1)^4000*(z+1)^200|a+1|l:', 'the history');
    await small.screenshot(path.join(options.artifacts, 'memory.png'));
    // The module fails (a trap) in the next statement: the same, with the page's own words.
    await small.evalInWorker(`program._web_line = () => { throw new WebAssembly.RuntimeError('unreachable'); }`);
    const failed = await enter('a*a', {on: small});
    expect(failed, 'a*a\n[the program failed (unreachable); it starts again with the table as it stood before that statement]\n > ',
           'the failure');
    expect(await enter('a*5', {on: small}), 'a*5\n15\n > ', 'the next statement');
    small.errors = small.errors.filter((e) => !/unreachable/.test(e));
    if (small.errors.length) throw new Error(small.errors.join('\n'));
    await small.close();
  }],
  ['Stop in a script abandons the rest of it; the session holds the part that ran', async () => {
    const other = await page.browser.newPage();
    await other.goto(serverUrl);
    await other.until(IDLE, HANG_MS, 'the first prompt');
    await other.eval(`document.getElementById('script').value = 'g1 = 1\\n$ 日本\\ne:1-4000000000\\ng2 = 2\\n'`);
    await other.click('#run-script');
    await other.until(`document.body.dataset.state === 'busy' && /\\d+: +\\d+\\n$/.test(${SCREEN}.slice(-200))`, HANG_MS, 'the primes');
    await other.click('#stop');
    await other.until(IDLE, 1000, 'the prompt within a second of Stop');
    expect(await enter('l:', {on: other}), 'l:\n 1:g1 = 1\n > ', 'the table');
    expect(decodeURIComponent(await other.eval('location.hash')), '#s=g1 = 1\n$ 日本\n&l=l:', 'the address');
    if (other.errors.length) throw new Error(other.errors.join('\n'));
    await other.close();
  }],
  ['without cross-origin isolation Stop starts the program again with only what made the table', async () => {
    const plain = await page.browser.newPage();
    await plain.goto(plainUrl);
    await plain.until(IDLE, HANG_MS, 'the first prompt');
    expect(await plain.eval('window.vexal.isolated'), false, 'cross-origin isolation');
    for (const line of ['x = y + 1', '(x+1)^20', 'n:1', 'e:1-100', 'x^2']) await enter(line, {on: plain});
    await stopLongStatement(plain);
    const stop = await plain.eval('window.vexal.stops.at(-1)');
    expect(stop.replayed, true, 'a replay');
    expect(await plain.eval('window.vexal.progress.join("|")'),
           '[rebuilding the table: 0 of 2 entries run again]|[rebuilding the table: 1 of 2 entries run again]|' +
           '[rebuilding the table: 2 of 2 entries run again]', 'the progress line');
    expect(await enter('l:', {on: plain}), 'l:\n 1:y\n 2:x = y + 1\n > ', 'the table');
    expect(await enter('x^2', {on: plain}), 'x^2\ny^2 + 2y + 1\n > ', 'the setting');
    if (plain.errors.length) throw new Error(plain.errors.join('\n'));
    await plain.close();
  }],
  ['q: ends the program; Enter starts it again', async () => {
    expect(await enter('q:', {state: 'ended'}), 'q:\n[the program has ended with status 0; press Enter to start it again]\n', 'q:');
    expect(await page.eval('document.body.dataset.state'), 'ended', 'the state');
    expect(await enter(''), '\nTarvix Version 0.17\n > ', 'the new start');
    expect(await enter('l:'), 'l:\n > ', 'an empty table');
  }],
  ['the browser decodes code page 932 as iconv does', async () => {
    const table = fs.readFileSync(options['decode-table'], 'utf8');
    const differ = await page.eval(`(() => {
      const decoder = new TextDecoder('shift_jis'), differ = [];
      for (const line of ${JSON.stringify(table)}.trim().split('\\n')) {
        const [code, point] = line.split('\\t').map((h) => parseInt(h, 16));
        const bytes = code < 0x100 ? [code] : [code >> 8, code & 0xFF];
        if (decoder.decode(new Uint8Array(bytes)) !== String.fromCodePoint(point)) differ.push(code.toString(16));
      }
      return differ;
    })()`);
    expect(differ.join(' '), '', 'the codes that decode otherwise');
  }],
];

let serverUrl = '', plainUrl = '';

async function main() {
  const server = await serve(options.site, {isolated: true});
  const plainServer = await serve(options.site);
  serverUrl = server.url;
  plainUrl = plainServer.url;
  const browser = await Browser.launch(findChromium(options.chromium));
  let passed = 0, failed = 0;
  try {
    console.log(`# ${browser.version}, ${server.url}`);
    page = await browser.newPage();
    await page.goto(server.url);
    await page.until(IDLE, HANG_MS, 'the first prompt');
    for (const [name, run] of cases) {
      try {
        await run();
        if (page.errors.length) throw new Error(page.errors.splice(0).join('\n'));
        console.log(`ok - ${name}`);
        ++passed;
      } catch (e) {
        console.log(`not ok - ${name}\n  ${String(e.stack || e).replace(/\n/g, '\n  ')}`);
        ++failed;
      }
    }
    await page.screenshot(path.join(options.artifacts, 'page-end.png'));
  } finally {
    await browser.close();
    server.close();
    plainServer.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((e) => {
  console.log(`not ok - the browser could not be driven: ${e.stack || e}`);
  process.exitCode = 1;
});
