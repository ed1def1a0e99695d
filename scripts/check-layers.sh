#!/usr/bin/env bash
# Lists the includes between the source folders and fails on any that goes
# up a layer. The layers, lowest first:
#   0 platform (platform/, ui/)  1 wire  2 session  3 table
#   4 presentation  5 app
# The Qt implementations (qt/, widgets/) may be included only by app and by
# themselves, the test world (fake/) only by itself; the stand-ins in tools/
# use the platform and wire layers alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layer of an include's first folder; "Q" the Qt platform, "F" the test
# world, "-" not a folder of the client.
layer_of_include() {
  case "$1" in
    platform|ui) echo 0 ;;
    wire) echo 1 ;;
    connection) echo 2 ;;
    table|dispatch|play|view|props|watch) echo 3 ;;
    client|input|window|chat|rewards|match|controls) echo 4 ;;
    app) echo 5 ;;
    qt|widgets) echo Q ;;
    fake) echo F ;;
    *) echo - ;;
  esac
}

# The layer of a source file by where it lies.
layer_of_file() {
  case "$1" in
    src/platform/qt/*|src/platform/widgets/*) echo Q ;;
    src/platform/fake/*) echo F ;;
    src/platform/*) echo 0 ;;
    src/wire/*) echo 1 ;;
    src/session/*) echo 2 ;;
    src/table/*) echo 3 ;;
    src/presentation/*) echo 4 ;;
    src/app/*) echo 5 ;;
    tools/*) echo T ;;
    *) echo - ;;
  esac
}

allowed() {   # from to
  local from=$1 to=$2
  [[ $to == - ]] && return 0
  case "$from" in
    Q) [[ $to == Q || $to == 0 ]] ;;
    F) [[ $to == F || $to == 0 ]] ;;
    T) [[ $to == 0 || $to == 1 ]] ;;
    *) [[ $to == Q ]] && { [[ $from == 5 ]]; return; }
       [[ $to == F ]] && return 1
       (( to <= from )) ;;
  esac
}

declare -A pairs=()
bad=0
while IFS= read -r file; do
  from=$(layer_of_file "$file")
  [[ $from == - ]] && continue
  while IFS= read -r inc; do
    folder=${inc%%/*}
    [[ $folder == "$inc" ]] && continue   # a file beside the includer
    to=$(layer_of_include "$folder")
    src_folder=$(dirname "$file")
    pairs["${src_folder#src/} -> $folder"]=1
    if ! allowed "$from" "$to"; then
      echo "upward include: $file includes \"$inc\"" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files -co --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp')

if [[ ${1:-} == --list ]]; then
  printf '%s\n' "${!pairs[@]}" | sort
fi
if (( bad )); then
  echo "layers: includes go up a layer (see above)" >&2
  exit 1
fi
echo "layers: no include goes up a layer"
