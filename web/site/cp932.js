// cp932.js: text typed in the page, as the code page 932 bytes that the program reads. The table
// (CP932_ENCODE, cp932-table.js) is made at build time from iconv's CP932, the conversion the
// native program applies to a line typed at a UTF-8 terminal; the other direction is the
// browser's own decoder, TextDecoder('shift_jis').
'use strict';

const cp932 = (() => {
  let table = null;  // code point -> code + 1 (0: not in code page 932)

  function load() {
    const raw = atob(CP932_ENCODE);
    table = new Uint32Array(0x10000);
    for (let i = 0; i + 3 < raw.length; i += 4) {
      const c = raw.charCodeAt(i) | raw.charCodeAt(i + 1) << 8;
      const code = raw.charCodeAt(i + 2) | raw.charCodeAt(i + 3) << 8;
      table[c] = code + 1;
    }
  }

  // The bytes of text, or {bad: index} for the first character that code page 932 cannot hold.
  function encode(text) {
    if (table === null) load();
    const bytes = [];
    let index = 0;
    for (const ch of text) {
      const c = ch.codePointAt(0);
      const code = c < 0x10000 ? table[c] - 1 : -1;
      if (code < 0) return {bad: index};
      if (code < 0x100) bytes.push(code);
      else bytes.push(code >> 8, code & 0xFF);
      index += ch.length;
    }
    return {bytes: new Uint8Array(bytes)};
  }

  return {encode};
})();
