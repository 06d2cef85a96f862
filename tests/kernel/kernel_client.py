#!/usr/bin/python3
"""The notebook kernel driven by a real Jupyter client (Debian's python3-jupyter-client).

Usage: kernel_client.py TEST KERNEL VEXAL [ARG...]
  transcripts INPUTS_DIR  every transcript case's input, run as one cell of a new session, gives
                          on the two streams together exactly the program's standard output (as
                          UTF-8), its error report lines on stderr and nothing else there
  session                 interrupt, restart, "q:", out of memory, a large output, completion,
                          inspection, is_complete and kernel_info
  notebook NOTEBOOK       the notebook executed by nbconvert gives the outputs it holds
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

KERNEL, VEXAL = sys.argv[2], sys.argv[3]
TMP = tempfile.mkdtemp(prefix="vexal-kernel-test-")
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def write_kernelspec(name, argv_prefix=()):
    """A kernelspec for the built kernel, in a folder of the test's own."""
    folder = os.path.join(TMP, "jupyter", "kernels", name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kernel.json"), "w") as f:
        json.dump({"argv": list(argv_prefix) + [KERNEL, "-f", "{connection_file}"],
                   "display_name": name, "language": "vexal", "interrupt_mode": "signal"}, f)


os.environ["JUPYTER_PATH"] = os.path.join(TMP, "jupyter")
os.environ["JUPYTER_RUNTIME_DIR"] = os.path.join(TMP, "runtime")
os.environ["JUPYTER_DATA_DIR"] = os.path.join(TMP, "data")
os.environ["JUPYTER_CONFIG_DIR"] = os.path.join(TMP, "config")
os.environ["IPYTHONDIR"] = os.path.join(TMP, "ipython")
write_kernelspec("vexal")

import jupyter_client  # noqa: E402  (after the paths it reads are set)


def iconv_to_utf8(data):
    """Code page 932 bytes as the kernel shows them, or None where they are no text."""
    r = subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8"], input=data, capture_output=True)
    return r.stdout.decode("utf-8") if r.returncode == 0 else None


def iconv_from_utf8(text):
    r = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                       capture_output=True)
    return r.stdout if r.returncode == 0 else None


class Kernel:
    def __init__(self, name="vexal", cwd=None):
        self.km = jupyter_client.KernelManager(kernel_name=name)
        self.km.start_kernel(cwd=cwd or TMP, stdout=subprocess.DEVNULL)
        self.kc = self.km.client()
        self.kc.start_channels()
        self.kc.wait_for_ready(timeout=300)
        self.settle()

    def settle(self):
        """Waits until the kernel's broadcasts reach the client: a subscription made just now may
        miss the first ones (ZeroMQ's publish-subscribe), and a cell's outputs with them."""
        for _ in range(100):
            try:
                self.kc.execute_interactive("", timeout=3)
                return
            except TimeoutError:
                continue
        fail("the kernel's broadcasts never reached the client")

    def run(self, code, timeout=300):
        """The reply's content and the outputs, in order: (msg_type, content)."""
        outputs = []

        def hook(msg):
            if msg["msg_type"] in ("stream", "error", "display_data", "execute_result"):
                outputs.append((msg["msg_type"], msg["content"]))
        reply = self.kc.execute_interactive(code, output_hook=hook, timeout=timeout)
        return reply["content"], outputs

    def restart(self):
        self.km.restart_kernel(now=True)
        self.kc.wait_for_ready(timeout=300)
        self.settle()

    def close(self):
        self.kc.stop_channels()
        self.km.shutdown_kernel()


def one_thread_kernel(*args, **kwargs):
    """A kernel whose statements run on one thread (VEXAL_THREADS=1 in its environment only)."""
    os.environ["VEXAL_THREADS"] = "1"
    try:
        return Kernel(*args, **kwargs)
    finally:
        del os.environ["VEXAL_THREADS"]


def streams(outputs):
    """The stream outputs, the texts of neighbours on the same stream joined, as a notebook shows
    them (how the kernel cuts its output into messages is its own affair)."""
    joined = []
    for t, c in outputs:
        if t != "stream":
            continue
        if joined and joined[-1][0] == c["name"]:
            joined[-1] = (c["name"], joined[-1][1] + c["text"])
        else:
            joined.append((c["name"], c["text"]))
    return joined


def transcripts(inputs_dir):
    k = Kernel()
    ran = skipped = 0
    try:
        for name in sorted(os.listdir(inputs_dir)):
            data = open(os.path.join(inputs_dir, name), "rb").read()
            cell = iconv_to_utf8(data)
            program = subprocess.run([VEXAL], input=data, capture_output=True, timeout=300)
            want = iconv_to_utf8(program.stdout)
            if cell is None or iconv_from_utf8(cell) != data or want is None:
                skipped += 1  # bytes no notebook cell can hold, or output that is no text
                continue
            reply, outputs = k.run(cell)
            got = streams(outputs)
            text = "".join(t for _, t in got)
            if text != want:
                fail(f"{name}: the streams give {text!r}, the program {want!r}")
            reports = "".join(line for line in want.splitlines(keepends=True)
                              if line.startswith("vexal: Error "))
            on_stderr = "".join(t for n, t in got if n == "stderr")
            if on_stderr != reports:
                fail(f"{name}: stderr holds {on_stderr!r}, the report lines are {reports!r}")
            if program.returncode == 0:
                status = "error" if reports else "ok"
                if reply["status"] != status:
                    fail(f"{name}: status {reply['status']}, expected {status}")
            ran += 1
            # Every case begins with an empty table and n: 0, as the program does: a new session
            # where this one has ended, else the table cleared and the setting put back.
            if any(t == "display_data" for t, c in outputs):
                k.restart()
            else:
                k.kc.execute_interactive("c:\nn:0\n", silent=True, timeout=300)
    finally:
        k.close()
    print(f"transcripts: {ran} cases ran in the kernel, {skipped} hold bytes a cell cannot hold")
    if ran < 100:
        fail(f"only {ran} cases could run")


def check(what, got, want):
    if got != want:
        fail(f"{what}: got {got!r}, expected {want!r}")


def reply_of(content):
    return content["status"], content.get("ename")


def session():
    version = subprocess.run([VEXAL], input=b"", capture_output=True).stderr.decode().split()[-1]
    folder = os.path.join(TMP, "notebooks")
    os.makedirs(folder)
    # One thread, so that the long statement below stays long on any machine.
    k = one_thread_kernel(cwd=folder)
    try:
        info = k.kc.kernel_info(reply=True)["content"]["language_info"]
        check("kernel_info", {key: info.get(key) for key in ("name", "version", "mimetype", "file_extension")},
              {"name": "vexal", "version": version, "mimetype": "text/plain", "file_extension": ".vxl"})

        # is_complete: a statement whose last line continues ("\") waits for more.
        for code, want in [("x+\\", "incomplete"), ("x+1", "complete"), ("", "complete"),
                           ("x+\\ # a note", "incomplete"), ("x+1 # a \\", "complete"),
                           ("$ an echo \\", "complete"), ("x+\\\ny", "complete"), ("x; \\", "complete")]:
            k.kc.is_complete(code)
            check(f"is_complete {code!r}", k.kc.get_shell_msg(timeout=300)["content"]["status"], want)

        # One session: the table and n: carry from cell to cell.
        reply, out = k.run("f = x+1\nfx = 2\ng = y")
        check("definitions", (reply["status"], streams(out)), ("ok", []))
        reply, out = k.run("n:1\nf^2\n$ done")
        check("a later cell", streams(out), [("stdout", "x^2 + 2x + 1\n done\n")])

        # Many statements reach the notebook in few messages (it drops a cell's output beyond
        # about a thousand messages a second).
        reply, out = k.run("\n".join(f"{i}+x" for i in range(3000)))
        check("3000 statements", streams(out), [("stdout", "".join(f"x + {i}\n" if i else "x\n" for i in range(3000)))])
        if len(out) > 20:
            fail(f"3000 statements came in {len(out)} messages")

        # A character code page 932 cannot hold: the cell is reported, not run.
        reply, out = k.run("$ before\n$ \U0001F600\n1+1")
        check("an unrepresentable character", (reply["status"], streams(out)),
              ("error", [("stderr", "vexal: Error シフトJISで表せない文字が入力されました.\n")]))

        # complete: the table's names and, at a statement's start, the commands.
        for code, cursor, want, start in [("f", 1, ["f", "fx"], 0), ("1+f", 3, ["f", "fx"], 2),
                                          ("l", 1, ["l:"], 0), ("  g", 3, ["g"], 2),
                                          ("# ＰＣ\nf", 6, ["f", "fx"], 5), ("zz", 2, [], 0)]:
            got = k.kc.complete(code, cursor, reply=True, timeout=300)["content"]
            check(f"complete {code!r}", (got["matches"], got["cursor_start"], got["cursor_end"]),
                  (want, start, cursor))
        # inspect: a name's definition as l: lists it.
        for code, cursor, want in [("f^2", 1, " 2:f = x + 1"), ("3*fx", 3, " 3:fx = 2"), ("q", 1, None)]:
            got = k.kc.inspect(code, cursor, reply=True, timeout=300)["content"]
            check(f"inspect {code!r}", got["data"].get("text/plain") if got["found"] else None, want)

        # A large output: its first and last lines, and the whole of it in a file beside the notebook.
        statement = "e:1-1000000"
        program = subprocess.run([VEXAL], input=statement.encode() + b"\n", capture_output=True).stdout
        with open(os.path.join(folder, "vexal-output-1.txt"), "w") as f:
            f.write("an earlier session's output, kept\n")
        reply, out = k.run(statement + "\n$ after")
        shown = "".join(t for _, t in streams(out))
        path = os.path.join(folder, "vexal-output-2.txt")
        if f"{len(program)} bytes in all" not in shown or "vexal-output-2.txt" not in shown:
            fail(f"large output: the note is {shown[:300]!r}")
        if len(shown) > 20000:
            fail(f"large output: {len(shown)} characters shown")
        lines = program.decode().splitlines(keepends=True)
        if not shown.startswith(lines[0]) or not shown.endswith(lines[-1] + " after\n"):
            fail(f"large output: not its first and last lines: {shown[:80]!r} ... {shown[-80:]!r}")
        if not os.path.exists(path) or open(path, "rb").read() != program:
            fail("large output: the file does not hold the whole output")
        check("large output: an earlier file", open(os.path.join(folder, "vexal-output-1.txt")).read(),
              "an earlier session's output, kept\n")

        # Interrupt: the running statement is abandoned, the rest of the cell is not run, the
        # table is kept.
        before = k.run("l:")[1]
        # A product of minutes on one thread, whose result (times 0) prints nothing long.
        msg_id = k.kc.execute("$ started\n(1+x+y+z+t)^60*(1+x+y+z+t)^60*0\n$ not reached")
        # The output of the statements before it is shown while it runs; the control channel and
        # the heartbeat answer.
        outputs = []
        while not outputs:
            msg = k.kc.get_iopub_msg(timeout=300)
            if msg["parent_header"].get("msg_id") == msg_id and msg["msg_type"] in ("stream", "error"):
                outputs.append((msg["msg_type"], msg["content"]))
        request = k.kc.session.msg("kernel_info_request")
        k.kc.control_channel.send(request)
        control = k.kc.get_control_msg(timeout=300)
        check("the control channel during a statement", (control["parent_header"].get("msg_id"),
              control["msg_type"], control["content"].get("status")),
              (request["header"]["msg_id"], "kernel_info_reply", "ok"))
        check("the heartbeat during a statement", k.kc.is_alive(), True)
        k.km.interrupt_kernel()
        while True:
            msg = k.kc.get_iopub_msg(timeout=300)
            if msg["parent_header"].get("msg_id") != msg_id:
                continue
            if msg["msg_type"] in ("stream", "error"):
                outputs.append((msg["msg_type"], msg["content"]))
            if msg["msg_type"] == "status" and msg["content"]["execution_state"] == "idle":
                break
        reply = k.kc.get_shell_msg(timeout=300)["content"]
        check("interrupt: the reply", reply_of(reply), ("error", "Interrupted"))
        check("interrupt: the streams", streams(outputs), [("stdout", " started\n")])
        check("interrupt: the table", streams(k.run("l:")[1]), streams(before))
        check("after the interrupt", streams(k.run("f^2")[1]), [("stdout", "x^2 + 2x + 1\n")])

        # q: ends the session; the next cell says so; a restart begins a new one.
        reply, out = k.run("$ last\nq:\n$ never")
        check("q:", (reply["status"], reply.get("payload"), streams(out)),
              ("ok", [{"source": "ask_exit", "keepkernel": False}], [("stdout", " last\n")]))
        if not any(t == "display_data" for t, _ in out):
            fail("q: the notebook is not told that the session has ended")
        reply, out = k.run("1+1")
        check("after q:", reply_of(reply), ("error", "SessionEnded"))
        k.restart()
        check("a restarted kernel", streams(k.run("n:1\nf^2")[1]), [("stdout", "f^2\n")])
    finally:
        k.close()
    out_of_memory()
    parent_death()
    killed()
    shutdown_in_a_statement()


def out_of_memory():
    # The kernel runs out of memory under an address-space limit (which the sanitizers' own
    # reservations do not fit in): the statement is abandoned after the program's report, and the
    # session goes on.
    symbols = subprocess.run(["nm", KERNEL], capture_output=True).stdout
    if b"libasan" in subprocess.run(["ldd", KERNEL], capture_output=True).stdout or \
            b"__asan_init" in symbols or b"__tsan_init" in symbols:
        print("out of memory: skipped under the sanitizers")
        return
    write_kernelspec("vexal-limited", ["prlimit", f"--as={512 * 1024 * 1024}"])
    k = Kernel("vexal-limited")
    try:
        k.run("h = x+2\nn:1\nk = h")
        reply, out = k.run("h^2\nh = (x+y+z+w+1)^300\n$ not reached", timeout=600)
        check("out of memory: the streams", streams(out),
              [("stdout", "x^2 + 4x + 4\n"), ("stderr", "vexal: Error メモリ不足です.\n")])
        check("out of memory: the reply", reply_of(reply), ("error", "OutOfMemory"))
        check("out of memory: the table and n: afterwards", streams(k.run("h^2\nl:")[1]),
              [("stdout", "x^2 + 4x + 4\n 1:x\n 2:h = x + 2\n 3:k = h\n")])
    finally:
        k.close()


def ended(pid):
    """The process has ended (or is a zombie that its new parent has not reaped)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except FileNotFoundError:
        return True


def parent_death():
    """A kernel whose parent (JPY_PARENT_PID) dies without shutting it down ends by itself, even
    while a statement runs."""
    pid_file = os.path.join(TMP, "kernel.pid")
    wrapper = ("import os, subprocess, sys\n"
               "os.environ['JPY_PARENT_PID'] = str(os.getpid())\n"
               "kernel = subprocess.Popen(sys.argv[2:])\n"
               "open(sys.argv[1], 'w').write(str(kernel.pid))\n"
               "kernel.wait()\n")
    write_kernelspec("vexal-orphan", ["/usr/bin/python3", "-c", wrapper, pid_file])
    k = one_thread_kernel("vexal-orphan")
    try:
        kernel_pid = int(open(pid_file).read())
        check("an orphan-to-be", streams(k.run("1+1")[1]), [("stdout", "2\n")])
        k.kc.execute("(1+x+y+z+t)^60*(1+x+y+z+t)^60*0")
        os.kill(k.km.provisioner.pid, signal.SIGKILL)
        polls = 0
        while not ended(kernel_pid) and polls < 600:  # the kernel looks once a second
            time.sleep(0.1)
            polls += 1
        if not ended(kernel_pid):
            fail("the kernel did not end when its parent died")
            os.kill(kernel_pid, signal.SIGKILL)
    finally:
        k.kc.stop_channels()
        k.km.cleanup_resources()


def killed():
    """A kernel killed in the middle of a cell (as the system kills a process that memory runs out
    for) comes back, started again by Jupyter, with the table and n: as they were before the
    statement that was running; one killed between cells (a restart) begins anew; one that ends
    cleanly leaves nothing behind."""
    k = one_thread_kernel()
    journal = k.km.connection_file[:-len(".json")] + ".vexal-journal"
    try:
        k.run("h = x+2\nc:\nn:1\ng = y+1\nm = g")
        msg_id = k.kc.execute("q = m\n(1+x+y+z+t)^60*(1+x+y+z+t)^60*0\nafter = 1")
        polls = 0  # until the statement before the long one has ended
        while polls < 3000 and "q=m\n" not in (open(journal).read() if os.path.exists(journal) else ""):
            time.sleep(0.05)
            polls += 1
        os.kill(k.km.provisioner.pid, signal.SIGKILL)
        k.restart()
        program = subprocess.run([VEXAL], capture_output=True,
                                 input=b"h = x+2\nc:\nn:1\ng = y+1\nm = g\nq = m\nl:\nm^2\nq^2\n").stdout
        reply, out = k.run("l:\nm^2\nq^2")
        check("killed in a cell: the table and n: again", (reply["status"], streams(out)),
              ("ok", [("stdout", program.decode())]))
        if msg_id is None:
            fail("no cell was killed")
        k.restart()
        check("killed between cells: a new session", streams(k.run("l:\nm^2")[1]), [("stdout", "m^2\n")])
    finally:
        k.close()
    check("a clean end leaves no journal", os.path.exists(journal), False)


def shutdown_in_a_statement():
    """A shutdown request while a statement runs abandons it: the kernel replies and ends by
    itself, leaving no journal."""
    k = one_thread_kernel()
    journal = k.km.connection_file[:-len(".json")] + ".vexal-journal"
    process = k.km.provisioner.process
    try:
        msg_id = k.kc.execute("$ started\n(1+x+y+z+t)^60*(1+x+y+z+t)^60*0")
        while True:  # until the long statement runs
            msg = k.kc.get_iopub_msg(timeout=300)
            if msg["parent_header"].get("msg_id") == msg_id and msg["msg_type"] == "stream":
                break
        k.kc.shutdown()
        check("shutdown in a statement: the reply", k.kc.get_control_msg(timeout=300)["msg_type"], "shutdown_reply")
        check("shutdown in a statement: the statement", reply_of(k.kc.get_shell_msg(timeout=300)["content"]),
              ("error", "Interrupted"))
        check("shutdown in a statement: the kernel's end", process.wait(timeout=300), 0)
        check("shutdown in a statement: the journal", os.path.exists(journal), False)
    finally:
        k.kc.stop_channels()
        k.km.cleanup_resources()


def notebook(path):
    """Runs the notebook with nbconvert; every code cell's outputs must be those it holds."""
    import nbformat
    executed = os.path.join(TMP, "executed.ipynb")
    r = subprocess.run(["/usr/bin/python3", "-m", "nbconvert", "--to", "notebook", "--execute",
                        "--ExecutePreprocessor.kernel_name=vexal", "--ExecutePreprocessor.timeout=600",
                        "--output", executed, path], capture_output=True, text=True, cwd=TMP)
    if r.returncode != 0:
        fail(f"nbconvert --execute failed: {r.stderr[-2000:]}")
        return
    def outputs(nb):
        return [[{key: o.get(key) for key in ("output_type", "name", "text", "data")} for o in c.outputs]
                for c in nb.cells if c.cell_type == "code"]
    want, got = outputs(nbformat.read(path, 4)), outputs(nbformat.read(executed, 4))
    if len(want) != len(got):
        fail(f"the notebook has {len(want)} code cells, the executed one {len(got)}")
    for i, (w, g) in enumerate(zip(want, got)):
        check(f"code cell {i + 1}", g, w)


def main():
    test = sys.argv[1]
    try:
        if test == "transcripts":
            transcripts(sys.argv[4])
        elif test == "session":
            session()
        elif test == "notebook":
            notebook(sys.argv[4])
        else:
            fail(f"no test named {test}")
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print(f"{test}: ok")


if __name__ == "__main__":
    main()
