#!/usr/bin/env bash
# Starts a table and plays: installs what is missing, builds the client and
# its stand-ins (build/play), starts the stand-in game server and the
# stand-in hall on 127.0.0.1 and opens the client at the table.
#
# With a display the player plays in the window. Without one the client
# plays by itself, headless, for --hands N hands (default 1), writes a
# screenshot of the table at the end of each hand and prints a summary.
#
# With --watch a watcher joins the table beside the player (its own hall,
# window or headless run) and follows every hand; headless, its screenshots
# and report lines join the summary.
#
# With --tournament the table holds a tournament: after the sign-up the next
# hand is the run's one hand, then the run ends with its ranking, champion
# and prizes. Headless the client plays two hands (unless --hands says
# otherwise) and pictures the ranking and the match list.
#
# Usage: bash scripts/play.sh [--hands N] [--seed N] [--port N] [--watch] [--tournament]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

hands=
seed=$((RANDOM % 1000 + 1))
port=
watch=0
tournament=0
while (($#)); do
  case "$1" in
    --hands) hands=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --watch) watch=1; shift ;;
    --tournament) tournament=1; shift ;;
    -h|--help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "play: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ -z $hands ]]; then
  hands=$((tournament ? 2 : 1))
fi
[[ $hands =~ ^[1-9][0-9]*$ ]] || { echo "play: --hands needs a positive number" >&2; exit 2; }

# ---- packages and build
source scripts/table-run.sh
install_packages
build=${TORVELLE_PLAY_BUILD_DIR:-build/play}
build_targets play "$build" RelWithDebInfo OFF torvelle table-server torvelle-hall || exit 1

client="$root/$build/src/torvelle"
server="$root/$build/tools/table-server/table-server"
hallbin="$root/$build/tools/hall/torvelle-hall"

# ---- the run's folder, the stand-in server and the client's command line
run="$root/$build/run"
prepare_run_dir "$run"
if [[ -z $port ]]; then
  port=$(free_port)
fi

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

headless=0
[[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && headless=1

# The table's advertisement pages come from the stand-in server, on loopback.
ad_port=$(free_port)
while [[ $ad_port == "$port" ]]; do ad_port=$(free_port); done
export TORVELLE_AD_HOST="http://127.0.0.1:$ad_port"
export TORVELLE_SITE_HOST="http://127.0.0.1:$ad_port"
bag=$(write_goods "$run" "$root/$build/src/pictures" "$ad_port")
server_args=(--port "$port" --seed "$seed" --trace --ad-port "$ad_port" --countdown --flip-tile --props
             --cigarettes --emoticons --notice "欢迎来到Vemba山庄，祝您好运！" --chat 4 --chat-ini "$root/$build/src/chat.ini"
             --bag "$bag" --goods-dir "$run/goods")
# No --seat-change: the stand-in server announces a seat change without
# seating anybody anew, so the table would stop after the first hand.
if ((tournament)); then
  server_args+=(--tournament --tournament-hands 1)
else
  server_args+=(--match)
fi
if ((headless)); then
  # The client plays by itself on time-outs: it must not hide the table.
  server_args+=(--robot-delay-ms 200 --turn-seconds 3 --timeout-limit 0)
fi
((watch)) && server_args+=(--watchers 1)
start_table_server "$server" "$run/server.log" "${server_args[@]}" || exit 1
pids+=("$table_server_pid")

title="Vemba山庄"
robot=0
((headless)) && robot=1
line=$(client_line "$port" "$robot" "$title" "$run/hall")

# The watcher logs in once the player sits at the table: the player's line
# with its own account and, after the last "$", the player's user id (1000).
wrun="$run/watch"
start_watcher() {
  mkdir -p "$wrun/hall/site1" "$wrun/shots" "$wrun/tmp" "$wrun/home"
  cp "$run/hall/site1/iteminfo.xml" "$wrun/hall/site1/"
  ln -sfn "$(dirname "$client")/pictures" "$wrun/home/pictures"
  for _ in $(seq 600); do
    grep -q '^recv type=18 ' "$run/server.log" && break
    sleep 0.1
  done
  local wtitle="$title 旁观" wline
  wline="$(client_line "$port" "$robot" "$wtitle" "$wrun/hall" | sed 's/^player\$/watcher$/')1000"
  local env=(TMPDIR="$wrun/tmp" TORVELLE_HOME="$wrun/home")
  ((headless)) && env+=(QT_QPA_PLATFORM=offscreen TORVELLE_SHOTS_DIR="$wrun/shots" TORVELLE_EXIT_AFTER_HANDS="$hands")
  env "${env[@]}" "$hallbin" --title "$wtitle" --client "$client" "$wline" < /dev/null > "$wrun/client.log" 2>&1
}
if ((watch)); then
  start_watcher &
  watcher_pid=$!
  pids+=("$watcher_pid")
fi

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

if ((watch)); then
  if ((headless)); then
    wait "$watcher_pid" || true
  else
    echo "play: the watcher's window stays open until its hall is closed"
  fi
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
if ((headless)) && [[ -f $run/shots/shop-1.png ]]; then
  echo "play: the goods window after the first hand: $run/shots/shop-1.png"
fi
for shot in ranking list; do
  if ((headless)) && [[ -f $run/shots/$shot.png ]]; then
    echo "play: the tournament's $shot panel: $run/shots/$shot.png"
  fi
done
grep '^torvelle-run: match \(live\|final\) place' "$run/client.log" | sed 's/^torvelle-run: /play: /' || true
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
if ((watch)); then
  echo "play: watcher: $(grep -c '^torvelle-run: watch ' "$wrun/client.log" || true) reports, e.g.:"
  grep '^torvelle-run: watch ' "$wrun/client.log" | tail -n 3 | sed 's/^torvelle-run: /  /' || true
  grep '^torvelle-run: hand' "$wrun/client.log" | sed 's/^torvelle-run: /  watcher /' || true
  if grep -q '^torvelle: ' "$wrun/client.log"; then
    echo "play: the watcher's message boxes:"
    grep '^torvelle: ' "$wrun/client.log" | sed 's/^/  /'
  fi
  ((headless)) && ls "$wrun"/shots/hand-*.png 2>/dev/null | sed 's/^/play: watcher screenshot: /' || true
  echo "play: watcher output: $wrun/client.log"
fi
if ((headless)) && ((played < hands)); then
  echo "play: the client ended after $played of $hands hand(s) (exit code $status)" >&2
  exit 1
fi
