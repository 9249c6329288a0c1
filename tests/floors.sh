#!/usr/bin/env bash
# The floors link only downward, but all of src is one include folder: a header from a floor above would compile, and
# only a call that reached it would fail to link. So each floor may include only from itself and those below it.
#   tests/floors.sh [SRC]
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
declare -A below=(
    [base]="base"
    [engine]="base engine"
    [sdk]="base engine sdk"
    [model]="base engine sdk model"
    [scenes]="base engine sdk model scenes"
    [backend]="base backend"
    [app]="base engine sdk model scenes backend app"
)
faults=0
for floor in "${!below[@]}"; do
    while IFS=: read -r file line include; do
        [[ " ${below[$floor]} " == *" ${include%%/*} "* ]] && continue
        echo "$file:$line: $floor includes $include, from a floor that it may not reach" >&2
        faults=$((faults + 1))
    done < <(grep -rnoP '^#include "\K[a-z]+/[^"]+' "$src/$floor" || true)
done
((faults == 0)) && echo "floors: every include reaches down"
