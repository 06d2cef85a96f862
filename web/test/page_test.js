// page_test.js: the page in headless Chromium, served by a plain static server, used as a person
// would: typing statements, the history, Stop on a long statement, a pasted script, a shared
// address. A screenshot is left in the artifacts folder.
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

let page;
let transcript = 'Tarvix Version 0.17\n > ';  // what a replay of the session shows

// Types a line and waits for the program to be back at a prompt; the screen's new text.
// A line that the program does not read (refused by the page) is left out of the replay.
async function enter(line, {replayed = true, state = 'idle'} = {}) {
  const before = await page.eval(`${SCREEN}.length`);
  if (line !== '') await page.type(line);
  await page.key('Enter');
  try {
    await page.until(`document.body.dataset.state === '${state}' && session.queue.length === 0 && ${SCREEN}.length > ${before}`,
                     HANG_MS, `the answer to ${line.slice(0, 40)}`);
  } catch (e) {
    const tail = (await page.eval(SCREEN)).slice(-300).replace(/[()]{20,}/g, '(…)');
    throw new Error(`${e.message}; the page is ${await page.eval('document.body.dataset.state')}, its screen ends ${JSON.stringify(tail)}`);
  }
  const shown = (await page.eval(SCREEN)).slice(before);
  if (replayed) transcript += shown;
  return shown;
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
    expect(await enter('x + é', {replayed: false}), `x + é\n${message('MSG_UNREPRESENTABLE_CHARACTER')} > `, 'the refusal');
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
  ['Stop abandons a long statement and keeps the table', async () => {
    await page.type('e:1-4000000000');
    await page.key('Enter');
    await page.until(`document.body.dataset.state === 'busy' && /\\d+: +\\d+\\n$/.test(${SCREEN}.slice(-200))`, HANG_MS,
                     'the primes');
    await new Promise((r) => setTimeout(r, 300));
    await page.click('#stop');
    await page.until(IDLE, HANG_MS, 'the prompt after Stop');
    const screen = await page.eval(SCREEN);
    expect(screen.slice(-4), '\n > ', 'the prompt after Stop');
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
    const before = await page.eval(`${SCREEN}.length`);
    await page.click('#run-script');
    await page.until(`${IDLE} && ${SCREEN}.length > ${before}`, HANG_MS, 'the script');
    const shown = (await page.eval(SCREEN)).slice(before);
    transcript += shown;
    expect(shown, '[script, 5 lines]\n 合計\n2a + 2\n 1:y\n 2:x = y + 1\n 3:a = 2\n 4:b = a + 1\n > ', 'the script');
  }],
  ['the shared address replays the session in a new page', async () => {
    const address = await page.eval('location.href');
    const shared = await page.browser.newPage();
    await shared.goto(address);
    await shared.until(IDLE, HANG_MS, 'the replay');
    const replayed = await shared.eval(SCREEN);
    // The same screen, less the stopped statement and what it printed before it was stopped.
    expect(replayed, transcript, 'the replayed screen');
    expect(await shared.eval('location.href'), address, 'the address');
    await shared.eval(`document.getElementById('script').value = 'a = 2\\nb = a + 1\\n$ 合計\\na*b\\nl:\\n'`);
    await shared.screenshot(path.join(options.artifacts, 'page.png'));
    if (shared.errors.length) throw new Error(shared.errors.join('\n'));
    await shared.close();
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

async function main() {
  const server = await serve(options.site);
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
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((e) => {
  console.log(`not ok - the browser could not be driven: ${e.stack || e}`);
  process.exitCode = 1;
});
