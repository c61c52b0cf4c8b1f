#!/usr/bin/env bash
# Draws every built-in recipe's picture into images/ from assets/data/recipes.json.
#   tools/recipe_pictures/draw_pictures.sh BUILD_DIR [--sheet FILE]
# BUILD_DIR is a configured build of this checkout; the emoji set is fetched from the npm
# registry into BUILD_DIR/recipe-pictures (not into the checkout).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: draw_pictures.sh BUILD_DIR [--sheet FILE]}" && pwd)
shift
work="$build/recipe-pictures"
emoji_version=1.3.0
mkdir -p "$work"
if [ ! -d "$work/node_modules/fluentui-emoji/icons/flat" ]; then
  (cd "$work" && npm install --no-save --no-package-lock --silent "fluentui-emoji@$emoji_version")
fi
cmake --build "$build" --target recipe_pictures
python3 "$repo/tools/recipes/dishes.py" --out "$work/plan.json"
QT_QPA_PLATFORM=offscreen "$build/tools/recipe_pictures/recipe_pictures" --plan "$work/plan.json" \
  --drawings "$work/node_modules/fluentui-emoji/icons/flat" --out "$repo/images" "$@"
