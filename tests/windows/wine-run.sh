#!/bin/sh
# Runs one Windows program of the build under wine, in the wine prefix named
# by WINEPREFIX; with no program it only prepares the prefix. First, under a
# lock so that tests started side by side take turns, it makes sure that one
# lasting wine server runs for the prefix, started with its output sent
# nowhere together with wine's own service processes (and the prefix made,
# on the first call). Started by the program instead, they would keep the
# caller's output pipes open, and the caller waiting, long after the program
# ends. The lock's file is not handed on, or the server would hold it.
set -e
: "${WINEPREFIX:?WINEPREFIX must name the build's wine prefix}"
export WINEPREFIX
export WINEDEBUG=-all
# No .NET or HTML engine: nothing to install into the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$WINEPREFIX")"
flock -o "$WINEPREFIX.lock" sh -c '
  # Fails when a server already runs; it ends 60 s after its last program.
  if wineserver -p60 </dev/null >/dev/null 2>&1 || [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  fi'
# Without a program: only the preparation.
[ $# -eq 0 ] && exit 0
# Now and then wine fails to start a program, with exit code 1 and nothing
# written, when the address-space randomisation has put a mapping where the
# Windows shared user data must lie ("failed to map the shared user data").
# Without randomisation the layout is the same at every start. Where the
# sandbox refuses to turn it off, wine starts as it is.
if setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R wine "$@"
fi
exec wine "$@"
