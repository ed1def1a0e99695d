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
# of one core and their ratio (client / bare window), then the peak memory
# of both (VmHWM) and its ratio.
#
# Both programs run on one processor, so that they meet the same clock speed
# and the same neighbours.
#
# Usage: bash bench/idle_cpu.sh [--seconds N] [--warmup N] [--cpu N] [--client PATH]
#                               [--emoticons]
#   --seconds N    length of the measurement (default 60)
#   --warmup N     seconds from the start to the measurement (default 8)
#   --cpu N        the processor both run on (default the last one)
#   --client PATH  measure another build of the client (its pictures/
#                  folder beside it) against the same server and yardstick
#   --emoticons    the client opens the emoticon picker and closes it again
#                  during the warm-up, as a player does (TORVELLE_OPEN_EMOTICONS)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=60
warmup=8
client_exe=
emoticons=0
cpu=$(($(nproc) - 1))
while (($#)); do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    --client) client_exe=$(realpath "$2"); shift 2 ;;
    --emoticons) emoticons=1; shift ;;
    -h|--help) sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "idle: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ $seconds =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ && $cpu =~ ^[0-9]+$ ]] ||
  { echo "idle: --seconds needs a positive number, --warmup and --cpu a number" >&2; exit 2; }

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
TORVELLE_OPEN_EMOTICONS=$emoticons TMPDIR="$run/tmp" taskset -c "$cpu" "$root/$build/tools/hall/torvelle-hall" --title "$title" \
  --client "$client_exe" "$(client_line "$port" 0 "$title" "$run/hall")" \
  < /dev/null > "$run/client.log" 2>&1 &
hall=$!
pids+=("$hall")
taskset -c "$cpu" "$root/$build/bench/bare-window" > "$run/bare.log" 2>&1 &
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
echo "idle: client $client and bare window $bare on $DISPLAY, processor $cpu; warm-up ${warmup} s, measuring ${seconds} s"
sleep "$warmup"

# Processor time of a process so far in nanoseconds, and the times it was
# run: the sums over its threads of the scheduler's counts (finer than the
# clock-tick counts).
cpu_use() {
  local ns=0 runs=0 task run wait slices
  [[ -d /proc/$1/task ]] || { echo "idle: process $1 has ended" >&2; exit 1; }
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run wait slices < "$task" 2>/dev/null || continue
    ns=$((ns + run))
    runs=$((runs + slices))
  done
  echo "$ns $runs"
}
# The peak resident memory of a process so far (VmHWM), in kB.
peak_kb() {
  awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status 2>/dev/null || { echo "idle: process $1 has ended" >&2; exit 1; }
}
read -r c0 cr0 <<< "$(cpu_use "$client")"; read -r b0 br0 <<< "$(cpu_use "$bare")"; t0=$(date +%s%N)
sleep "$seconds"
read -r c1 cr1 <<< "$(cpu_use "$client")"; read -r b1 br1 <<< "$(cpu_use "$bare")"; t1=$(date +%s%N)
cm=$(peak_kb "$client"); bm=$(peak_kb "$bare")

if ! grep -q 'SeatName .*name=player' "$run/server.log" || grep -q ' HandStart ' "$run/server.log"; then
  echo "idle: the client was not seated and idle throughout (see $run/server.log)" >&2
  exit 1
fi
if ((emoticons)) && ! grep -q 'emoticon picker opened and closed' "$run/client.log"; then
  echo "idle: the client did not open and close the emoticon picker (see $run/client.log)" >&2
  exit 1
fi
awk -v c=$((c1 - c0)) -v b=$((b1 - b0)) -v cr=$((cr1 - cr0)) -v br=$((br1 - br0)) -v span=$((t1 - t0)) \
    -v cm="$cm" -v bm="$bm" 'BEGIN {
  s = span / 1e9
  printf "idle: over %.1f s: client %.3f %% of a core (%.1f runs/s), bare Qt window %.3f %% (%.1f runs/s)\n",
         s, 100 * c / span, cr / s, 100 * b / span, br / s
  if (b > 0) printf "idle: ratio client / bare window: %.2f\n", c / b
  else print "idle: ratio client / bare window: undefined (the bare window used no time)"
  printf "idle: peak memory (VmHWM): client %.1f MB, bare Qt window %.1f MB, ratio %.2f\n", cm / 1024, bm / 1024, cm / bm
}'
