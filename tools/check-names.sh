#!/usr/bin/env bash
# Two types of one name in the client's namespace link without a word and corrupt each other, so none may be.
set -euo pipefail
cd "$(dirname "$0")/.."
twins=$(grep -rhoP '^(class|struct|enum class) \K\w+(?= .*\{| \{)|^WL_ENUM\(\K\w+' --include='*.h' --exclude-dir=backend src |
    sort | uniq -d)
[[ -z $twins ]] || { echo "Defined in more than one header:" $twins >&2; exit 1; }
