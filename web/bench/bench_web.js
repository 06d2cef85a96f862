// bench_web.js: the page's speed in headless Chromium, served by python3's http.server.
//   load         from navigation to the first prompt ready for typing, cold cache (a new profile)
//   statements   from Enter to the answer drawn (the next frame), for ordinary statements
//   f*(f+1)      f=(1+x+y+z+t)^20, n:1, f*(f+1): in the page (Enter to drawn, and the time in
//                the worker alone), beside the native program on the same input, runs alternating
//   Stop         from the click on Stop to the next prompt, for statements that compute (powers of
//                four and two variables, a definition) and one that floods the screen, on the page
//                served with cross-origin isolation (and once without it, where the program starts
//                again with its table)
// Usage: node bench_web.js --site DIR --native VEXAL [--runs N] [--chromium PATH]
// Prints medians (and minimum and maximum) in milliseconds.
'use strict';
const {spawnSync} = require('child_process');
const {Browser, findChromium, serve} = require('../test/browser');

const options = {runs: '5'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const runs = Number(options.runs);

const ORDINARY = ['(x+1)^2', 'x = y + 1', 'n:1', 'x^3', 'i:x^2-1', 'i:6x^2+5xy-6y^2', 's:360', 's:4294967291',
                  'e:1-1000', '5Ｃ2', '(1+x+y)^10', 'l:', 'z:', 'h:'];
const POWER = ['f=(1+x+y+z+t)^20', 'n:1', 'f*(f+1)'];

// Enter in the page's input, and the time until the program is back at a prompt and the frame
// after it is drawn; and the worker's own time for the statement.
const ENTER = `async (text) => {
  const input = document.getElementById('line');
  const answers = window.vexal.answers.length;
  const start = performance.now();
  input.value = text;
  input.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
  while (document.body.dataset.state !== 'idle' || session.queue.length > 0 || window.vexal.answers.length === answers)
    await new Promise((r) => setTimeout(r, 0));
  await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  return {ms: performance.now() - start, computeMs: window.vexal.answers[answers].computeMs};
}`;

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2]
                                   : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return `${median.toFixed(1)} ms (min ${sorted[0].toFixed(1)}, max ${sorted[sorted.length - 1].toFixed(1)})`;
}

// Stops a running statement: the time from Stop to the prompt, as the page measures it.
const STOP = `async (text) => {
  const input = document.getElementById('line');
  input.value = text;
  input.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
  const started = performance.now();
  while (performance.now() - started < 400) await new Promise((r) => setTimeout(r, 10));
  const stops = window.vexal.stops.length;
  if (document.body.dataset.state === 'idle') return {finished: true};
  document.getElementById('stop').click();
  while (document.body.dataset.state !== 'idle' || window.vexal.stops.length === stops)
    await new Promise((r) => setTimeout(r, 0));
  return window.vexal.stops[stops];
}`;
const STOPPED = ['(1+x+y+z+t)^60', 'g = (1+x+y+z+t)^60', '(1+x+y)^2000', 'e:1-4000000000'];

async function freshPage(chromium, url) {
  const browser = await Browser.launch(chromium);
  const page = await browser.newPage();
  await page.goto(url);
  await page.until(`document.body.dataset.state === 'idle'`, 30000);
  return {browser, page};
}

function nativeRun(program, lines) {
  const input = Buffer.from(lines.join('\n') + '\n');
  const start = process.hrtime.bigint();
  const r = spawnSync(program, [], {input, stdio: ['pipe', 'ignore', 'ignore']});
  if (r.status !== 0) throw new Error(`${program}: status ${r.status}`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

async function main() {
  const chromium = findChromium(options.chromium);
  const server = await serve(options.site, {isolated: true});
  const plainServer = await serve(options.site);
  try {
    const load = [];
    for (let i = 0; i < runs; ++i) {
      const {browser, page} = await freshPage(chromium, server.url);
      load.push(await page.eval('window.vexal.readyAt'));
      if (i === 0) console.log(`# ${browser.version}, ${runs} runs each`);
      await browser.close();
    }
    console.log(`load to the first prompt (cold cache): ${stats(load)}`);

    const {browser, page} = await freshPage(chromium, server.url);
    const ordinary = {};
    for (let i = 0; i < runs; ++i) {
      for (const text of ORDINARY) {
        const {ms} = await page.eval(`(${ENTER})(${JSON.stringify(text)})`);
        (ordinary[text] = ordinary[text] || []).push(ms);
      }
    }
    let worst = 0;
    for (const text of ORDINARY) {
      console.log(`  ${text.padEnd(20)} ${stats(ordinary[text])}`);
      worst = Math.max(worst, [...ordinary[text]].sort((a, b) => a - b)[Math.floor(runs / 2)]);
    }
    console.log(`ordinary statements, Enter to the answer drawn: the slowest median ${worst.toFixed(1)} ms`);

    const inPage = [], inWorker = [], native = [];
    for (let i = 0; i < runs; ++i) {
      native.push(nativeRun(options.native, POWER));
      await page.eval(`(${ENTER})('c:')`);
      let ms = 0, computeMs = 0;
      for (const text of POWER) {
        const r = await page.eval(`(${ENTER})(${JSON.stringify(text)})`);
        ms += r.ms;
        computeMs += r.computeMs;
      }
      inPage.push(ms);
      inWorker.push(computeMs);
    }
    const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
    console.log(`f*(f+1), the three statements:`);
    console.log(`  native program (whole process)   ${stats(native)}`);
    console.log(`  page, Enter to the answer drawn  ${stats(inPage)}  ratio ${(median(inPage) / median(native)).toFixed(2)}`);
    console.log(`  page, in the worker              ${stats(inWorker)}  ratio ${(median(inWorker) / median(native)).toFixed(2)}`);
    for (const [name, url] of [['isolated', server.url], ['not isolated', plainServer.url]]) {
      const stopRuns = name === 'isolated' ? runs : 1;
      const fresh = await freshPage(chromium, url);
      await fresh.page.eval(`(${ENTER})('f = (1+x)^3')`);
      for (const text of STOPPED) {
        const times = [];
        let replayed = false;
        for (let i = 0; i < stopRuns; ++i) {
          const stop = await fresh.page.eval(`(${STOP})(${JSON.stringify(text)})`);
          if (stop.finished) continue;
          times.push(stop.ms);
          replayed = replayed || stop.replayed;
        }
        console.log(`Stop of ${text}, ${name}${replayed ? ' (started again)' : ''}: ` +
                    (times.length ? stats(times) : 'it ended before Stop'));
      }
      await fresh.browser.close();
    }
    await browser.close();
  } finally {
    server.close();
    plainServer.close();
  }
}

main().catch((e) => {
  console.log(`bench_web: ${e.stack || e}`);
  process.exitCode = 1;
});
