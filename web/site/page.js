// page.js: the console of the page. The program runs in a worker (worker.js); this side shows its
// output as a terminal would, reads the typed lines (with their history), runs scripts, keeps
// the session in the address, and stops a running statement.
//
// Stopping: a worker that runs a statement cannot be told anything until the statement ends, so
// Stop ends the worker and starts another, which runs again, unseen, the earlier statements
// that may have changed the table or a setting (definitions, "c:", "n:" and the scripts that
// held one). The table is then as it was before the stopped statement, as after Ctrl-C.
'use strict';

const WEB_READY = 0, WEB_KEPT = 1, WEB_CONTINUED = 2, WEB_ENDED = 3;
const SCROLLBACK_CHARS = 8 << 20;   // the screen keeps the newest output up to about this much

const screen = document.getElementById('screen');
const lineInput = document.getElementById('line');
const stopButton = document.getElementById('stop');
const shareButton = document.getElementById('share');
const linkField = document.getElementById('link');
const scriptBox = document.getElementById('script');
const fileInput = document.getElementById('file');
const runScriptButton = document.getElementById('run-script');

const session = {
  module: null,        // the compiled program, shared by every worker
  worker: null,
  busy: false,         // a command is in the worker
  ended: false,        // the program has ended ("q:", or memory exhausted)
  current: null,       // the command in the worker: {kind, text, bytes, resolve}
  log: [],             // what this run of the program has read: {kind: 'line'|'script', lines|text, keep}
  continuing: [],      // typed lines of the statement being continued
  queue: [],           // inputs waiting for the worker: {kind, text}
  history: [],         // typed lines, for Up and Down
  historyAt: 0,
  historyDraft: '',
  shownChars: 0,
  lastHash: '',
  restarting: false,   // a new worker runs the earlier statements again
  decoders: {},
};
window.vexal = {readyAt: null, answers: []};  // figures for the tests and benchmarks

// The screen ---------------------------------------------------------------------------------

function decoder(fd) {
  if (!session.decoders[fd]) session.decoders[fd] = new TextDecoder('shift_jis');
  return session.decoders[fd];
}

// The screen is a run of blocks of finished text, then the line being written, which ends with
// the input field. A block holds at most BLOCK_CHARS characters, so that a long answer (a
// polynomial of megabytes is one line) is laid out only where it is seen (content-visibility
// in vexal.css); a block of a long line ends after a blank, where the line would wrap anyway.
// Every line end is in the text itself, so the text copied from the screen is the program's.
const BLOCK_CHARS = 16384;
let currentLine = null;
let lastBlock = null;
let lastBlockChars = 0;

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
  span.textContent = text;
  parent.insertBefore(span, before);
}

function addToBlocks(text, kind) {
  while (text !== '') {
    if (!lastBlock || lastBlockChars >= BLOCK_CHARS) {
      lastBlock = document.createElement('div');
      lastBlock.className = 'block';
      lastBlockChars = 0;
      screen.insertBefore(lastBlock, currentLine);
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

function show(text, kind) {
  if (text === '') return;
  if (!currentLine) startLine();
  session.shownChars += text.length;
  // Whole lines go to the blocks at once, however many they are.
  const lf = text.lastIndexOf('\n');
  if (lf >= 0) {
    appendSpan(currentLine, lineInput, text.slice(0, lf + 1), kind);
    sealLine();
  }
  if (lf + 1 < text.length) appendSpan(currentLine, lineInput, text.slice(lf + 1), kind);
  while (session.shownChars > SCROLLBACK_CHARS && screen.firstChild !== currentLine) {
    const first = screen.firstChild;
    session.shownChars -= first.textContent.length;
    first.remove();
    if (first === lastBlock) lastBlock = null;
  }
  screen.parentNode.scrollTop = screen.parentNode.scrollHeight;
}

function showOutput(message) {
  if (message.dropped > 0) show(`[${message.dropped} bytes of output not shown]\n`, 'note');
  show(decoder(message.fd).decode(message.bytes, {stream: true}), message.fd === 1 ? 'out' : 'err');
}

function note(text) {
  show(text + '\n', 'note');
}

// The input field stands at the end of the screen, after the prompt; what is typed while a
// statement runs waits there, as on a terminal.
function setBusy(busy) {
  session.busy = busy;
  stopButton.disabled = !busy || session.restarting;
  document.body.dataset.state = busy ? 'busy' : session.ended ? 'ended' : 'idle';
  if (!busy) {
    lineInput.focus({preventScroll: true});
    screen.parentNode.scrollTop = screen.parentNode.scrollHeight;
  }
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
      showOutput(message);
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
  return send({type: 'start', module: session.module, replay, ...how});
}

// Sends one command; resolves with the worker's answer ('done', 'ended' or 'fault').
function send(command) {
  return new Promise((resolve) => {
    session.current = {...command, resolve};
    session.worker.postMessage(command);
  });
}

// Entries to run again after a stop: what may have changed the table or a setting.
function replayEntries() {
  const entries = [];
  for (const entry of session.log) {
    if (!entry.keep) continue;
    if (entry.kind === 'script') entries.push({kind: 'script', bytes: cp932.encode(entry.text).bytes});
    else for (const line of entry.lines) entries.push({kind: 'line', bytes: cp932.encode(line).bytes});
  }
  return entries;
}

// Starts the program again with the table it had. After Stop the next prompt starts on a line
// of its own, as after Ctrl-C; after a stack overflow the statement is refused instead.
async function restart({nesting = false} = {}) {
  if (session.worker) session.worker.terminate();
  const abandoned = session.current;
  session.current = null;
  if (abandoned) abandoned.resolve({type: 'stopped'});
  if (!nesting) session.queue = [];  // Stop stops what was typed ahead too
  session.continuing = [];
  session.restarting = true;
  setBusy(true);
  const started = performance.now();
  for (const fd of [1, 2]) show(decoder(fd).decode(), fd === 1 ? 'out' : 'err');
  if (!nesting) show('\n', 'err');
  let answer = await startWorker(replayEntries(), {quiet: true, nesting});
  if (answer.type === 'fault') {
    // Not even the earlier statements run again: a new program, with nothing of this run.
    console.warn('vexal: the earlier statements failed again', answer.message);
    note('[the program could not be started again with its table; it starts anew]');
    session.log = [];
    updateAddress();
    answer = await startWorker([]);
  }
  session.restarting = false;
  window.vexal.lastRestartMs = performance.now() - started;
  if (answer.type === 'fault') {
    note('[the program could not be started]');
    return;
  }
  finish(answer);
}

function stop() {
  if (session.busy && session.current && !session.restarting) restart();
}

// What a finished command leaves: the prompt, or the end of the program.
function finish(answer) {
  if (answer.type === 'stopped') return;
  if (answer.type === 'done' && answer.state === WEB_ENDED) answer = {type: 'ended', status: 0};
  if (answer.type === 'ended') {
    session.ended = true;
    note(`[the program has ended with status ${answer.status}; press Enter to start it again]`);
  } else if (answer.type === 'fault') {
    if (!answer.stack) console.warn('vexal: the program failed', answer.message);
    restart({nesting: !!answer.stack});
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

async function runLine(text) {
  show(text + '\n', 'typed');
  const encoded = cp932.encode(text);
  if (encoded.bytes === undefined) {
    finish(await send({type: 'unrepresentable'}));
    return;
  }
  const sent = performance.now();
  const answer = await send({type: 'line', bytes: encoded.bytes});
  if (answer.type === 'done') {
    window.vexal.answers.push({text, ms: performance.now() - sent, computeMs: answer.ms});
    if (answer.state === WEB_CONTINUED) {
      session.continuing.push(text);
    } else {
      session.log.push({kind: 'line', lines: [...session.continuing, text], keep: answer.state === WEB_KEPT});
      session.continuing = [];
    }
  } else if (answer.type === 'ended' || answer.type === 'fault') {
    session.log.push({kind: 'line', lines: [...session.continuing, text], keep: false});
    session.continuing = [];
  }
  updateAddress();
  finish(answer);
}

async function runScript(text) {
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
  if (answer.type === 'done' || answer.type === 'ended' || answer.type === 'fault') {
    session.log.push({kind: 'script', text, keep: answer.state === WEB_KEPT});
    session.continuing = [];
  }
  updateAddress();
  finish(answer);
}

// Ctrl-C at the prompt: the line, and the statement it continues, are dropped.
async function dropLine() {
  show(lineInput.value, 'typed');
  lineInput.value = '';
  session.continuing = [];
  setBusy(true);
  finish(await send({type: 'drop'}));
}

// The address: "#l=LINE&s=SCRIPT&...", each part percent-encoded, in the order they were read.

function updateAddress() {
  const parts = [];
  for (const entry of session.log) {
    if (entry.kind === 'script') parts.push('s=' + encodeURIComponent(entry.text));
    else for (const line of entry.lines) parts.push('l=' + encodeURIComponent(line));
  }
  for (const line of session.continuing) parts.push('l=' + encodeURIComponent(line));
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
    if (key === 's') inputs.push({kind: 'script', text});
  }
  return inputs;
}

// Copying from the screen: the text as the program wrote it, without the breaks between blocks.
document.getElementById('console').addEventListener('copy', (event) => {
  const selection = window.getSelection();
  if (selection.rangeCount === 0 || selection.isCollapsed) return;
  let text = '';
  for (let i = 0; i < selection.rangeCount; ++i) text += selection.getRangeAt(i).cloneContents().textContent;
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
});

// Keys -------------------------------------------------------------------------------------------

lineInput.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !event.isComposing) {
    event.preventDefault();
    const text = lineInput.value;
    lineInput.value = '';
    if (text !== '') session.history.push(text);
    session.historyAt = session.history.length;
    submit('line', text);
  } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
    event.preventDefault();
    if (session.historyAt === session.history.length) session.historyDraft = lineInput.value;
    const at = session.historyAt + (event.key === 'ArrowUp' ? -1 : 1);
    if (at < 0 || at > session.history.length) return;
    session.historyAt = at;
    lineInput.value = at === session.history.length ? session.historyDraft : session.history[at];
    lineInput.setSelectionRange(lineInput.value.length, lineInput.value.length);
  } else if ((event.key === 'c' && event.ctrlKey && lineInput.selectionStart === lineInput.selectionEnd) ||
             event.key === 'Escape') {
    event.preventDefault();
    if (session.busy) stop();
    else if (!session.ended && (lineInput.value !== '' || session.continuing.length > 0)) dropLine();
  }
});

document.addEventListener('keydown', (event) => {
  if (event.target === lineInput || event.target === scriptBox) return;
  if (event.key === 'Escape' && session.busy) stop();
});

document.getElementById('console').addEventListener('click', () => {
  if (window.getSelection().isCollapsed) lineInput.focus({preventScroll: true});
});

stopButton.addEventListener('click', stop);

runScriptButton.addEventListener('click', () => submit('script', scriptBox.value));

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
});

shareButton.addEventListener('click', async () => {
  linkField.value = location.href;
  linkField.select();
  try {
    await navigator.clipboard.writeText(location.href);
    shareButton.textContent = 'Copied';
  } catch (e) {
    shareButton.textContent = 'Select and copy';
  }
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
  setBusy(true);
  try {
    session.module = await WebAssembly.compileStreaming(fetch('vexal.wasm'));
  } catch (e) {
    const response = await fetch('vexal.wasm');
    session.module = await WebAssembly.compile(await response.arrayBuffer());
  }
  const answer = await startWorker([]);
  window.vexal.readyAt = performance.now();
  linkField.value = location.href;
  finish(answer);
  for (const input of shared) {
    if (input.kind === 'line' && input.text !== '') session.history.push(input.text);
    session.historyAt = session.history.length;
    submit(input.kind, input.text);
  }
}

main().catch((e) => note(`[the program could not be loaded: ${e.message || e}]`));
