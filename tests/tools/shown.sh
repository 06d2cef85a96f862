# Sourced by the script tests. shown FILE [BYTES]: FILE's first BYTES bytes (300) for a failing
# test's message, as text: code page 932 as UTF-8, other bytes as ⟨HH⟩, each line after its byte
# offset (golden_runner --show, built beside the program; od without it). Needs $vexal.
shown() {
    local runner
    runner=$(dirname "$vexal")/tests/golden_runner
    if [ -x "$runner" ]; then
        "$runner" --show "${2:-300}" < "$1"
    else
        head -c "${2:-300}" "$1" | od -c | head -20
    fi
}
