# A private PulseAudio server with one null output, so that the player is
# tested against a real audio device that makes no sound; sourced by the
# scripts that use it.
#
#   start_null_sink   starts the server in a folder of its own, exports
#                     PULSE_SERVER and returns 0; prints why and returns 1
#                     when it cannot start (the sound tests then run
#                     without a device)
#   stop_null_sink    ends it and removes its folder
null_sink_pid=
null_sink_dir=

start_null_sink() {
  if ! command -v pulseaudio >/dev/null; then
    echo "pulse-null: pulseaudio is not installed" >&2
    return 1
  fi
  null_sink_dir=$(mktemp -d "${TMPDIR:-/tmp}/torvelle-pulse.XXXXXX")
  local socket=$null_sink_dir/native
  HOME=$null_sink_dir XDG_RUNTIME_DIR=$null_sink_dir PULSE_RUNTIME_PATH=$null_sink_dir \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      -L "module-null-sink sink_name=torvelle_null" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
      --log-target=file:"$null_sink_dir/log" >/dev/null 2>&1 &
  null_sink_pid=$!
  local _
  for _ in $(seq 100); do
    [[ -S $socket ]] && break
    kill -0 "$null_sink_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -S $socket ]] && kill -0 "$null_sink_pid" 2>/dev/null; then
    export PULSE_SERVER=unix:$socket
    return 0
  fi
  echo "pulse-null: pulseaudio did not start" >&2
  stop_null_sink
  return 1
}

stop_null_sink() {
  if [[ -n $null_sink_pid ]]; then
    kill "$null_sink_pid" 2>/dev/null || true
    wait "$null_sink_pid" 2>/dev/null || true
    null_sink_pid=
  fi
  [[ -n $null_sink_dir ]] && rm -rf "$null_sink_dir"
  null_sink_dir=
}
