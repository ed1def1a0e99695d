#!/usr/bin/env bash
# Idle processor use of the client seated at a table, beside a bare Qt window
# with a 50 ms timer, measured side by side over the same period on one
# private X server (Xvfb).
#
# Builds a Release client, its stand-ins and the bare window (build/release),
# starts the stand-in game server with the first hand put off past the end of
# the measurement, lets the hall start the client (it logs in and is seated),
# starts the bare window, waits for the warm-up, then reads both processes'
# processor time at the start and the end of the period and prints the shares
# of one core and their ratio (client / bare window).
#
# Usage: bash bench/idle_cpu.sh [--seconds N] [--warmup N] [--client PATH]
#   --seconds N    length of the measurement (default 60)
#   --warmup N     seconds from the start to the measurement (default 8)
#   --client PATH  measure another build of the client (its pictures/
#                  folder beside it) against the same server and yardstick
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=60
warmup=8
client_exe=
while (($#)); do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --client) client_exe=$(realpath "$2"); shift 2 ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "idle: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ $seconds =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ ]] ||
  { echo "idle: --seconds needs a positive number, --warmup a number" >&2; exit 2; }

# ---- packages and build
source scripts/table-run.sh
install_packages
build=${TORVELLE_IDLE_BUILD_DIR:-build/release}
build_targets idle "$build" Release ON torvelle table-server torvelle-hall bare-window || exit 1
client_exe=${client_exe:-$root/$build/src/torvelle}

# ---- the X server, the table and the two programs
source scripts/x-server.sh
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  stop_x_server
}
trap cleanup EXIT
start_x_server 1280x1024 || { echo "idle: no X server to measure on" >&2; exit 1; }

run="$root/$build/idle-run"
prepare_run_dir "$run"
port=$(free_port)
start_ms=$(((warmup + seconds + 60) * 1000))
start_table_server "$root/$build/tools/table-server/table-server" "$run/server.log" \
  --port "$port" --start-delay-ms "$start_ms" --trace || exit 1
pids+=("$table_server_pid")

title="Vemba山庄"
TMPDIR="$run/tmp" "$root/$build/tools/hall/torvelle-hall" --title "$title" \
  --client "$client_exe" "$(client_line "$port" 0 "$title" "$run/hall")" \
  < /dev/null > "$run/client.log" 2>&1 &
hall=$!
pids+=("$hall")
"$root/$build/bench/bare-window" > "$run/bare.log" 2>&1 &
bare=$!
pids+=("$bare")

client=
for _ in $(seq 100); do
  client=$(pgrep -P "$hall" | head -n 1 || true)
  [[ -n $client ]] && break
  sleep 0.1
done
[[ -n $client ]] || { echo "idle: the hall did not start the client" >&2; cat "$run/client.log" >&2; exit 1; }
pids+=("$client")
echo "idle: client $client and bare window $bare on $DISPLAY; warm-up ${warmup} s, measuring ${seconds} s"
sleep "$warmup"

# Processor time of a process so far, in nanoseconds: the sum over its
# threads of the scheduler's run time (finer than the clock-tick counts).
cpu_ns() {
  local total=0 task run
  [[ -d /proc/$1/task ]] || { echo "idle: process $1 has ended" >&2; exit 1; }
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run _ < "$task" 2>/dev/null || continue
    total=$((total + run))
  done
  echo "$total"
}
c0=$(cpu_ns "$client"); b0=$(cpu_ns "$bare"); t0=$(date +%s%N)
sleep "$seconds"
c1=$(cpu_ns "$client"); b1=$(cpu_ns "$bare"); t1=$(date +%s%N)

if ! grep -q 'SeatName .*name=player' "$run/server.log" || grep -q ' HandStart ' "$run/server.log"; then
  echo "idle: the client was not seated and idle throughout (see $run/server.log)" >&2
  exit 1
fi
awk -v c=$((c1 - c0)) -v b=$((b1 - b0)) -v span=$((t1 - t0)) 'BEGIN {
  printf "idle: over %.1f s: client %.3f %% of a core, bare Qt window %.3f %%\n", span / 1e9, 100 * c / span, 100 * b / span
  if (b > 0) printf "idle: ratio client / bare window: %.2f\n", c / b
  else print "idle: ratio client / bare window: undefined (the bare window used no time)"
}'
