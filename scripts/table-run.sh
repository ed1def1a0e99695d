# What the scripts that start a table share (sourced, from the top of the
# tree): the packages and the build, the run folder, a free port, the
# stand-in game server, and the command line the hall gives the client.

# install_packages: installs what the build lacks (as root, or through sudo).
install_packages() {
  if [[ $(id -u) -eq 0 ]]; then
    bash scripts/setup-deps.sh
  elif command -v sudo >/dev/null; then
    sudo bash scripts/setup-deps.sh
  fi
}

# build_targets WHO DIR TYPE BENCH TARGET...: configures DIR as a TYPE build
# (TORVELLE_BENCH=BENCH) and builds the targets, the log in DIR/build.log;
# on failure shows the end of the log and fails.
build_targets() {
  local who=$1 dir=$2 type=$3 bench=$4
  shift 4
  echo "$who: building $dir (log in $dir/build.log)"
  mkdir -p "$dir"
  if ! { cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DTORVELLE_BENCH="$bench" &&
         cmake --build "$dir" --target "$@"; } > "$dir/build.log" 2>&1; then
    tail -n 40 "$dir/build.log" >&2
    echo "$who: the build failed" >&2
    return 1
  fi
}

# prepare_run_dir DIR: an empty run folder with the hall directory and its
# goods catalogue, shots/ for screenshots and tmp/ for a private TMPDIR (the
# client's single-instance lock and the hall link live there).
prepare_run_dir() {
  rm -rf "$1"
  mkdir -p "$1/hall/site1" "$1/shots" "$1/tmp"
  cat > "$1/hall/site1/iteminfo.xml" <<'XML'
<root><download res="http://127.0.0.1/res/"/></root>
XML
}

# write_goods DIR PICTURES AD_PORT: the shop of a run: a catalogue of 14
# items whose pictures come from the stand-in web server (DIR/goods, served
# as /g/): items 3 and 4 have theirs in the hall already, item 15's is
# missing on the server (a 404), item 16 names none. The pictures are the
# generator's goods pictures (PICTURES/goods/1.gif .. 12.gif, six kinds of
# goods in two colourings). Prints the bag for --bag.
write_goods() {
  local dir=$1 pictures=$2 ad_port=$3 items='' bag='' id sid name unit price
  local names=(香烟 充值卡 鲜花 礼盒 翡翠 茶叶 雪茄 话费卡 紫花 大礼包 水晶 咖啡 奖券 金币袋)
  mkdir -p "$dir/goods" "$dir/hall/res"
  for id in $(seq 3 16); do
    sid="g$id"
    ((id == 16)) && sid=''
    name=${names[id - 3]}
    unit=个 price=10
    ((id == 3)) && unit=根 price=100   # the stand-in server's price of a cigarette
    items+="<i$((id - 2)) id=\"$id\" na=\"$name\" des=\"第${id}号道具\" un=\"$unit\" sid1=\"$sid\" qlt=\"1\""
    items+=" exchange=\"$((id % 2))\" price1=\"$price\"/>"
    bag+="$id:$((id == 3 ? 20 : id)),"
    ((id < 15)) && cp "$pictures/goods/$((id - 2)).gif" "$dir/goods/$sid.gif"
    ((id <= 4)) && cp "$pictures/goods/$((id - 2)).gif" "$dir/hall/res/$sid.gif"
  done
  cat > "$dir/hall/site1/iteminfo.xml" <<XML
<root><download res="http://127.0.0.1:$ad_port/g/"/><item n="14">$items</item></root>
XML
  printf '%s' "${bag%,}"
}

# free_port: prints a free loopback port (the command line carries the port
# as a 16-bit signed number).
free_port() {
  local p
  for _ in $(seq 50); do
    p=$((20000 + RANDOM % 12000))
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return 0; }
  done
  return 1
}

# start_table_server SERVER LOG ARGS...: starts the stand-in server in the
# background (its pid in table_server_pid) and waits until it listens; ends
# it and fails when it does not.
start_table_server() {
  local server=$1 log=$2
  shift 2
  "$server" "$@" 2> "$log" &
  table_server_pid=$!
  for _ in $(seq 50); do
    grep -q listening "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  kill "$table_server_pid" 2>/dev/null || true
  cat "$log" >&2
  return 1
}

# client_line PORT ROBOT TITLE HALLDIR: the hall's command line for the
# client: user$credential$host$port$room$mode$proxy host$port$user$password$
# robot$hall title$robot caption$props$prop argument$site$hall directory$
# (props on: the client starts its prop plug-in where the table has props).
client_line() {
  printf '%s' "player\$pw\$127.0.0.1\$$1\$演示桌\$0\$\$0\$\$\$$2\$$3\$Torvelle\$1\$0\$1\$$4\$"
}
