// worker.js: the program itself, in a Web Worker, so that the page stays responsive while a
// statement runs. The page sends it typed lines and scripts as code page 932 bytes; it sends back
// the program's standard output and standard error, as code page 932 bytes too, and after each
// command what the program left behind (the WebState of session.cpp). Stopping a statement is
// the page's: it ends this worker and starts another (see page.js).
'use strict';
importScripts('vexal.js');

const FLUSH_MS = 100;                // output reaches the page this often while a statement runs,
const POST_BYTES = 1 << 20;          // at most this much of a stream at a time, the oldest first;
const HOLD_BYTES = 64 << 20;         // beyond this much waiting, the oldest output is dropped
const LF = 10;

let program = null;
let muted = false;                   // output of a replay is not shown again
let lastPost = 0;
const streams = {1: newStream(), 2: newStream()};

function newStream() {
  return {chunks: [], size: 0, dropped: 0};
}

function joined(stream) {
  if (stream.chunks.length === 1) return stream.chunks[0];
  const bytes = new Uint8Array(stream.size);
  let at = 0;
  for (const chunk of stream.chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// The first n bytes of the stream leave it (n at the end of a line, or all of it).
function take(stream, n) {
  const all = joined(stream);
  let cut = all.length;
  if (n < all.length) {
    const lf = all.lastIndexOf(LF, n - 1);
    cut = lf < 0 ? n : lf + 1;
  }
  stream.chunks = cut < all.length ? [all.subarray(cut)] : [];
  stream.size = all.length - cut;
  return all.subarray(0, cut);
}

// Sends what waits, up to limit bytes of each stream.
function post(limit) {
  for (const fd of [1, 2]) {
    const stream = streams[fd];
    if (stream.size === 0 && stream.dropped === 0) continue;
    const bytes = take(stream, limit).slice();
    postMessage({type: 'out', fd, bytes, dropped: stream.dropped}, [bytes.buffer]);
    stream.dropped = 0;
  }
  lastPost = performance.now();
}

// The program's write(2): the bytes are copied out of its memory at once. A flood (a wide "e:"
// range) is more than anyone reads and more than a page can hold: past HOLD_BYTES the oldest
// waiting output is dropped, from the start of a line on, and the page says how much.
function hostWrite(fd, view) {
  if (muted || !streams[fd]) return;
  const stream = streams[fd];
  stream.chunks.push(view.slice());
  stream.size += view.length;
  if (stream.size > HOLD_BYTES) stream.dropped += take(stream, stream.size - HOLD_BYTES / 2).length;
  if (performance.now() - lastPost >= FLUSH_MS) post(POST_BYTES);
}

// Runs one call into the program; the program's end (exit) and any fault are reported, never
// thrown at the page.
function call(work) {
  const started = performance.now();
  let message;
  try {
    message = {type: 'done', state: work(), ms: performance.now() - started};
  } catch (e) {
    if (e && e.name === 'ExitStatus') message = {type: 'ended', status: e.status};
    else if (e instanceof RangeError && /call stack/i.test(e.message)) message = {type: 'fault', stack: true};
    else message = {type: 'fault', message: String(e && e.message || e)};
  }
  post(Infinity);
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
  program = await createVexal({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(message.module, imports).then((instance) => receive(instance));
      return {};
    },
    hostWrite,
    print: () => {},
    printErr: () => {},
  });
  // Started again (after a stop): the earlier statements run unseen, then the prompt is shown,
  // or the refusal of the statement that overflowed the stack.
  muted = !!message.quiet;
  call(() => {
    program._web_start();
    for (const entry of message.replay || []) if (runEntry(entry) === 3) break;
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
    case 'script': call(() => runEntry({kind: 'script', bytes: message.bytes})); break;
    case 'drop': call(() => { program._web_drop_line(); return 0; }); break;
    case 'unrepresentable': call(() => { program._web_unrepresentable(); return 0; }); break;
  }
};
