#!/usr/bin/env bash
# The editors' syntax definition marks what the reader reads: the engine's own command-line
# highlighter, finding the definition where it looks for system ones, highlights a sample, and
# each span's style is compared. The theme gives every style a colour of its own, which the
# comparison turns back into the style's name.
# Usage: syntax_definition.sh SOURCE_DIR
set -euo pipefail
source=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/org.kde.syntax-highlighting/syntax" "$data/org.kde.syntax-highlighting/themes"
cp "$source/packaging/syntax/katalog-object.xml" "$data/org.kde.syntax-highlighting/syntax/"
cp "$source/tests/packaging/style-names.theme" "$data/org.kde.syntax-highlighting/themes/"

# Chosen by the file's name alone, over the other definitions that claim *.obj.
printf '%s\n' \
    'caption Semafor  świetlny' \
    'line 0 -1.5 10 2,5 1e3 black $FF' \
    'circle 0x10 x1F .5 +1 red transparent 0' \
    'polygon 1 0 0 0.2 blue gray 1 extra' \
    'colored and the rest' \
    'Line 0 0 1 1 0 0 0' \
    ' line 0 0 1 1 0 0 0' \
    $'line\t0 0 1 1 0 0 0' \
    'red 0 0 1 1 0 0 0' \
    $'line 0\x1a tail' \
    $'\x1acaption after the end' \
    'line 0 0 1 1 0 0 0' > "$data/sample.obj"

got=$(XDG_DATA_DIRS="$data:${XDG_DATA_DIRS:-/usr/share}" QT_QPA_PLATFORM=offscreen \
        kate-syntax-highlighter --theme 'Style Names' --output-format html "$data/sample.obj" |
    sed -n '/<pre>$/,/^<\/pre>/{/<pre>$/d;/^<\/pre>/d;p}' |
    sed -e 's/<span style="color:#000001;">/{keyword:/g' -e 's/<span style="color:#000002;">/{section:/g' \
        -e 's/<span style="color:#000003;">/{integer:/g' -e 's/<span style="color:#000004;">/{hex:/g' \
        -e 's/<span style="color:#000005;">/{real:/g' -e 's/<span style="color:#000006;">/{colour:/g' \
        -e 's/<span style="color:#000007;">/{caption:/g' -e 's/<span style="color:#000008;">/{ignored:/g' \
        -e 's|</span>|}|g' -e 's/\x1a/^Z/g')

want=$(cat <<'TEXT'
{keyword:caption} {caption:Semafor  świetlny}
{keyword:line} {integer:0} {real:-1.5} {integer:10} {real:2,5} {real:1e3} {colour:black} {hex:$FF}
{keyword:circle} {hex:0x10} {hex:x1F} {real:.5} {integer:+1} {colour:red} {colour:transparent} {integer:0}
{keyword:polygon} {integer:1} {integer:0} {integer:0} {real:0.2} {colour:blue} {colour:gray} {integer:1} extra
{section:colored}{ignored: and the rest}
{ignored:Line 0 0 1 1 0 0 0}
{ignored: line 0 0 1 1 0 0 0}
{ignored:line	0 0 1 1 0 0 0}
{ignored:red 0 0 1 1 0 0 0}
{keyword:line} {integer:0}{ignored:^Z tail}
{ignored:^Zcaption after the end}
{ignored:line 0 0 1 1 0 0 0}
TEXT
)
if [ "$got" != "$want" ]; then
    echo "syntax definition: the sample is highlighted otherwise than the reader reads it" >&2
    diff <(echo "$want") <(echo "$got") >&2
    exit 1
fi
echo "syntax definition: ok"
