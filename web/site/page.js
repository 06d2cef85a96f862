// page.js: the console of the page. The program runs in a worker (worker.js); this side shows its
// output as a terminal would, reads the typed and pasted lines (with their history), runs
// scripts, keeps the session in the address, and stops a running statement.
//
// Stopping: where the page is cross-origin isolated, Stop sets a flag the worker shares, and the
// program abandons the statement as Ctrl-C does, the table untouched. Elsewhere a worker that
// runs a statement cannot be told anything until the statement ends, so Stop ends the worker and
// starts another, which runs again, unseen, the definitions, "c:" and "n:" that made the table
// (a progress line counts them). A program that ran out of memory, or whose module failed, is
// started again the same way, and the lines typed meanwhile are then read by the new one.
'use strict';

const WEB_READY = 0, WEB_KEPT = 1, WEB_CONTINUED = 2, WEB_ENDED = 3, WEB_CLEARED = 4;
const SCROLLBACK_CHARS = 2 << 20;   // the screen keeps the newest output up to this much
const ADDRESS_BYTES = 8192;         // the address holds at most this much of the session,
const ADDRESS_OTHERS = 5;           // the statements that made the table and this many others
const STOP_WAIT_MS = 1000;          // a stop the program has not answered by then ends the worker

const screen = document.getElementById('screen');
const consoleBox = document.getElementById('console');
const lineInput = document.getElementById('line');
const stopButton = document.getElementById('stop');
const shareButton = document.getElementById('share');
const linkField = document.getElementById('link');
const scriptBox = document.getElementById('script');
const fileInput = document.getElementById('file');
const runScriptButton = document.getElementById('run-script');
const cutNote = document.getElementById('cut');
const copyNote = document.getElementById('copy-note');
const progressLine = document.getElementById('progress');

const params = new URLSearchParams(location.search);
const session = {
  module: null,        // the compiled program, shared by every worker
  worker: null,
  busy: false,         // a command is in the worker
  ended: false,        // the program has ended ("q:")
  current: null,       // the command in the worker: {kind, text, bytes, resolve}
  log: [],             // what this run of the program has read: {kind: 'line'|'script', lines|text, keep, clear}
  continuing: [],      // typed lines of the statement being continued
  queue: [],           // inputs waiting for the worker: {kind, text}
  history: [],         // typed lines, for Up and Down
  historyAt: 0,
  historyDraft: '',
  lastHash: '',
  restarting: false,   // a new worker runs the earlier statements again
  decoders: {},
  // Stop without ending the worker: the flag it shares, where the page is cross-origin isolated.
  stopFlag: self.crossOriginIsolated && typeof SharedArrayBuffer === 'function'
    ? new Int32Array(new SharedArrayBuffer(4)) : null,
  stopAt: 0,           // when Stop was pressed for the running command, or 0
  stopTimer: 0,
  memoryMegabytes: Number(params.get('memory')) || 0,  // a smaller memory budget, to try running out
  records: [],         // the output of each statement still on the screen (see below)
  record: null,
  nextRecord: 1,
  shownChars: 0,
  hiddenBytes: 0,      // bytes (in code page 932) of output no longer on the screen
};
window.vexal = {readyAt: null, answers: [], stops: [], progress: [], isolated: session.stopFlag !== null};

// The screen ---------------------------------------------------------------------------------

function decoder(fd) {
  if (!session.decoders[fd]) session.decoders[fd] = new TextDecoder('shift_jis');
  return session.decoders[fd];
}

// The screen is a run of blocks of finished text, then the line being written, which ends with
// the input field. A block holds at most BLOCK_CHARS characters of one statement's output, so
// that a long answer (a polynomial of megabytes is one line) is laid out only where it is seen
// (content-visibility in vexal.css); a block of a long line ends after a blank, where the line
// would wrap anyway. Every line end is in the text itself, so the text copied from the screen is
// the program's. The screen keeps the newest SCROLLBACK_CHARS characters: the oldest blocks go,
// and the note above the screen says how much is not shown, with the whole output of the
// statement cut there to download (each statement's standard output, up to KEEP_BYTES, is kept
// while any of it is on the screen).
const BLOCK_CHARS = 16384;
let currentLine = null;
let lastBlock = null;
let lastBlockChars = 0;

// A statement's record: its text, its standard output as the program wrote it, and how much of
// what it showed has left the screen.
function newRecord(statement) {
  const record = {id: session.nextRecord++, statement, parts: [], bytes: 0, kept: 0, lost: 0, blocks: 0,
                  cut: 0, head: ''};
  session.records.push(record);
  session.record = record;
  return record;
}

const HEAD_CHARS = 1 << 16;  // the start of a statement's output kept as text (for its plot)

const KEEP_BYTES = 256 << 20;  // of each statement's output, at most this much is kept for its file

function keepOutput(record, bytes) {
  const room = KEEP_BYTES - record.kept;
  if (room < bytes.length) record.lost += bytes.length - Math.max(room, 0);
  if (room > 0) {
    record.parts.push(room < bytes.length ? bytes.slice(0, room) : bytes);
    record.kept += Math.min(room, bytes.length);
  }
  if (record.bytes < HEAD_CHARS) {
    if (!record.headDecoder) record.headDecoder = new TextDecoder('shift_jis');
    record.head += record.headDecoder.decode(bytes, {stream: true});
  }
  record.bytes += bytes.length;
}

function startLine() {
  currentLine = document.createElement('div');
  currentLine.className = 'line';
  screen.appendChild(currentLine);
  currentLine.appendChild(lineInput);
}

function appendSpan(parent, before, text, kind) {
  const last = before ? before.previousSibling : parent.lastChild;
  if (last && last.className === kind) {
    last.textContent += text;
    return;
  }
  const span = document.createElement('span');
  span.className = kind;
  if (kind === 'note') span.lang = 'en';  // the page's own words; the program's are Japanese
  span.textContent = text;
  parent.insertBefore(span, before);
}

function newBlock(className = 'block') {
  const block = document.createElement('div');
  block.className = className;
  block.record = session.record;
  if (block.record) ++block.record.blocks;
  screen.insertBefore(block, currentLine);
  return block;
}

function addToBlocks(text, kind) {
  while (text !== '') {
    if (!lastBlock || lastBlockChars >= BLOCK_CHARS || lastBlock.record !== session.record) {
      lastBlock = newBlock();
      lastBlockChars = 0;
    }
    const room = BLOCK_CHARS - lastBlockChars;
    let cut = text.length;
    if (cut > room) {
      cut = Math.max(text.lastIndexOf(' ', room - 1), text.lastIndexOf('\n', room - 1)) + 1;
      if (cut < room / 2) cut = room;
    }
    appendSpan(lastBlock, null, text.slice(0, cut), kind);
    lastBlockChars += cut;
    text = text.slice(cut);
  }
}

// The current line is finished: its text moves to the blocks.
function sealLine() {
  for (const span of [...currentLine.childNodes]) {
    if (span === lineInput) continue;
    addToBlocks(span.textContent, span.className);
    span.remove();
  }
}

// Standard output: a line of the error report is drawn apart, the rest as results.
const ERROR_LINE = /^vexal: Error .*(?:\n|$)/gm;
function showOutputText(text) {
  let at = 0;
  for (const m of text.matchAll(ERROR_LINE)) {
    showText(text.slice(at, m.index), 'out');
    showText(m[0], 'error');
    at = m.index + m[0].length;
  }
  showText(text.slice(at), 'out');
}

function show(text, kind) {
  if (waiting.pieces.length > 0) drawWaiting();
  showText(text, kind);
  scrollToEnd();
}

function showText(text, kind) {
  if (text === '') return;
  if (!currentLine) startLine();
  if (text.length > SCROLLBACK_CHARS) {
    // More than the screen keeps: only its tail is drawn, the rest is counted as cut.
    const head = text.length - SCROLLBACK_CHARS;
    const bytes = cp932Length(text.slice(0, head));
    if (session.record) session.record.cut += bytes;
    session.hiddenBytes += bytes;
    text = text.slice(head);
  }
  session.shownChars += text.length;
  // Whole lines go to the blocks at once, however many they are.
  const lf = text.lastIndexOf('\n');
  if (lf >= 0) {
    appendSpan(currentLine, lineInput, text.slice(0, lf + 1), kind);
    sealLine();
  }
  if (lf + 1 < text.length) appendSpan(currentLine, lineInput, text.slice(lf + 1), kind);
  let evicted = false;
  while (session.shownChars > SCROLLBACK_CHARS && screen.firstChild !== currentLine) {
    evict(screen.firstChild);
    evicted = true;
  }
  if (evicted) updateCutNote();
}

// The newest line in view; once for each drawing (it lays the screen out).
function scrollToEnd() {
  consoleBox.scrollTop = consoleBox.scrollHeight;
}

// The oldest block leaves the screen; a statement none of whose output is left is forgotten.
function evict(block) {
  const chars = block.textContent.length;
  const bytes = cp932Length(block.textContent);
  session.shownChars -= chars;
  session.hiddenBytes += bytes;
  block.remove();
  if (block === lastBlock) lastBlock = null;
  const record = block.record;
  if (!record) return;
  record.cut += bytes;
  if (--record.blocks === 0 && record !== session.record) forget(record);
}

function forget(record) {
  record.parts = [];
  session.records = session.records.filter((r) => r !== record);
}

// The record of the output at the top of the screen, when part of it has been cut.
function cutRecord() {
  const first = screen.firstChild;
  const record = first && first !== currentLine ? first.record : session.record;
  return record && record.cut > 0 ? record : null;
}

function grouped(n) {
  return n.toLocaleString('en-US');
}

function downloadLinks(parent, record) {
  for (const [label, utf8] of [['code page 932', false], ['UTF-8', true]]) {
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = label;
    link.className = utf8 ? 'download-utf8' : 'download-cp932';
    link.addEventListener('click', (event) => {
      event.preventDefault();
      download(record, utf8);
      lineInput.focus({preventScroll: true});
    });
    if (parent.lastChild && parent.lastChild.tagName === 'A') parent.append(' · ');
    parent.append(link);
  }
}

function updateCutNote() {
  if (session.hiddenBytes === 0) {
    cutNote.hidden = true;
    return;
  }
  cutNote.hidden = false;
  cutNote.textContent = `[${grouped(session.hiddenBytes)} bytes of output above are not shown`;
  const record = cutRecord();
  if (record) {
    cutNote.append(record.lost === 0
      ? `; the whole output of ${JSON.stringify(record.statement.slice(0, 60))} (${grouped(record.bytes)} bytes) as a file: `
      : `; the first ${grouped(record.kept)} bytes of the output of ${JSON.stringify(record.statement.slice(0, 60))}` +
        ` (${grouped(record.bytes)} bytes) as a file: `);
    downloadLinks(cutNote, record);
  }
  cutNote.append(']');
}

// The whole standard output of a statement, as a file: the program's code page 932 bytes, or
// the same text in UTF-8.
function download(record, utf8) {
  let blob;
  if (utf8) {
    const decoding = new TextDecoder('shift_jis');
    const texts = record.parts.map((part) => decoding.decode(part, {stream: true}));
    texts.push(decoding.decode());
    blob = new Blob(texts, {type: 'text/plain;charset=utf-8'});
  } else {
    blob = new Blob(record.parts, {type: 'text/plain;charset=shift_jis'});
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = `vexal-output-${record.id}${utf8 ? '-utf8' : ''}.txt`;
  document.body.appendChild(link);
  link.click();
  link.remove();
  window.vexal.lastDownload = {name: link.download, size: blob.size, blob};
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The program's output is drawn once a frame, however many pieces came meanwhile, and at most
// the newest FRAME_CHARS characters of them (with whole pieces before them when there are
// fewer): a flood (a wide "e:" range) costs the page little a frame, and Stop is seen at once.
// When more came, the screen starts again from what is drawn, and the rest counts as cut.
// Anything else shown draws what waits first, in order.
const FRAME_CHARS = 1 << 16;
const waiting = {pieces: [], bytes: 0, frame: 0, evicted: false};

function showOutput(message) {
  const record = session.record;
  if (message.dropped > 0) {
    waiting.pieces.push({text: `[${message.dropped} bytes of output not shown]\n`, fd: 0, record});
    if (!waiting.frame) waiting.frame = requestAnimationFrame(drawWaiting);
    return;
  }
  if (message.fd === 1 && record) keepOutput(record, message.bytes);
  waiting.pieces.push({bytes: message.bytes, fd: message.fd, record});
  waiting.bytes += message.bytes.length;
  // What the screen could not keep anyway is counted as cut without being decoded or drawn.
  while (waiting.bytes - pieceBytes(waiting.pieces[0]) > FRAME_CHARS) {
    const piece = waiting.pieces.shift();
    waiting.bytes -= pieceBytes(piece);
    if (piece.bytes) cutPart(piece, piece.bytes.length);
  }
  if (!waiting.frame) waiting.frame = requestAnimationFrame(drawWaiting);
}

function pieceBytes(piece) {
  return piece.bytes ? piece.bytes.length : 0;
}

// The first n bytes of a piece are not drawn: they count as cut, and what is drawn
// of that stream afterwards starts at the start of a line, decoded afresh.
function cutPart(piece, n) {
  if (piece.record) piece.record.cut += n;
  session.hiddenBytes += n;
  session.decoders[piece.fd] = null;
  waiting.evicted = true;
}

// The bytes of text in code page 932: one for ASCII and the half-width katakana, two for the
// rest.
function cp932Length(text) {
  let n = 0;
  for (let i = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    n += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
  }
  return n;
}

function drawWaiting() {
  if (waiting.frame) cancelAnimationFrame(waiting.frame);
  waiting.frame = 0;
  const pieces = waiting.pieces;
  waiting.pieces = [];
  waiting.bytes = 0;
  // Of a piece longer than a frame draws, only its end is decoded, from a character below 0x40
  // on: a blank, a digit or a sign, which is never the second byte of a character.
  for (const piece of pieces) {
    if (!piece.bytes || piece.bytes.length <= 2 * FRAME_CHARS) continue;
    let at = piece.bytes.length - 2 * FRAME_CHARS;
    while (at < piece.bytes.length && piece.bytes[at] >= 0x40) ++at;
    if (at >= piece.bytes.length) continue;
    cutPart(piece, at + 1);
    piece.bytes = piece.bytes.subarray(at + 1);
  }
  if (waiting.evicted) {
    // Everything on the screen is older than what was cut, the start of the line being written
    // too.
    while (screen.firstChild !== currentLine && screen.firstChild) evict(screen.firstChild);
    if (currentLine) {
      for (const span of [...currentLine.childNodes]) {
        if (span === lineInput) continue;
        const bytes = cp932Length(span.textContent);
        session.shownChars -= span.textContent.length;
        session.hiddenBytes += bytes;
        if (session.record) session.record.cut += bytes;
        span.remove();
      }
    }
    waiting.evicted = false;
  }
  const record = session.record;
  for (const piece of pieces) {
    session.record = piece.record;
    const text = piece.bytes ? decoder(piece.fd).decode(piece.bytes, {stream: true}) : piece.text;
    if (piece.fd === 1) showOutputText(text);
    else showText(text, piece.fd === 2 ? 'err' : 'note');
  }
  session.record = record;
  if (pieces.length > 0) {
    updateCutNote();
    scrollToEnd();
  }
}

function note(text) {
  show(text + '\n', 'note');
}

// Ctrl-L: the screen is cleared; the prompt and the line being typed stay.
function clearScreen() {
  drawWaiting();
  while (screen.firstChild && screen.firstChild !== currentLine) {
    const block = screen.firstChild;
    block.remove();
    if (block.record && --block.record.blocks === 0 && block.record !== session.record) forget(block.record);
  }
  lastBlock = null;
  session.shownChars = 0;
  session.hiddenBytes = 0;
  updateCutNote();
}

// The input field stands at the end of the screen, after the prompt; what is typed while a
// statement runs waits there, as on a terminal.
function setBusy(busy) {
  session.busy = busy;
  stopButton.disabled = !busy || session.restarting;
  document.body.dataset.state = busy ? 'busy' : session.ended ? 'ended' : 'idle';
  if (!busy) {
    if (waiting.pieces.length > 0) drawWaiting();
    if (document.activeElement === document.body || document.activeElement === stopButton) focusPrompt();
    consoleBox.scrollTop = consoleBox.scrollHeight;
  }
}

function focusPrompt() {
  lineInput.focus({preventScroll: true});
}

// The worker ---------------------------------------------------------------------------------

function startWorker(replay, how = {}) {
  const worker = new Worker('worker.js');
  session.worker = worker;
  session.decoders = {};
  worker.onmessage = (event) => {
    if (worker !== session.worker) return;  // a worker that was stopped
    const message = event.data;
    if (message.type === 'out') {
      if (message.dropped > 0) showOutput({fd: 0, dropped: message.dropped});
      for (const bytes of message.parts) showOutput({fd: message.fd, bytes});
      return;
    }
    if (message.type === 'progress') {
      showProgress(`[rebuilding the table: ${message.done} of ${message.total} entries run again]`);
      return;
    }
    const command = session.current;
    session.current = null;
    if (command) command.resolve(message);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    if (worker !== session.worker) return;
    const command = session.current;
    session.current = null;
    if (command) command.resolve({type: 'fault', message: event.message});
  };
  if (replay.length > 0) showProgress(`[rebuilding the table: 0 of ${replay.length} entries run again]`);
  return send({type: 'start', module: session.module, replay, stopFlag: session.stopFlag,
               memoryMegabytes: session.memoryMegabytes, ...how});
}

function showProgress(text) {
  progressLine.hidden = false;
  progressLine.textContent = text;
  window.vexal.progress.push(text);
}

// Sends one command; resolves with the worker's answer ('done', 'ended' or 'fault').
function send(command) {
  return new Promise((resolve) => {
    session.current = {...command, resolve};
    session.worker.postMessage(command);
  });
}

// The entries that made the table, to run again after a new start: from the last "c:" typed on,
// the lines and scripts that held a definition, "c:" or "n:" (the worker runs only those
// statements of them).
function tableEntries(log) {
  let from = 0;
  log.forEach((entry, i) => { if (entry.clear) from = i; });
  return log.slice(from).filter((entry) => entry.keep);
}

function replayBytes() {
  return tableEntries(session.log).map((entry) =>
    cp932.encode(entry.kind === 'script' ? entry.text : entry.lines.join('\n') + '\n').bytes);
}

// Starts the program again with the table it had. After Stop the next prompt starts on a line
// of its own, as after Ctrl-C; after a stack overflow the statement is refused instead; after
// running out of memory, or a failure of the module, the lines typed meanwhile are kept.
async function restart(reason) {
  if (session.worker) session.worker.terminate();
  clearTimeout(session.stopTimer);
  const abandoned = session.current;
  session.current = null;
  if (abandoned) abandoned.resolve({type: 'stopped'});
  if (reason === 'stop') session.queue = [];  // Stop stops what was typed ahead too
  session.continuing = [];
  session.restarting = true;
  setBusy(true);
  const started = performance.now();
  drawWaiting();
  for (const fd of [1, 2]) show(decoder(fd).decode(), fd === 1 ? 'out' : 'err');
  if (reason === 'stop') show('\n', 'err');
  let answer = await startWorker(replayBytes(), {quiet: true, nesting: reason === 'nesting'});
  if (answer.type !== 'done') {
    // Not even the earlier statements run again: a new program, with nothing of this run.
    console.warn('vexal: the earlier statements failed again', answer.message || answer.status);
    note('[the program could not be started again with its table; it starts anew]');
    session.log = [];
    updateAddress();
    answer = await startWorker([]);
  }
  progressLine.hidden = true;
  session.restarting = false;
  const ms = performance.now() - started;
  if (reason === 'stop') window.vexal.stops.push({ms: performance.now() - session.stopAt, replayed: true});
  window.vexal.lastRestartMs = ms;
  session.stopAt = 0;
  if (answer.type === 'fault') {
    note('[the program could not be started]');
    return;
  }
  finish(answer);
}

// Stop: where the worker shares the flag, the program abandons the statement at its next poll;
// a program that does not answer in STOP_WAIT_MS, or a page without the flag, starts again.
function stop() {
  if (!session.busy || !session.current || session.restarting || session.stopAt) return;
  const kind = session.current.type;
  if (kind !== 'line' && kind !== 'script') return;
  session.stopAt = performance.now();
  if (session.stopFlag) {
    Atomics.store(session.stopFlag, 0, 1);
    const command = session.current;
    session.stopTimer = setTimeout(() => { if (session.current === command) restart('stop'); }, STOP_WAIT_MS);
  } else {
    restart('stop');
  }
}

// The program answered: the Stop flag, if set, has done its work (or came too late for it).
// True when the statement was stopped (a Stop that came after its end stops nothing).
function answered(answer) {
  if (answer.type === 'stopped') return true;  // ended with its worker (restart)
  clearTimeout(session.stopTimer);
  if (session.stopFlag) Atomics.store(session.stopFlag, 0, 0);
  if (session.stopAt) {
    window.vexal.stops.push({ms: performance.now() - session.stopAt, replayed: false});
    session.stopAt = 0;
    session.queue = [];
  }
  return answer.stopped === true;
}

// What a finished command leaves: the prompt, or the end of the program.
function finish(answer) {
  if (answer.type === 'stopped') return;
  if (answer.type === 'done' && answer.state === WEB_ENDED) answer = {type: 'ended', status: 0};
  if (answer.type === 'ended' && answer.status !== 0) {
    // Memory ran out (the program's own report says so): the session carries on without it.
    note('[the statement needed more memory than the page has; the program starts again with the table as it stood before it]');
    restart('memory');
    return;
  }
  if (answer.type === 'ended') {
    session.ended = true;
    note(`[the program has ended with status ${answer.status}; press Enter to start it again]`);
  } else if (answer.type === 'fault') {
    if (!answer.stack) {
      console.warn('vexal: the program failed', answer.message);
      note(`[the program failed (${answer.message}); it starts again with the table as it stood before that statement]`);
    }
    restart(answer.stack ? 'nesting' : 'crash');
    return;
  }
  setBusy(false);
  next();
}

// Inputs ---------------------------------------------------------------------------------------

function submit(kind, text) {
  session.queue.push({kind, text});
  if (!session.busy) next();
}

async function next() {
  if (session.busy || session.queue.length === 0) return;
  const input = session.queue.shift();
  if (session.ended) {
    // After the end, Enter starts the program again, with nothing of the last run; what was
    // typed is not read by the new run.
    if (input.kind === 'line') show(input.text + '\n', 'typed');
    session.ended = false;
    session.log = [];
    session.continuing = [];
    session.queue = [];
    updateAddress();
    setBusy(true);
    finish(await startWorker([]));
    return;
  }
  setBusy(true);
  if (input.kind === 'line') await runLine(input.text);
  else await runScript(input.text);
}

// A statement, as blanks and comments leave it: what kind of answer it has.
function statementKind(lines) {
  const text = lines.join('').replace(/[ \t]/g, '').replace(/[#;].*$/, '');
  if (text === '' || text[0] === '$') return 'other';
  if (/^[iI]:/.test(text)) return 'factor';
  if (/^[A-Za-z]:/.test(text)) return 'other';
  if (/^[A-Za-z][A-Za-z0-9]*=/.test(text)) return 'other';
  return 'expression';
}

async function runLine(text) {
  const lines = [...session.continuing, text];
  if (session.continuing.length === 0) newRecord(text);
  else session.record.statement = lines.join(' ');
  show(text + '\n', 'typed');
  const encoded = cp932.encode(text);
  if (encoded.bytes === undefined) {
    finish(await send({type: 'unrepresentable'}));
    return;
  }
  const sent = performance.now();
  const answer = await send({type: 'line', bytes: encoded.bytes});
  const stopped = answered(answer);
  if (answer.type === 'done') {
    window.vexal.answers.push({text, ms: performance.now() - sent, computeMs: answer.ms});
    if (answer.state === WEB_CONTINUED) {
      session.continuing.push(text);
    } else {
      session.continuing = [];
      if (!stopped) {
        session.log.push({kind: 'line', lines, keep: answer.state === WEB_KEPT || answer.state === WEB_CLEARED,
                          clear: answer.state === WEB_CLEARED, refused: session.record.head.startsWith('vexal: Error')});
        offerPlot(session.record, statementKind(lines));
      }
    }
  } else if (answer.type !== 'stopped') {
    session.continuing = [];  // ran out of memory, or failed: not part of the session
  }
  updateAddress();
  finish(answer);
}

async function runScript(text) {
  newRecord(`the script of ${text === '' ? 0 : text.replace(/\n$/, '').split('\n').length} lines`);
  const encoded = cp932.encode(text);
  const count = text === '' ? 0 : text.replace(/\n$/, '').split('\n').length;
  note(`[script, ${count} line${count === 1 ? '' : 's'}]`);
  if (encoded.bytes === undefined) {
    scriptBox.focus();
    scriptBox.setSelectionRange(encoded.bad, encoded.bad + 1);
    finish(await send({type: 'unrepresentable'}));
    return;
  }
  const answer = await send({type: 'script', bytes: encoded.bytes});
  const stopped = answered(answer);
  if (answer.type === 'done') {
    // A stopped script is in the session up to the statement Stop abandoned.
    const done = stopped ? cp932Prefix(text, answer.done) : text;
    if (done !== '') session.log.push({kind: 'script', text: done, keep: answer.state === WEB_KEPT});
    session.continuing = [];
  }
  updateAddress();
  finish(answer);
}

// The start of text that is n bytes in code page 932.
function cp932Prefix(text, n) {
  let bytes = 0, at = 0;
  for (const ch of text) {
    if (bytes >= n) break;
    bytes += cp932Length(ch);
    at += ch.length;
  }
  return text.slice(0, at);
}

// Ctrl-C at the prompt: the line, and the statement it continues, are dropped.
async function dropLine() {
  show(lineInput.value, 'typed');
  lineInput.value = '';
  session.continuing = [];
  setBusy(true);
  finish(await send({type: 'drop'}));
}

// A line typed (or pasted) and ended: into the history, and to the program.
function enterLine(text) {
  if (text !== '') session.history.push(text);
  session.historyAt = session.history.length;
  submit('line', text);
}

// The address: "#l=LINE&s=SCRIPT&...", each part percent-encoded, in the order they were read:
// the lines and scripts that made the table, and the last ADDRESS_OTHERS others, at most
// ADDRESS_BYTES in all (the oldest others go first). What the page or the program refused (an
// error report its only answer), what was stopped and what ran out of memory never go in.

function addressParts(log) {
  const table = new Set(tableEntries(log));
  const others = log.filter((entry) => !table.has(entry) && !entry.refused);
  const chosen = new Set([...table, ...others.slice(-ADDRESS_OTHERS)]);
  const part = (entry) => entry.kind === 'script' ? ['s=' + encodeURIComponent(entry.text)]
                                                   : entry.lines.map((line) => 'l=' + encodeURIComponent(line));
  const entries = log.filter((entry) => chosen.has(entry));
  const size = () => entries.reduce((n, entry) => n + part(entry).join('&').length + 1, 0);
  while (entries.length > 0 && size() > ADDRESS_BYTES) {
    const other = entries.findIndex((entry) => !table.has(entry));
    entries.splice(other >= 0 ? other : 0, 1);
  }
  return entries.flatMap(part);
}

function updateAddress() {
  const parts = addressParts(session.log);
  session.lastHash = parts.length ? '#' + parts.join('&') : '';
  history.replaceState(null, '', location.pathname + location.search + session.lastHash);
  linkField.value = location.href;
}

function inputsFromAddress(hash) {
  const inputs = [];
  for (const part of hash.replace(/^#/, '').split('&')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    let text;
    try {
      text = decodeURIComponent(part.slice(eq + 1));
    } catch (e) {
      continue;  // not percent-encoding: not ours
    }
    const key = part.slice(0, eq);
    if (key === 'l') inputs.push({kind: 'line', text: text.replace(/[\r\n]+/g, ' ')});
    if (key === 's') inputs.push({kind: 's', text});
  }
  return inputs.map((input) => input.kind === 's' ? {kind: 'script', text: input.text} : input);
}

// The session of a shared address, as a script to read: its lines, then each script's text.
function addressScript(inputs) {
  return inputs.map((input) => input.kind === 'line' ? input.text + '\n'
                                                     : input.text.replace(/\n?$/, '\n')).join('');
}

// Plots ------------------------------------------------------------------------------------------

// After an answer in one variable (an expression's, or the factors of "i:"), a button beside it
// draws its plot (plot.js); no plot is drawn until it is asked for.
function offerPlot(record, kind) {
  if (kind !== 'expression' && kind !== 'factor') return;
  if (waiting.pieces.length > 0) drawWaiting();  // the button comes after the answer
  if (typeof vexalPlot === 'undefined' || record.bytes > HEAD_CHARS) return;
  const lines = record.head.split('\n');
  if (lines.length !== 2 || lines[1] !== '' || lines[0].startsWith('vexal: ')) return;
  const curve = vexalPlot.parse(lines[0], kind === 'factor');
  if (!curve) return;
  const bar = newBlock('plot');
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'plot-button';
  button.setAttribute('aria-label', `Plot of ${lines[0]}`);
  button.setAttribute('aria-expanded', 'false');
  bar.appendChild(button);
  button.addEventListener('click', () => {
    const open = bar.querySelector('canvas');
    if (open) {
      open.remove();
      button.setAttribute('aria-expanded', 'false');
    } else {
      bar.appendChild(vexalPlot.draw(curve));
      button.setAttribute('aria-expanded', 'true');
    }
    focusPrompt();
  });
  lastBlock = null;
}

// Copying from the screen: the text as the program wrote it, without the breaks between blocks.
// Where the copied text holds a statement's output that the screen has cut, the note offers the
// whole output instead.
consoleBox.addEventListener('copy', (event) => {
  const selection = window.getSelection();
  if (selection.rangeCount === 0 || selection.isCollapsed) return;
  let text = '';
  for (let i = 0; i < selection.rangeCount; ++i) text += selection.getRangeAt(i).cloneContents().textContent;
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
  const record = session.records.find((r) => r.cut > 0 && r.blocks > 0 &&
    [...screen.children].some((block) => block.record === r && selection.containsNode(block, true)));
  if (!record) return;
  copyNote.hidden = false;
  copyNote.textContent = `What you copied is only the part of the output of ${JSON.stringify(record.statement.slice(0, 60))}` +
                         ' that the screen keeps. The whole output as a file: ';
  downloadLinks(copyNote, record);
  clearTimeout(copyNote.timer);
  copyNote.timer = setTimeout(() => { copyNote.hidden = true; }, 20000);
});

// Keys -------------------------------------------------------------------------------------------

// Replaces the characters from..to of the input with text, the cursor after it.
function editLine(from, to, text) {
  lineInput.setRangeText(text, from, to, 'end');
}

lineInput.addEventListener('keydown', (event) => {
  const at = lineInput.selectionStart, end = lineInput.selectionEnd, length = lineInput.value.length;
  const ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    const text = lineInput.value;
    lineInput.value = '';
    enterLine(text);
  } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
    event.preventDefault();
    if (session.historyAt === session.history.length) session.historyDraft = lineInput.value;
    const to = session.historyAt + (event.key === 'ArrowUp' ? -1 : 1);
    if (to < 0 || to > session.history.length) return;
    session.historyAt = to;
    lineInput.value = to === session.history.length ? session.historyDraft : session.history[to];
    lineInput.setSelectionRange(lineInput.value.length, lineInput.value.length);
  } else if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
    event.preventDefault();  // a blank, as the program's own line editor has it
    editLine(at, end, ' ');
  } else if ((event.key === 'c' && ctrl && at === end) || event.key === 'Escape') {
    event.preventDefault();
    if (session.busy) stop();
    else if (!session.ended && (lineInput.value !== '' || session.continuing.length > 0)) dropLine();
  } else if (ctrl && event.key === 'a') {
    event.preventDefault();
    lineInput.setSelectionRange(0, 0);
  } else if (ctrl && event.key === 'e') {
    event.preventDefault();
    lineInput.setSelectionRange(length, length);
  } else if (ctrl && event.key === 'k') {
    event.preventDefault();
    editLine(at, length, '');
  } else if (ctrl && event.key === 'u') {
    event.preventDefault();
    editLine(0, end, '');
  } else if (ctrl && event.key === 'l') {
    event.preventDefault();
    clearScreen();
  }
});

// A paste of several lines is typed as a terminal takes it: each line that ends is entered (a
// line ending in "\" continues as when typed), the last one stays at the prompt.
lineInput.addEventListener('paste', (event) => {
  const text = event.clipboardData.getData('text/plain');
  if (!/[\r\n]/.test(text)) return;
  event.preventDefault();
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  const at = lineInput.selectionStart;
  const before = lineInput.value.slice(0, at), after = lineInput.value.slice(lineInput.selectionEnd);
  lines[0] = before + lines[0];
  const last = lines.pop();
  for (const line of lines) enterLine(line);
  lineInput.value = last + after;
  lineInput.setSelectionRange(last.length, last.length);
});

document.addEventListener('keydown', (event) => {
  if (event.target === lineInput || event.target === scriptBox) return;
  if (event.key === 'Escape' && session.busy) stop();
});

consoleBox.addEventListener('click', () => {
  if (window.getSelection().isCollapsed) focusPrompt();
});

// Every button gives the focus back to the prompt, a disabled one too (whose click the browser
// does not deliver).
document.querySelector('header').addEventListener('pointerup', (event) => {
  if (event.target === linkField) return;
  setTimeout(focusPrompt, 0);
});

stopButton.addEventListener('click', () => {
  stop();
  focusPrompt();
});

runScriptButton.addEventListener('click', () => {
  submit('script', scriptBox.value);
  focusPrompt();
});

fileInput.addEventListener('change', async () => {
  const file = fileInput.files[0];
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // A file in UTF-8 is shown as it is; anything else is taken for code page 932.
  let text;
  try {
    text = new TextDecoder('utf-8', {fatal: true}).decode(bytes);
  } catch (e) {
    text = new TextDecoder('shift_jis').decode(bytes);
  }
  scriptBox.value = text.replace(/\r\n/g, '\n');
  fileInput.value = '';
  focusPrompt();
});

shareButton.addEventListener('click', async () => {
  linkField.value = location.href;
  try {
    await navigator.clipboard.writeText(location.href);
    shareButton.textContent = 'Copied';
  } catch (e) {
    linkField.select();
    shareButton.textContent = 'Select and copy';
  }
  focusPrompt();
  setTimeout(() => { shareButton.textContent = 'Copy link'; }, 1500);
});

// A shared address opened in this tab: the session it holds is replayed from the start.
window.addEventListener('hashchange', () => {
  if (location.hash !== session.lastHash) location.reload();
});

// Start-up ---------------------------------------------------------------------------------------

async function main() {
  const shared = inputsFromAddress(location.hash);
  session.lastHash = location.hash;
  if (shared.length > 0) scriptBox.value = addressScript(shared);
  setBusy(true);
  try {
    session.module = await WebAssembly.compileStreaming(fetch('vexal.wasm'));
  } catch (e) {
    const response = await fetch('vexal.wasm');
    session.module = await WebAssembly.compile(await response.arrayBuffer());
  }
  newRecord('');
  const answer = await startWorker([]);
  window.vexal.readyAt = performance.now();
  linkField.value = location.href;
  finish(answer);
  for (const input of shared) {
    if (input.kind === 'line') enterLine(input.text);
    else submit(input.kind, input.text);
  }
}

main().catch((e) => note(`[the program could not be loaded: ${e.message || e}]`));
