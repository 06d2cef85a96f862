// web/wasm/host_io.js: standard input and output of the WebAssembly program, given by its host.
// The host passes Module.hostWrite(fd, bytes), which takes a view of the bytes for the length of
// the call, and Module.hostRead(bytes), which fills the view and returns the count (0 at the end
// of input). No descriptor is a terminal: the page drives the dialogue itself. A host that can
// stop a running statement passes Module.hostPollInterval(), 0 once for each Stop, else how many
// of the program's polls to let pass before it asks again, and Module.hostStopSeen(), 1 when a
// Stop came since its last call.
mergeInto(LibraryManager.library, {
  fd_write: function (fd, iov, iovcnt, pnum) {
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = HEAPU32[iov >> 2];
      var len = HEAPU32[(iov >> 2) + 1];
      iov += 8;
      if (len > 0) Module['hostWrite'](fd, HEAPU8.subarray(ptr, ptr + len));
      num += len;
    }
    HEAPU32[pnum >> 2] = num;
    return 0;
  },
  fd_read: function (fd, iov, iovcnt, pnum) {
    var num = 0;
    if (fd === 0 && Module['hostRead']) {
      for (var i = 0; i < iovcnt; i++) {
        var ptr = HEAPU32[iov >> 2];
        var len = HEAPU32[(iov >> 2) + 1];
        iov += 8;
        var got = len > 0 ? Module['hostRead'](HEAPU8.subarray(ptr, ptr + len)) : 0;
        num += got;
        if (got < len) break;
      }
    }
    HEAPU32[pnum >> 2] = num;
    return 0;
  },
  host_poll_interval: function () {
    return Module['hostPollInterval'] ? Module['hostPollInterval']() : 1 << 20;
  },
  host_stop_seen: function () {
    return Module['hostStopSeen'] ? Module['hostStopSeen']() : 0;
  },
  // isatty asks for the type: a regular file, never a character device.
  fd_fdstat_get: function (fd, pbuf) {
    HEAP8[pbuf] = 4;  // __WASI_FILETYPE_REGULAR_FILE
    return 0;
  },
});
