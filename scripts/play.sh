#!/usr/bin/env bash
# Starts a table and plays: installs what is missing, builds the client and
# its stand-ins (build/play), starts the stand-in game server and the
# stand-in hall on 127.0.0.1 and opens the client at the table.
#
# With a display the player plays in the window. Without one the client
# plays by itself, headless, for --hands N hands (default 1), writes a
# screenshot of the table at the end of each hand and prints a summary.
#
# Usage: bash scripts/play.sh [--hands N] [--seed N] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

hands=1
seed=$((RANDOM % 1000 + 1))
port=
while (($#)); do
  case "$1" in
    --hands) hands=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "play: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ $hands =~ ^[1-9][0-9]*$ ]] || { echo "play: --hands needs a positive number" >&2; exit 2; }

# ---- packages and build
if [[ $(id -u) -eq 0 ]]; then
  bash scripts/setup-deps.sh
elif command -v sudo >/dev/null; then
  sudo bash scripts/setup-deps.sh
fi
build=${TORVELLE_PLAY_BUILD_DIR:-build/play}
echo "play: building $build (log in $build/build.log)"
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVELLE_BENCH=OFF &&
       cmake --build "$build" --target torvelle table-server torvelle-hall; } > "$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log" >&2
  echo "play: the build failed" >&2
  exit 1
fi

client="$root/$build/src/torvelle"
server="$root/$build/tools/table-server/table-server"
hallbin="$root/$build/tools/hall/torvelle-hall"

# ---- the run's folder: the hall directory with its goods catalogue, logs,
# screenshots, and a private temporary folder (the client's single-instance
# lock and the hall link live there)
run="$root/$build/run"
rm -rf "$run"
mkdir -p "$run/hall/site1" "$run/shots" "$run/tmp"
cat > "$run/hall/site1/iteminfo.xml" <<'EOF'
<root><download res="http://127.0.0.1/res/"/></root>
EOF

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
if [[ -z $port ]]; then
  # The command line carries the port as a 16-bit signed number.
  for _ in $(seq 50); do
    port=$((20000 + RANDOM % 12000))
    port_free "$port" && break
  done
fi

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

headless=0
[[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && headless=1

server_args=(--port "$port" --seed "$seed" --trace)
if ((headless)); then
  server_args+=(--robot-delay-ms 200 --turn-seconds 3)
fi
"$server" "${server_args[@]}" 2> "$run/server.log" &
pids+=($!)
for _ in $(seq 50); do
  grep -q listening "$run/server.log" 2>/dev/null && break
  sleep 0.1
done
grep -q listening "$run/server.log" || { cat "$run/server.log" >&2; exit 1; }

player=player
title="Vemba山庄"
robot=0
((headless)) && robot=1
# user$credential$host$port$room$mode$proxy host$port$user$password$robot$
# hall title$robot caption$props$prop argument$site$hall directory$
line="$player\$pw\$127.0.0.1\$$port\$演示桌\$0\$\$0\$\$\$$robot\$$title\$Torvelle\$0\$0\$1\$$run/hall\$"

echo "play: server on 127.0.0.1:$port (seed $seed); logs in $run"
if ((headless)); then
  echo "play: no display: the client plays $hands hand(s) by itself"
  set +e
  TMPDIR="$run/tmp" QT_QPA_PLATFORM=offscreen \
    TORVELLE_SHOTS_DIR="$run/shots" TORVELLE_EXIT_AFTER_HANDS="$hands" \
    "$hallbin" --title "$title" --client "$client" "$line" < /dev/null > "$run/client.log" 2>&1
  status=$?
  set -e
else
  echo "play: the table opens in a window; type 'quit' here to close the hall"
  set +e
  TMPDIR="$run/tmp" "$hallbin" --title "$title" --client "$client" "$line" 2>&1 | tee "$run/client.log"
  status=${PIPESTATUS[0]}
  set -e
fi

# ---- summary
played=$(grep -c '^torvelle-run: hand' "$run/client.log" || true)
echo
echo "play: hands played: $played"
grep '^torvelle-run: hand' "$run/client.log" | sed 's/^torvelle-run: /  /; s/; screenshot .*//' || true
if grep -q '^torvelle: ' "$run/client.log"; then
  echo "play: message boxes shown:"
  grep '^torvelle: ' "$run/client.log" | sed 's/^/  /'
fi
if ((headless)) && ((played == 1)); then
  echo "play: screenshot: $run/shots/hand-1.png"
elif ((headless)) && ((played > 1)); then
  echo "play: screenshots: $run/shots/hand-1.png .. hand-$played.png"
fi
history="$root/$build/src/info.qx"
if [[ -f $history ]]; then
  echo "play: hand history: $history"
else
  echo "play: hand history: $history (not written)"
fi
echo "play: server trace: $run/server.log; client output: $run/client.log"
if ((headless)) && ((played < hands)); then
  echo "play: the client ended after $played of $hands hand(s) (exit code $status)" >&2
  exit 1
fi
