#!/bin/sh
# Makes docs/vexal-notebook.png, the README's picture of a notebook: Debian's jupyter-notebook
# serves a copy of docs/vexal-example.ipynb with the built kernel, run first with nbconvert
# (every cell, in order), and headless Chromium takes the page as the server shows it.
# Usage: tests/kernel/notebook_screenshot.sh [BUILD]   (BUILD: the build folder, build by default)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tmp=$(mktemp -d)
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT

export JUPYTER_PATH="$tmp/jupyter" JUPYTER_RUNTIME_DIR="$tmp/runtime" JUPYTER_CONFIG_DIR="$tmp/config" \
       JUPYTER_DATA_DIR="$tmp/data" IPYTHONDIR="$tmp/ipython"
kernel_dir="$tmp/jupyter/kernels/vexal"
mkdir -p "$kernel_dir" "$tmp/notebooks"
cp "$root/kernel/logo-32x32.png" "$root/kernel/logo-64x64.png" "$kernel_dir/"
cat > "$kernel_dir/kernel.json" <<JSON
{"argv": ["$build/kernel/vexal-kernel", "-f", "{connection_file}"],
 "display_name": "vexal", "language": "vexal", "interrupt_mode": "signal"}
JSON
notebook="$tmp/notebooks/vexal-example.ipynb"
cp "$root/docs/vexal-example.ipynb" "$notebook"
/usr/bin/python3 -m nbconvert --to notebook --execute --inplace --log-level=ERROR \
    --ExecutePreprocessor.kernel_name=vexal --ExecutePreprocessor.allow_errors=True "$notebook"
/usr/bin/python3 -c 'import sys; from nbformat.sign import TrustNotebookApp; TrustNotebookApp.launch_instance()' \
    "$notebook" > /dev/null 2>&1

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
jupyter-notebook --no-browser --ip=127.0.0.1 --port="$port" --NotebookApp.token= \
    --NotebookApp.password= --allow-root --notebook-dir="$tmp/notebooks" > "$tmp/server.log" 2>&1 &
server=$!
tries=0
until /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/api')" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then cat "$tmp/server.log" >&2; exit 1; fi
    sleep 0.1
done
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$tmp/chromium" \
    --window-size=1000,1450 --virtual-time-budget=20000 --screenshot="$root/docs/vexal-notebook.png" \
    "http://127.0.0.1:$port/notebooks/vexal-example.ipynb" 2> "$tmp/chromium.log" || { cat "$tmp/chromium.log" >&2; exit 1; }
