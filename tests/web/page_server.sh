# Serving a built page on the loopback for the page's test, its CPU and
# scaling measurements and its screenshot; sourced by their scripts.
#
#   start_page_server DIR WORK   serves DIR with Python's web server on a free
#                                port of 127.0.0.1 (its output kept in WORK);
#                                sets page_url and page_server_pid, or
#                                page_server_problem and returns 1
#   stop_page_server             stops it, when started
#   browser_setup                sets chromium (the browser found on PATH)
#                                and no_sandbox (1 when running as root), or
#                                returns 1 naming what is missing
#   node_modules_setup DIR       installs DIR's npm packages from its lock
#                                file with npm ci (npm's cache serves when
#                                there is no network), unless installed
#   begin_page_run NAME DIR      sets work to a new temporary folder, serves
#                                DIR as start_page_server does and makes
#                                WORK/run; on the script's exit stops the
#                                server and removes the folder. Ends the
#                                script with status 1 and "NAME: reason" when
#                                the server does not start
#   serve_built_page NAME        from the project's root: builds the page
#                                (scripts/web.sh --build-only), sets up the
#                                browser and tests/web's npm packages and
#                                serves build/web/page with begin_page_run;
#                                ends the script with status 1 and
#                                "NAME: reason" when one of them fails
#   run_page_script SCRIPT [NAME=VALUE...]
#                                runs SCRIPT with node, with PAGE_URL,
#                                CHROMIUM, NO_SANDBOX, WORK (WORK/run) and the
#                                NAME=VALUEs in its environment

page_server_pid=""

start_page_server() {
    # Port 0: the server takes a free port and names it in its first line.
    python3 -u -m http.server --bind 127.0.0.1 --directory "$1" 0 >"$2/server.out" 2>"$2/server.err" &
    page_server_pid=$!
    _port=""
    for _ in $(seq 100); do
        _port=$(sed -n 's/^Serving HTTP on [0-9.]* port \([0-9]*\) .*/\1/p' "$2/server.out")
        [ -n "$_port" ] && break
        kill -0 "$page_server_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$_port" ]; then
        page_server_problem="the web server did not start: $(cat "$2/server.err")"
        return 1
    fi
    page_url="http://127.0.0.1:$_port/"
}

stop_page_server() {
    if [ -n "$page_server_pid" ]; then
        kill "$page_server_pid" 2>/dev/null || true
        wait "$page_server_pid" 2>/dev/null || true
        page_server_pid=""
    fi
}

browser_setup() {
    for _tool in node npm python3; do
        command -v "$_tool" >/dev/null 2>&1 || { echo "$_tool is not installed" >&2; return 1; }
    done
    chromium=$(command -v chromium || true)
    [ -n "$chromium" ] || { echo "chromium is not installed" >&2; return 1; }
    no_sandbox=0
    if [ "$(id -u)" -eq 0 ]; then no_sandbox=1; fi
}

node_modules_setup() {
    if [ ! -f "$1/node_modules/.package-lock.json" ] ||
        ! cmp -s "$1/package-lock.json" "$1/node_modules/.lock-copy"; then
        (cd "$1" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error) || return 1
        cp "$1/package-lock.json" "$1/node_modules/.lock-copy"
    fi
}

begin_page_run() {
    work=$(mktemp -d)
    trap end_page_run EXIT
    start_page_server "$2" "$work" || { echo "$1: $page_server_problem" >&2; exit 1; }
    mkdir "$work/run"
}

end_page_run() {
    stop_page_server
    rm -rf "$work"
}

serve_built_page() {
    scripts/web.sh --build-only >/dev/null
    browser_setup || { echo "$1: cannot run" >&2; exit 1; }
    node_modules_setup tests/web || { echo "$1: npm ci failed" >&2; exit 1; }
    begin_page_run "$1" build/web/page
}

run_page_script() {
    _script=$1
    shift
    env PAGE_URL="$page_url" CHROMIUM="$chromium" NO_SANDBOX="$no_sandbox" WORK="$work/run" "$@" node "$_script"
}
