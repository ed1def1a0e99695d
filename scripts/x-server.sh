# A private X server (Xvfb) for what needs a real window; sourced by the
# scripts that use it.
#
#   start_x_server WIDTHxHEIGHT   starts Xvfb on a free display with its own
#                                 cookie, exports DISPLAY and XAUTHORITY and
#                                 returns 0; prints why and returns 1 when it
#                                 cannot start
#   stop_x_server                 ends it and removes the cookie file
x_server_pid=
x_server_auth=

start_x_server() {
  local size=${1:-1280x1024}
  if ! command -v Xvfb >/dev/null || ! command -v xauth >/dev/null; then
    echo "x-server: Xvfb or xauth is not installed" >&2
    return 1
  fi
  x_server_auth=$(mktemp "${TMPDIR:-/tmp}/torvelle-xauth.XXXXXX")
  local n tries=0
  for n in $(seq 90 189); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    ((tries++ < 5)) || break
    xauth -q -f "$x_server_auth" add ":$n" . "$(mcookie)"
    # -noreset: the server keeps running as tests come and go (a reset when
    # the last client leaves would refuse the next test for a moment).
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset -auth "$x_server_auth" >/dev/null 2>&1 &
    x_server_pid=$!
    local _
    for _ in $(seq 100); do
      [[ -S /tmp/.X11-unix/X$n ]] && break
      kill -0 "$x_server_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [[ -S /tmp/.X11-unix/X$n ]] && kill -0 "$x_server_pid" 2>/dev/null; then
      export DISPLAY=":$n" XAUTHORITY="$x_server_auth"
      return 0
    fi
    wait "$x_server_pid" 2>/dev/null || true
    x_server_pid=
  done
  echo "x-server: Xvfb did not start" >&2
  rm -f "$x_server_auth"
  return 1
}

stop_x_server() {
  if [[ -n $x_server_pid ]]; then
    kill "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
    x_server_pid=
  fi
  [[ -n $x_server_auth ]] && rm -f "$x_server_auth"
  x_server_auth=
}
