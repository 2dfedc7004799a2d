# Sourced by ./dev and the smoke test.
#
# start_portal COMMAND... starts the stand-in portal in the background and returns once it listens, with its process in
# PORTAL and the copier of its output in PORTAL_LOG; what it prints goes on to ours, line by line. The app signs in to
# whatever answers at its address, so nothing may start before this has returned. When the stand-in does not listen,
# it says why in one line and returns 1.
start_portal() {
    local line output status=0
    exec {output}< <(exec "$@" 2>&1)
    PORTAL=$!
    read -r -t 60 -u "$output" line || status=$?
    if [[ $line != "Stand-in portal at "* ]]; then
        if ((status > 128)); then
            kill "$PORTAL" 2>/dev/null || true
            line="dravlin-portal said nothing in 60 seconds"
        fi
        echo "${line:-dravlin-portal ended without a word}" >&2
        exec {output}<&-
        return 1
    fi
    echo "$line"
    cat <&"$output" &
    PORTAL_LOG=$!
    exec {output}<&-
}
