// worker.js: the program itself, in a Web Worker, so that the page stays responsive while a
// statement runs. The page sends it typed lines and scripts as code page 932 bytes; it sends back
// the program's standard output and standard error, as code page 932 bytes too, and after each
// command what the program left behind (the WebState of session.cpp).
//
// Stopping: where the page is cross-origin isolated it shares a flag (a SharedArrayBuffer) with
// this worker, and the program asks for it as it runs (hostPollInterval): a Stop abandons the
// statement as Ctrl-C does, the table untouched. Elsewhere the page ends this worker and starts
// another, which rebuilds the table from the statements that made it (see page.js).
'use strict';
importScripts('vexal.js');

const FLUSH_MS = 100;                // output reaches the page this often while a statement runs;
const HOLD_BYTES = 256 << 20;        // beyond this much waiting, the oldest output is dropped
const LF = 10;

let program = null;
let muted = false;                   // output of a replay is not shown again
let lastPost = 0;
let stopFlag = null;                 // Int32Array on the page's SharedArrayBuffer, or null
let stopSeen = false;                // the command in hand was stopped
let stopUnasked = false;             // and the program has not asked since (hostStopSeen)
const streams = {1: newStream(), 2: newStream()};

function newStream() {
  return {chunks: [], size: 0, dropped: 0};
}

// The first n bytes of the stream leave it, as the pieces they were written in (the last one
// cut), none of them copied.
function take(stream, n) {
  const out = [];
  let left = n;
  while (left > 0 && stream.chunks.length > 0) {
    const chunk = stream.chunks[0];
    if (chunk.length <= left) {
      out.push(stream.chunks.shift());
      left -= chunk.length;
    } else {
      out.push(chunk.subarray(0, left));
      stream.chunks[0] = chunk.subarray(left);
      left = 0;
    }
  }
  stream.size -= n - left;
  return out;
}

// Bytes up to the end of the stream's last line (all of it when a line runs long).
function wholeLines(stream) {
  let end = stream.size;
  for (let i = stream.chunks.length - 1; i >= 0; --i) {
    const chunk = stream.chunks[i];
    end -= chunk.length;
    const lf = chunk.lastIndexOf(LF);
    if (lf >= 0) return end + lf + 1;
  }
  return stream.size > 4096 ? stream.size : 0;
}

// Sends all that waits, up to the end of its last line unless the command is done. The pieces
// go as they are, their memory handed over, each a piece of its own (ArrayBuffers of their
// own, since each write was copied out of the program's memory).
function post(done) {
  for (const fd of [1, 2]) {
    const stream = streams[fd];
    if (stream.size === 0 && stream.dropped === 0) continue;
    const n = done ? stream.size : wholeLines(stream);
    if (n === 0 && stream.dropped === 0) continue;
    const parts = take(stream, n).map((part) => part.byteOffset === 0 && part.length === part.buffer.byteLength ? part : part.slice());
    postMessage({type: 'out', fd, parts, dropped: stream.dropped}, parts.map((part) => part.buffer));
    stream.dropped = 0;
  }
  lastPost = performance.now();
}

// The program's write(2): the bytes are copied out of its memory at once. A flood faster than
// the page can take is more than a page can hold: past HOLD_BYTES the oldest waiting output is
// dropped, and the page says how much.
function hostWrite(fd, view) {
  if (muted || !streams[fd]) return;
  const stream = streams[fd];
  stream.chunks.push(view.slice());
  stream.size += view.length;
  if (stream.size > HOLD_BYTES) {
    const n = stream.size - HOLD_BYTES / 2;
    take(stream, n);
    stream.dropped += n;
  }
  if (performance.now() - lastPost >= FLUSH_MS) post(false);
}

// The program asks every so many polls whether Stop was pressed: 0 when it was, else how many
// polls to let pass before the next question, chosen so that one comes every millisecond or so
// (the polls of a product come microseconds apart, those of a prime sieve milliseconds).
const POLLS_MAX = 1 << 20;
let pollEvery = 256;
let lastAsk = 0;
function hostPollInterval() {
  if (stopFlag === null) return POLLS_MAX;
  if (Atomics.exchange(stopFlag, 0, 0) !== 0) {
    stopSeen = stopUnasked = true;
    return 0;
  }
  const now = performance.now();
  const gap = now - lastAsk;
  lastAsk = now;
  if (gap > 4) pollEvery = Math.max(1, pollEvery >> 1);
  else if (gap < 0.5) pollEvery = Math.min(POLLS_MAX, pollEvery * 2);
  return pollEvery;
}

function hostStopSeen() {
  const seen = stopUnasked;
  stopUnasked = false;
  return seen ? 1 : 0;
}

// Runs one call into the program; the program's end (exit) and any fault are reported, never
// thrown at the page.
function call(work, more = () => ({})) {
  const started = performance.now();
  let message;
  stopSeen = stopUnasked = false;
  try {
    message = {type: 'done', state: work(), ms: performance.now() - started, stopped: stopSeen, ...more()};
  } catch (e) {
    if (e && e.name === 'ExitStatus') message = {type: 'ended', status: e.status};
    else if (e instanceof RangeError && /call stack/i.test(e.message)) message = {type: 'fault', stack: true};
    else message = {type: 'fault', message: String(e && e.message || e)};
  }
  post(true);
  postMessage(message);
}

// Copies bytes into the program's memory for the length of one call.
function withBytes(bytes, work) {
  const at = program._malloc(bytes.length + 1);
  program.HEAPU8.set(bytes, at);
  try {
    return work(at, bytes.length);
  } finally {
    program._free(at);
  }
}

function runEntry(entry) {
  if (entry.kind === 'script') return withBytes(entry.bytes, (at, n) => program._web_script(at, n));
  return withBytes(entry.bytes, (at, n) => program._web_line(at, n));
}

async function start(message) {
  stopFlag = message.stopFlag || null;
  program = await createVexal({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(message.module, imports).then((instance) => receive(instance));
      return {};
    },
    hostWrite,
    hostPollInterval,
    hostStopSeen,
    print: () => {},
    printErr: () => {},
  });
  // Started again (after a stop, or when the program ended): the statements that made the table
  // run unseen, each entry reported as it is done, then the prompt is shown, or the refusal of
  // the statement that overflowed the stack.
  const replay = message.replay || [];
  call(() => {
    if (message.memoryMegabytes) program._web_set_memory_budget(message.memoryMegabytes);
    muted = !!message.quiet;
    program._web_start();
    muted = true;
    for (let i = 0; i < replay.length; ++i) {
      if (withBytes(replay[i], (at, n) => program._web_replay(at, n)) === 3) break;
      postMessage({type: 'progress', done: i + 1, total: replay.length});
    }
    muted = false;
    if (message.nesting) program._web_nesting_too_deep();
    else if (message.quiet) program._web_prompt();
    return 0;
  });
  muted = false;
}

onmessage = (event) => {
  const message = event.data;
  switch (message.type) {
    case 'start': start(message).catch((e) => postMessage({type: 'fault', message: String(e)})); break;
    case 'line': call(() => runEntry({kind: 'line', bytes: message.bytes})); break;
    case 'script': call(() => runEntry({kind: 'script', bytes: message.bytes}), () => ({done: program._web_script_done()})); break;
    case 'drop': call(() => { program._web_drop_line(); return 0; }); break;
    case 'unrepresentable': call(() => { program._web_unrepresentable(); return 0; }); break;
  }
};
